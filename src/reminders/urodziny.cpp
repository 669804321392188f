#include "reminders/urodziny.h"

#include <algorithm>

QDate DzienWRoku(int rok, int miesiac, int dzien) {
  // Otherwise 29 February 2025 would be an invalid date, for which QDate::daysTo returns 0, and
  // Sprawdz would take that for today.
  if (miesiac == 2 && dzien == 29 && !QDate::isLeapYear(rok)) return QDate(rok, 2, 28);
  return QDate(rok, miesiac, dzien);
}

int LataWDniu(const QDate& urodziny, const QDate& dzien) {
  if (!urodziny.isValid() || !dzien.isValid()) return 0;
  int lata = dzien.year() - urodziny.year();
  if (DzienWRoku(dzien.year(), urodziny.month(), urodziny.day()) > dzien) --lata;
  return std::max(lata, 0);
}

namespace {

// The fields of one of the two kinds of a contact's day.
struct TPola {
  // Filled by position in SprawdzUrodziny and SprawdzImieniny; swapped bools would still compile.
  bool wlaczone;
  bool przypomnienie;
  TDateTime data;
  uint16_t wczesniej;
  bool codziennie;
  bool zRokiem;  // birthdays count from the birth year on
};

TStanPrzypomnieniaKontaktu Sprawdz(const TAdresObj& kontakt, const TPola& p, const QDate& dzis) {
  TStanPrzypomnieniaKontaktu stan;
  if (kontakt.deleted || !p.wlaczone || !p.przypomnienie || !dzis.isValid()) return stan;
  const QDate b = dt::Data(p.data);
  if (!b.isValid()) return stan;

  stan.nastepny = DzienWRoku(dzis.year(), b.month(), b.day());
  if (stan.nastepny < dzis) stan.nastepny = DzienWRoku(dzis.year() + 1, b.month(), b.day());
  stan.dniDo = static_cast<int>(dzis.daysTo(stan.nastepny));
  if (p.zRokiem) stan.lata = stan.nastepny.year() - b.year();

  const int k = p.wczesniej;
  if (stan.dniDo == 0 && (!p.zRokiem || dzis.year() >= b.year())) {
    stan.powod = TPowodPrzypomnienia::Dzis;
  } else if (k != 0 && stan.dniDo == k && (!p.zRokiem || dzis.year() >= b.addDays(-k).year())) {
    // Counted back from this year's day, so a leap day in between moves the
    // reminder with it and it always comes exactly k days before.
    stan.powod = TPowodPrzypomnienia::Wczesniej;
  } else if (p.codziennie && k != 0 && stan.dniDo <= k) {
    stan.powod = TPowodPrzypomnienia::Codziennie;
  }
  return stan;
}

bool WDniu(const TAdresObj& kontakt, bool wlaczone, TDateTime data, bool zRokiem,
           const QDate& dzien) {
  if (kontakt.deleted || !wlaczone || !dzien.isValid()) return false;
  // The day view asks this of every contact: the parts of both dates by
  // arithmetic, without a QDate of the contact's.
  qint64 ms = 0;
  if (!dt::NaMs(data, ms)) return false;
  int rb = 0, mb = 0, db = 0, r = 0, m = 0, d = 0;
  dt::CzesciDnia(dt::DzienMs(ms), rb, mb, db);
  dzien.getDate(&r, &m, &d);
  if (zRokiem && r < rb) return false;
  // DzienWRoku: 29 February is 28 February in common years.
  if (mb == 2 && db == 29 && !QDate::isLeapYear(r)) db = 28;
  return mb == m && db == d;
}

}  // namespace

TStanPrzypomnieniaKontaktu SprawdzUrodziny(const TAdresObj& k, const QDate& dzis) {
  return Sprawdz(k,
                 {k.birthday_enabled, k.birthday_reminder, k.birthday, k.birthday_early_reminder,
                  k.birthday_early_daily_reminder, !k.birthday_no_year},
                 dzis);
}

TStanPrzypomnieniaKontaktu SprawdzImieniny(const TAdresObj& k, const QDate& dzis) {
  return Sprawdz(k,
                 {k.nameday_enabled, k.nameday_reminder, k.nameday, k.nameday_early_reminder,
                  k.nameday_early_daily_reminder, false},
                 dzis);
}

bool UrodzinyWDniu(const TAdresObj& k, const QDate& dzien) {
  return WDniu(k, k.birthday_enabled, k.birthday, !k.birthday_no_year, dzien);
}

bool ImieninyWDniu(const TAdresObj& k, const QDate& dzien) {
  return WDniu(k, k.nameday_enabled, k.nameday, false, dzien);
}
