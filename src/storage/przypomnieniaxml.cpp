#include "storage/przypomnieniaxml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "model/kolekcje.h"
#include "platform/zadaniewtle.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "storage/strumien.h"
#include "storage/xmlkonw.h"

using namespace xmlkonw;

namespace przypomnieniaxml {
namespace {

constexpr int32_t kBialy = 0xFFFFFF;

// The fields of a record in writing order; the look fields are the run
// from soundfile to background_color.
enum Pole : int {
  PName,
  PType,
  PContent,
  PRepeating,
  PPriority,
  PIcon,
  PFromdate,
  PTodate,
  PTodateEnabled,
  PAnniversary,
  PSpecialOccasion,
  PHoliday,
  PAnniversaryEnabled,
  PDeleteaftershow,
  PDefaultStyle,
  PSoundfile,
  PVerticalPosition,
  PHorizontalPosition,
  PAnimationType,
  PWindowWidth,
  PAutoBackgroundColor,
  PBackgroundColor,
  PDeleted,
  PUid,
  PAlarmStyle,
  PAlerts,
  PRepeatInterval,
  PWeekdays,
  PWeekdayOrdinal,
  PRepeatCount,
  PExcludedDates,
  POverrides,
  LiczbaPol
};

const TIndeksPol& Pola() {
  static const TIndeksPol indeks{"name",
                                 "type",
                                 "content",
                                 "repeating",
                                 "priority",
                                 "icon",
                                 "fromdate",
                                 "todate",
                                 "todate_enabled",
                                 "anniversary",
                                 "special_occasion",
                                 "holiday",
                                 "anniversary_enabled",
                                 "deleteaftershow",
                                 "defaultStyle",
                                 "soundfile",
                                 "vertical_position",
                                 "horizontal_position",
                                 "animation_type",
                                 "window_width",
                                 "auto_background_color",
                                 "background_color",
                                 "deleted",
                                 "uid",
                                 "alarm_style",
                                 "alerts",
                                 "repeat_interval",
                                 "weekdays",
                                 "weekday_ordinal",
                                 "repeat_count",
                                 "excluded_dates",
                                 "overrides"};
  return indeks;
}

// The fields of one element of <overrides>. Their names are none of a
// record's own: a reader finds a record's fields by name anywhere in it.
enum PoleZmiany : int { ZOccurrenceDate, ZMoment, ZName, ZContent, LiczbaPolZmiany };

const TIndeksPol& PolaZmiany() {
  static const TIndeksPol indeks{"occurrence_date", "moment", "override_name", "override_content"};
  return indeks;
}

// --- the rule's values ------------------------------------------------------

[[noreturn]] void PozaZakresem(std::string_view tekst, const char* pole) {
  throw BladOdczytu("Value out of range: \"" + std::string(tekst) + "\" in <" + pole + ">");
}

// The pieces of a list written "a,b,c" (spaces around them are allowed).
std::vector<std::string_view> Kawalki(std::string_view t) {
  std::vector<std::string_view> w;
  std::size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < t.size() && t[j] != ',') ++j;
    std::size_t k = j;
    while (k > i && (t[k - 1] == ' ' || t[k - 1] == '\t' || t[k - 1] == '\n' || t[k - 1] == '\r'))
      --k;
    if (k > i || j < t.size()) w.push_back(t.substr(i, k - i));
    i = j + 1;
  }
  return w;
}

int64_t LiczbaWZakresie(std::string_view tekst, int64_t od, int64_t doWartosci, const char* pole) {
  const int64_t v = LiczbaZTekstu(tekst);
  if (v < od || v > doWartosci) PozaZakresem(tekst, pole);
  return v;
}

std::string TekstDnia(int32_t dzien) {
  int r = 0, m = 0, d = 0;
  dt::CzesciDnia(dzien, r, m, d);
  char bufor[16];
  std::snprintf(bufor, sizeof bufor, "%04d-%02d-%02d", r, m, d);
  return bufor;
}

int32_t DzienZTekstu(std::string_view tekst) { return NumerDniaMomentu(DataZTekstu(tekst)); }

template <typename T, typename F>
std::string Lista(const std::vector<T>& wartosci, F&& tekst) {
  std::string w;
  for (const T& v : wartosci) {
    if (!w.empty()) w += ',';
    w += tekst(v);
  }
  return w;
}

std::string TekstDniTygodnia(uint8_t dni) {
  std::string w;
  for (int d = 1; d <= 7; ++d) {
    if (!(dni & TRegulaPowtarzania::Bit(d))) continue;
    if (!w.empty()) w += ',';
    w += char('0' + d);
  }
  return w;
}

void PiszRegule(TPisarzXml& w, const TRegulaPowtarzania& r) {
  if (!r.alerts.empty())
    w.Tekst("alerts", Lista(r.alerts, [](int32_t m) { return std::to_string(m); }));
  if (r.repeat_interval != 1) w.Liczba("repeat_interval", r.repeat_interval);
  if (r.weekdays != 0) w.Tekst("weekdays", TekstDniTygodnia(r.weekdays));
  if (r.weekday_ordinal != 0) w.Liczba("weekday_ordinal", r.weekday_ordinal);
  if (r.repeat_count != 0) w.Liczba("repeat_count", r.repeat_count);
  if (!r.excluded_dates.empty()) w.Tekst("excluded_dates", Lista(r.excluded_dates, TekstDnia));
  if (r.overrides.empty()) return;
  w.Otworz("overrides");
  for (const TZmianaWystapienia& z : r.overrides) {
    w.Otworz("override");
    if (!z.Dodane()) w.Tekst("occurrence_date", TekstDnia(z.occurrence_date));
    w.Data("moment", z.moment);
    if (z.override_name) w.Tekst("override_name", *z.override_name);
    if (z.override_content) w.Tekst("override_content", *z.override_content);
    w.Zamknij();
  }
  w.Zamknij();
}

// Every element child of a field, for both kinds of element.
template <typename F>
void KazdeDziecko(pugi::xml_node e, F&& f) {
  for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) f(c);
}
template <typename F>
void KazdeDziecko(TWezelRekordu e, F&& f) {
  const TRekordPlaski& r = *e.Rekord();
  const int32_t koniec = r.wezly[std::size_t(e.Indeks())].koniec;
  for (int32_t j = e.Indeks() + 1; j < koniec; j = r.wezly[std::size_t(j)].koniec)
    f(TWezelRekordu(&r, j));
}

template <typename W>
std::string TekstWezla(W pole) {
  std::string t;
  TekstPola(pole, t);
  return t;
}

// The rule's fields found in a record (each optional), range-checked.
template <typename W>
void CzytajRegule(const W* pole, TRegulaPowtarzania& r) {
  if (pole[PAlerts]) {
    const std::string t = TekstWezla(pole[PAlerts]);
    const auto kawalki = Kawalki(t);
    if (int(kawalki.size()) > TRegulaPowtarzania::kNajwiecejAlertow) PozaZakresem(t, "alerts");
    for (std::string_view k : kawalki)
      r.alerts.push_back(int32_t(LiczbaWZakresie(k, -TRegulaPowtarzania::kNajdluzszyAlert,
                                                 TRegulaPowtarzania::kNajdluzszyAlert, "alerts")));
  }
  if (pole[PRepeatInterval])
    r.repeat_interval =
        int32_t(LiczbaWZakresie(TekstWezla(pole[PRepeatInterval]), 1,
                                TRegulaPowtarzania::kNajwiekszyInterwal, "repeat_interval"));
  if (pole[PWeekdays]) {
    const std::string t = TekstWezla(pole[PWeekdays]);
    for (std::string_view k : Kawalki(t))
      r.weekdays |= TRegulaPowtarzania::Bit(int(LiczbaWZakresie(k, 1, 7, "weekdays")));
  }
  if (pole[PWeekdayOrdinal]) {
    const std::string t = TekstWezla(pole[PWeekdayOrdinal]);
    const int64_t v = LiczbaWZakresie(t, TRegulaPowtarzania::kOstatni, 4, "weekday_ordinal");
    r.weekday_ordinal = int8_t(v);
  }
  if (pole[PRepeatCount])
    r.repeat_count = int32_t(LiczbaWZakresie(TekstWezla(pole[PRepeatCount]), 0,
                                             TRegulaPowtarzania::kNajwiecejRazy, "repeat_count"));
  if (pole[PExcludedDates]) {
    const std::string t = TekstWezla(pole[PExcludedDates]);
    const auto kawalki = Kawalki(t);
    if (int(kawalki.size()) > TRegulaPowtarzania::kNajwiecejDat)
      PozaZakresem(t.substr(0, 40), "excluded_dates");
    for (std::string_view k : kawalki) r.excluded_dates.push_back(DzienZTekstu(k));
  }
  if (pole[POverrides]) {
    KazdeDziecko(pole[POverrides], [&](W e) {
      if (int(r.overrides.size()) >= TRegulaPowtarzania::kNajwiecejDat)
        PozaZakresem(e.name(), "overrides");
      W z[LiczbaPolZmiany];
      ZnajdzPola(e, PolaZmiany(), z);
      TZmianaWystapienia zmiana;
      if (z[ZOccurrenceDate]) zmiana.occurrence_date = DzienZTekstu(TekstWezla(z[ZOccurrenceDate]));
      if (!DataPola(z[ZMoment], zmiana.moment))
        throw BladOdczytu("Missing <moment> in <" + std::string(e.name()) + ">");
      if (z[ZName]) zmiana.override_name = TekstWezla(z[ZName]);
      if (z[ZContent]) zmiana.override_content = TekstWezla(z[ZContent]);
      r.overrides.push_back(std::move(zmiana));
    });
  }
  r.Uporzadkuj();
}

// A record's values: every field but the texts, that is every field whose
// reading can fail (and all that say when it occurs: the rule of repetition
// too). Throws BladOdczytu on a value that cannot be read.
template <typename W>
void CzytajWartosci(const W* pole, TPrzypomnienie& p) {
  BajtPola(pole[PType], p.type);
  LiczbaPola(pole[PRepeating], p.repeating);
  BajtPola(pole[PPriority], p.priority);
  DataPola(pole[PFromdate], p.fromdate);
  DataPola(pole[PTodate], p.todate);
  LogicznaPola(pole[PTodateEnabled], p.todate_enabled);
  LiczbaPola(pole[PAnniversary], p.anniversary);
  LogicznaPola(pole[PSpecialOccasion], p.special_occasion);
  LogicznaPola(pole[PHoliday], p.holiday);
  LogicznaPola(pole[PAnniversaryEnabled], p.anniversary_enabled);
  LogicznaPola(pole[PDeleteaftershow], p.deleteaftershow);
  LogicznaPola(pole[PDefaultStyle], p.defaultStyle);
  if (!p.defaultStyle) {
    BajtPola(pole[PVerticalPosition], p.vertical_position);
    BajtPola(pole[PHorizontalPosition], p.horizontal_position);
    BajtPola(pole[PAnimationType], p.animation_type);
    LiczbaPola(pole[PWindowWidth], p.window_width);
    LogicznaPola(pole[PAutoBackgroundColor], p.auto_background_color);
    // A colour that is neither a name nor a number is taken as white.
    if (pole[PBackgroundColor] && !KolorPola(pole[PBackgroundColor], p.background_color))
      p.background_color = kBialy;
    // Optional (older files lack it); a style the program does not know is
    // its own pop-up.
    int64_t styl = AlarmOkienko;
    LiczbaPola(pole[PAlarmStyle], styl);
    p.alarm_style = styl == AlarmPulpit ? AlarmPulpit : AlarmOkienko;
  }
  LogicznaPola(pole[PDeleted], p.deleted);
  CzytajRegule(pole, p.regula);
}

// Its texts, which never fail.
template <typename W>
void CzytajTeksty(const W* pole, const TListaIkon& ikony, TPrzypomnienie& p) {
  TekstPola(pole[PName], p.name);
  TekstPola(pole[PContent], p.content);
  TekstPola(pole[PIcon], p.icon);
  if (!p.defaultStyle) TekstPola(pole[PSoundfile], p.soundfile);
  TekstPola(pole[PUid], p.uid);
  NaprawIkone(p, ikony);
}

// One record from its element (of the whole document, or read in one pass).
template <typename W>
void CzytajRekord(W element, const TListaIkon& ikony, TPrzypomnienie& p) {
  W pole[LiczbaPol];
  ZnajdzPola(element, Pola(), pole);
  CzytajWartosci(pole, p);
  CzytajTeksty(pole, ikony, p);
}

}  // namespace

std::string Dokument(const TTabelaPrzypomnien& tabela) {
  std::string wynik;
  wynik.reserve(std::size_t(tabela.LiczbaWpisow()) * 700 + 128);
  TPisarzXml w(wynik);
  w.Otworz("calendar");
  w.Otworz("reminders");
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela[i];
    w.Otworz("reminder");
    w.Atrybut("id", int64_t(i));
    w.Tekst("name", p.name);
    w.Liczba("type", p.type);
    w.Tekst("content", p.content);
    w.Liczba("repeating", p.repeating);
    w.Liczba("priority", p.priority);
    w.Tekst("icon", p.icon);
    w.Data("fromdate", p.fromdate);
    w.Data("todate", p.todate);
    w.Logiczna("todate_enabled", p.todate_enabled);
    w.Liczba("anniversary", p.anniversary);
    w.Logiczna("special_occasion", p.special_occasion);
    w.Logiczna("holiday", p.holiday);
    w.Logiczna("anniversary_enabled", p.anniversary_enabled);
    w.Logiczna("deleteaftershow", p.deleteaftershow);
    w.Logiczna("defaultStyle", p.defaultStyle);
    if (!p.defaultStyle) {
      w.Tekst("soundfile", p.soundfile);
      w.Liczba("vertical_position", p.vertical_position);
      w.Liczba("horizontal_position", p.horizontal_position);
      w.Liczba("animation_type", p.animation_type);
      w.Liczba("window_width", p.window_width);
      w.Logiczna("auto_background_color", p.auto_background_color);
      w.Liczba("background_color", p.background_color);
      // Only when set: files stay as older programs wrote them.
      if (p.alarm_style != AlarmOkienko) w.Liczba("alarm_style", p.alarm_style);
    }
    w.Logiczna("deleted", p.deleted);
    // Optional: only reminders that met another calendar carry one.
    if (!p.uid.empty()) w.Tekst("uid", p.uid);
    // Optional, each only when set: a file without them is the file it was.
    PiszRegule(w, p.regula);
    w.Zamknij();
  }
  w.Zamknij();
  w.Zamknij();
  return wynik;
}

namespace {

// The file as the program writes it, record by record in one pass (see
// storage/strumien.h), into `tabela`. Throws TNieProsty for a file of
// another form, and whatever a record's values throw: the whole-document
// reader then decides (and reports) as always.
void WczytajStrumieniem(const xmlkonw::TZrodlo& plik, qint64 rozmiar, TTabelaPrzypomnien& tabela,
                        const TListaIkon& ikony) {
  TStrumienXml s(plik);
  const TStrumienXml::TZnacznik korzen = s.Nastepny();
  if (korzen.rodzaj == TStrumienXml::Pusty) return;
  if (korzen.rodzaj != TStrumienXml::Start) throw TNieProsty{};
  TStrumienXml::TZnacznik z = s.Nastepny();
  if (z.rodzaj == TStrumienXml::Koniec) return;  // a root without children
  if (z.nazwa != "reminders") throw TNieProsty{};
  // Records take at least 400 bytes as written: room for all of them, and
  // what stays unused is never touched.
  tabela.Rezerwuj(int(std::min<qint64>(rozmiar / 400 + 16, 1 << 24)));
  TRekordPlaski rekord;
  if (z.rodzaj == TStrumienXml::Start) {
    while ((z = s.Nastepny()).rodzaj != TStrumienXml::Koniec) {
      const TWezelRekordu e = s.Rekord(rekord);
      CzytajRekord(e, ikony, tabela[tabela.NowyWpis()]);
    }
  }
  // Nothing else in the root: the whole-document reader takes only the
  // first list and would look through anything before it.
  if (s.Nastepny().rodzaj != TStrumienXml::Koniec) throw TNieProsty{};
}

}  // namespace

namespace {

// A file this large is read in two parts at once, on two cores.
constexpr qint64 kNaDwieCzesci = qint64(4) << 20;

// What one part of the file gives.
struct TCzescWybranych {
  TTabelaPrzypomnien wybrane;
  std::vector<int> indeksy;  // counted from the part's first record
  int rekordow = 0;
};

// The records of the list from the reader's place on: to the list's end, or
// (`doPozycji` ≥ 0) to the record that starts at that offset of the file;
// when none starts there, `doPozycji` becomes -1 and the part reads on to
// the end. Throws as the readers do.
void CzytajCzesc(TStrumienXml& s, const TListaIkon& ikony,
                 const std::function<bool(const TPrzypomnienie&)>& wybierz, TCzescWybranych& czesc,
                 int64_t& doPozycji) {
  TRekordPlaski rekord;
  for (;;) {
    if (doPozycji >= 0) {
      const int64_t p = s.PozycjaNastepnego();
      if (p == doPozycji) return;  // the other part reads on from here
      if (p < 0 || p > doPozycji) doPozycji = -1;
    }
    if (s.Nastepny().rodzaj == TStrumienXml::Koniec) return;
    TPrzypomnienie p;
    p.Wyczysc();
    TWezelRekordu pole[LiczbaPol];
    ZnajdzPola(s.Rekord(rekord), Pola(), pole);
    // The texts only of the chosen ones: the rest cannot fail and is not
    // kept.
    CzytajWartosci(pole, p);
    if (wybierz(p)) {
      CzytajTeksty(pole, ikony, p);
      czesc.wybrane.Dodaj(std::move(p));
      czesc.indeksy.push_back(czesc.rekordow);
    }
    ++czesc.rekordow;
  }
}

// The start of the file up to the list's first record: false when the
// root holds no list (the file has no reminders then); throws TNieProsty
// when its first child is not the list.
bool DoListy(TStrumienXml& s) {
  const TStrumienXml::TZnacznik korzen = s.Nastepny();
  if (korzen.rodzaj == TStrumienXml::Pusty) return false;
  if (korzen.rodzaj != TStrumienXml::Start) throw TNieProsty{};
  const TStrumienXml::TZnacznik z = s.Nastepny();
  if (z.rodzaj == TStrumienXml::Koniec) return false;
  if (z.nazwa != "reminders") throw TNieProsty{};
  if (z.rodzaj == TStrumienXml::Pusty) {
    // An empty list: nothing else may follow it in the root.
    if (s.Nastepny().rodzaj != TStrumienXml::Koniec) throw TNieProsty{};
    return false;
  }
  return true;
}

}  // namespace

bool WczytajWybrane(const xmlkonw::TZrodlo& plik, const TListaIkon& ikony,
                    const std::function<bool(const TPrzypomnienie&)>& wybierz,
                    TTabelaPrzypomnien& tabela, std::vector<int>& indeksy) {
  indeksy.clear();
  if (!plik.Istnieje()) return true;
  try {
    TStrumienXml s(plik);
    TCzescWybranych pierwsza;
    if (DoListy(s)) {
      // A large file: the second half from a record's start on, on the
      // other core. The first half must end right there, or the guess was
      // wrong and the first part reads on alone.
      const qint64 rozmiar = plik.WPamieci() ? 0 : plik.Rozmiar();
      int64_t podzial =
          rozmiar >= kNaDwieCzesci ? TStrumienXml::ZgadnijPoczatekRekordu(plik, rozmiar / 2) : -1;
      std::optional<platform::TZadanieWTle<std::optional<TCzescWybranych>>> druga;
      if (podzial > 0)
        druga.emplace([&plik, &ikony, &wybierz, podzial] {
          std::optional<TCzescWybranych> czesc;
          try {
            TStrumienXml s2(plik);
            if (!DoListy(s2)) return czesc;
            s2.PrzejdzDo(podzial);
            TCzescWybranych c;
            int64_t doKonca = -1;
            CzytajCzesc(s2, ikony, wybierz, c, doKonca);
            if (s2.Nastepny().rodzaj != TStrumienXml::Koniec) return czesc;
            czesc = std::move(c);
          } catch (const TNieProsty&) {
          } catch (const std::exception&) {
          }
          return czesc;
        });
      CzytajCzesc(s, ikony, wybierz, pierwsza, podzial);
      if (podzial > 0) {
        std::optional<TCzescWybranych> c = druga->Wynik();
        if (!c) return false;
        pierwsza.wybrane.Rezerwuj(pierwsza.wybrane.LiczbaWpisow() + c->wybrane.LiczbaWpisow());
        pierwsza.indeksy.reserve(pierwsza.indeksy.size() + c->indeksy.size());
        for (int i = 0; i < c->wybrane.LiczbaWpisow(); ++i) {
          pierwsza.wybrane.Dodaj(std::move(c->wybrane[i]));
          pierwsza.indeksy.push_back(pierwsza.rekordow + c->indeksy[std::size_t(i)]);
        }
      } else {
        // The other part, if one was offered, was read here too: dropping
        // it waits for a run under way. Nothing else may follow the list
        // in the root, as for the whole reading.
        if (s.Nastepny().rodzaj != TStrumienXml::Koniec) return false;
      }
    }
    tabela = std::move(pierwsza.wybrane);
    indeksy = std::move(pierwsza.indeksy);
    return true;
  } catch (const TNieProsty&) {
  } catch (const std::exception&) {
  }
  indeksy.clear();
  return false;
}

void NaprawIkone(TPrzypomnienie& p, const TListaIkon& ikony) {
  if (p.icon.empty() || ikony.IndeksIkony(p.icon) < 0)
    p.icon = p.type == uint8_t(TRodzajPrzypomnienia::Alarm) ? "*reminder*" : "*note*";
}

bool Wczytaj(const xmlkonw::TZrodlo& plik, TTabelaPrzypomnien& tabela, const TListaIkon& ikony,
             QString* blad) {
  if (!plik.Istnieje()) return true;
  try {
    TTabelaPrzypomnien nowa;
    WczytajStrumieniem(plik, plik.Rozmiar(), nowa, ikony);
    tabela = std::move(nowa);
    return true;
  } catch (const TNieProsty&) {
  } catch (const std::exception&) {
  }
  // A file that does not load leaves the table as it was: nothing of it
  // could be used.
  return CzytajPlik(plik, blad, [&](pugi::xml_node korzen) {
    tabela.Wyczysc();
    const pugi::xml_node lista = Znajdz(korzen, "reminders");
    int ile = 0;
    for (pugi::xml_node e = lista.first_child(); e; e = e.next_sibling())
      if (e.type() == pugi::node_element) ++ile;
    tabela.Rezerwuj(ile);

    int numer = 0;
    try {
      for (pugi::xml_node e = lista.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        TPrzypomnienie p;  // every field zero, then the defaults of a new record
        p.Wyczysc();
        CzytajRekord(e, ikony, p);
        tabela.Dodaj(std::move(p));
        ++numer;
      }
    } catch (const std::exception& e) {
      throw BladOdczytu(std::string(e.what()) + " (reminder " + std::to_string(numer + 1) + ")");
    }
  });
}

}  // namespace przypomnieniaxml

namespace {
QString PlikPrzypomnien() {
  return Lokalizacje().FolderUzytkownika() + QStringLiteral("reminders.xml");
}
}  // namespace

bool ZapiszPrzypomnienia() {
  if (!Lokalizacje().ProfilOtwarty()) return true;
  return ZapiszPlikDanych(PlikPrzypomnien(), przypomnieniaxml::Dokument(Przypomnienia()));
}

void WczytajPrzypomnienia() { ZglosOdczyt(CzytajPrzypomnienia()); }

TOdczytPliku CzytajPrzypomnienia() {
  TOdczytPliku odczyt;
  if (!Lokalizacje().ProfilOtwarty()) return odczyt;
  odczyt.plik = PlikPrzypomnien();
  // The file as the program writes it is read as the command line reads
  // it, every record kept: a large one in two halves on two cores, where
  // the one pass of Wczytaj reads on one. Any other form, and any damage,
  // leaves the table as it was, and Wczytaj then reads it and reports what
  // is wrong, as always.
  std::vector<int> indeksy;
  odczyt.ok = przypomnieniaxml::WczytajWybrane(
                  odczyt.plik, ListaIkon(), [](const TPrzypomnienie&) { return true; },
                  Przypomnienia(), indeksy) ||
              przypomnieniaxml::Wczytaj(odczyt.plik, Przypomnienia(), ListaIkon(), &odczyt.blad);
  return odczyt;
}
