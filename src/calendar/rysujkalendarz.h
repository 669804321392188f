#pragma once
// Painting of the month grid (TKalendarz) and of a day's header: the big
// date with the month, year, weekday, day of the year and today's name days,
// shown in the top panel above the calendar and over the reminder list.
//
// Font sizes are pixel sizes: the layout rules derive them from the pixel
// sizes of the cells and boxes (a text of size n stands n pixels high from
// its top to its baseline), so the pictures scale with the area and not with
// the desktop's font settings; the typeface is the desktop's (CzcionkaPulpitu).

#include <QColor>
#include <QDate>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QWidget;
class TKalendarz;
class TListaObrazow;

// How wide a text stands at a pixel size, and how high a line of it is.
struct TMiaraCzcionki {
  std::function<int(int rozmiar, const QString& tekst)> szerokosc;
  std::function<int(int rozmiar)> wysokosc;
};
// The measure of the desktop's typeface (CzcionkaPulpitu).
const TMiaraCzcionki& MiaraPulpitu();

// How the day names over the columns are written: the short names ("Pn",
// "Mo"), their first letters, or not at all where not even a letter fits.
enum class TFormaNazwDni { Skroty, Litery, Brak };
struct TNazwyDni {
  TFormaNazwDni forma = TFormaNazwDni::Skroty;
  int rozmiar = 0;  // pixel size
};
// The day names for columns `kolumna` pixels wide, at `najwiekszy` pixels
// or smaller: the short names while they fit (down to 9 pixels, or to
// `najwiekszy` when that is smaller), else the letters (down to 8), else
// none. A name keeps a pixel clear on each side.
TNazwyDni NazwyDni(int kolumna, int najwiekszy, const TMiaraCzcionki& miara = MiaraPulpitu());
// The text of the day name of a column in that form.
QString NazwaDnia(int dzienTygodnia, TFormaNazwDni forma);

// How a month of the year view is titled: by its name, by the name's first
// three letters ("Sty", "Jan"), or not at all where not even those fit.
enum class TFormaTytulu { Pelny, Skrot, Brak };
// The title of a month (1 … 12) in that form.
QString TytulMiesiaca(int miesiac, TFormaTytulu forma);

// The header of a month of the year view, which names its month: the
// title's form and pixel size, the day names (when the month shows them)
// and the height that the two take, the top margin of the month.
struct TNaglowekMiesiaca {
  TFormaTytulu forma = TFormaTytulu::Pelny;
  int tytul = 0;  // pixel size; 0 without a title
  TNazwyDni nazwy;
  bool zNazwami = false;
  int wysokosc = 0;
};
// For a month `szerokosc` × `wysokosc` pixels with the given side margins
// (the week numbers at the left; the title stands between them): the title
// grows with the month's height (a twelfth of it, at least 9 pixels) as far
// as the widest month name of the language fits between the margins, the
// same size for every month; below 9 pixels the names' first three letters
// (down to 8), else no title. The day names take the size the month's
// cells give their numbers, 13 pixels at most.
TNaglowekMiesiaca NaglowekMiesiaca(int szerokosc, int wysokosc, int marginesy, bool nazwyDni,
                                   const TMiaraCzcionki& miara = MiaraPulpitu());

// Paints the month into the calendar's area (Lewo, Gora, Szerokosc,
// Wysokosc) on the painter. `kontrolka` is the widget painted on (nothing is
// painted when the area lies wholly outside it vertically); may be null when
// painting into an image. `ikony` are the calendar marks (IkonyKalend()).
// Copies the first day of the week from the main configuration and computes
// the grid geometry first; an invalid date is reset to today.
void Rysuj(TKalendarz& k, QPainter& p, const QWidget* kontrolka, const TListaObrazow& ikony);

// A vertical gradient over the rectangle: from the colour +20 at the top to
// the colour −20 at the bottom.
void RysujGradient(QPainter& p, const QRectF& r, const QColor& kolor);

// The colour of a day's number by the kind of day: Sundays and public
// holidays red, other occasions green, Saturdays blue, other days black.
// Occasions come from the program's reminder table.
QColor KolorRodzajuDnia(const QDate& dzien);

// The background of the today panel: a rounded frame in the frame colour
// with a grey gradient inside; `panel` is the whole panel's rectangle.
void RysujTloDzisiaj(QPainter& p, const QRect& panel, const QColor& ramka);

// The names block of the day header: the heading "Imieniny_obchodz_", a line
// break, then the names, `linie` lines at most as far as the count allows
// (several names per line when there are more names than lines).
QString TekstImienin(const QStringList& imiona, int linie);

// The content of a day header in the box: the day number coloured by the
// kind of day, the month and year, the weekday and the day of the year; with
// `imiona` today's name days at the right; `podpis` (may be empty) below the
// day number.
void RysujDzien(QPainter& p, const QRect& pudelko, const QDate& dzien, const QString& podpis,
                bool imiona, const QStringList& dzisiejszeImiona);
