#pragma once
// The screenshot tool's shared pieces: each window's pictures are made by a
// function of its own file, registered here and run with the main window
// holding the sample profile (clock at 2026-12-15 10:08:36).

#include <QString>

class QWidget;
class TFormGlowny;

// Saves a picture of the widget as "<nazwa>@<scale>x.png".
void Zapisz(QWidget& w, const QString& nazwa);

// The main window at that size with the left panel `lewyPanel` pixels wide
// and the calendar about half the height.
void UstawRozmiar(TFormGlowny& okno, int szerokosc, int wysokosc, int lewyPanel);

using TZrzuty = void (*)(TFormGlowny& okno);

// Registers a set of pictures at program start: `static TRejestrZrzutow r("name", fn);`.
// Sets run in the order of their names.
struct TRejestrZrzutow {
  TRejestrZrzutow(const char* nazwa, TZrzuty zrzuty);
};
