/*
 * Works out whether and when a reminder occurs, and builds the colour and the occasion of a day on
 * that answer. Moments are converted to whole milliseconds, Kandydat computes the first occurrence
 * at or after the start of a span, and CzyPrzypomnienieMiedzy accepts it if it also falls before
 * the span's end and within the reminder's own limit. The day test is the same query over one day,
 * and the functions that scan the table call it for each entry that passes their filters.
 */
#include "reminders/wystapienia.h"

#include <QDate>

#include <algorithm>

#include "model/kolekcje.h"
#include "platform/zegar.h"

namespace {

// All moments are compared as whole milliseconds: two values that stand for
// the same minute are equal here even when their doubles differ in the last
// bit, so an alarm is never lost to rounding.
constexpr qint64 kDoba = dt::kMsNaDobe;
using dt::DzienMs;

// The occurrence on the given month's day of F's day of month (cut to the
// month's length), at F's time of day.
qint64 WMiesiacu(int rok, int miesiac, int dzienF, qint64 czasF) {
  // Callers may pass month 13 for the month after December: 2024 and 13 become January 2025.
  while (miesiac > 12) {
    miesiac -= 12;
    ++rok;
  }
  // The cut starts from the original day each time, so a series from 31 January falls on 30 April
  // and returns to 31 May.
  const int dzien = std::min(dzienF, dt::DniWMiesiacu(rok, miesiac));
  return dt::NumerDnia(rok, miesiac, dzien) * kDoba + czasF;
}

// The earliest occurrence not earlier than `lo`; false when the series has
// none (an unknown repetition).
bool Kandydat(int32_t powtarzanie, qint64 f, qint64 lo, qint64& c) {
  // The start is itself the first occurrence, but an unknown repetition must still be refused
  // here, as this path skips the switch.
  if (f >= lo) {
    c = f;
    return powtarzanie >= PowtJednorazowo && powtarzanie <= PowtCoRok;
  }
  const qint64 dzienF = DzienMs(f);
  const qint64 czasF = f - dzienF * kDoba;
  switch (powtarzanie) {
    case PowtJednorazowo:
      // This lies before `lo`; the caller's range check turns it down.
      c = f;
      return true;
    case PowtCodziennie:
      // Tries the day of `lo` first: a series at 08:00 asked from 09:30 gets 08:00 that day, which
      // is too early, so it moves to 08:00 the next day.
      c = DzienMs(lo) * kDoba + czasF;
      if (c < lo) c += kDoba;
      return true;
    case PowtCoTydzien: {
      const qint64 dni = (lo - f) / kDoba;
      // Rounds the whole days up to full weeks: 10 days give 16 / 7 * 7 = 14. The division drops
      // the hours, so 7 days and 2 hours give 7, and the next line adds the missing week.
      c = f + (dni + 6) / 7 * 7 * kDoba;
      if (c < lo) c += 7 * kDoba;
      return true;
    }
    case PowtCoMiesiac: {
      int rf = 0, mf = 0, df = 0, rl = 0, ml = 0, dl = 0;
      dt::CzesciDnia(dzienF, rf, mf, df);
      dt::CzesciDnia(DzienMs(lo), rl, ml, dl);
      c = WMiesiacu(rl, ml, df, czasF);
      if (c < lo) c = WMiesiacu(rl, ml + 1, df, czasF);
      return true;
    }
    case PowtCoRok: {
      int rf = 0, mf = 0, df = 0, rl = 0, ml = 0, dl = 0;
      dt::CzesciDnia(dzienF, rf, mf, df);
      dt::CzesciDnia(DzienMs(lo), rl, ml, dl);
      const int rok = std::max(rf, rl);
      // A series from 29 February 2024 asked from 1 March 2025 tries 28 February 2025, then takes
      // 28 February 2026.
      c = WMiesiacu(rok, mf, df, czasF);
      if (c < lo) c = WMiesiacu(rok + 1, mf, df, czasF);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool CzyPrzypomnienieMiedzy(const TPrzypomnienie& p, TDateTime a, TDateTime b, TDateTime& t) {
  t = 0;
  qint64 ma = 0, mb = 0, f = 0;
  if (!dt::NaMs(a, ma) || !dt::NaMs(b, mb) || !dt::NaMs(p.fromdate, f)) return false;
  const qint64 lo = std::min(ma, mb), hi = std::max(ma, mb);
  static const qint64 kOstatni = dt::NumerDnia(9999, 12, 31) * kDoba;
  qint64 e = kOstatni;
  if (p.todate_enabled && !dt::NaMs(p.todate, e)) return false;
  if (f > hi || e < lo) return false;
  qint64 c = 0;
  if (!Kandydat(p.repeating, f, lo, c)) return false;
  // Testing the earliest candidate is enough, since later ones could only lie further past `hi` or
  // `e`. With a equal to b the span is empty and nothing matches.
  if (lo <= c && c < hi && c <= e) {
    t = dt::ZMs(c);
    return true;
  }
  return false;
}

bool CzyPrzypomnienieMiedzy(int i, TDateTime a, TDateTime b, TDateTime& t) {
  t = 0;
  const auto& tabela = Przypomnienia();
  // The index check must stay on the left, so that the table is not read outside its range.
  return tabela.Poprawny(i) && CzyPrzypomnienieMiedzy(tabela[i], a, b, t);
}

bool CzyPrzypomnienieWDniu(const TPrzypomnienie& p, TDateTime d) {
  qint64 ms = 0;
  if (!dt::NaMs(d, ms)) return false;
  const qint64 poczatek = DzienMs(ms) * kDoba;
  TDateTime t = 0;
  // The day runs from 00:00:00.000 to 23:59:59.999; the span's end is open.
  return CzyPrzypomnienieMiedzy(p, dt::ZMs(poczatek), dt::ZMs(poczatek + kDoba - 1), t);
}

bool CzyPrzypomnienieWDniu(int i, TDateTime d) {
  const auto& tabela = Przypomnienia();
  return tabela.Poprawny(i) && CzyPrzypomnienieWDniu(tabela[i], d);
}

int RodzajDnia(const TTabelaPrzypomnien& tabela, int rok, int miesiac, int dzien) {
  const QDate data(rok, miesiac, dzien);
  if (!data.isValid()) return DzienZwykly;
  if (data.dayOfWeek() == 7) return DzienSwiateczny;
  int wynik = data.dayOfWeek() == 6 ? DzienSobota : DzienZwykly;
  const TDateTime d = dt::ZDaty(data);
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela[i];
    if (p.deleted || !p.special_occasion || !CzyPrzypomnienieWDniu(p, d)) continue;
    if (p.holiday) return DzienSwiateczny;
    // Replaces Saturday too, and the loop goes on because a later entry may be a holiday, which
    // outranks this.
    wynik = DzienOkazji;
  }
  return wynik;
}

int RodzajDnia(int rok, int miesiac, int dzien) {
  return RodzajDnia(Przypomnienia(), rok, miesiac, dzien);
}

int WybierzOkazje(const TTabelaPrzypomnien& tabela, TDateTime teraz) {
  int wybrana = -1;
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela[i];
    if (p.deleted || !p.special_occasion || !CzyPrzypomnienieWDniu(p, teraz)) continue;
    if (wybrana < 0) {
      wybrana = i;
      continue;
    }
    const TPrzypomnienie& w = tabela[wybrana];
    // For priorities 1, 2 and 2, where only the last is a holiday, the choice moves from 0 to 1 to
    // 2. A further holiday of priority 2 would not replace it.
    if (p.priority > w.priority || (p.priority == w.priority && !w.holiday && p.holiday))
      wybrana = i;
  }
  return wybrana;
}

std::string DzisiejszaOkazja(const TTabelaPrzypomnien& tabela, TDateTime teraz) {
  const int i = WybierzOkazje(tabela, teraz);
  return i < 0 ? std::string() : tabela.NazwaZRocznica(i, teraz);
}

// The clock is read once, so the choice and the anniversary number refer to the same moment even
// around midnight.
std::string DzisiejszaOkazja() { return DzisiejszaOkazja(Przypomnienia(), Zegar().Teraz()); }
