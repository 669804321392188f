#include "reminders/widokdnia.h"

#include <QLocale>

#include <algorithm>
#include <array>

#include "calendar/kalendarz.h"
#include "lang/frazy.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "reminders/opisreguly.h"
#include "reminders/urodziny.h"
#include "reminders/wystapienia.h"

namespace {

constexpr int kObrazUrodzin = 6 + TListaIkon::kUrodziny;  // 8
constexpr int kObrazImienin = 6 + TListaIkon::kImieniny;  // 9

// "%2d:%.2d" of an hour 0 … 23 and a minute 0 … 59, written out by hand
// (a day at 100,000 reminders has thousands of rows).
QString TekstCzasu(int godzina, int minuta) {
  if (godzina < 0 || godzina > 23 || minuta < 0 || minuta > 59)
    return QString::asprintf("%2d:%.2d", godzina, minuta);
  const QChar znaki[5] = {QLatin1Char(godzina >= 10 ? char('0' + godzina / 10) : ' '),
                          QLatin1Char(char('0' + godzina % 10)), QLatin1Char(':'),
                          QLatin1Char(char('0' + minuta / 10)),
                          QLatin1Char(char('0' + minuta % 10))};
  return QString(znaki, 5);
}

// Time of day of an occurrence, for sorting within an hour. Whole
// milliseconds, so equal times of different dates compare equal.
int CzasStartu(TDateTime moment) { return dt::Czas(moment).msecsSinceStartOfDay(); }

// Puts the rows where the grid shows them: all-day rows at the top in the
// order they come, every timed row into the block of its hour, sorted by
// time of day (rows of equal time keep the order they came in); an hour
// without rows shows its empty slot.
class TUkladacz {
 public:
  void Calodzienny(TWierszDnia w) {
    w.calodzienny = true;
    calodzienne_.push_back(std::move(w));
  }

  // A reminder under hour h at time of day `czas` (ms).
  void WGodzinie(int h, int czas, TWierszDnia w) {
    godziny_[std::size_t(h)].push_back({czas, std::move(w)});
  }

  // One more black line under the last all-day row, if there is one.
  void Kreska() {
    // Runs once after the contacts and once after the reminders. With birthdays but no special
    // occasion the same last row is marked twice and ends with 2 lines; with both, the last row of
    // each group gets 1.
    if (!calodzienne_.empty()) ++calodzienne_.back().linie;
  }

  // Moves the collected rows out, so a TUkladacz serves for one call. Rows are appended to
  // `widok.wiersze`, which therefore has to arrive empty.
  void Zloz(bool zwijajPuste, TWidokDnia& widok) {
    std::size_t ile = calodzienne_.size();
    // An empty hour still takes one row for its slot: 2 all-day rows and 3 reminders, all at 10
    // o'clock, need 2 + 23 + 3 = 28.
    for (const auto& g : godziny_) ile += std::max<std::size_t>(g.size(), 1);
    widok.wiersze.reserve(ile);
    widok.calodzienne = static_cast<int>(calodzienne_.size());
    for (auto& w : calodzienne_) widok.wiersze.push_back(std::move(w));
    for (int h = 0; h < 24; ++h) {
      auto& godzina = godziny_[std::size_t(h)];
      if (godzina.empty()) {
        TWierszDnia w;
        w.czas = TekstCzasu(h, 0);
        w.godzina = h;
        // Set on empty slots only, so an hour that holds a reminder keeps its full height.
        w.niski = zwijajPuste;
        widok.wiersze.push_back(std::move(w));
        continue;
      }
      std::stable_sort(godzina.begin(), godzina.end(),
                       [](const auto& a, const auto& b) { return a.czas < b.czas; });
      for (auto& r : godzina) widok.wiersze.push_back(std::move(r.wiersz));
    }
  }

 private:
  struct TWpis {
    // Kept beside the row because the row holds only hour and minute: 10:15:00 and 10:15:30 look
    // equal there but sort apart here.
    int czas;
    TWierszDnia wiersz;
  };
  std::vector<TWierszDnia> calodzienne_;
  // Indexed by hour without a check, so callers must pass 0 to 23.
  std::array<std::vector<TWpis>, 24> godziny_;
};

// The locale's short time without seconds (ends are whole minutes; some
// locales, the C locale among them, write seconds in their short format).
QString KrotkiCzas(const QLocale& lokalizacja, const QTime& czas) {
  QString format = lokalizacja.timeFormat(QLocale::ShortFormat);
  // The separator goes together with the seconds: "HH:mm:ss" becomes "HH:mm", with no colon left
  // at the end.
  format.remove(QStringLiteral(":ss"));
  format.remove(QStringLiteral(".ss"));
  return lokalizacja.toString(czas, format);
}

// Column 6: how the reminder repeats (in words) and the span it is limited to.
QString TekstPowtarzania(const TPrzypomnienie& p) {
  QString s = OpisPowtarzania(p);
  if (!s.isEmpty()) s += QLatin1Char(' ');
  if (p.todate_enabled) {
    const QLocale lokalizacja = QLocale::system();
    const bool innyDzien = !dt::TenSamDzien(p.fromdate, p.todate);
    if (innyDzien)
      s += Fraza("od") + QLatin1Char(' ') +
           lokalizacja.toString(dt::Data(p.fromdate), QLocale::ShortFormat);
    s += QLatin1Char(' ') + Fraza("do") + QLatin1Char(' ') +
         (innyDzien ? lokalizacja.toString(dt::Data(p.todate), QLocale::ShortFormat)
                    : KrotkiCzas(lokalizacja, dt::Czas(p.todate)));
  }
  // The pieces are joined by single spaces, without a space at either end.
  return s.simplified();
}

// Leaves `czas` empty and the priority and content images at -1, as a contact row has none of
// these.
TWierszDnia WierszKontaktowy(int pozycja, TTypWiersza typ, int obraz, bool przypomnienie,
                             QString nazwa) {
  TWierszDnia w;
  w.rodzaj = WierszKontaktu;
  w.indeks = pozycja;
  w.typ = typ;
  w.obrazIkony = obraz;
  w.obrazRodzaju = przypomnienie ? 7 : 6;
  w.nazwa = std::move(nazwa);
  return w;
}

TWierszDnia WierszPrzypomnieniowy(const TTabelaPrzypomnien& tabela, int i, TDateTime dzien,
                                  const TWystapienie& wystapienie) {
  const TPrzypomnienie& p = tabela[i];
  TWierszDnia w;
  w.rodzaj = WierszPrzypomnienia;
  w.indeks = i;
  w.wystapienie = wystapienie;
  w.typ = p.special_occasion ? TTypWiersza::Okazja
          : p.type == 1      ? TTypWiersza::Alarm
                             : TTypWiersza::Notka;
  if (!p.special_occasion) {
    w.godzina = dt::Godzina(wystapienie.moment);
    w.minuta = dt::Minuta(wystapienie.moment);
    w.czas = TekstCzasu(w.godzina, w.minuta);
  }
  w.obrazPriorytetu = p.priority + 1;
  const int ikona = ListaIkon().IndeksIkony(p.icon);
  w.obrazIkony = ikona < 0 ? -1 : 6 + ikona;
  w.obrazRodzaju = 6 + p.type;
  w.obrazTresci = TrescWystapienia(p, wystapienie).empty() ? -1 : 0;
  w.nazwa = QString::fromStdString(NazwaWystapieniaZRocznica(p, wystapienie, dzien));
  w.powtarzanie = TekstPowtarzania(p);
  w.alerty = OpisAlertow(p);
  w.priorytet = p.priority;
  w.repeating = p.repeating;
  return w;
}

}  // namespace

bool ZbudujWidokDnia(const TKalendarz& kalendarz, bool zwijajPuste, TWidokDnia& widok) {
  TDateTime dzien = 0;
  if (!dt::SprobujZCzesci(kalendarz.Rok, kalendarz.Miesiac, kalendarz.Dzien, 0, 0, 0, 0, dzien))
    return false;
  const QDate data = dt::Data(dzien);
  const TTabelaPrzypomnien& tabela = Przypomnienia();
  const TListaKontaktow& kontakty = Kontakty();

  widok = TWidokDnia{};
  widok.dzien = data;
  TUkladacz uklad;
  const std::size_t d = std::size_t(kalendarz.Dzien - 1);

  // Birthdays, then name days: one pass over the contacts (each an
  // allocation of its own, so the ones a few steps ahead are asked for
  // while this one is looked at), the name days' rows kept aside.
  const bool urodziny = kalendarz.Urodziny[d], imieniny = kalendarz.Imieniny[d];
  std::vector<TWierszDnia> wierszeImienin;
  for (int i = 0; (urodziny || imieniny) && i < kontakty.Count(); ++i) {
    if (i + 16 < kontakty.Count()) {
      const TAdresObj& dalej = kontakty[i + 16];
      __builtin_prefetch(&dalej.deleted);
      __builtin_prefetch(&dalej.birthday);
    }
    const TAdresObj& k = kontakty[i];
    if (urodziny && UrodzinyWDniu(k, data)) {
      const QString imie = QString::fromStdString(NazwaKontaktu(k));
      const int lata = kalendarz.Rok - dt::Rok(k.birthday);
      const QString tekst = k.birthday_no_year ? Fraza("urodzinyB") + QLatin1Char(' ') + imie
                            : lata == 0        ? Fraza("Narodziny_") + imie
                                        : LiczbaPorzadkowa(lata) + Fraza("_urodziny_") + imie;
      uklad.Calodzienny(
          WierszKontaktowy(i, TTypWiersza::Urodziny, kObrazUrodzin, k.birthday_reminder, tekst));
    }
    if (imieniny && ImieninyWDniu(k, data))
      wierszeImienin.push_back(
          WierszKontaktowy(i, TTypWiersza::Imieniny, kObrazImienin, k.nameday_reminder,
                           Fraza("Imieniny_") + QString::fromStdString(NazwaKontaktu(k))));
  }
  for (TWierszDnia& w : wierszeImienin) uklad.Calodzienny(std::move(w));
  uklad.Kreska();

  // The day as the day test takes it: up to 23:59:59.999, the end open.
  qint64 poczatekMs = 0;
  dt::NaMs(dzien, poczatekMs);
  const TZakresMomentow calyDzien(dzien, dt::ZMs(poczatekMs + dt::kMsNaDobe - 1));
  std::vector<TWystapienie> wystapienia;
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela[i];
    if (p.deleted) continue;
    WystapieniaMiedzy(p, calyDzien, wystapienia);
    for (const TWystapienie& wystapienie : wystapienia) {
      TWierszDnia w = WierszPrzypomnieniowy(tabela, i, dzien, wystapienie);
      if (p.special_occasion) uklad.Calodzienny(std::move(w));
      else uklad.WGodzinie(w.godzina, CzasStartu(wystapienie.moment), std::move(w));
    }
  }
  uklad.Kreska();
  uklad.Zloz(zwijajPuste, widok);

  widok.akcjeWlaczone = !widok.wiersze.empty() && widok.wiersze.front().indeks >= 0;
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela[i];
    if (p.deleted) continue;
    ++(p.special_occasion ? widok.ileOkazji : widok.ileZwyklych);
  }
  return true;
}

// Text that is not a number counts as 0 and values out of range are clamped, so " 7:05" gives 7:05
// and "25:70" gives 23:59.
QTime CzasWiersza(const QString& tekst) {
  const qsizetype dwukropek = tekst.indexOf(QLatin1Char(':'));
  if (dwukropek < 0) return QTime(0, 0);
  const int godzina = tekst.left(dwukropek).trimmed().toInt();
  const int minuta = tekst.mid(dwukropek + 1).trimmed().toInt();
  return QTime(std::clamp(godzina, 0, 23), std::clamp(minuta, 0, 59));
}

int WierszBiezacegoCzasu(const TWidokDnia& widok, TDateTime teraz) {
  if (!widok.dzien.isValid() || widok.dzien != dt::Data(teraz)) return -1;
  const QTime czas = dt::Czas(teraz);
  const auto& wiersze = widok.wiersze;
  const int ile = static_cast<int>(wiersze.size());
  int r = 0;
  while (r < ile && wiersze[std::size_t(r)].czas.isEmpty()) ++r;
  // Works because timed rows are in ascending order. With rows 9:00, 10:15, 10:40 and the time
  // 10:30, it leaves 9:00 because 10:15 has already come, then stops at 10:15 because 10:40 has
  // not. Of several rows with the same time it stops at the last. At 0:10, with 0:30 as the only
  // row of hour 0, each row is later than now and the result is -1.
  while (r < ile && (CzasWiersza(wiersze[std::size_t(r)].czas) > czas ||
                     (r + 1 < ile && CzasWiersza(wiersze[std::size_t(r + 1)].czas) <= czas)))
    ++r;
  return r < ile ? r : -1;
}
