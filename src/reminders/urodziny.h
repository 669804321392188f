#pragma once
// Birthdays and name days of contacts: on which day of a year they fall and
// whether a contact's reminder is due today (on the day itself, k days
// before it, or on each of the last k days before it).
//
// A birthday or name day on 29 February counts on 28 February in common
// years. The calendar, the day view, the scheduler and the pop-up all go
// through these functions, so they agree on it.

#include <QDate>

#include "model/rekordy.h"

// The day on which a yearly date (month, day) falls in `rok`: 29 February
// becomes 28 February in common years. Invalid for a month or day that no
// year has.
QDate DzienWRoku(int rok, int miesiac, int dzien);

// The whole years of someone born on `urodziny` on `dzien`: one more on
// each birthday (on 28 February in common years for one born on 29
// February); 0 before the birth.
int LataWDniu(const QDate& urodziny, const QDate& dzien);

// Why a contact's reminder is due on a day.
enum class TPowodPrzypomnienia {
  Brak,        // not due
  Dzis,        // the birthday or name day is today
  Wczesniej,   // today is exactly k days before it
  Codziennie,  // today lies within the last k days before it (daily early reminder)
};

struct TStanPrzypomnieniaKontaktu {
  TPowodPrzypomnienia powod = TPowodPrzypomnienia::Brak;
  QDate nastepny;  // the next birthday or name day, today or later
  int dniDo = 0;   // days from today to `nastepny`
  int lata = 0;    // birthdays: the age reached on `nastepny` (its year − birth year);
                   // 0 when the birth year is not known
};

// The birthday rules: the contact must not be in the trash and must have
// `birthday_enabled` and `birthday_reminder`; the day itself and the early
// reminder k days before count only from the birth year on (every year when
// the year is not known: `birthday_no_year`).
TStanPrzypomnieniaKontaktu SprawdzUrodziny(const TAdresObj& kontakt, const QDate& dzis);
// The same with the name-day fields, without the year condition.
TStanPrzypomnieniaKontaktu SprawdzImieniny(const TAdresObj& kontakt, const QDate& dzis);

// Whether the contact's birthday falls on `dzien` (for the calendar and the
// day view): not in the trash, `birthday_enabled`, same month and day (with
// the 29 February rule) and a year not before the birth year.
bool UrodzinyWDniu(const TAdresObj& kontakt, const QDate& dzien);
// The same for the name day (`nameday_enabled`, any year).
bool ImieninyWDniu(const TAdresObj& kontakt, const QDate& dzien);
