#include "calendar/kalendarz.h"

#include <QDate>

#include <algorithm>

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
//   week_begin setting into it before PoliczGeometrie. A value outside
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

void TKalendarz::PrzytnijDzien() {
  Dzien = std::min(Dzien, DniWMiesiacu(Rok, Miesiac));
}

void TKalendarz::PrzeliczPrzypomnienia() {
  Kratki.fill(TKratka{});
  if (!DataPoprawna()) return;

  const int dlugosc = DniWMiesiacu(Rok, Miesiac);
  // Midnight of day 1 of the shown month; day D is D - 1 days later.
  const qint64 poczatek = dt::NumerDnia(QDate(Rok, Miesiac, 1)) * kMsNaDobe;
  const auto polnoc = [&](int dzien) { return poczatek + qint64(dzien - 1) * kMsNaDobe; };
  const bool bezCodziennych = Ustawienia().hide_daily_reminders;

  const TTabelaPrzypomnien& tabela = Przypomnienia();
  const TDateTime poczatekMiesiaca = dt::ZMs(poczatek);
  const TDateTime koniecMiesiaca = dt::ZMs(polnoc(dlugosc + 1));
  std::vector<TWystapienie> wystapienia;
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela[i];
    if (p.deleted) continue;
    if (!p.regula.SamaSeria()) {
      PoliczWystapienia(p, poczatekMiesiaca, koniecMiesiaca, bezCodziennych, wystapienia);
      continue;
    }
    qint64 od = 0;
    if (!dt::NaMs(p.fromdate, od)) continue;  // no date to count from
    const qint64 dzienOd = dt::DzienMs(od);
    const qint64 czasOd = od - dzienOd * kMsNaDobe;
    const qint64 doKiedy = NaLinii(p.todate);

    const auto policz = [&](int dzien, bool wlasny) {
      Policz(Kratki[std::size_t(dzien - 1)], p, wlasny);
    };
    // A repetition counts only after the start (so the own day is never
    // counted twice) and, with an end date, not after it.
    const auto wZakresie = [&](int dzien) {
      const qint64 d = polnoc(dzien);
      return d > od && (!p.todate_enabled || d <= doKiedy);
    };

    int rokOd = 0, miesiacOd = 0, dzienMiesiacaOd = 0;
    dt::CzesciDnia(dzienOd, rokOd, miesiacOd, dzienMiesiacaOd);
    if (rokOd == Rok && miesiacOd == Miesiac) policz(dzienMiesiacaOd, true);

    switch (p.repeating) {
      case PowtCodziennie: {
        if (bezCodziennych) break;
        // The last day counts when the reminder's time of day is not past
        // the end time on that day.
        const qint64 dzienDo = dt::DzienMs(doKiedy);
        const qint64 czasDo = doKiedy - dzienDo * kMsNaDobe;
        for (int d = 1; d <= dlugosc; ++d) {
          const qint64 pd = polnoc(d);
          if (pd <= od) continue;
          const qint64 nr = pd / kMsNaDobe;
          if (!p.todate_enabled || nr < dzienDo || (nr == dzienDo && czasOd <= czasDo))
            policz(d, false);
        }
        break;
      }
      case PowtCoTydzien: {
        // The first day of the month with the start's weekday, then every 7th.
        const qint64 nr1 = poczatek / kMsNaDobe;
        const int pierwszy = 1 + Modulo7(int((dzienOd - nr1) % 7));
        for (int d = pierwszy; d <= dlugosc; d += 7)
          if (wZakresie(d)) policz(d, false);
        break;
      }
      case PowtCoMiesiac: {
        const int d = std::min(dzienMiesiacaOd, dlugosc);
        if (wZakresie(d)) policz(d, false);
        break;
      }
      case PowtCoRok: {
        if (miesiacOd != Miesiac) break;
        const int d = std::min(dzienMiesiacaOd, dlugosc);
        if (wZakresie(d)) policz(d, false);
        break;
      }
      default:
        break;
    }
  }
}

// A reminder with the richer repetition: each of its occurrences in the
// month on its day, the one standing for the start's day as its own (the
// only one counted of a daily series while those are hidden).
void TKalendarz::PoliczWystapienia(const TPrzypomnienie& p, TDateTime od, TDateTime doMomentu,
                                   bool bezCodziennych, std::vector<TWystapienie>& wystapienia) {
  WystapieniaMiedzy(p, od, doMomentu, wystapienia, 62);
  const int32_t wlasny = NumerDniaMomentu(p.fromdate);
  for (const TWystapienie& w : wystapienia) {
    const bool jestWlasny = w.dzien == wlasny;
    if (bezCodziennych && p.repeating == PowtCodziennie && !jestWlasny) continue;
    Policz(Kratki[std::size_t(dt::Dzien(w.moment) - 1)], p, jestWlasny);
  }
}

void TKalendarz::PrzeliczUrodziny() {
  Urodziny.fill(false);
  Imieniny.fill(false);
  if (!DataPoprawna()) return;

  // Each contact's day in the shown year, with the 29 February rule of
  // DzienWRoku; only the shown month is marked.
  const bool przestepny = DniWMiesiacu(Rok, 2) == 29;
  const auto dzienWMiesiacu = [&](int miesiac, int dzien) {
    if (miesiac == 2 && dzien == 29 && !przestepny) dzien = 28;
    return miesiac == Miesiac ? dzien : 0;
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
    if (k.birthday_enabled && CzesciDaty(k.birthday, r, m, d) && (Rok >= r || k.birthday_no_year)) {
      if (const int dzien = dzienWMiesiacu(m, d)) Urodziny[std::size_t(dzien - 1)] = true;
    }
    if (k.nameday_enabled && CzesciDaty(k.nameday, r, m, d)) {
      if (const int dzien = dzienWMiesiacu(m, d)) Imieniny[std::size_t(dzien - 1)] = true;
    }
  }
}

void TKalendarz::Przelicz() {
  PrzeliczPrzypomnienia();
  PrzeliczUrodziny();
}

void TKalendarz::PoliczGeometrie() {
  if (!DataPoprawna()) Dzisiaj();
  SzerokoscKratki = std::max(0, (Szerokosc - MarginesLewy - MarginesPrawy) / 7);
  WysokoscKratki =
      Wiersze > 0 ? std::max(0, (Wysokosc - MarginesGorny - MarginesDolny) / Wiersze) : 0;

  // Day of the week of the 1st, 1 Sunday … 7 Saturday.
  const int w = QDate(Rok, Miesiac, 1).dayOfWeek() % 7 + 1;
  Przesuniecie = 2 - Modulo7(w - Modulo7(PierwszyDzienTygodnia));
  if (Przesuniecie == 2)
    Przesuniecie = -5;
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
