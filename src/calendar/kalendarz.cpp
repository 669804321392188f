#include "calendar/kalendarz.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "model/dataczas.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "reminders/urodziny.h"
#include "reminders/wystapienia.h"
#include "storage/konfiguracja.h"

// Notes on the state the functions below rely on:
// - "A valid date" (DataPoprawna) means a shown month that exists: month
//   1 … 12 of a year 1 … 9999. The day may be anything; a day outside the
//   month is simply not selected in the grid.
// - Przesuniecie and the cell size are computed by PoliczGeometrie; X, Y,
//   ProstokatKratki, NumerDnia, NumeryTygodni and WierszDzisiaj use what it
//   computed last. PoliczGeometrie itself resets an invalid date to today
//   (without recounting), as the painter does, so that the grid always
//   shows some month.
// - PierwszyDzienTygodnia is taken as it stands; the painter copies the
//   week_begin setting into it (PoliczGeometrieZUstawien). A value outside
//   0 … 6 is read modulo 7.

namespace {

using dt::kMsNaDobe;

int Modulo7(int x) { return ((x % 7) + 7) % 7; }

// A moment as milliseconds on a straight time line, so that moments before
// 1900 compare correctly too. A value outside the supported range lies
// beyond every supported moment on its side.
qint64 NaLinii(TDateTime t) {
  qint64 ms = 0;
  if (dt::NaMs(t, ms)) return ms;
  constexpr qint64 kDaleko = qint64(1) << 60;  // far beyond year 9999, no overflow in day maths
  return t > 0 ? kDaleko : -kDaleko;
}

// The parts of a moment's date (recounts split every reminder's and
// contact's date); false where dt::Data gives no valid date.
bool CzesciDaty(TDateTime t, int& rok, int& miesiac, int& dzien) {
  qint64 ms = 0;
  if (!dt::NaMs(t, ms)) return false;
  dt::CzesciDnia(dt::DzienMs(ms), rok, miesiac, dzien);
  return true;
}

// One occurrence of a reminder on its day: an occasion marks the day, an
// alarm or a note is counted (as the entry's own date's when `wlasny`).
void Policz(TKratka& k, const TPrzypomnienie& p, bool wlasny) {
  if (p.special_occasion) {
    k.Okazja = true;
    if (p.holiday) k.Swieto = true;
  } else if (p.type == 1) {
    ++k.Przypomnienia;
    if (wlasny) ++k.PrzypomnieniaWlasne;
  } else if (p.type == 0) {
    ++k.Notatki;
    if (wlasny) ++k.NotatkiWlasne;
  }
}

// One step into the neighbouring month; true when the month changed.
bool PrzesunDoSasiedniegoMiesiaca(TKalendarz& k) {
  if (k.Miesiac < 1 || k.Miesiac > 12) return false;
  if (k.Dzien > 0 && k.Dzien > TKalendarz::DniWMiesiacu(k.Rok, k.Miesiac)) {
    k.Dzien -= TKalendarz::DniWMiesiacu(k.Rok, k.Miesiac);
    if (++k.Miesiac > 12) {
      k.Miesiac = 1;
      ++k.Rok;
    }
    return true;
  }
  if (k.Dzien <= 0) {
    if (--k.Miesiac < 1) {
      k.Miesiac = 12;
      --k.Rok;
    }
    k.Dzien += TKalendarz::DniWMiesiacu(k.Rok, k.Miesiac);
    return true;
  }
  return false;
}

// The months `od` … `doMiesiaca` of one year, shown by consecutive
// calendars from `kalendarze` on (the first shows month `od`): what a
// recount fills, by the days' numbers. The days of a daily series come as
// spans, gathered as differences and added to the cells at the end, so
// that a series costs the same whatever the number of its days.
class TMiesiaceRoku {
 public:
  TMiesiaceRoku(TKalendarz* kalendarze, int od, int doMiesiaca)
      : k_(kalendarze), rok(kalendarze->Rok), od(od), doMiesiaca(doMiesiaca) {
    pierwszy = dt::NumerDnia(rok, od, 1);
    ostatni = dt::NumerDnia(rok, doMiesiaca, TKalendarz::DniWMiesiacu(rok, doMiesiaca));
    for (int m = od, i = 0; m <= doMiesiaca; ++m)
      for (int d = 1; d <= TKalendarz::DniWMiesiacu(rok, m); ++d, ++i) {
        miesiacDnia_[std::size_t(i)] = uint8_t(m);
        dzienMiesiaca_[std::size_t(i)] = uint8_t(d);
      }
    for (auto& r : roznice_) r.assign(std::size_t(ostatni - pierwszy + 2), 0);
  }

  bool Zawiera(qint64 nr) const { return nr >= pierwszy && nr <= ostatni; }
  bool ZawieraMiesiac(int m) const { return m >= od && m <= doMiesiaca; }
  TKalendarz& Miesiac(int m) { return k_[m - od]; }
  qint64 NumerDnia(int m, int d) const { return dt::NumerDnia(rok, m, d); }
  int MiesiacDnia(qint64 nr) const { return miesiacDnia_[std::size_t(nr - pierwszy)]; }

  // One occurrence of `p` on day `nr` of the span.
  void Policz(qint64 nr, const TPrzypomnienie& p, bool wlasny) {
    const std::size_t i = std::size_t(nr - pierwszy);
    ::Policz(Miesiac(miesiacDnia_[i]).Kratki[dzienMiesiaca_[i] - 1u], p, wlasny);
  }
  // An occurrence of `p` (not its own) on each day from `a` to `b` of the span.
  void Zakres(qint64 a, qint64 b, const TPrzypomnienie& p) {
    const auto dodaj = [&](int ktora) {
      ++roznice_[ktora][std::size_t(a - pierwszy)];
      --roznice_[ktora][std::size_t(b + 1 - pierwszy)];
    };
    if (p.special_occasion) {
      dodaj(kOkazje);
      if (p.holiday) dodaj(kSwieta);
    } else if (p.type == 1) {
      dodaj(kAlarmy);
    } else if (p.type == 0) {
      dodaj(kNotatki);
    }
  }
  // The spans into the cells.
  void Zakoncz() {
    std::array<int32_t, kRodzajow> suma{};
    for (qint64 nr = pierwszy; nr <= ostatni; ++nr) {
      const std::size_t i = std::size_t(nr - pierwszy);
      for (int r = 0; r < kRodzajow; ++r) suma[std::size_t(r)] += roznice_[std::size_t(r)][i];
      TKratka& k = Miesiac(miesiacDnia_[i]).Kratki[dzienMiesiaca_[i] - 1u];
      k.Przypomnienia += suma[kAlarmy];
      k.Notatki += suma[kNotatki];
      k.Okazja = k.Okazja || suma[kOkazje] > 0;
      k.Swieto = k.Swieto || suma[kSwieta] > 0;
    }
  }

 private:
  enum { kAlarmy, kNotatki, kOkazje, kSwieta, kRodzajow };
  TKalendarz* k_;

 public:
  const int rok, od, doMiesiaca;
  qint64 pierwszy = 0, ostatni = 0;  // the span's first and last day

 private:
  std::array<uint8_t, 366> miesiacDnia_{}, dzienMiesiaca_{};
  std::array<std::vector<int32_t>, kRodzajow> roznice_;
};

// A reminder with the richer repetition: each of its occurrences in the
// span on its day, the one standing for the start's day as its own (the
// only one counted of a daily series while those are hidden); a month
// counts its first 62.
void PoliczWystapienia(TMiesiaceRoku& cel, const TPrzypomnienie& p, const TZakresMomentow& zakres,
                       bool bezCodziennych, std::vector<TWystapienie>& wystapienia) {
  constexpr int kNajwiecejWMiesiacu = 62;
  WystapieniaMiedzy(
      p, zakres, wystapienia,
      cel.od == cel.doMiesiaca ? kNajwiecejWMiesiacu : std::numeric_limits<int>::max());
  const int32_t wlasny = NumerDniaMomentu(p.fromdate);
  std::array<int, 13> wMiesiacu{};
  for (const TWystapienie& w : wystapienia) {
    qint64 ms = 0;
    if (!dt::NaMs(w.moment, ms) || !cel.Zawiera(dt::DzienMs(ms))) continue;
    const qint64 nr = dt::DzienMs(ms);
    if (++wMiesiacu[std::size_t(cel.MiesiacDnia(nr))] > kNajwiecejWMiesiacu) continue;
    const bool jestWlasny = w.dzien == wlasny;
    if (bezCodziennych && p.repeating == PowtCodziennie && !jestWlasny) continue;
    cel.Policz(nr, p, jestWlasny);
  }
}

// The occurrences of every reminder not in the trash in the months of `cel`.
void PoliczPrzypomnienia(TMiesiaceRoku& cel) {
  const bool bezCodziennych = Ustawienia().hide_daily_reminders;
  const TTabelaPrzypomnien& tabela = Przypomnienia();
  const TZakresMomentow zakres(dt::ZMs(cel.pierwszy * kMsNaDobe),
                               dt::ZMs((cel.ostatni + 1) * kMsNaDobe));
  std::vector<TWystapienie> wystapienia;
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela[i];
    if (p.deleted) continue;
    if (!p.regula.SamaSeria()) {
      PoliczWystapienia(cel, p, zakres, bezCodziennych, wystapienia);
      continue;
    }
    qint64 od = 0;
    if (!dt::NaMs(p.fromdate, od)) continue;  // no date to count from
    const qint64 dzienOd = dt::DzienMs(od);
    const qint64 czasOd = od - dzienOd * kMsNaDobe;
    const qint64 doKiedy = NaLinii(p.todate);

    // A repetition counts only after the start (so the own day is never
    // counted twice) and, with an end date, not after it.
    const auto wZakresie = [&](qint64 nr) {
      const qint64 d = nr * kMsNaDobe;
      return d > od && (!p.todate_enabled || d <= doKiedy);
    };

    int rokOd = 0, miesiacOd = 0, dzienMiesiacaOd = 0;
    dt::CzesciDnia(dzienOd, rokOd, miesiacOd, dzienMiesiacaOd);
    if (cel.Zawiera(dzienOd)) cel.Policz(dzienOd, p, true);

    switch (p.repeating) {
      case PowtCodziennie: {
        if (bezCodziennych) break;
        // Every day after the start's; the last day counts when the
        // reminder's time of day is not past the end time on that day.
        qint64 ostatni = cel.ostatni;
        if (p.todate_enabled) {
          const qint64 dzienDo = dt::DzienMs(doKiedy);
          const qint64 czasDo = doKiedy - dzienDo * kMsNaDobe;
          ostatni = std::min(ostatni, czasOd <= czasDo ? dzienDo : dzienDo - 1);
        }
        const qint64 pierwszy = std::max(cel.pierwszy, dzienOd + 1);
        if (pierwszy <= ostatni) cel.Zakres(pierwszy, ostatni, p);
        break;
      }
      case PowtCoTydzien: {
        // The span's first day with the start's weekday, then every 7th.
        for (qint64 nr = cel.pierwszy + Modulo7(int((dzienOd - cel.pierwszy) % 7));
             nr <= cel.ostatni; nr += 7)
          if (wZakresie(nr)) cel.Policz(nr, p, false);
        break;
      }
      case PowtCoMiesiac:
      case PowtCoRok: {
        for (int m = cel.od; m <= cel.doMiesiaca; ++m) {
          if (p.repeating == PowtCoRok && m != miesiacOd) continue;
          const qint64 nr =
              cel.NumerDnia(m, std::min(dzienMiesiacaOd, TKalendarz::DniWMiesiacu(cel.rok, m)));
          if (wZakresie(nr)) cel.Policz(nr, p, false);
        }
        break;
      }
      default: break;
    }
  }
  cel.Zakoncz();
}

// Each contact's birthday and name day in the months of `cel`, with the
// 29 February rule of DzienWRoku.
void PoliczUrodziny(TMiesiaceRoku& cel) {
  const bool przestepny = TKalendarz::DniWMiesiacu(cel.rok, 2) == 29;
  const auto oznacz = [&](std::array<bool, 31> TKalendarz::*flagi, int miesiac, int dzien) {
    if (!cel.ZawieraMiesiac(miesiac)) return;
    if (miesiac == 2 && dzien == 29 && !przestepny) dzien = 28;
    (cel.Miesiac(miesiac).*flagi)[std::size_t(dzien - 1)] = true;
  };
  const TListaKontaktow& kontakty = Kontakty();
  const int ile = kontakty.Count();
  for (int i = 0; i < ile; ++i) {
    // Each contact is an allocation of its own: ask for the ones a few
    // steps ahead while this one is looked at (the flags and the dates lie
    // apart).
    if (i + 8 < ile) {
      const TAdresObj& dalej = kontakty[i + 8];
      __builtin_prefetch(&dalej.deleted);
      __builtin_prefetch(&dalej.birthday);
    }
    const TAdresObj& k = kontakty[i];
    if (k.deleted) continue;
    int r = 0, m = 0, d = 0;
    // A birthday counts from its own year on.
    if (k.birthday_enabled && CzesciDaty(k.birthday, r, m, d) &&
        (cel.rok >= r || k.birthday_no_year))
      oznacz(&TKalendarz::Urodziny, m, d);
    if (k.nameday_enabled && CzesciDaty(k.nameday, r, m, d)) oznacz(&TKalendarz::Imieniny, m, d);
  }
}

}  // namespace

int TKalendarz::DniWMiesiacu(int rok, int miesiac) {
  static constexpr int kDni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (miesiac < 1 || miesiac > 12) return 31;  // no such month: the widest
  if (miesiac == 2 && ((rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0)) return 29;
  return kDni[miesiac - 1];
}

bool TKalendarz::DataPoprawna() const {
  return Miesiac >= 1 && Miesiac <= 12 && Rok >= 1 && Rok <= 9999;
}

void TKalendarz::UstawDate(int rok, int miesiac, int dzien) {
  const int staryRok = Rok, staryMiesiac = Miesiac;
  Rok = rok;
  Miesiac = miesiac;
  Dzien = dzien;
  PrzesunDoSasiedniegoMiesiaca(*this);
  if (Rok != staryRok || Miesiac != staryMiesiac) Przelicz();
}

void TKalendarz::UstawDzisiaj() {
  const QDate dzis = Zegar().Dzis();
  UstawDate(dzis.year(), dzis.month(), dzis.day());
}

void TKalendarz::Dzisiaj() {
  const QDate dzis = Zegar().Dzis();
  Rok = dzis.year();
  Miesiac = dzis.month();
  Dzien = dzis.day();
}

void TKalendarz::Normalizuj() {
  if (PrzesunDoSasiedniegoMiesiaca(*this)) Przelicz();
}

void TKalendarz::PrzytnijDzien() { Dzien = std::min(Dzien, DniWMiesiacu(Rok, Miesiac)); }

void TKalendarz::PrzeliczPrzypomnienia() {
  Kratki.fill(TKratka{});
  if (!DataPoprawna()) return;
  TMiesiaceRoku cel(this, Miesiac, Miesiac);
  PoliczPrzypomnienia(cel);
}

void TKalendarz::PrzeliczUrodziny() {
  Urodziny.fill(false);
  Imieniny.fill(false);
  if (!DataPoprawna()) return;
  TMiesiaceRoku cel(this, Miesiac, Miesiac);
  PoliczUrodziny(cel);
}

void TKalendarz::Przelicz() {
  PrzeliczPrzypomnienia();
  PrzeliczUrodziny();
}

void TKalendarz::PrzeliczRok(std::array<TKalendarz, 12>& rok) {
  const int r = rok[0].Rok;
  bool jedenRok = r >= 1 && r < 9999;  // the last year's end lies past the supported range
  for (int m = 1; m <= 12; ++m)
    jedenRok = jedenRok && rok[std::size_t(m - 1)].Rok == r && rok[std::size_t(m - 1)].Miesiac == m;
  if (!jedenRok) {
    for (TKalendarz& k : rok) k.Przelicz();
    return;
  }
  for (TKalendarz& k : rok) {
    k.Kratki.fill(TKratka{});
    k.Urodziny.fill(false);
    k.Imieniny.fill(false);
  }
  TMiesiaceRoku cel(rok.data(), 1, 12);
  PoliczPrzypomnienia(cel);
  PoliczUrodziny(cel);
}

void TKalendarz::PoliczGeometrie() {
  if (!DataPoprawna()) Dzisiaj();
  SzerokoscKratki = std::max(0, (Szerokosc - MarginesLewy - MarginesPrawy) / 7);
  WysokoscKratki =
      Wiersze > 0 ? std::max(0, (Wysokosc - MarginesGorny - MarginesDolny) / Wiersze) : 0;

  // Day of the week of the 1st, 1 Sunday … 7 Saturday.
  const int w = QDate(Rok, Miesiac, 1).dayOfWeek() % 7 + 1;
  Przesuniecie = 2 - Modulo7(w - Modulo7(PierwszyDzienTygodnia));
  if (Przesuniecie == 2) Przesuniecie = -5;
  else if (Przesuniecie == 1 && PoprzedniWidoczny)
    Przesuniecie = -6;  // a month starting in column 0 shows a whole week before it
}

int TKalendarz::PromienRogu() const {
  return std::clamp(std::max(SzerokoscKratki, WysokoscKratki) / 8, 1, 15);
}

int TKalendarz::X(int kolumna) const { return Lewo + MarginesLewy + kolumna * SzerokoscKratki; }

int TKalendarz::Y(int wiersz) const { return Gora + MarginesGorny + wiersz * WysokoscKratki; }

QRect TKalendarz::ProstokatKratki(int wiersz, int kolumna) const {
  return QRect(QPoint(X(kolumna) + 1, Y(wiersz) + 1), QPoint(X(kolumna + 1), Y(wiersz + 1)));
}

int TKalendarz::KolumnaNiedzieli() const { return Modulo7(7 - PierwszyDzienTygodnia); }

int TKalendarz::KolumnaSoboty() const { return Modulo7(6 - PierwszyDzienTygodnia); }

std::vector<int> TKalendarz::NumeryTygodni() const {
  std::vector<int> numery(std::size_t(std::max(0, Wiersze)), 0);
  if (!DataPoprawna()) return numery;

  const int dlugosc = DniWMiesiacu(Rok, Miesiac);
  int k = Miesiac == 1 ? 1 : QDate(Rok, Miesiac, 1).weekNumber();
  if (Przesuniecie == -6) --k;
  // The first row holds the last week of the previous year: number it so
  // and restart at 1 in the next row.
  const bool ostatniTydzienRoku = k == 0;
  if (ostatniTydzienRoku) k = Rok > 1 ? QDate(Rok - 1, 12, 31).weekNumber() : 52;

  for (int r = 0; r < Wiersze; ++r) {
    if (r == Wiersze - 1 && r > 0 && k > 52) k = 1;
    if (7 * r + Przesuniecie <= dlugosc || NastepnyWidoczny) numery[std::size_t(r)] = k;
    ++k;
    if (r == 0 && ostatniTydzienRoku) k = 1;
  }
  return numery;
}

int TKalendarz::WierszDzisiaj() const {
  const QDate dzis = Zegar().Dzis();
  if (!DataPoprawna() || dzis.year() != Rok || dzis.month() != Miesiac) return -1;
  return (dzis.day() - Przesuniecie) / 7;
}

void TKalendarz::PoliczGeometrieZUstawien() {
  PierwszyDzienTygodnia = KonfiguracjaGlowna().week_begin;
  PoliczGeometrie();
}

bool TKalendarz::KliknijW(int x, int y) {
  PoliczGeometrie();
  if (SzerokoscKratki <= 0 || WysokoscKratki <= 0) return false;
  if (x < X(0) || y < Y(0)) return false;
  const int kolumna = (x - X(0)) / SzerokoscKratki;
  const int wiersz = (y - Y(0)) / WysokoscKratki;
  if (kolumna >= 7 || wiersz >= Wiersze) return false;

  const int n = NumerDnia(wiersz, kolumna);
  if (n <= 0 && !(PoprzedniWidoczny && KlikInnyMiesiac)) return false;
  if (n > DniWMiesiacu(Rok, Miesiac) && !(NastepnyWidoczny && KlikInnyMiesiac)) return false;
  Dzien = n;
  Normalizuj();
  return true;
}
