#include "storage/ical.h"

#include <libical/ical.h>

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <QUuid>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "lang/frazy.h"
#include "platform/zegar.h"
#include "reminders/wystapienia.h"
#include "storage/icalpowtarzanie.h"
#include "storage/icalrozbior.h"
#include "storage/podsumowanie.h"

namespace ical {
namespace {

constexpr const char* kDomenaUid = "@velmars-organizer";
constexpr const char* kOkazja = "OCCASION";
constexpr const char* kSwieto = "HOLIDAY";
constexpr const char* kUrodziny = "BIRTHDAY";
constexpr const char* kImieniny = "NAMEDAY";

// Our own properties: everything of a reminder that has no standard home.
constexpr const char* kXTyp = "X-VELMAR-TYPE";
constexpr const char* kXIkona = "X-VELMAR-ICON";
constexpr const char* kXPowtarzanie = "X-VELMAR-REPEATING";
constexpr const char* kXDoDaty = "X-VELMAR-TODATE";
constexpr const char* kXDoDatyWlaczona = "X-VELMAR-TODATE-ENABLED";
constexpr const char* kXOdDatyMs = "X-VELMAR-FROMDATE-MS";
constexpr const char* kXDoDatyMs = "X-VELMAR-TODATE-MS";
constexpr const char* kXRocznica = "X-VELMAR-ANNIVERSARY";
constexpr const char* kXRocznicaWlaczona = "X-VELMAR-ANNIVERSARY-ENABLED";
constexpr const char* kXUsunPoPokazaniu = "X-VELMAR-DELETEAFTERSHOW";
constexpr const char* kXDomyslnyWyglad = "X-VELMAR-DEFAULTSTYLE";
constexpr const char* kXPionowo = "X-VELMAR-VERTICAL-POSITION";
constexpr const char* kXPoziomo = "X-VELMAR-HORIZONTAL-POSITION";
constexpr const char* kXAnimacja = "X-VELMAR-ANIMATION-TYPE";
constexpr const char* kXSzerokosc = "X-VELMAR-WINDOW-WIDTH";
constexpr const char* kXDzwiek = "X-VELMAR-SOUNDFILE";
constexpr const char* kXKolor = "X-VELMAR-BACKGROUND-COLOR";
constexpr const char* kXAutoKolor = "X-VELMAR-AUTO-BACKGROUND-COLOR";
constexpr const char* kXStylAlarmu = "X-VELMAR-ALARM-STYLE";
// The count of a series ("ends after N times"), whose RRULE carries the
// count's last occurrence as its end; the alerts of a plain note.
constexpr const char* kXLiczba = "X-VELMAR-REPEAT-COUNT";
constexpr const char* kXAlerty = "X-VELMAR-ALERTS";
// The exact content when it holds carriage returns, which the standard
// text value cannot carry.
constexpr const char* kXTrescSurowa = "X-VELMAR-CONTENT-BASE64";
// Marks the birthdays and name days of contacts: they belong to the address
// book, so importing them back would only duplicate them.
constexpr const char* kXKontakt = "X-VELMAR-CONTACT";

struct TZwalniaczKomponentu {
  void operator()(icalcomponent* k) const { icalcomponent_free(k); }
};
using TKomponent = std::unique_ptr<icalcomponent, TZwalniaczKomponentu>;

// --- time --------------------------------------------------------------------

// DTSTAMP: the present moment in UTC.
icaltimetype Znacznik() {
  icaltimetype c = CzasPlywajacy(Zegar().TerazUtc());
  return icaltime_set_timezone(&c, icaltimezone_get_utc_timezone());
}

icaltimetype Dzien(int rok, int miesiac, int dzien) {
  icaltimetype c = icaltime_null_date();
  c.year = rok;
  c.month = miesiac;
  c.day = dzien;
  return c;
}

// --- properties ----------------------------------------------------------

void DodajX(icalcomponent* k, const char* nazwa, const std::string& wartosc) {
  icalproperty* p = icalproperty_new_x(wartosc.c_str());
  icalproperty_set_x_name(p, nazwa);
  icalcomponent_add_property(k, p);
}
void DodajX(icalcomponent* k, const char* nazwa, int64_t wartosc) {
  DodajX(k, nazwa, std::to_string(wartosc));
}
void DodajXLogiczna(icalcomponent* k, const char* nazwa, bool wartosc) {
  DodajX(k, nazwa, std::string(wartosc ? "TRUE" : "FALSE"));
}

void DodajKategorie(icalcomponent* k, const char* kategoria) {
  icalcomponent_add_property(k, icalproperty_new_categories(kategoria));
}

std::string TekstPoZapisie(icalproperty_kind rodzaj, const char* tekst,
                           const char* nazwaX = nullptr);

// Our properties of one component, by name.
class TWlasciwosciX {
 public:
  explicit TWlasciwosciX(icalcomponent* k) {
    for (icalproperty* p = icalcomponent_get_first_property(k, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(k, ICAL_X_PROPERTY)) {
      const char* nazwa = icalproperty_get_x_name(p);
      const char* wartosc = icalproperty_get_x(p);
      if (nazwa && std::strncmp(nazwa, "X-VELMAR-", 9) == 0)
        pary_.emplace_back(nazwa, wartosc ? wartosc : "");
    }
  }
  const std::string* Wartosc(const char* nazwa) const {
    for (const auto& [n, w] : pary_)
      if (qstricmp(n.c_str(), nazwa) == 0) return &w;
    return nullptr;
  }
  // As an export of it would come back (an unknown escape reads as a
  // space, which the next reading trims).
  bool Tekst(const char* nazwa, std::string& cel) const {
    const std::string* w = Wartosc(nazwa);
    if (w) cel = TekstPoZapisie(ICAL_X_PROPERTY, w->c_str(), nazwa);
    return w;
  }
  template <typename T>
  bool Liczba(const char* nazwa, T& cel) const {
    const std::string* w = Wartosc(nazwa);
    if (!w) return false;
    bool ok = false;
    const qlonglong v = QByteArray::fromStdString(*w).trimmed().toLongLong(&ok);
    if (!ok || v < qlonglong(std::numeric_limits<T>::min()) ||
        v > qlonglong(std::numeric_limits<T>::max()))
      return false;
    cel = T(v);
    return true;
  }
  bool Logiczna(const char* nazwa, bool& cel) const {
    const std::string* w = Wartosc(nazwa);
    if (!w) return false;
    const QByteArray v = QByteArray::fromStdString(*w).trimmed().toUpper();
    if (v == "TRUE" || v == "1") cel = true;
    else if (v == "FALSE" || v == "0") cel = false;
    else return false;
    return true;
  }

 private:
  std::vector<std::pair<std::string, std::string>> pary_;
};

bool MaKategorie(icalcomponent* k, const char* szukana) {
  for (icalproperty* p = icalcomponent_get_first_property(k, ICAL_CATEGORIES_PROPERTY); p;
       p = icalcomponent_get_next_property(k, ICAL_CATEGORIES_PROPERTY)) {
    const char* v = icalproperty_get_categories(p);
    if (!v) continue;
    // One property may hold a comma-separated list.
    for (const QByteArray& c : QByteArray(v).split(','))
      if (qstricmp(c.trimmed().constData(), szukana) == 0) return true;
  }
  return false;
}

// --- export ----------------------------------------------------------------

}  // namespace

// A reminder that has no UID yet is named by its title, start, kind and
// repetition: the same on every export (the command line exports while the
// window may hold the profile, so nothing is written back), and known to
// the import, so that importing an own export adds nothing.
std::string UidPrzypomnienia(const TPrzypomnienie& p) {
  if (!p.uid.empty()) return p.uid;
  static const QUuid przestrzen(QStringLiteral("{8e3a54c2-71d9-4f0e-b2a6-0d5c9f4e7b13}"));
  const QByteArray klucz = QByteArray::fromStdString(p.name) + '|' +
                           QByteArray::number(p.fromdate, 'g', 17) + '|' +
                           QByteArray::number(p.type) + '|' + QByteArray::number(p.repeating);
  return QUuid::createUuidV5(przestrzen, klucz).toString(QUuid::WithoutBraces).toStdString() +
         kDomenaUid;
}

namespace {

// Stable UIDs for the contacts' events, so that exporting again updates
// them in the other calendar instead of adding them twice.
std::string UidKontaktu(const char* rodzaj, const TAdresObj& k, const std::string& nazwa) {
  static const QUuid przestrzen(QStringLiteral("{5b0f6f0c-3f5e-4d0b-9a55-6c7e2b1d8a41}"));
  const QByteArray klucz = QByteArray(rodzaj) + '|' + QByteArray::fromStdString(nazwa) + '|' +
                           QByteArray::number(k.birthday, 'g', 17) + '|' +
                           QByteArray::number(k.nameday, 'g', 17);
  return QUuid::createUuidV5(przestrzen, klucz).toString(QUuid::WithoutBraces).toStdString() +
         kDomenaUid;
}

void DodajMilisekundy(icalcomponent* k, const char* nazwa, TDateTime t) {
  if (const int ms = dt::Milisekunda(t)) DodajX(k, nazwa, ms);
}

// A text as an export writes it in a property of this kind and an import
// reads it back: libical's writer leaves some control characters out and
// its reader trims spaces and tabs at both ends of a value. A UID must come
// back the same to recognise its entry (and never as another entry's), and
// a content that would not is exported in full beside the standard property.
// `nazwaX` names the property of an X-VELMAR-* value.
std::string TekstPoZapisie(icalproperty_kind rodzaj, const char* surowy, const char* nazwaX) {
  // libical's unescaping can split a character after a backslash: what is
  // no UTF-8 becomes U+FFFD before and after, so that the text is stable.
  const std::string poprawny = QString::fromUtf8(surowy).toStdString();
  const char* tekst = poprawny.c_str();
  icalproperty* wl = nazwaX ? icalproperty_new_x(tekst) : icalproperty_new(rodzaj);
  if (nazwaX) icalproperty_set_x_name(wl, nazwaX);
  else icalproperty_set_value(wl, icalvalue_new_text(tekst));
  char* linia = icalproperty_as_ical_string_r(wl);
  icalproperty_free(wl);
  const std::string wydarzenie =
      std::string("BEGIN:VEVENT\r\n") + (linia ? linia : "") + "END:VEVENT\r\n";
  icalmemory_free_buffer(linia);
  const icalerrorstate stan = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
  icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
  const TKomponent k(icalparser_parse_string(wydarzenie.c_str()));
  icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, stan);
  const char* t = nullptr;
  if (icalproperty* p = k ? icalcomponent_get_first_property(k.get(), rodzaj) : nullptr)
    t = nazwaX ? icalproperty_get_x(p) : icalvalue_get_text(icalproperty_get_value(p));
  return t ? QString::fromUtf8(t).toStdString() : std::string();
}

std::string TekstBezCR(const std::string& s) {
  std::string w;
  w.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\r') w += s[i];
    else if (i + 1 >= s.size() || s[i + 1] != '\n') w += '\n';  // a lone CR ends a line too
  }
  return w;
}

// The properties an occurrence changed by an override shares with its
// series: the identity, the stamp, the title, the text and priority, the
// categories and the alerts (an occurrence's own VEVENT stands for it whole).
void DodajWspolne(icalcomponent* e, const TPrzypomnienie& p, const std::string& nazwa,
                  const std::string& trescWpisu) {
  icalcomponent_add_property(e, icalproperty_new_uid(p.uid.c_str()));
  icalcomponent_add_property(e, icalproperty_new_dtstamp(Znacznik()));
  icalcomponent_add_property(e, icalproperty_new_summary(nazwa.c_str()));
  const std::string tresc = TekstBezCR(trescWpisu);
  if (!trescWpisu.empty())
    icalcomponent_add_property(e, icalproperty_new_description(tresc.c_str()));
  static const int kPriorytety[] = {9, 7, 5, 3, 1};
  icalcomponent_add_property(e,
                             icalproperty_new_priority(kPriorytety[std::min<int>(p.priority, 4)]));
  if (p.special_occasion) DodajKategorie(e, kOkazja);
  if (p.holiday) DodajKategorie(e, kSwieto);
  if (p.type == uint8_t(TRodzajPrzypomnienia::Alarm)) DodajAlerty(e, p, nazwa.c_str());
}

icalcomponent* Wydarzenie(const TPrzypomnienie& p) {
  icalcomponent* e = icalcomponent_new(ICAL_VEVENT_COMPONENT);
  DodajWspolne(e, p, p.name, p.content);
  icalcomponent_add_property(e, icalproperty_new_dtstart(CzasPlywajacy(p.fromdate)));
  DodajMilisekundy(e, kXOdDatyMs, p.fromdate);
  const std::string tresc = TekstBezCR(p.content);
  if (TekstPoZapisie(ICAL_DESCRIPTION_PROPERTY, tresc.c_str()) != p.content)
    DodajX(e, kXTrescSurowa, QByteArray::fromStdString(p.content).toBase64().toStdString());

  const bool regula = p.repeating >= PowtCodziennie && p.repeating <= PowtCoRok;
  bool doDatyWRegule = false;
  if (regula) {
    icalcomponent_add_property(e, icalproperty_new_rrule(Regula(p, doDatyWRegule)));
    // The count itself: the rule's end may be the count's last occurrence.
    if (p.regula.repeat_count > 0) DodajX(e, kXLiczba, p.regula.repeat_count);
  } else if (p.repeating != PowtJednorazowo) {
    DodajX(e, kXPowtarzanie, p.repeating);
  }
  // The end date where the rule does not carry it, and always beside a
  // count (whose last occurrence the rule may carry instead).
  const bool liczba = regula && p.regula.repeat_count > 0;
  if (!doDatyWRegule || liczba) {
    if (p.todate != 0) {
      char* s = icaltime_as_ical_string_r(CzasPlywajacy(p.todate));
      DodajX(e, kXDoDaty, std::string(s));
      icalmemory_free_buffer(s);
    }
    if (p.todate_enabled || liczba) DodajXLogiczna(e, kXDoDatyWlaczona, p.todate_enabled);
  }
  DodajMilisekundy(e, kXDoDatyMs, p.todate);
  DodajDaty(e, p);

  DodajX(e, kXTyp, p.type);
  DodajX(e, kXIkona, p.icon);
  DodajX(e, kXRocznica, p.anniversary);
  DodajXLogiczna(e, kXRocznicaWlaczona, p.anniversary_enabled);
  DodajXLogiczna(e, kXUsunPoPokazaniu, p.deleteaftershow);
  DodajXLogiczna(e, kXDomyslnyWyglad, p.defaultStyle);
  DodajX(e, kXPionowo, p.vertical_position);
  DodajX(e, kXPoziomo, p.horizontal_position);
  DodajX(e, kXAnimacja, p.animation_type);
  DodajX(e, kXSzerokosc, p.window_width);
  if (!p.soundfile.empty()) DodajX(e, kXDzwiek, p.soundfile);
  DodajX(e, kXKolor, p.background_color);
  DodajXLogiczna(e, kXAutoKolor, p.auto_background_color);
  if (p.alarm_style != AlarmOkienko) DodajX(e, kXStylAlarmu, p.alarm_style);

  if (p.type != uint8_t(TRodzajPrzypomnienia::Alarm) && !p.regula.alerts.empty()) {
    // A plain note has no VALARM; its alerts wait for it becoming an alarm.
    std::string alerty;
    for (int32_t m : p.regula.alerts) alerty += (alerty.empty() ? "" : ",") + std::to_string(m);
    DodajX(e, kXAlerty, alerty);
  }
  return e;
}

// Every component of one reminder: its VEVENT, and one VEVENT with a
// RECURRENCE-ID for each occurrence an override moved or changed (or an
// added occurrence that has a title or text of its own).
void DodajWpis(icalcomponent* kalendarz, const TPrzypomnienie& p) {
  icalcomponent_add_component(kalendarz, Wydarzenie(p));
  for (const TZmianaWystapienia& z : p.regula.overrides) {
    if (z.Dodane() && !z.override_name && !z.override_content) continue;
    if (!z.Dodane() && p.regula.Wykluczony(z.occurrence_date)) continue;
    icalcomponent* e = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    DodajWspolne(e, p, z.override_name.value_or(p.name), z.override_content.value_or(p.content));
    const TDateTime oryginal = z.Dodane() ? z.moment : MomentDnia(z.occurrence_date, p.fromdate);
    icalcomponent_add_property(e, icalproperty_new_recurrenceid(CzasPlywajacy(oryginal)));
    icalcomponent_add_property(e, icalproperty_new_dtstart(CzasPlywajacy(z.moment)));
    icalcomponent_add_component(kalendarz, e);
  }
}

// A yearly all-day event of a contact on the given month and day.
icalcomponent* WydarzenieKontaktu(const char* rodzaj, const TAdresObj& k, int rok, int miesiac,
                                  int dzien, const QString& tytul) {
  icalcomponent* e = icalcomponent_new(ICAL_VEVENT_COMPONENT);
  const std::string nazwa = NazwaKontaktu(k);
  icalcomponent_add_property(e, icalproperty_new_uid(UidKontaktu(rodzaj, k, nazwa).c_str()));
  icalcomponent_add_property(e, icalproperty_new_dtstamp(Znacznik()));
  icalproperty* start = icalproperty_new_dtstart(Dzien(rok, miesiac, dzien));
  icalproperty_add_parameter(start, icalparameter_new_value(ICAL_VALUE_DATE));
  icalcomponent_add_property(e, start);
  icalrecurrencetype r;
  icalrecurrencetype_clear(&r);
  UstawCoRok(r, miesiac, dzien);
  icalcomponent_add_property(e, icalproperty_new_rrule(r));
  const std::string tekst = (tytul + QString::fromStdString(nazwa)).toStdString();
  icalcomponent_add_property(e, icalproperty_new_summary(tekst.c_str()));
  icalcomponent_add_property(e, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  DodajKategorie(e, rodzaj);
  DodajX(e, kXKontakt, std::string(rodzaj));
  return e;
}

// --- import ----------------------------------------------------------------

QString Tytul(const std::string& nazwa) {
  return nazwa.empty() ? Fraza("ics_untitled") : QString::fromStdString(nazwa);
}

// One line of the summary: the phrase with the entry's title for %1 and
// `dalej` for %2, %3, ….
void Powod(TPodsumowanie& s, const char* klucz, const std::string& nazwa,
           const QStringList& dalej = {}) {
  QString tekst = Fraza(klucz);
  if (!tekst.contains(QLatin1String("%1"))) tekst = QStringLiteral("%1: ") + tekst;
  s.powody << Wstaw(tekst, QStringList{Tytul(nazwa)} + dalej);
}

std::string TekstWlasciwosci(icalcomponent* k, icalproperty_kind rodzaj) {
  icalproperty* p = icalcomponent_get_first_property(k, rodzaj);
  if (!p) return {};
  const char* v = icalvalue_get_text(icalproperty_get_value(p));
  // As an export of it would come back: an escape can leave whitespace at
  // an end, which the reader trims the next time.
  return v ? TekstPoZapisie(rodzaj, v) : "";
}

QString Moment(TDateTime t) {
  return dt::DoQDateTime(t).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// A repeating entry with a zone (or in UTC) keeps its hour there; the
// organizer repeats local times. Up to this many occurrences within this
// many years of the start are compared (the zones' rules further ahead are
// guesses, and expanding them costs seconds), and a series of at most
// kRozwijane occurrences that does not keep its local hour is added
// occurrence by occurrence.
constexpr int kPorownywane = 500;
constexpr int kLatPorownywanych = 10;
constexpr int kRozwijane = 100;

struct TPrzesuniecie {
  int ile = 0;             // occurrences at another local moment than the rule gives
  TDateTime pierwsze = 0;  // the first of them, local
  bool caleZnane = false;  // the series ended within the occurrences compared
  std::vector<std::pair<icaltimetype, TDateTime>> wystapienia;  // while at most kRozwijane
};

TPrzesuniecie Przesuniecie(const icalrecurrencetype& r, const icaltimetype& start,
                           const TPrzypomnienie& p) {
  TPrzesuniecie w;
  if (start.is_date || (!start.zone && !icaltime_is_utc(start))) return w;
  icalrecur_iterator* it = icalrecur_iterator_new(r, start);
  if (!it) return w;
  const QTime czas = dt::Czas(p.fromdate);
  int n = 0;
  for (;;) {
    icaltimetype o = icalrecur_iterator_next(it);
    if (icaltime_is_null_time(o)) {
      w.caleZnane = true;
      break;
    }
    if (++n > kPorownywane || o.year > start.year + kLatPorownywanych) break;
    if (start.zone) o = icaltime_set_timezone(&o, start.zone);
    TDateTime t = 0;
    if (!NaLokalny(o, t)) continue;
    if (n <= kRozwijane) w.wystapienia.emplace_back(o, t);
    if (!CzyPrzypomnienieWDniu(p, t) || dt::Czas(t) != czas) {
      if (w.ile++ == 0) w.pierwsze = t;
    }
  }
  icalrecur_iterator_free(it);
  return w;
}

bool Wyjatek(icalcomponent* k, const icaltimetype& o) {
  for (icalproperty* wl = icalcomponent_get_first_property(k, ICAL_EXDATE_PROPERTY); wl;
       wl = icalcomponent_get_next_property(k, ICAL_EXDATE_PROPERTY)) {
    const icaltimetype e = icalproperty_get_exdate(wl);
    if (e.is_date ? icaltime_compare_date_only(e, o) == 0
                  : e.year == o.year && e.month == o.month && e.day == o.day && e.hour == o.hour &&
                        e.minute == o.minute && e.second == o.second)
      return true;
  }
  return false;
}

// An all-day entry that ends after its first day.
bool WieleDni(icalcomponent* k, const icaltimetype& start) {
  if (!start.is_date) return false;
  if (icalproperty* wl = icalcomponent_get_first_property(k, ICAL_DTEND_PROPERTY)) {
    const icaltimetype koniec = icalproperty_get_dtend(wl);
    return !icaltime_is_null_time(koniec) &&
           icaltime_compare_date_only(koniec,
                                      icaltime_add(start, icaldurationtype_from_int(86400))) > 0;
  }
  if (icalproperty* wl = icalcomponent_get_first_property(k, ICAL_DURATION_PROPERTY))
    return icaldurationtype_as_int(icalproperty_get_duration(wl)) > 86400;
  return false;
}

// The components that change single occurrences of a series (its UID with
// a RECURRENCE-ID): moved, changed or cancelled ones.
using TInstancje = std::vector<icalcomponent*>;

// The local moment of a time property of an entry starting at `start`.
bool MomentWlasciwosci(icalproperty* wl, icalcomponent* kalendarz, const icaltimetype& start,
                       TDateTime& t) {
  return wl && NaLokalny(CzasZeStrefa(wl, kalendarz, &start), t);
}

// An entry's length in milliseconds (DTEND or DURATION), 0 when it has none.
int64_t Dlugosc(icalcomponent* k, icalcomponent* kalendarz, const icaltimetype& start,
                TDateTime poczatek) {
  TDateTime koniec = 0;
  qint64 a = 0, b = 0;
  if (icalproperty* wl = icalcomponent_get_first_property(k, ICAL_DTEND_PROPERTY)) {
    icaltimetype t = icalproperty_get_dtend(wl);
    if (!t.is_date && !icaltime_is_utc(t))
      if (icalparameter* z = icalproperty_get_first_parameter(wl, ICAL_TZID_PARAMETER))
        if (icaltimezone* strefa = icalcomponent_get_timezone(kalendarz, icalparameter_get_tzid(z)))
          t = icaltime_set_timezone(&t, strefa);
    if (!t.zone && !icaltime_is_utc(t) && start.zone) t = icaltime_set_timezone(&t, start.zone);
    if (NaLokalny(t, koniec) && dt::NaMs(koniec, b) && dt::NaMs(poczatek, a)) return b - a;
  }
  if (icalproperty* wl = icalcomponent_get_first_property(k, ICAL_DURATION_PROPERTY))
    return int64_t(icaldurationtype_as_int(icalproperty_get_duration(wl))) * 1000;
  return 0;
}

// One entry of the file read into `p` (which holds a new record's defaults),
// with the instances that change its occurrences. False when it is skipped;
// the summary is updated either way. A series that is better added
// occurrence by occurrence comes back in `pojedyncze` (then `p` is not
// added).
bool CzytajWpis(icalcomponent* k, icalcomponent* kalendarz, const std::set<std::string>& uidy,
                const TInstancje& instancje, TPrzypomnienie& p,
                std::vector<TPrzypomnienie>& pojedyncze, TPodsumowanie& s) {
  p.name = TekstWlasciwosci(k, ICAL_SUMMARY_PROPERTY);
  p.content = TekstWlasciwosci(k, ICAL_DESCRIPTION_PROPERTY);
  // Without a title the first line of the text names the entry, else the
  // words for "no title" (in English where a language file lacks them): the
  // editor takes no entry without one, and an entry without one would come
  // back from its own export named after another occurrence's text.
  if (p.name.empty())
    p.name =
        TekstPoZapisie(ICAL_SUMMARY_PROPERTY, p.content.substr(0, p.content.find('\n')).c_str());
  if (p.name.empty()) p.name = FrazaLub("ics_untitled", QStringLiteral("(untitled)")).toStdString();
  const TWlasciwosciX x(k);
  auto pomin = [&](const char* klucz) {
    ++s.pominiete;
    Powod(s, klucz, p.name);
    return false;
  };

  if (x.Wartosc(kXKontakt)) return pomin("ics_reason_contact");
  if (icalcomponent_get_status(k) == ICAL_STATUS_CANCELLED) return pomin("ics_reason_cancelled");

  const bool zadanie = icalcomponent_isa(k) == ICAL_VTODO_COMPONENT;
  icalproperty* wlStart = nullptr;
  if (zadanie) wlStart = icalcomponent_get_first_property(k, ICAL_DUE_PROPERTY);
  if (!wlStart) wlStart = icalcomponent_get_first_property(k, ICAL_DTSTART_PROPERTY);
  const icaltimetype start = wlStart ? CzasZeStrefa(wlStart, kalendarz) : icaltime_null_time();
  if (!wlStart || !NaLokalny(start, p.fromdate)) return pomin("ics_reason_no_start");

  const char* uid = icalcomponent_get_uid(k);
  p.uid = uid ? TekstPoZapisie(ICAL_UID_PROPERTY, uid) : "";
  if (p.uid.empty()) {
    // A file without UIDs still must not be imported twice: the entry's
    // title and start stand in for one.
    static const QUuid przestrzen(QStringLiteral("{0c7d1f7a-9a43-4c53-8b1e-3f0d2c6e5a19}"));
    const QByteArray klucz =
        QByteArray::fromStdString(p.name) + '|' + QByteArray::number(p.fromdate, 'g', 17);
    p.uid = QUuid::createUuidV5(przestrzen, klucz).toString(QUuid::WithoutBraces).toStdString() +
            kDomenaUid;
  }
  // One changed occurrence of a series the file does not hold: an entry of
  // its own, named by its series and occurrence.
  if (icalproperty* wl = icalcomponent_get_first_property(k, ICAL_RECURRENCEID_PROPERTY)) {
    char* kiedy = icaltime_as_ical_string_r(icalproperty_get_recurrenceid(wl));
    p.uid += '#' + std::string(kiedy ? kiedy : "");
    icalmemory_free_buffer(kiedy);
  }
  if (uidy.count(p.uid)) return pomin("ics_reason_duplicate");

  bool uproszczony = false;
  auto uprosc = [&](const char* klucz, const QStringList& dalej = {}) {
    if (!uproszczony) ++s.uproszczone;
    uproszczony = true;
    Powod(s, klucz, p.name, dalej);
  };

  // What libical could not read is gone from the entry: say what it was.
  for (icalproperty* wl = icalcomponent_get_first_property(k, ICAL_XLICERROR_PROPERTY); wl;
       wl = icalcomponent_get_next_property(k, ICAL_XLICERROR_PROPERTY)) {
    const QString opis = QString::fromUtf8(icalproperty_get_xlicerror(wl)).simplified();
    // A property without a value held nothing to lose.
    if (opis.startsWith(QLatin1String("No value for"))) continue;
    uprosc("ics_reason_unreadable", {opis.left(80)});
  }
  if (WieleDni(k, start)) uprosc("ics_reason_multi_day");

  TPrzesuniecie przesuniecie;
  TRegulaPowtarzania& regula = p.regula;
  if (icalproperty* wlRegula = icalcomponent_get_first_property(k, ICAL_RRULE_PROPERTY)) {
    const icalrecurrencetype r = icalproperty_get_rrule(wlRegula);
    const TOdczytanaRegula odczytana = CzytajRegule(r, start);
    const bool wiele = icalcomponent_get_next_property(k, ICAL_RRULE_PROPERTY) != nullptr;
    if (!odczytana.obslugiwana || wiele) {
      uprosc("ics_reason_rule");
    } else if (r.count == 1) {
      // A single occurrence: nothing repeats.
    } else {
      p.repeating = odczytana.powtarzanie;
      regula.repeat_interval = odczytana.interwal;
      regula.weekdays = odczytana.dni;
      regula.weekday_ordinal = odczytana.ktory;
      if (!icaltime_is_null_time(r.until)) {
        icaltimetype koniec = r.until;
        if (koniec.is_date) {
          // The whole last day counts.
          koniec.is_date = 0;
          koniec.hour = start.is_date ? 0 : 23;
          koniec.minute = koniec.second = start.is_date ? 0 : 59;
        }
        if (!icaltime_is_utc(koniec) && start.zone)
          koniec = icaltime_set_timezone(&koniec, start.zone);
        p.todate_enabled = NaLokalny(koniec, p.todate);
      } else if (r.count > 1) {
        // The count, and its last occurrence as the end date, which readers
        // that know no count also follow.
        if (r.count <= TRegulaPowtarzania::kNajwiecejRazy) regula.repeat_count = r.count;
        icalrecur_iterator* it = icalrecur_iterator_new(r, start);
        icaltimetype ostatni = icaltime_null_time();
        if (it) {
          for (icaltimetype n = icalrecur_iterator_next(it); !icaltime_is_null_time(n);
               n = icalrecur_iterator_next(it))
            ostatni = n;
          icalrecur_iterator_free(it);
        }
        if (!ostatni.is_date && start.zone) ostatni = icaltime_set_timezone(&ostatni, start.zone);
        p.todate_enabled = NaLokalny(ostatni, p.todate);
      }
      // Compared as a series, before its exceptions.
      przesuniecie = Przesuniecie(r, start, p);
      if (odczytana.skrocenieInne) uprosc("ics_reason_month_end");
    }
  }

  // Dates left out and added: the local day of each left out, each added
  // one at its local moment.
  int nadmiar = 0;
  for (icalproperty* wl = icalcomponent_get_first_property(k, ICAL_RDATE_PROPERTY); wl;
       wl = icalcomponent_get_next_property(k, ICAL_RDATE_PROPERTY)) {
    TZmianaWystapienia dodane;
    if (!MomentWlasciwosci(wl, kalendarz, start, dodane.moment)) continue;
    if (int(regula.overrides.size()) >= TRegulaPowtarzania::kNajwiecejDat) {
      ++nadmiar;
      continue;
    }
    // The milliseconds the start has, so that the added ones compare alike.
    dodane.moment = dt::ZamienMilisekundy(dodane.moment, dt::Milisekunda(p.fromdate));
    regula.overrides.push_back(dodane);
  }

  for (icalproperty* wl = icalcomponent_get_first_property(k, ICAL_EXDATE_PROPERTY); wl;
       wl = icalcomponent_get_next_property(k, ICAL_EXDATE_PROPERTY)) {
    TDateTime t = 0;
    // Only a series has occurrences to leave out.
    if (!MomentWlasciwosci(wl, kalendarz, start, t) ||
        (p.repeating == PowtJednorazowo && regula.overrides.empty()))
      continue;
    if (int(regula.excluded_dates.size()) >= TRegulaPowtarzania::kNajwiecejDat) {
      ++nadmiar;
      continue;
    }
    regula.excluded_dates.push_back(NumerDniaMomentu(t));
  }
  // The occurrences the file changes one by one.
  const int64_t dlugosc = Dlugosc(k, kalendarz, start, p.fromdate);
  const bool powtarza = p.repeating != PowtJednorazowo || !regula.overrides.empty();
  const TOdczytaneAlerty alerty = CzytajAlerty(k, p.fromdate, dlugosc, powtarza);
  for (icalcomponent* inst : instancje) {
    icalproperty* wlId = icalcomponent_get_first_property(inst, ICAL_RECURRENCEID_PROPERTY);
    TDateTime oryginal = 0;
    if (!MomentWlasciwosci(wlId, kalendarz, start, oryginal)) continue;
    if (icalparameter* z = icalproperty_get_first_parameter(wlId, ICAL_RANGE_PARAMETER))
      if (icalparameter_get_range(z) == ICAL_RANGE_THISANDFUTURE)
        uprosc("ics_reason_override_range");
    oryginal = dt::ZamienMilisekundy(oryginal, dt::Milisekunda(p.fromdate));
    const int32_t dzien = NumerDniaMomentu(oryginal);
    if (icalcomponent_get_status(inst) == ICAL_STATUS_CANCELLED) {
      regula.excluded_dates.push_back(dzien);
      continue;
    }
    TZmianaWystapienia zmiana;
    zmiana.occurrence_date = dzien;
    zmiana.moment = oryginal;
    TDateTime nowy = 0;
    if (MomentWlasciwosci(icalcomponent_get_first_property(inst, ICAL_DTSTART_PROPERTY), kalendarz,
                          start, nowy))
      zmiana.moment = dt::ZamienMilisekundy(nowy, dt::Milisekunda(p.fromdate));
    const std::string nazwa = TekstWlasciwosci(inst, ICAL_SUMMARY_PROPERTY);
    const std::string tresc = TekstWlasciwosci(inst, ICAL_DESCRIPTION_PROPERTY);
    if (!nazwa.empty() && nazwa != p.name) zmiana.override_name = nazwa;
    if (tresc != p.content) zmiana.override_content = tresc;
    if (CzytajAlerty(inst, zmiana.moment, Dlugosc(inst, kalendarz, start, zmiana.moment), false)
            .minuty != alerty.minuty)
      uprosc("ics_reason_override_alarms");
    // An occurrence added by RDATE is changed where it stands.
    qint64 szukany = 0;
    dt::NaMs(oryginal, szukany);
    auto dodane = std::find_if(regula.overrides.begin(), regula.overrides.end(),
                               [&](const TZmianaWystapienia& z) {
                                 qint64 m = 0;
                                 return z.Dodane() && dt::NaMs(z.moment, m) && m == szukany;
                               });
    if (dodane != regula.overrides.end()) {
      zmiana.occurrence_date = TZmianaWystapienia::kDodane;
      *dodane = zmiana;
      continue;
    }
    regula.overrides.push_back(zmiana);
  }
  if (nadmiar > 0) uprosc("ics_reason_exceptions");
  regula.Uporzadkuj();

  if (icalproperty* wl = icalcomponent_get_first_property(k, ICAL_PRIORITY_PROPERTY)) {
    const int v = icalproperty_get_priority(wl);
    // 1 highest … 9 lowest; 0 is "undefined" and keeps the default.
    if (v >= 1 && v <= 9)
      p.priority = uint8_t(v <= 2 ? 4 : v <= 4 ? 3 : v == 5 ? 2 : v <= 7 ? 1 : 0);
  }
  p.type = uint8_t(alerty.sa ? TRodzajPrzypomnienia::Alarm : TRodzajPrzypomnienia::Notka);
  regula.alerts = alerty.minuty;
  if (alerty.stale > 0) uprosc("ics_reason_alarm_absolute");
  if (alerty.dalekie > 0) uprosc("ics_reason_alarm_far");
  if (alerty.nadmiar > 0) uprosc("ics_reason_alarms_many");
  p.special_occasion = MaKategorie(k, kOkazja);
  p.holiday = MaKategorie(k, kSwieto);

  // Our own properties give back what the standard ones cannot hold.
  x.Liczba(kXTyp, p.type);
  p.icon = p.type == uint8_t(TRodzajPrzypomnienia::Alarm) ? "*reminder*" : "*note*";
  x.Tekst(kXIkona, p.icon);
  if (!icalcomponent_get_first_property(k, ICAL_RRULE_PROPERTY))
    x.Liczba(kXPowtarzanie, p.repeating);
  int32_t liczba = 0;
  if (p.repeating != PowtJednorazowo && x.Liczba(kXLiczba, liczba) && liczba > 0 &&
      liczba <= TRegulaPowtarzania::kNajwiecejRazy) {
    // Our own count: the end date is the one in our properties.
    regula.repeat_count = liczba;
    p.todate_enabled = false;
    p.todate = 0;
  }
  if (!p.todate_enabled) {
    // An end date the rule does not carry.
    if (const std::string* d = x.Wartosc(kXDoDaty)) {
      const icaltimetype t = icaltime_from_string(d->c_str());
      TDateTime wartosc = 0;
      if (NaLokalny(t, wartosc)) p.todate = wartosc;
    }
    x.Logiczna(kXDoDatyWlaczona, p.todate_enabled);
  }
  if (const std::string* a = x.Wartosc(kXAlerty); a && !alerty.sa) {
    std::vector<int32_t> minuty;
    for (const QByteArray& m : QByteArray::fromStdString(*a).split(',')) {
      bool ok = false;
      const int v = m.trimmed().toInt(&ok);
      if (ok && !SprawdzAlert(v)) minuty.push_back(v);
    }
    if (int(minuty.size()) <= TRegulaPowtarzania::kNajwiecejAlertow) {
      regula.alerts = minuty;
      regula.Uporzadkuj();
    }
  }
  int32_t ms = 0;
  if (x.Liczba(kXOdDatyMs, ms)) p.fromdate = dt::ZamienMilisekundy(p.fromdate, ms);
  if (x.Liczba(kXDoDatyMs, ms)) p.todate = dt::ZamienMilisekundy(p.todate, ms);
  if (std::string surowa; x.Tekst(kXTrescSurowa, surowa)) {
    const std::string tresc =
        QByteArray::fromBase64(QByteArray::fromStdString(surowa)).toStdString();
    // Only while the text is still the one we wrote.
    if (TekstPoZapisie(ICAL_DESCRIPTION_PROPERTY, TekstBezCR(tresc).c_str()) == p.content)
      p.content = tresc;
  }
  x.Liczba(kXRocznica, p.anniversary);
  x.Logiczna(kXRocznicaWlaczona, p.anniversary_enabled);
  x.Logiczna(kXUsunPoPokazaniu, p.deleteaftershow);
  x.Logiczna(kXDomyslnyWyglad, p.defaultStyle);
  x.Liczba(kXPionowo, p.vertical_position);
  x.Liczba(kXPoziomo, p.horizontal_position);
  x.Liczba(kXAnimacja, p.animation_type);
  x.Liczba(kXSzerokosc, p.window_width);
  x.Tekst(kXDzwiek, p.soundfile);
  x.Liczba(kXKolor, p.background_color);
  x.Logiczna(kXAutoKolor, p.auto_background_color);
  if (uint8_t styl = 0; x.Liczba(kXStylAlarmu, styl) && styl == AlarmPulpit) p.alarm_style = styl;

  if (przesuniecie.ile > 0) {
    if (przesuniecie.caleZnane && przesuniecie.wystapienia.size() <= std::size_t(kRozwijane)) {
      // A short series: each occurrence at its own local moment, with its
      // changes; the alerts go with each.
      const auto pojedynczy = [&](TDateTime kiedy, const std::string& znacznik,
                                  const TZmianaWystapienia* z) {
        TPrzypomnienie j = p;
        j.fromdate = kiedy;
        j.repeating = PowtJednorazowo;
        j.todate_enabled = false;
        j.todate = 0;
        j.regula = TRegulaPowtarzania{};
        j.regula.alerts = p.regula.alerts;
        if (z && z->override_name) j.name = *z->override_name;
        if (z && z->override_content) j.content = *z->override_content;
        j.uid = p.uid + '#' + znacznik;
        const bool juz = std::any_of(pojedyncze.begin(), pojedyncze.end(),
                                     [&](const TPrzypomnienie& x) { return x.uid == j.uid; });
        if (!uidy.count(j.uid) && !juz) pojedyncze.push_back(std::move(j));
      };
      for (const auto& [o, t] : przesuniecie.wystapienia) {
        if (Wyjatek(k, o)) continue;
        const int32_t dzien = NumerDniaMomentu(t);
        if (regula.Wykluczony(dzien)) continue;
        const TZmianaWystapienia* z = regula.Zmiana(dzien);
        char* kiedy = icaltime_as_ical_string_r(o);
        pojedynczy(dt::ZamienMilisekundy(z ? z->moment : t, dt::Milisekunda(p.fromdate)),
                   kiedy ? kiedy : "", z);
        icalmemory_free_buffer(kiedy);
      }
      for (const TZmianaWystapienia& z : regula.overrides)
        if (z.Dodane() && !regula.Wykluczony(NumerDniaMomentu(z.moment)))
          pojedynczy(z.moment, Moment(z.moment).toStdString(), &z);
      if (pojedyncze.empty()) {
        // Every occurrence came before. What was said of the entry stays
        // said: it counts as skipped instead.
        if (uproszczony) {
          --s.uproszczone;
          ++s.pominiete;
          return false;
        }
        return pomin("ics_reason_duplicate");
      }
      uprosc("ics_reason_expanded", {QString::number(pojedyncze.size())});
    } else {
      uprosc(
          "ics_reason_zone_shift",
          {QString::number(przesuniecie.ile) + (przesuniecie.caleZnane ? "" : "+"),
           Moment(przesuniecie.pierwsze), dt::Czas(p.fromdate).toString(QStringLiteral("HH:mm"))});
    }
  }
  return true;
}

// A component of the file that is no entry of the organizer: the phrase
// that says why it is skipped, or nullptr for one that needs no word.
const char* PowodInnego(icalcomponent_kind rodzaj) {
  switch (rodzaj) {
    case ICAL_VTIMEZONE_COMPONENT: return nullptr;
    case ICAL_VJOURNAL_COMPONENT: return "ics_reason_journal";
    case ICAL_VFREEBUSY_COMPONENT: return "ics_reason_freebusy";
    default: return "ics_reason_component";
  }
}

// A title as the file writes it, for the summary of a piece left out.
std::string TytulSurowy(const std::string& t) {
  QString w = QString::fromStdString(t);
  w.replace(QLatin1String("\\n"), QLatin1String(" "))
      .replace(QLatin1String("\\N"), QLatin1String(" "));
  w.remove(QLatin1Char('\\'));
  return w.simplified().left(80).toStdString();
}

void PowodPominietego(TPodsumowanie& s, const TPominiety& p) {
  ++s.pominiete;
  switch (p.rodzaj) {
    case TPominiety::Urwany:
      Powod(s, "ics_reason_cut_off", TytulSurowy(p.tytul), {QString::number(p.linia)});
      break;
    case TPominiety::Niedomkniety:
      Powod(s, "ics_reason_unclosed", TytulSurowy(p.tytul), {QString::number(p.linia)});
      break;
    case TPominiety::Smieci:
      s.powody << (p.linia == p.doLinii
                       ? Wstaw(Fraza("ics_reason_junk_line"), {QString::number(p.linia)})
                       : Wstaw(Fraza("ics_reason_junk"),
                               {QString::number(p.linia), QString::number(p.doLinii)}));
      break;
  }
}

// The calendars of a parsed text: one VCALENDAR, or several under a root.
std::vector<icalcomponent*> Kalendarze(icalcomponent* korzen) {
  std::vector<icalcomponent*> w;
  if (!korzen) return w;
  if (icalcomponent_isa(korzen) == ICAL_VCALENDAR_COMPONENT) {
    w.push_back(korzen);
  } else if (icalcomponent_isa(korzen) == ICAL_XROOT_COMPONENT) {
    for (icalcomponent* k = icalcomponent_get_first_component(korzen, ICAL_VCALENDAR_COMPONENT); k;
         k = icalcomponent_get_next_component(korzen, ICAL_VCALENDAR_COMPONENT))
      w.push_back(k);
  }
  return w;
}

}  // namespace

namespace {

TKomponent NowyKalendarz() {
  TKomponent kalendarz(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent* kal = kalendarz.get();
  icalcomponent_add_property(kal, icalproperty_new_version("2.0"));
  icalcomponent_add_property(kal,
                             icalproperty_new_prodid("-//Velmar//Velmar's Personal Organizer//EN"));
  icalcomponent_add_property(kal, icalproperty_new_calscale("GREGORIAN"));
  return kalendarz;
}

std::string Tekst(icalcomponent* kal) {
  char* tekst = icalcomponent_as_ical_string_r(kal);
  std::string wynik = tekst ? tekst : "";
  icalmemory_free_buffer(tekst);
  return wynik;
}

}  // namespace

std::string KalendarzWpisu(const TPrzypomnienie& p) {
  TKomponent kalendarz = NowyKalendarz();
  TPrzypomnienie zUid = p;
  zUid.uid = UidPrzypomnienia(p);
  DodajWpis(kalendarz.get(), zUid);
  return Tekst(kalendarz.get());
}

std::string Eksportuj(const TTabelaPrzypomnien& tabela, const TListaKontaktow* kontakty,
                      const TOpcjeEksportu& opcje) {
  TKomponent kalendarz = NowyKalendarz();
  icalcomponent* kal = kalendarz.get();

  for (int i = 0; i < tabela.LiczbaWpisow(); ++i) {
    const TPrzypomnienie& p = tabela[i];
    if (p.deleted) continue;
    if (!p.uid.empty()) {
      DodajWpis(kal, p);
      continue;
    }
    TPrzypomnienie zUid = p;
    zUid.uid = UidPrzypomnienia(p);
    DodajWpis(kal, zUid);
  }

  if (opcje.zUrodzinami && kontakty) {
    const QString urodziny = Fraza("urodzinyB") + QLatin1Char(' ');
    const QString imieniny = Fraza("Imieniny_");
    for (int i = 0; i < kontakty->Count(); ++i) {
      const TAdresObj& k = (*kontakty)[i];
      if (k.deleted) continue;
      const QDate ur = dt::Data(k.birthday);
      if (k.birthday_enabled && ur.isValid())
        icalcomponent_add_component(
            kal, WydarzenieKontaktu(kUrodziny, k, ur.year(), ur.month(), ur.day(), urodziny));
      const QDate im = dt::Data(k.nameday);
      // Only the month and day of a name day mean something; the leap year
      // 2000 lets 29 February stand as well.
      if (k.nameday_enabled && im.isValid())
        icalcomponent_add_component(
            kal, WydarzenieKontaktu(kImieniny, k, 2000, im.month(), im.day(), imieniny));
    }
  }

  return Tekst(kal);
}

bool Importuj(const std::string& tekst, TTabelaPrzypomnien& tabela, TPodsumowanie& podsumowanie,
              QString* blad) {
  const TRozbior rozbior = Rozbierz(tekst);
  if (rozbior.kalendarze.empty()) {
    if (blad) *blad = Fraza("ics_not_icalendar");
    return false;
  }

  std::set<std::string> uidy;
  for (int i = 0; i < tabela.LiczbaWpisow(); ++i)
    if (!tabela[i].deleted) uidy.insert(UidPrzypomnienia(tabela[i]));

  TTabelaPrzypomnien szablon;
  const TPrzypomnienie nowy = szablon[szablon.NowyWpis()];
  const auto dodaj = [&](TPrzypomnienie&& p) {
    uidy.insert(p.uid);
    tabela.Dodaj(std::move(p));
    ++podsumowanie.zaimportowane;
  };
  for (const std::string& tekstKalendarza : rozbior.kalendarze) {
    // libical reports parse problems through a global error state; what it
    // could not read shows as X-LIC-ERROR properties.
    const icalerrorstate stan = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    const TKomponent korzen(icalparser_parse_string(tekstKalendarza.c_str()));
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, stan);
    for (icalcomponent* kal : Kalendarze(korzen.get())) {
      // The components that change single occurrences go with their series.
      std::map<std::string, TInstancje> instancje;
      std::set<std::string> serie;
      for (icalcomponent* k = icalcomponent_get_first_component(kal, ICAL_ANY_COMPONENT); k;
           k = icalcomponent_get_next_component(kal, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind rodzaj = icalcomponent_isa(k);
        const char* uid = icalcomponent_get_uid(k);
        if ((rodzaj != ICAL_VEVENT_COMPONENT && rodzaj != ICAL_VTODO_COMPONENT) || !uid || !*uid)
          continue;
        if (icalcomponent_get_first_property(k, ICAL_RECURRENCEID_PROPERTY))
          instancje[uid].push_back(k);
        else serie.insert(uid);
      }
      static const TInstancje kBrak;
      for (icalcomponent* k = icalcomponent_get_first_component(kal, ICAL_ANY_COMPONENT); k;
           k = icalcomponent_get_next_component(kal, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind rodzaj = icalcomponent_isa(k);
        const char* uidWpisu = icalcomponent_get_uid(k);
        const std::string uid = uidWpisu ? uidWpisu : "";
        if (icalcomponent_get_first_property(k, ICAL_RECURRENCEID_PROPERTY) && serie.count(uid))
          continue;
        if (rodzaj != ICAL_VEVENT_COMPONENT && rodzaj != ICAL_VTODO_COMPONENT) {
          if (const char* powod = PowodInnego(rodzaj)) {
            ++podsumowanie.pominiete;
            // The title, else the component's name (none for one libical
            // does not know).
            const char* tytul = icalcomponent_get_summary(k);
            if (!tytul || !*tytul) tytul = icalcomponent_kind_to_string(rodzaj);
            Powod(podsumowanie, powod, tytul ? QString::fromUtf8(tytul).toStdString() : "");
          }
          continue;
        }
        TPrzypomnienie p = nowy;
        std::vector<TPrzypomnienie> pojedyncze;
        const auto it = instancje.find(uid);
        const TInstancje& swoje =
            it != instancje.end() && serie.count(uid) &&
                    !icalcomponent_get_first_property(k, ICAL_RECURRENCEID_PROPERTY)
                ? it->second
                : kBrak;
        if (!CzytajWpis(k, kal, uidy, swoje, p, pojedyncze, podsumowanie)) continue;
        if (pojedyncze.empty()) {
          dodaj(std::move(p));
          continue;
        }
        for (TPrzypomnienie& j : pojedyncze) dodaj(std::move(j));
      }
    }
  }
  for (const TPominiety& p : rozbior.pominiete) PowodPominietego(podsumowanie, p);
  return true;
}

QString TekstPodsumowania(const TPodsumowanie& podsumowanie) {
  return Fraza("ics_imported")
             .arg(podsumowanie.zaimportowane)
             .arg(podsumowanie.uproszczone)
             .arg(podsumowanie.pominiete) +
         PowodyPodsumowania(podsumowanie.powody, QStringLiteral("\n"));
}

}  // namespace ical
