#pragma once
// The rows of the reminder day view for one day: 24 hour slots, the
// all-day rows (birthdays, name days, special occasions) at the top, and
// every reminder of the day under the hour of its start, sorted by time.
// Built as data: the reminders page shows it in its grid and the command
// line prints it.

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <vector>

#include "model/dataczas.h"
#include "reminders/wystapienia.h"

class TKalendarz;

// What a row stands for (the row map of the day view).
enum TRodzajWiersza : uint8_t {
  WierszGodziny = 0,        // an empty hour slot
  WierszPrzypomnienia = 1,  // a reminder: `indeks` in the reminder table
  WierszKontaktu = 2,       // a birthday or name day: `indeks` = contact's position
};

// Finer kind, for the command line and the row colours.
enum class TTypWiersza { Godzina, Urodziny, Imieniny, Okazja, Alarm, Notka };

struct TWierszDnia {
  TRodzajWiersza rodzaj = WierszGodziny;
  int32_t indeks = 0;
  TTypWiersza typ = TTypWiersza::Godzina;
  bool calodzienny = false;  // birthdays, name days and special occasions
  // Column 0: "%2d:%.2d" of the start (or of the slot's hour); empty for
  // all-day rows.
  QString czas;
  int godzina = 0, minuta = 0;  // the time of day of timed rows and slots
  // Images of the small icon list (-1: none). Column 1 priority + 1;
  // column 2: 6 + icon index (birthday 8, name day 9); column 3: 6 + type,
  // for contacts 7 when their reminder is on, else 6; column 5: 0 when the
  // reminder has content.
  int obrazPriorytetu = -1;
  int obrazIkony = -1;
  int obrazRodzaju = -1;
  int obrazTresci = -1;
  QString nazwa;          // column 4
  QString powtarzanie;    // column 6: repetition and range
  QString alerty;         // the alerts in words, empty when only the one at the moment
  int priorytet = 0;      // reminders only
  int32_t repeating = 0;  // reminders only
  // Reminders: the occurrence the row shows (its moment is the row's time;
  // excluding its day deletes only this one).
  TWystapienie wystapienie;
  // A slot row drawn low (15 pixels) while empty rows are shrunk.
  bool niski = false;
  // Number of 2-pixel black lines under the row (the last all-day row gets
  // one from each of the two passes that draw it).
  int linie = 0;
};

struct TWidokDnia {
  QDate dzien;
  std::vector<TWierszDnia> wiersze;  // data rows; grid row r ≥ 1 is wiersze[r - 1]
  int calodzienne = 0;               // all-day rows at the top
  // Edit, delete and duplicate: there is a data row and the first one's
  // index is not negative (the selection then narrows them row by row).
  bool akcjeWlaczone = false;
  // For the counter label "(%d/%d)": reminders in the table that are not in
  // the trash, split into ordinary ones and special occasions (all days).
  int ileZwyklych = 0;
  int ileOkazji = 0;
};

// Builds the rows for the calendar's selected day from the program's
// reminder table and address book, one row for each occurrence on the day
// at its own moment (a series with moved or added occurrences may have
// more than one); the calendar's birthday and name-day
// flags must be counted for its month. `zwijajPuste`: the setting that
// shrinks empty hour slots. False (and `widok` untouched) when the
// selected day is not a valid date.
bool ZbudujWidokDnia(const TKalendarz& kalendarz, bool zwijajPuste, TWidokDnia& widok);

// The time written in a row's time column: hours before ":" (0-23) and
// minutes after it (0-59); text without ":" gives midnight.
QTime CzasWiersza(const QString& tekst);

// The row (index into `wiersze`) of the present time, -1 unless the day is
// the date of `teraz`. From the first timed row it moves down while the
// row's time is later than now, or the next row exists and its time is not
// later than now; -1 when that runs past the last row.
int WierszBiezacegoCzasu(const TWidokDnia& widok, TDateTime teraz);
