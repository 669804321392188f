#include "model/dataczas.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace dt {

namespace {

// QDate::toJulianDay() of 30 December 1899, day 0 of the value.
constexpr qint64 kJdZero = 2415019;
// Day numbers (relative to day 0) of 0001-01-01 and 9999-12-31.
constexpr qint64 kPierwszyDzien = 1721426 - kJdZero;  // -693593
constexpr qint64 kOstatniDzien = 5373484 - kJdZero;   // 2958465

// A value split into its calendar day (days since day 0) and the time of
// day in milliseconds.
struct Rozbite {
  qint64 dzien = 0;
  int ms = 0;
  bool ok = false;
};

Rozbite Rozbij(TDateTime t) {
  Rozbite r;
  // The guard keeps the casts below defined for any double (NaN fails it).
  if (!(std::fabs(t) < 3.0e6)) return r;
  // Truncation and rounding half away from zero by conversions (exact in
  // this range), which the compiler keeps inline: every date of every
  // recount passes here.
  qint64 dzien = static_cast<qint64>(t);
  const double ulamek = std::fabs(t - static_cast<double>(dzien));
  const double x = ulamek * static_cast<double>(kMsNaDobe);
  qint64 ms = static_cast<qint64>(x);
  if (x - static_cast<double>(ms) >= 0.5) ++ms;
  if (ms >= kMsNaDobe) {  // rounded up to 24:00: the next calendar day
    ms -= kMsNaDobe;
    ++dzien;
  }
  if (dzien < kPierwszyDzien || dzien > kOstatniDzien) return r;
  r.dzien = dzien;
  r.ms = static_cast<int>(ms);
  r.ok = true;
  return r;
}

// Back from a calendar day and milliseconds of the day.
TDateTime Zloz(qint64 dzien, qint64 ms) {
  const double czas = static_cast<double>(ms) / static_cast<double>(kMsNaDobe);
  const double d = static_cast<double>(dzien);
  return dzien >= 0 ? d + czas : d - czas;
}

// The value as a point on a straight time line (days since day 0, fraction
// always counted forward). For non-negative values it is the value itself.
double Liniowo(TDateTime t) {
  if (t >= 0 || !std::isfinite(t)) return t;
  const double cala = std::trunc(t);
  return cala + std::fabs(t - cala);
}

TDateTime ZLinii(double x) {
  if (x >= 0 || !std::isfinite(x)) return x;
  const double cala = std::floor(x);
  const double ulamek = x - cala;
  return cala - ulamek;
}

// Adds a number of milliseconds exactly when the value is in range; falls
// back to plain arithmetic otherwise (the result is out of range anyway).
TDateTime DodajMs(TDateTime t, qint64 ile, qint64 msNaJednostke) {
  const Rozbite r = Rozbij(t);
  qint64 przesuniecie = 0;
  if (r.ok && !__builtin_mul_overflow(ile, msNaJednostke, &przesuniecie)) {
    const qint64 teraz = r.dzien * kMsNaDobe + r.ms;
    qint64 wynik = 0;
    if (!__builtin_add_overflow(teraz, przesuniecie, &wynik)) return ZMs(wynik);
  }
  const double dni = static_cast<double>(ile) * static_cast<double>(msNaJednostke) /
                     static_cast<double>(kMsNaDobe);
  return ZLinii(Liniowo(t) + dni);
}

}  // namespace

bool SprobujZCzesci(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda,
                    int milisekunda, TDateTime& wynik) {
  if (rok < 1 || rok > 9999) return false;
  if (!QDate::isValid(rok, miesiac, dzien)) return false;
  if (!QTime::isValid(godzina, minuta, sekunda, milisekunda)) return false;
  const qint64 d = QDate(rok, miesiac, dzien).toJulianDay() - kJdZero;
  const qint64 ms =
      ((static_cast<qint64>(godzina) * 60 + minuta) * 60 + sekunda) * 1000 + milisekunda;
  wynik = Zloz(d, ms);
  return true;
}

TDateTime ZCzesci(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda,
                  int milisekunda) {
  TDateTime wynik = 0;
  if (!SprobujZCzesci(rok, miesiac, dzien, godzina, minuta, sekunda, milisekunda, wynik)) return 0;
  return wynik;
}

TDateTime ZDaty(const QDate& data) {
  if (!data.isValid()) return 0;
  return static_cast<double>(data.toJulianDay() - kJdZero);
}

TDateTime ZQDateTime(const QDateTime& moment) {
  if (!moment.isValid()) return 0;
  const QDateTime lokalny = moment.timeSpec() == Qt::LocalTime ? moment : moment.toLocalTime();
  const QDate d = lokalny.date();
  const QTime c = lokalny.time();
  return Zloz(d.toJulianDay() - kJdZero, c.msecsSinceStartOfDay());
}

QDate Data(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? DataDnia(r.dzien) : QDate();
}

QTime Czas(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? QTime::fromMSecsSinceStartOfDay(r.ms) : QTime();
}

QDateTime DoQDateTime(TDateTime t) {
  const Rozbite r = Rozbij(t);
  if (!r.ok) return QDateTime();
  return QDateTime(DataDnia(r.dzien), QTime::fromMSecsSinceStartOfDay(r.ms));
}

TDateTime TylkoData(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? static_cast<double>(r.dzien) : std::trunc(t);
}

TDateTime TylkoCzas(TDateTime t) {
  const Rozbite r = Rozbij(t);
  if (r.ok) return static_cast<double>(r.ms) / static_cast<double>(kMsNaDobe);
  return std::fabs(t - std::trunc(t));
}

int Rok(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? DataDnia(r.dzien).year() : 0;
}

int Miesiac(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? DataDnia(r.dzien).month() : 0;
}

int Dzien(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? DataDnia(r.dzien).day() : 0;
}

int Godzina(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? r.ms / 3600000 : 0;
}

int Minuta(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? r.ms / 60000 % 60 : 0;
}

int Sekunda(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? r.ms / 1000 % 60 : 0;
}

int Milisekunda(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? r.ms % 1000 : 0;
}

int DniWMiesiacu(int rok, int miesiac) {
  const QDate d(rok, miesiac, 1);
  return d.isValid() ? d.daysInMonth() : 0;
}

bool RokPrzestepny(int rok) { return QDate::isLeapYear(rok); }

int TydzienISO(TDateTime t, int* rokTygodnia) {
  const Rozbite r = Rozbij(t);
  if (!r.ok) {
    if (rokTygodnia) *rokTygodnia = 0;
    return 0;
  }
  return DataDnia(r.dzien).weekNumber(rokTygodnia);
}

int DzienRoku(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? DataDnia(r.dzien).dayOfYear() : 0;
}

int DzienTygodniaISO(TDateTime t) {
  const Rozbite r = Rozbij(t);
  return r.ok ? DataDnia(r.dzien).dayOfWeek() : 0;
}

int DniMiedzy(TDateTime a, TDateTime b) {
  // Both moments are taken to the millisecond (as everywhere else), so the
  // floating error of the values cannot make N whole days count as N - 1.
  const Rozbite ra = Rozbij(a);
  const Rozbite rb = Rozbij(b);
  if (ra.ok && rb.ok) {
    const qint64 roznica = (ra.dzien * kMsNaDobe + ra.ms) - (rb.dzien * kMsNaDobe + rb.ms);
    return static_cast<int>((roznica < 0 ? -roznica : roznica) / kMsNaDobe);
  }
  const double roznica = std::fabs(Liniowo(a) - Liniowo(b));
  if (std::isnan(roznica)) return 0;
  if (!(roznica < static_cast<double>(std::numeric_limits<int>::max())))
    return std::numeric_limits<int>::max();
  return static_cast<int>(std::trunc(roznica + 0.5 / kMsNaDobe));
}

TDateTime DodajDni(TDateTime t, double dni) { return ZLinii(Liniowo(t) + dni); }

TDateTime DodajGodziny(TDateTime t, qint64 godziny) { return DodajMs(t, godziny, 3600000); }

TDateTime DodajMinuty(TDateTime t, qint64 minuty) { return DodajMs(t, minuty, 60000); }

TDateTime DodajSekundy(TDateTime t, qint64 sekundy) { return DodajMs(t, sekundy, 1000); }

TDateTime DodajMiesiace(TDateTime t, int miesiace) {
  const Rozbite r = Rozbij(t);
  if (!r.ok) return t;
  // QDate::addMonths keeps the day when it exists and takes the last day of
  // the target month otherwise.
  const QDate d = DataDnia(r.dzien).addMonths(miesiace);
  if (!d.isValid()) return t;
  return Zloz(d.toJulianDay() - kJdZero, r.ms);
}

bool ZamienRok(TDateTime t, int rok, TDateTime& wynik) {
  const Rozbite r = Rozbij(t);
  if (!r.ok || rok < 1 || rok > 9999) return false;
  const QDate stara = DataDnia(r.dzien);
  const QDate nowa(rok, stara.month(), stara.day());
  if (!nowa.isValid()) return false;
  wynik = Zloz(nowa.toJulianDay() - kJdZero, r.ms);
  return true;
}

TDateTime ZamienSekundy(TDateTime t, int sekundy) {
  const Rozbite r = Rozbij(t);
  if (!r.ok || sekundy < 0 || sekundy > 59) return t;
  const int ms = r.ms - (r.ms / 1000 % 60) * 1000 + sekundy * 1000;
  return Zloz(r.dzien, ms);
}

TDateTime ZamienMilisekundy(TDateTime t, int milisekundy) {
  const Rozbite r = Rozbij(t);
  if (!r.ok || milisekundy < 0 || milisekundy > 999) return t;
  return Zloz(r.dzien, r.ms - r.ms % 1000 + milisekundy);
}

int PorownajDni(TDateTime a, TDateTime b) {
  const double da = TylkoData(a);
  const double db = TylkoData(b);
  return da < db ? -1 : (da > db ? 1 : 0);
}

bool TenSamDzien(TDateTime a, TDateTime b) { return PorownajDni(a, b) == 0; }

bool WZakresie(TDateTime t) { return Rozbij(t).ok; }

QDate DataDnia(qint64 dzien) { return QDate::fromJulianDay(dzien + kJdZero); }

// The proleptic Gregorian calendar of QDate, counted from 1 March of year 0
// so that leap days come last in each year.
void CzesciDnia(qint64 dzien, int& rok, int& miesiac, int& dzienMiesiaca) {
  const qint64 z = dzien - 25569 + 719468;  // 30 December 1899 is day 0
  const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
  const qint64 doe = z - era * 146097;
  const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const qint64 mp = (5 * doy + 2) / 153;
  dzienMiesiaca = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  miesiac = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  rok = static_cast<int>(yoe + era * 400 + (miesiac <= 2));
}

qint64 NumerDnia(int rok, int miesiac, int dzien) {
  const qint64 r = qint64(rok) - (miesiac <= 2);
  const qint64 era = (r >= 0 ? r : r - 399) / 400;
  const qint64 yoe = r - era * 400;
  const qint64 doy = (153 * (miesiac > 2 ? miesiac - 3 : miesiac + 9) + 2) / 5 + dzien - 1;
  const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + 25569;
}

qint64 NumerDnia(const QDate& data) { return data.toJulianDay() - kJdZero; }

bool NaMs(TDateTime t, qint64& ms) {
  const Rozbite r = Rozbij(t);
  if (!r.ok) return false;
  ms = r.dzien * kMsNaDobe + r.ms;
  return true;
}

TDateTime ZMs(qint64 ms) {
  qint64 dzien = ms / kMsNaDobe;
  qint64 reszta = ms % kMsNaDobe;
  if (reszta < 0) {
    reszta += kMsNaDobe;
    --dzien;
  }
  return Zloz(dzien, reszta);
}

}  // namespace dt
