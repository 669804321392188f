#pragma once
// The model of one month grid: the selected date, the shown month, what
// falls on each of its days (reminders, notes, occasions, birthdays, name
// days) and the grid's geometry. The painter draws from it; the main window
// owns one, the year view twelve.
//
// Counts come from the program's reminder table and address book; they are
// computed once per month change (Przelicz; a year view's twelve months at
// once with PrzeliczRok), never while painting.

#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

#include "model/dataczas.h"

// What falls on one day of the shown month.
struct TKratka {
  int32_t Przypomnienia = 0;        // occurrences of alarms
  int32_t Notatki = 0;              // occurrences of plain notes
  int32_t PrzypomnieniaWlasne = 0;  // of those, on the reminder's own start day
  int32_t NotatkiWlasne = 0;
  bool Swieto = false;  // an occasion marked as a public holiday
  bool Okazja = false;  // an occasion
};

class TKalendarz {
 public:
  // Colours as 0xRRGGBB.
  static constexpr uint32_t kKolorTla = 0xF1F5FF;
  static constexpr uint32_t kKolorDnia = 0xE7EBF8;
  static constexpr uint32_t kKolorInnegoDnia = 0xC7C7C7;

  // The selected date; Miesiac and Rok also choose the shown month. 0: no date.
  int32_t Dzien = 0, Miesiac = 0, Rok = 0;
  uint32_t KolorTla = kKolorTla;
  uint32_t KolorDnia = kKolorDnia;
  uint32_t KolorInnegoDnia = kKolorInnegoDnia;
  // First column of the week: 0 Sunday, 1 Monday … 6 Saturday.
  int32_t PierwszyDzienTygodnia = 0;
  int32_t Wiersze = 6;
  // The painting area in canvas pixels.
  int32_t Lewo = 0, Gora = 0, Szerokosc = 0, Wysokosc = 0;
  // Space inside the area: week numbers on the left, day names on top.
  int32_t MarginesLewy = 30, MarginesGorny = 15, MarginesPrawy = 7, MarginesDolny = 6;
  // Computed by PoliczGeometrie.
  int32_t SzerokoscKratki = 0, WysokoscKratki = 0;
  int32_t Przesuniecie = 0;  // the day number in row 0, column 0 (may be ≤ 0)
  bool PokazNazwyDni = true;
  bool PokazNazweMiesiaca = false;
  bool PoprzedniWidoczny = true;     // trailing days of the previous month
  bool NastepnyWidoczny = true;      // leading days of the next month
  bool KlikInnyMiesiac = true;       // a click on another month's day selects it
  std::array<TKratka, 31> Kratki{};  // days 1 … 31 at 0 … 30
  std::array<bool, 31> Urodziny{};
  std::array<bool, 31> Imieniny{};

  // Sets the date, brings it into range and recounts when the month or
  // year changed.
  void UstawDate(int rok, int miesiac, int dzien);
  // UstawDate with the clock's date.
  void UstawDzisiaj();
  // The clock's date without recounting (recovery from an invalid date).
  void Dzisiaj();
  // A day past either end of the month moves into the neighbouring month
  // (one step); recounts when the month changed.
  void Normalizuj();
  // A day past the month's end becomes its last day.
  void PrzytnijDzien();
  bool DataPoprawna() const;

  void PrzeliczPrzypomnienia();
  void PrzeliczUrodziny();
  void Przelicz();
  // The twelve months of a year view (month m at m - 1, all of one year)
  // in one pass over the reminders and the contacts: the same counts as
  // each month's Przelicz, at about the cost of one. Months that are not
  // January to December of one year are counted each on its own.
  static void PrzeliczRok(std::array<TKalendarz, 12>& rok);

  static int DniWMiesiacu(int rok, int miesiac);

  // Grid geometry for the current area, month and first day of the week:
  // cell size and Przesuniecie. The painter calls it first; KliknijW too.
  void PoliczGeometrie();
  // PoliczGeometrie with the week beginning on the day the settings give
  // (week_begin): the grid as it is painted and clicked.
  void PoliczGeometrieZUstawien();
  // Corner radius of the cells: max(cell width, height) / 8 within 1 … 15.
  int PromienRogu() const;
  // Grid lines: X of column c (0 … 7), Y of row r (0 … Wiersze).
  int X(int kolumna) const;
  int Y(int wiersz) const;
  // The cell rectangle of row r, column c: (X(c) + 1, Y(r) + 1) to
  // (X(c + 1), Y(r + 1)), both corners inside.
  QRect ProstokatKratki(int wiersz, int kolumna) const;
  // The day number of a cell: ≤ 0 for the previous month, above the
  // month's length for the next one.
  int NumerDnia(int wiersz, int kolumna) const { return 7 * wiersz + kolumna + Przesuniecie; }
  int KolumnaNiedzieli() const;
  int KolumnaSoboty() const;
  // The week number painted beside each row, or 0 where none is painted.
  std::vector<int> NumeryTygodni() const;
  // The row of today when today lies in the shown month, else -1.
  int WierszDzisiaj() const;

  // Hit test of a canvas point; selects the day under it (moving into the
  // neighbouring month when another month's day is clicked and allowed).
  bool KliknijW(int x, int y);
};
