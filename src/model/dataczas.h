#pragma once
// The date-and-time value used everywhere in the organizer: a double that
// counts days since 30 December 1899; the fraction is the time of day.
// Always local wall-clock time, no time zones. Negative values (dates
// before 30 December 1899) keep the usual convention: the whole part counts
// the days, the fraction (taken without its sign) is the time of day.
//
// Every operation is built on QDate and QTime.

#include <QDate>
#include <QDateTime>
#include <QTime>

using TDateTime = double;

namespace dt {

// Building and splitting. Parts that make no valid moment give 0; a value
// outside the supported range splits into an invalid QDate/QTime and zero parts.
TDateTime ZCzesci(int rok, int miesiac, int dzien, int godzina = 0, int minuta = 0, int sekunda = 0,
                  int milisekunda = 0);
// False when the parts make no valid date or time (nothing is written then).
bool SprobujZCzesci(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda,
                    int milisekunda, TDateTime& wynik);
TDateTime ZDaty(const QDate& data);
TDateTime ZQDateTime(const QDateTime& moment);
QDate Data(TDateTime t);
QTime Czas(TDateTime t);
QDateTime DoQDateTime(TDateTime t);

// Whole-day part (midnight of the day) and time-of-day part.
TDateTime TylkoData(TDateTime t);
TDateTime TylkoCzas(TDateTime t);

int Rok(TDateTime t);
int Miesiac(TDateTime t);
int Dzien(TDateTime t);
int Godzina(TDateTime t);
int Minuta(TDateTime t);
int Sekunda(TDateTime t);
int Milisekunda(TDateTime t);

int DniWMiesiacu(int rok, int miesiac);
bool RokPrzestepny(int rok);
// ISO 8601 week number; rokTygodnia receives the ISO year of that week.
int TydzienISO(TDateTime t, int* rokTygodnia = nullptr);
int DzienRoku(TDateTime t);         // 1 … 366
int DzienTygodniaISO(TDateTime t);  // Monday 1 … Sunday 7
// Whole days between two moments (truncated toward zero, never negative).
int DniMiedzy(TDateTime a, TDateTime b);

TDateTime DodajDni(TDateTime t, double dni);
TDateTime DodajGodziny(TDateTime t, qint64 godziny);
TDateTime DodajMinuty(TDateTime t, qint64 minuty);
TDateTime DodajSekundy(TDateTime t, qint64 sekundy);
// Adds whole months; a day past the end of the target month becomes its last day.
TDateTime DodajMiesiace(TDateTime t, int miesiace);

// Replacing one part. ZamienRok fails (returns false) when the day does not
// exist in that year (29 February in a common year). An out-of-range second
// or millisecond leaves the value unchanged.
bool ZamienRok(TDateTime t, int rok, TDateTime& wynik);
TDateTime ZamienSekundy(TDateTime t, int sekundy);
TDateTime ZamienMilisekundy(TDateTime t, int milisekundy);

// Compares by calendar day only: negative, 0 or positive.
int PorownajDni(TDateTime a, TDateTime b);
bool TenSamDzien(TDateTime a, TDateTime b);

// The value as milliseconds on a straight time line from day 0, for exact
// comparisons and sums (false outside the supported range), and back.
bool NaMs(TDateTime t, qint64& ms);
TDateTime ZMs(qint64 ms);
inline constexpr qint64 kMsNaDobe = 86400000;
// The day (days since day 0) of a moment on that line, and a day's date and back.
constexpr qint64 DzienMs(qint64 ms) {
  return ms >= 0 ? ms / kMsNaDobe : -((-ms + kMsNaDobe - 1) / kMsNaDobe);
}
QDate DataDnia(qint64 dzien);
qint64 NumerDnia(const QDate& data);
// The same with whole numbers only, for loops over many dates: the parts of
// day `dzien` as DataDnia gives them (any day of years 1 … 9999), and the
// day of a valid date.
void CzesciDnia(qint64 dzien, int& rok, int& miesiac, int& dzienMiesiaca);
qint64 NumerDnia(int rok, int miesiac, int dzien);

// Range of dates the value supports (years 1 … 9999).
bool WZakresie(TDateTime t);

}  // namespace dt
