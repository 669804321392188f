#pragma once
// The flat buttons of the pages' tool bars: a name for the tests, a square
// of `bok` pixels (only the height for a button with a caption), a picture
// of `ikona` pixels, and never the focus, which stays on the page's grid.

#include <Qt>

class QToolButton;
class QWidget;

QToolButton* GuzikTulbara(QWidget* rodzic, const char* nazwa, int bok = 34, int ikona = 24,
                          Qt::ToolButtonStyle styl = Qt::ToolButtonIconOnly);
