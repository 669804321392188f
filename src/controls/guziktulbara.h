#pragma once
// The flat buttons of the pages' tool bars: a name for the tests, a square
// of `bok` pixels (only the height for a button with a caption), a picture
// of `ikona` pixels, and never the focus, which stays on the page's grid.
// A page's tool bar lies on the frame colour: its pictures follow the same
// black-or-white rule as its texts.

#include <Qt>

class QColor;
class QIcon;
class QToolButton;
class QWidget;

QToolButton* GuzikTulbara(QWidget* rodzic, const char* nazwa, int bok = 34, int ikona = 24,
                          Qt::ToolButtonStyle styl = Qt::ToolButtonIconOnly);

// The tool bar `pasek` lies on the frame colour `ramka`. On a dark frame
// (white texts, KolorTekstuNaRamce) the pictures of its tool buttons, which
// are one-colour line drawings, are drawn white (half transparent while
// disabled) and so are its separators; on a light frame they keep their own
// colours. Only the tool buttons and tool bars take this; the other
// controls on the band keep the desktop's look.
void UstawIkonyNaRamce(QWidget& pasek, const QColor& ramka);

// A one-colour picture drawn in `kolor` (its shape kept, its colours
// replaced), `kolor` at half its opacity for the disabled state.
QIcon IkonaWKolorze(const QIcon& ikona, const QColor& kolor);
