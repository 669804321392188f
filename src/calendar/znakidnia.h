#pragma once
// What a month grid's cell shows besides its day number: the reminders and
// notes of the day (bottom left and bottom right) and its marks (occasion,
// birthday, name day, beside the number). Where the cells are large enough
// these are the calendar's pictures; below a readable size a simpler mark
// takes their place (a coloured corner for reminders and notes, a coloured
// dot for a mark). Neither ever covers the day number.

#include <QColor>
#include <QRect>

#include <vector>

class QPainter;
class TListaObrazow;

// Pictures smaller than this many pixels cannot be told apart.
constexpr int kCzytelnyObrazek = 10;

// The calendar's pictures, by index (IkonyKalend).
enum : int {
  IkonaNotatki = 0,
  IkonaPrzypomnienia = 1,
  IkonaUrodzin = 2,
  IkonaImienin = 3,
  IkonaNotatkiPowt = 4,
  IkonaPrzypomnieniaPowt = 5,
  IkonaOkazji = 6,
};

// The colour of a simple mark for a picture.
QColor KolorZnaku(int ikona);

// How the cells of one grid show their marks; the same for every cell so
// that the grid reads alike.
struct TUkladZnakow {
  bool obrazkiLiczb = false;   // reminders and notes as pictures
  int liczby = 0;              // their size
  bool obrazkiZnakow = false;  // occasion, birthday and name day as pictures
  int znaki = 0;               // their largest size
};

// The way for a grid whose cells are `kratka` (its size) with the day
// number `wznios` pixels high (the font's ascent, from 2 pixels below the
// cell's top) and at most `numer` wide (3 pixels from its left), where a
// picture may be `obrazek` pixels at most and a day has at most `znakow`
// marks.
TUkladZnakow UkladZnakow(QSize kratka, int wznios, int numer, int obrazek, int znakow);

// What falls on one day.
struct TZnakiDnia {
  int przypomnienia = 0, przypomnieniaPowt = 0;  // all, and of them repetitions
  int notatki = 0, notatkiPowt = 0;
  std::vector<int> znaki;  // IkonaOkazji, IkonaUrodzin, IkonaImienin in that order
};

// Draws the day's marks into the cell rectangle `kratka` (its right and
// bottom edges inside) whose number, drawn at 3, 2 from its top left, is
// `numer` wide and `wznios` high.
void RysujZnakiDnia(QPainter& p, const TListaObrazow& ikony, const TUkladZnakow& uklad,
                    const QRect& kratka, int promien, int numer, int wznios,
                    const TZnakiDnia& dzien);
