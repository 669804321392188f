#include "reminders/wystapienia.h"

#include <QDate>

#include <algorithm>
#include <limits>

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
  if (f >= lo) {
    c = f;
    return powtarzanie >= PowtJednorazowo && powtarzanie <= PowtCoRok;
  }
  const qint64 dzienF = DzienMs(f);
  const qint64 czasF = f - dzienF * kDoba;
  switch (powtarzanie) {
    case PowtJednorazowo: c = f; return true;
    case PowtCodziennie:
      c = DzienMs(lo) * kDoba + czasF;
      if (c < lo) c += kDoba;
      return true;
    case PowtCoTydzien: {
      const qint64 dni = (lo - f) / kDoba;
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
      c = WMiesiacu(rok, mf, df, czasF);
      if (c < lo) c = WMiesiacu(rok + 1, mf, df, czasF);
      return true;
    }
    default: return false;
  }
}

// --- the richer repetition ---------------------------------------------------

constexpr qint64 kBrak = std::numeric_limits<qint64>::max();

int FloorMod(qint64 a, qint64 b) { return int(((a % b) + b) % b); }
qint64 FloorDiv(qint64 a, qint64 b) { return (a - FloorMod(a, b)) / b; }
qint64 CeilDiv(qint64 a, qint64 b) { return -FloorDiv(-a, b); }

// ISO weekday (Monday 1 … Sunday 7) of a day; day 0 was a Saturday.
int DzienTygodnia(qint64 dzien) { return FloorMod(dzien + 5, 7) + 1; }

// The day of the n-th (1 … 4) or last (-1) weekday `dt` of a month.
qint64 NtyDzienTygodnia(int rok, int miesiac, int dtyg, int ktory) {
  if (ktory > 0) {
    const qint64 pierwszy = dt::NumerDnia(rok, miesiac, 1);
    return pierwszy + FloorMod(dtyg - DzienTygodnia(pierwszy), 7) + 7 * (ktory - 1);
  }
  const qint64 ostatni = dt::NumerDnia(rok, miesiac, dt::DniWMiesiacu(rok, miesiac));
  return ostatni - FloorMod(DzienTygodnia(ostatni) - dtyg, 7);
}

// One reminder's series, with the richer repetition of its rule, in whole
// milliseconds. Regular occurrences are the start and every day the rule
// gives after it, at the start's time of day, up to the end date and the
// count; excluded days and the days of changed occurrences are left out of
// them, and the overrides' moments come on top.
class TSeria {
 public:
  explicit TSeria(const TPrzypomnienie& p) : p_(p), r_(p.regula) {
    if (!dt::NaMs(p.fromdate, f_)) return;
    dzienF_ = DzienMs(f_);
    czasF_ = f_ - dzienF_ * kDoba;
    dt::CzesciDnia(dzienF_, rf_, mf_, df_);
    dtygF_ = DzienTygodnia(dzienF_);
    k_ = std::max<int32_t>(1, r_.repeat_interval);
    dni_ =
        p.repeating == PowtCoTydzien && r_.weekdays ? r_.weekdays : TRegulaPowtarzania::Bit(dtygF_);
    for (int d = 1; d <= 7; ++d)
      if (dni_ & TRegulaPowtarzania::Bit(d)) lista_[ileDni_++] = d;
    ktory_ = (p.repeating == PowtCoMiesiac || p.repeating == PowtCoRok) ? r_.weekday_ordinal : 0;
    static const qint64 kOstatni = dt::NumerDnia(9999, 12, 31) * kDoba;
    koniec_ = kOstatni;
    if (p.todate_enabled && !dt::NaMs(p.todate, koniec_)) return;
    if (p.repeating < PowtJednorazowo || p.repeating > PowtCoRok) return;
    if (r_.repeat_count > 0 && p.repeating != PowtJednorazowo) {
      qint64 ostatnia = kBrak;
      if (!Ostatnia(r_.repeat_count, ostatnia)) ostatnia = kBrak;
      koniec_ = std::min(koniec_, ostatnia);
    }
    ok_ = true;
  }

  bool Ok() const { return ok_; }
  // The last regular occurrence the count allows.
  bool OstatniaZLiczby(qint64& c) const {
    return ok_ && r_.repeat_count > 0 && p_.repeating != PowtJednorazowo &&
           Ostatnia(r_.repeat_count, c);
  }

  // The earliest occurrence at or after x: its moment, the day it stands
  // for in the series and its override (-1 none). False when none is left.
  bool Nastepne(qint64 x, qint64& c, int32_t& dzien, int& zmiana) const {
    c = kBrak;
    zmiana = -1;
    if (!ok_) return false;
    qint64 y = x;
    for (;;) {
      qint64 r = 0;
      if (!Regularna(y, r) || r > koniec_) break;
      const int32_t d = int32_t(DzienMs(r));
      if (r_.Wykluczony(d) || r_.Zmiana(d)) {
        y = r + 1;  // the next one after it; every skip passes one listed day
        continue;
      }
      c = r;
      dzien = d;
      break;
    }
    for (int i = 0; i < int(r_.overrides.size()); ++i) {
      const TZmianaWystapienia& z = r_.overrides[std::size_t(i)];
      qint64 m = 0;
      if (!dt::NaMs(z.moment, m) || m < x || m >= c) continue;
      const int32_t d = z.Dodane() ? int32_t(DzienMs(m)) : z.occurrence_date;
      if (r_.Wykluczony(d) || (!z.Dodane() && !JestRegularna(d))) continue;
      c = m;
      dzien = d;
      zmiana = i;
    }
    return c != kBrak;
  }

 private:
  // Whether the series (before exclusions) has a regular occurrence on that day.
  bool JestRegularna(int32_t dzien) const {
    qint64 r = 0;
    return Regularna(qint64(dzien) * kDoba, r) && r <= koniec_ && DzienMs(r) == dzien;
  }

  qint64 NaDzien(qint64 dzien) const { return dzien * kDoba + czasF_; }

  // The rule's instance j (in months or years from the start's, a multiple
  // of the interval) of a monthly or yearly series; false past year 9999.
  bool Instancja(qint64 j, qint64& c) const {
    int rok = rf_, miesiac = mf_;
    if (p_.repeating == PowtCoMiesiac) {
      const qint64 m = qint64(mf_ - 1) + j;
      rok = int(rf_ + FloorDiv(m, 12));
      miesiac = FloorMod(m, 12) + 1;
    } else {
      rok = int(rf_ + j);
    }
    if (rok < 1 || rok > 9999) return false;
    const qint64 dzien =
        ktory_ ? NtyDzienTygodnia(rok, miesiac, dtygF_, ktory_)
               : dt::NumerDnia(rok, miesiac, std::min(df_, dt::DniWMiesiacu(rok, miesiac)));
    c = NaDzien(dzien);
    return true;
  }

  // The earliest regular occurrence at or after x, the end date and the
  // count not applied: the start itself, or the rule's next instance.
  bool Regularna(qint64 x, qint64& c) const {
    if (x <= f_) {
      c = f_;
      return true;
    }
    switch (p_.repeating) {
      case PowtCodziennie: {
        const qint64 krok = qint64(k_) * kDoba;
        c = f_ + CeilDiv(x - f_, krok) * krok;
        return true;
      }
      case PowtCoTydzien: {
        qint64 t = DzienMs(x);
        if (NaDzien(t) < x) ++t;
        const qint64 poniedzialek = dzienF_ - (dtygF_ - 1);
        const qint64 tydzien = FloorDiv(t - poniedzialek, 7);
        if (FloorMod(tydzien, k_) == 0) {
          const int dzienT = DzienTygodnia(t);
          for (int i = 0; i < ileDni_; ++i)
            if (lista_[i] >= dzienT) {
              c = NaDzien(poniedzialek + 7 * tydzien + lista_[i] - 1);
              return true;
            }
        }
        const qint64 nastepny = (FloorDiv(tydzien, k_) + 1) * k_;
        c = NaDzien(poniedzialek + 7 * nastepny + lista_[0] - 1);
        return true;
      }
      case PowtCoMiesiac:
      case PowtCoRok: {
        int rx = 0, mx = 0, dx = 0;
        dt::CzesciDnia(DzienMs(x), rx, mx, dx);
        const qint64 i =
            p_.repeating == PowtCoMiesiac ? qint64(rx - rf_) * 12 + (mx - mf_) : qint64(rx - rf_);
        qint64 j = CeilDiv(i, k_) * k_;
        if (!Instancja(j, c)) return false;
        if (c < x) {
          j += k_;
          if (!Instancja(j, c)) return false;
        }
        return true;
      }
      default: return false;
    }
  }

  // The moment of the n-th regular occurrence (1-based) of a repeating series.
  bool Ostatnia(int32_t n, qint64& c) const {
    // The rule's instances from the start on: G[0], G[1], …; the start
    // counts first also where the rule would not give it.
    const auto g = [&](qint64 i, qint64& w) -> bool {
      switch (p_.repeating) {
        case PowtCodziennie: w = f_ + i * k_ * kDoba; return true;
        case PowtCoTydzien: {
          int pierwszyTydzien[7];
          int a = 0;
          for (int d = 0; d < ileDni_; ++d)
            if (lista_[d] >= dtygF_) pierwszyTydzien[a++] = lista_[d];
          const qint64 poniedzialek = dzienF_ - (dtygF_ - 1);
          if (i < a) {
            w = NaDzien(poniedzialek + pierwszyTydzien[i] - 1);
          } else {
            const qint64 reszta = i - a;
            const qint64 tydzien = (reszta / ileDni_ + 1) * k_;
            w = NaDzien(poniedzialek + 7 * tydzien + lista_[reszta % ileDni_] - 1);
          }
          return true;
        }
        default: {
          qint64 zero = 0;
          if (!Instancja(0, zero)) return false;
          const qint64 od = zero >= f_ ? 0 : 1;
          return Instancja((od + i) * k_, w);
        }
      }
    };
    qint64 pierwsza = 0;
    if (!g(0, pierwsza)) return false;
    if (pierwsza == f_) return g(n - 1, c);
    if (n == 1) {
      c = f_;
      return true;
    }
    return g(n - 2, c);
  }

  const TPrzypomnienie& p_;
  const TRegulaPowtarzania& r_;
  bool ok_ = false;
  qint64 f_ = 0, dzienF_ = 0, czasF_ = 0, koniec_ = 0;
  int rf_ = 0, mf_ = 0, df_ = 0, dtygF_ = 1;
  int32_t k_ = 1;
  uint8_t dni_ = 0;
  int lista_[7] = {};
  int ileDni_ = 0;
  int ktory_ = 0;
};

// The first occurrence of a plain series in [lo, hi).
bool ZwyklePierwsze(const TPrzypomnienie& p, qint64 lo, qint64 hi, qint64& c) {
  qint64 f = 0;
  if (!dt::NaMs(p.fromdate, f)) return false;
  static const qint64 kOstatni = dt::NumerDnia(9999, 12, 31) * kDoba;
  qint64 e = kOstatni;
  if (p.todate_enabled && !dt::NaMs(p.todate, e)) return false;
  if (f > hi || e < lo) return false;
  if (!Kandydat(p.repeating, f, lo, c)) return false;
  return lo <= c && c < hi && c <= e;
}

// The first occurrence in [lo, hi) of any reminder.
bool Pierwsze(const TPrzypomnienie& p, qint64 lo, qint64 hi, TWystapienie& w) {
  qint64 c = 0;
  if (p.regula.SamaSeria()) {
    if (!ZwyklePierwsze(p, lo, hi, c)) return false;
    w.moment = dt::ZMs(c);
    w.dzien = int32_t(DzienMs(c));
    w.zmiana = -1;
    return true;
  }
  const TSeria seria(p);
  int32_t dzien = 0;
  int zmiana = -1;
  if (!seria.Nastepne(lo, c, dzien, zmiana) || c >= hi) return false;
  w.moment = dt::ZMs(c);
  w.dzien = dzien;
  w.zmiana = zmiana;
  return true;
}

bool Zakres(TDateTime a, TDateTime b, qint64& lo, qint64& hi) {
  qint64 ma = 0, mb = 0;
  if (!dt::NaMs(a, ma) || !dt::NaMs(b, mb)) return false;
  lo = std::min(ma, mb);
  hi = std::max(ma, mb);
  return true;
}

}  // namespace

bool OstatnieZLiczby(const TPrzypomnienie& p, TDateTime& t) {
  const TSeria seria(p);
  qint64 c = 0;
  if (!seria.OstatniaZLiczby(c)) return false;
  t = dt::ZMs(c);
  return true;
}

bool WieleWystapien(const TPrzypomnienie& p) {
  if (p.repeating >= PowtCodziennie && p.repeating <= PowtCoRok) return true;
  for (const TZmianaWystapienia& z : p.regula.overrides)
    if (z.Dodane()) return true;
  return false;
}

TAlert AlertW(TDateTime moment) {
  TAlert a;
  a.moment = a.wystapienie.moment = moment;
  a.wystapienie.dzien = NumerDniaMomentu(moment);
  return a;
}

bool PierwszeWystapienie(const TPrzypomnienie& p, TDateTime a, TDateTime b, TWystapienie& w) {
  qint64 lo = 0, hi = 0;
  return Zakres(a, b, lo, hi) && Pierwsze(p, lo, hi, w);
}

bool PierwszyAlert(const TPrzypomnienie& p, TDateTime a, TDateTime b, TAlert& alert) {
  qint64 lo = 0, hi = 0;
  if (!Zakres(a, b, lo, hi)) return false;
  if (p.regula.alerts.empty()) {
    if (!Pierwsze(p, lo, hi, alert.wystapienie)) return false;
    alert.moment = alert.wystapienie.moment;
    alert.minut = 0;
    return true;
  }
  // The earliest alert at or after lo of an alert m minutes before is that
  // of the earliest occurrence at or after lo + m.
  qint64 najlepszy = hi, wystapienie = 0;
  bool jest = false;
  for (int32_t m : p.regula.alerts) {
    const qint64 przed = qint64(m) * 60000;
    TWystapienie w;
    if (!Pierwsze(p, lo + przed, hi + przed, w)) continue;
    qint64 c = 0;
    dt::NaMs(w.moment, c);
    if (c - przed > najlepszy || (c - przed == najlepszy && (!jest || c >= wystapienie))) continue;
    najlepszy = c - przed;
    wystapienie = c;
    alert.wystapienie = w;
    alert.minut = m;
    jest = true;
  }
  if (jest) alert.moment = dt::ZMs(najlepszy);
  return jest;
}

TZakresMomentow::TZakresMomentow(TDateTime a, TDateTime b) { ok = Zakres(a, b, lo, hi); }

void WystapieniaMiedzy(const TPrzypomnienie& p, TDateTime a, TDateTime b,
                       std::vector<TWystapienie>& wynik, int najwiecej) {
  WystapieniaMiedzy(p, TZakresMomentow(a, b), wynik, najwiecej);
}

void WystapieniaMiedzy(const TPrzypomnienie& p, const TZakresMomentow& zakres,
                       std::vector<TWystapienie>& wynik, int najwiecej) {
  wynik.clear();
  if (!zakres.ok) return;
  qint64 lo = zakres.lo;
  const qint64 hi = zakres.hi;
  if (p.regula.SamaSeria()) {
    qint64 c = 0;
    while (int(wynik.size()) < najwiecej && lo < hi && ZwyklePierwsze(p, lo, hi, c)) {
      wynik.push_back({dt::ZMs(c), int32_t(DzienMs(c)), -1});
      lo = c + 1;
    }
    return;
  }
  // The series is prepared once for all of them.
  const TSeria seria(p);
  qint64 c = 0;
  int32_t dzien = 0;
  int zmiana = -1;
  while (int(wynik.size()) < najwiecej && lo < hi && seria.Nastepne(lo, c, dzien, zmiana) &&
         c < hi) {
    wynik.push_back({dt::ZMs(c), dzien, zmiana});
    lo = c + 1;
  }
}

bool CzyPrzypomnienieMiedzy(const TPrzypomnienie& p, TDateTime a, TDateTime b, TDateTime& t) {
  t = 0;
  TWystapienie w;
  if (!PierwszeWystapienie(p, a, b, w)) return false;
  t = w.moment;
  return true;
}

std::string NazwaWystapienia(const TPrzypomnienie& p, const TWystapienie& w) {
  if (w.zmiana >= 0 && w.zmiana < int(p.regula.overrides.size()))
    if (const auto& n = p.regula.overrides[std::size_t(w.zmiana)].override_name) return *n;
  return p.name;
}

std::string NazwaWystapieniaZRocznica(const TPrzypomnienie& p, const TWystapienie& w,
                                      TDateTime odniesienie) {
  const std::string wlasna = NazwaWystapienia(p, w);
  if (!p.anniversary_enabled) return wlasna;
  return WstawNumerRocznicy(wlasna, NumerRocznicy(p.anniversary, p.fromdate, odniesienie));
}

std::string TrescWystapienia(const TPrzypomnienie& p, const TWystapienie& w) {
  if (w.zmiana >= 0 && w.zmiana < int(p.regula.overrides.size()))
    if (const auto& t = p.regula.overrides[std::size_t(w.zmiana)].override_content) return *t;
  return p.content;
}

bool CzyPrzypomnienieWDniu(const TPrzypomnienie& p, TDateTime d) {
  qint64 ms = 0;
  if (!dt::NaMs(d, ms)) return false;
  const qint64 poczatek = DzienMs(ms) * kDoba;
  TDateTime t = 0;
  // The day runs from 00:00:00.000 to 23:59:59.999; the span's end is open.
  return CzyPrzypomnienieMiedzy(p, dt::ZMs(poczatek), dt::ZMs(poczatek + kDoba - 1), t);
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
