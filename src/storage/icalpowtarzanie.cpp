#include "storage/icalpowtarzanie.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "reminders/wystapienia.h"

namespace ical {

namespace {

using R = TRegulaPowtarzania;

// The zone a TZID names: the calendar's own VTIMEZONE first, then libical's
// built-in zones (by Olson name or by a libical-style TZID).
icaltimezone* Strefa(const char* tzid, icalcomponent* kalendarz) {
  if (!tzid || !*tzid) return nullptr;
  icaltimezone* z = kalendarz ? icalcomponent_get_timezone(kalendarz, tzid) : nullptr;
  if (!z) z = icaltimezone_get_builtin_timezone(tzid);
  if (!z) z = icaltimezone_get_builtin_timezone_from_tzid(tzid);
  return z;
}

void UstawTablice(short* tablica, int rozmiar, std::initializer_list<int> wartosci) {
  int i = 0;
  for (int v : wartosci)
    if (i < rozmiar - 1) tablica[i++] = short(v);
  tablica[i] = ICAL_RECURRENCE_ARRAY_MAX;
}

// The values of one BY… part of a rule.
template <std::size_t N>
std::vector<int> Tablica(const short (&tablica)[N]) {
  std::vector<int> w;
  for (std::size_t i = 0; i < N && tablica[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
    w.push_back(tablica[i]);
  return w;
}

// A monthly or yearly occurrence on a day past the 28th falls on the last
// day of a shorter month: "that day or the last one, whichever comes first".
// The 31st and 29 February are the last day of their month wherever they
// fall short, which every reader of rules knows as BYMONTHDAY=-1; only the
// 29th and 30th of every month need BYSETPOS, which some programs (calcurse)
// refuse.
void UstawKoniecMiesiaca(icalrecurrencetype& r, int dzien) {
  if (dzien == 31 || r.freq == ICAL_YEARLY_RECURRENCE) {
    UstawTablice(r.by_month_day, ICAL_BY_MONTHDAY_SIZE, {-1});
    return;
  }
  UstawTablice(r.by_month_day, ICAL_BY_MONTHDAY_SIZE, {dzien, -1});
  UstawTablice(r.by_set_pos, ICAL_BY_SETPOS_SIZE, {1});
}

// ISO weekday (Monday 1 … Sunday 7) and libical's (Sunday 1 … Saturday 7).
int DzienIcal(int iso) { return iso % 7 + 1; }
int DzienIso(int ical) { return ical == 1 ? 7 : ical - 1; }
// A BYDAY value: the weekday with its position (0: every one).
short ZakodowanyDzien(int iso, int pozycja) {
  const int d = DzienIcal(iso);
  return short(pozycja < 0 ? -(8 * -pozycja + d) : 8 * pozycja + d);
}

}  // namespace

// --- time ------------------------------------------------------------------

icaltimetype CzasPlywajacy(TDateTime t) {
  icaltimetype c = icaltime_null_time();
  c.year = dt::Rok(t);
  c.month = dt::Miesiac(t);
  c.day = dt::Dzien(t);
  c.hour = dt::Godzina(t);
  c.minute = dt::Minuta(t);
  c.second = dt::Sekunda(t);
  c.is_date = 0;
  return c;
}

bool NaLokalny(icaltimetype t, TDateTime& wynik) {
  if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t)) return false;
  if (t.is_date) return dt::SprobujZCzesci(t.year, t.month, t.day, 0, 0, 0, 0, wynik);
  if (t.zone && !icaltime_is_utc(t))
    t = icaltime_convert_to_zone(t, icaltimezone_get_utc_timezone());
  if (icaltime_is_utc(t)) {
    const QDate data(t.year, t.month, t.day);
    const QTime czas(t.hour, t.minute, std::min(t.second, 59));
    if (!data.isValid() || !czas.isValid()) return false;
    wynik = dt::ZQDateTime(QDateTime(data, czas, QTimeZone::utc()));
    return true;
  }
  return dt::SprobujZCzesci(t.year, t.month, t.day, t.hour, t.minute, std::min(t.second, 59), 0,
                            wynik);
}

icaltimetype CzasZeStrefa(icalproperty* wl, icalcomponent* kalendarz,
                          const icaltimetype* startWpisu) {
  icaltimetype t = icaltime_null_time();
  switch (icalproperty_isa(wl)) {
    case ICAL_DUE_PROPERTY: t = icalproperty_get_due(wl); break;
    case ICAL_RECURRENCEID_PROPERTY: t = icalproperty_get_recurrenceid(wl); break;
    case ICAL_EXDATE_PROPERTY: t = icalproperty_get_exdate(wl); break;
    case ICAL_RDATE_PROPERTY: {
      const icaldatetimeperiodtype d = icalproperty_get_rdate(wl);
      t = icaltime_is_null_time(d.time) ? d.period.start : d.time;
      break;
    }
    default: t = icalproperty_get_dtstart(wl); break;
  }
  if (t.is_date || icaltime_is_utc(t)) return t;
  if (icalparameter* p = icalproperty_get_first_parameter(wl, ICAL_TZID_PARAMETER)) {
    if (icaltimezone* z = Strefa(icalparameter_get_tzid(p), kalendarz))
      t = icaltime_set_timezone(&t, z);
  } else if (startWpisu && startWpisu->zone && !t.zone) {
    t = icaltime_set_timezone(&t, startWpisu->zone);
  }
  return t;
}

// --- the rule, written ---------------------------------------------------------

void UstawCoRok(icalrecurrencetype& r, int miesiac, int dzien) {
  r.freq = ICAL_YEARLY_RECURRENCE;
  if (miesiac == 2 && dzien == 29) {
    UstawTablice(r.by_month, ICAL_BY_MONTH_SIZE, {2});
    UstawKoniecMiesiaca(r, dzien);
  }
}

icalrecurrencetype Regula(const TPrzypomnienie& p, bool& koniecToDataKonca) {
  icalrecurrencetype r;
  icalrecurrencetype_clear(&r);
  const R& regula = p.regula;
  const int dzien = dt::Dzien(p.fromdate);
  const int dtyg = dt::DzienTygodniaISO(p.fromdate);
  const int ktory = regula.weekday_ordinal;
  switch (p.repeating) {
    case PowtCodziennie: r.freq = ICAL_DAILY_RECURRENCE; break;
    case PowtCoTydzien: {
      r.freq = ICAL_WEEKLY_RECURRENCE;
      if (regula.weekdays != 0) {
        int i = 0;
        for (int d = 1; d <= 7; ++d)
          if (regula.weekdays & R::Bit(d)) r.by_day[i++] = ZakodowanyDzien(d, 0);
        r.by_day[i] = ICAL_RECURRENCE_ARRAY_MAX;
      }
      break;
    }
    case PowtCoMiesiac:
      r.freq = ICAL_MONTHLY_RECURRENCE;
      if (ktory != 0) UstawTablice(r.by_day, ICAL_BY_DAY_SIZE, {ZakodowanyDzien(dtyg, ktory)});
      else if (dzien > 28) UstawKoniecMiesiaca(r, dzien);
      break;
    default:
      if (ktory != 0) {
        r.freq = ICAL_YEARLY_RECURRENCE;
        UstawTablice(r.by_month, ICAL_BY_MONTH_SIZE, {dt::Miesiac(p.fromdate)});
        UstawTablice(r.by_day, ICAL_BY_DAY_SIZE, {ZakodowanyDzien(dtyg, ktory)});
      } else {
        UstawCoRok(r, dt::Miesiac(p.fromdate), dzien);
      }
      break;
  }
  if (regula.repeat_interval > 1) r.interval = short(regula.repeat_interval);

  koniecToDataKonca = false;
  bool maKoniec = p.todate_enabled;
  TDateTime koniec = p.todate;
  koniecToDataKonca = maKoniec;
  TDateTime ostatnie = 0;
  if (OstatnieZLiczby(p, ostatnie) && (!maKoniec || ostatnie < koniec)) {
    koniec = ostatnie;
    maKoniec = true;
    koniecToDataKonca = false;
  }
  if (maKoniec) r.until = CzasPlywajacy(koniec);
  return r;
}

void DodajDaty(icalcomponent* e, const TPrzypomnienie& p) {
  for (int32_t dzien : p.regula.excluded_dates)
    icalcomponent_add_property(
        e, icalproperty_new_exdate(CzasPlywajacy(MomentDnia(dzien, p.fromdate))));
  for (const TZmianaWystapienia& z : p.regula.overrides) {
    if (!z.Dodane()) continue;
    icaldatetimeperiodtype d;
    std::memset(&d, 0, sizeof d);
    d.time = CzasPlywajacy(z.moment);
    d.period = icalperiodtype_null_period();
    icalcomponent_add_property(e, icalproperty_new_rdate(d));
  }
}

void DodajAlerty(icalcomponent* e, const TPrzypomnienie& p, const char* opis) {
  for (int32_t minut : p.regula.Alerty()) {
    icalcomponent* a = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(a, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype wyzwalacz;
    std::memset(&wyzwalacz, 0, sizeof wyzwalacz);
    wyzwalacz.time = icaltime_null_time();
    wyzwalacz.duration =
        minut == 0 ? icaldurationtype_null_duration() : icaldurationtype_from_int(-minut * 60);
    icalcomponent_add_property(a, icalproperty_new_trigger(wyzwalacz));
    icalcomponent_add_property(a, icalproperty_new_description(opis));
    icalcomponent_add_component(e, a);
  }
}

// --- the rule, read ------------------------------------------------------------

TOdczytanaRegula CzytajRegule(const icalrecurrencetype& r, const icaltimetype& start) {
  TOdczytanaRegula w;
  const int interwal = r.interval < 1 ? 1 : r.interval;
  if (interwal > R::kNajwiekszyInterwal) return w;
  const bool bezCzasu = Tablica(r.by_second).empty() && Tablica(r.by_minute).empty() &&
                        Tablica(r.by_hour).empty() && Tablica(r.by_year_day).empty() &&
                        Tablica(r.by_week_no).empty();
  if (!bezCzasu) return w;
  const std::vector<int> dni = Tablica(r.by_day);
  const std::vector<int> dniMiesiaca = Tablica(r.by_month_day);
  const std::vector<int> miesiace = Tablica(r.by_month);
  const std::vector<int> pozycje = Tablica(r.by_set_pos);
  const int dzien = start.day;
  // The start's weekday in the organizer's calendar (libical counts days
  // before 1582 in another one), the same the export writes.
  const int dtygStartu = dt::DzienTygodniaISO(dt::ZCzesci(start.year, start.month, start.day));

  // BYMONTHDAY naming the start's day alone, or our "that day or the last":
  // BYMONTHDAY=-1 from a start on the 31st or on 29 February, or the start's
  // day with -1 and BYSETPOS=1.
  enum { Brak, Zwykly, Skracany, Inny } dzienMiesiaca = Inny;
  const bool ostatniDzien = dzien == 31 || (start.month == 2 && dzien == 29);
  if (dniMiesiaca.empty() && pozycje.empty()) dzienMiesiaca = Brak;
  else if (dniMiesiaca == std::vector<int>{dzien} && pozycje.empty()) dzienMiesiaca = Zwykly;
  else if (dniMiesiaca == std::vector<int>{dzien, -1} && pozycje == std::vector<int>{1})
    dzienMiesiaca = Skracany;
  else if (dniMiesiaca == std::vector<int>{-1} && pozycje.empty() && ostatniDzien)
    dzienMiesiaca = Skracany;

  // BYDAY without positions as a set of weekdays; false when one has a position.
  uint8_t zbior = 0;
  bool bezPozycji = true;
  for (int d : dni) {
    if (icalrecurrencetype_day_position(short(d)) != 0) bezPozycji = false;
    zbior |= R::Bit(DzienIso(int(icalrecurrencetype_day_day_of_week(short(d)))));
  }
  // The n-th (or last) weekday of the month, written BYDAY=2TU or
  // BYDAY=TU;BYSETPOS=2: only the start's weekday, 1 … 4 or last.
  const auto ktory = [&](int8_t& wynik) {
    if (dni.size() != 1 || !dniMiesiaca.empty()) return false;
    const short d = short(dni[0]);
    if (DzienIso(int(icalrecurrencetype_day_day_of_week(d))) != dtygStartu) return false;
    int n = icalrecurrencetype_day_position(d);
    if (n == 0 && pozycje.size() == 1) n = pozycje[0];
    else if (!pozycje.empty()) return false;
    if (n == -1 || (n >= 1 && n <= 4)) {
      wynik = int8_t(n);
      return true;
    }
    return false;
  };

  switch (r.freq) {
    case ICAL_DAILY_RECURRENCE:
      if (!miesiace.empty() || dzienMiesiaca != Brak) return w;
      if (!dni.empty()) {
        // Every day of some weekdays is a weekly series of them.
        if (interwal > 1 || !bezPozycji) return w;
        w.powtarzanie = PowtCoTydzien;
        w.dni = zbior;
        break;
      }
      w.powtarzanie = PowtCodziennie;
      break;
    case ICAL_WEEKLY_RECURRENCE: {
      if (!miesiace.empty() || dzienMiesiaca != Brak || !bezPozycji) return w;
      // Weeks here start on Monday; a rule whose weeks start on another day
      // groups the days alike unless it skips weeks with several days.
      if (interwal > 1 && r.week_start != ICAL_MONDAY_WEEKDAY && r.week_start != ICAL_NO_WEEKDAY &&
          zbior != 0 && zbior != R::Bit(dtygStartu))
        return w;
      w.powtarzanie = PowtCoTydzien;
      // Many programs name the start's weekday alone: the plain weekly series.
      w.dni = zbior == R::Bit(dtygStartu) ? 0 : zbior;
      break;
    }
    case ICAL_MONTHLY_RECURRENCE:
      if (!miesiace.empty()) return w;
      if (!dni.empty()) {
        if (!ktory(w.ktory)) return w;
        w.powtarzanie = PowtCoMiesiac;
        break;
      }
      if (dzienMiesiaca == Inny) return w;
      // The last day of every month from 29 February is another series.
      if (dzienMiesiaca == Skracany && dzien == 29 && start.month == 2 && dniMiesiaca.size() == 1)
        return w;
      w.powtarzanie = PowtCoMiesiac;
      w.skrocenieInne = dzien > 28 && dzienMiesiaca != Skracany;
      break;
    case ICAL_YEARLY_RECURRENCE:
      if (!dni.empty()) {
        if (miesiace != std::vector<int>{start.month} || !ktory(w.ktory)) return w;
        w.powtarzanie = PowtCoRok;
        break;
      }
      if (dzienMiesiaca == Inny) return w;
      // Without BYMONTH a day of the month would repeat every month.
      if (miesiace.empty() ? dzienMiesiaca != Brak : miesiace != std::vector<int>{start.month})
        return w;
      w.powtarzanie = PowtCoRok;
      w.skrocenieInne = start.month == 2 && dzien == 29 && dzienMiesiaca != Skracany;
      break;
    default: return w;
  }
  w.interwal = interwal;
  w.obslugiwana = true;
  return w;
}

TOdczytaneAlerty CzytajAlerty(icalcomponent* k, TDateTime start, int64_t dlugosc, bool powtarza) {
  TOdczytaneAlerty w;
  qint64 startMs = 0;
  const bool znanyStart = dt::NaMs(start, startMs);
  std::vector<int32_t> minuty;
  const auto dodaj = [&](int64_t przedMs) {
    // Whole minutes, an alert a few seconds before the start counting as
    // one at a minute before.
    const int64_t m = przedMs >= 0 ? (przedMs + 59999) / 60000 : -((-przedMs) / 60000);
    if (m < -R::kNajdluzszyAlert || m > R::kNajdluzszyAlert) {
      ++w.dalekie;
      return;
    }
    minuty.push_back(int32_t(m));
  };
  for (icalcomponent* a = icalcomponent_get_first_component(k, ICAL_VALARM_COMPONENT); a;
       a = icalcomponent_get_next_component(k, ICAL_VALARM_COMPONENT)) {
    w.sa = true;
    icalproperty* wl = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
    if (!wl) continue;
    const icaltriggertype t = icalproperty_get_trigger(wl);
    int64_t przed = 0;  // milliseconds before the start
    if (!icaltime_is_null_time(t.time)) {
      // At a fixed moment: once, which a series cannot say.
      TDateTime kiedy = 0;
      qint64 kiedyMs = 0;
      if (powtarza || !znanyStart || !NaLokalny(t.time, kiedy) || !dt::NaMs(kiedy, kiedyMs)) {
        ++w.stale;
        continue;
      }
      przed = startMs - kiedyMs;
    } else {
      przed = -int64_t(icaldurationtype_as_int(t.duration)) * 1000;
      if (icalparameter* rel = icalproperty_get_first_parameter(wl, ICAL_RELATED_PARAMETER))
        if (icalparameter_get_related(rel) == ICAL_RELATED_END) przed -= dlugosc;
    }
    dodaj(przed);
    // REPEAT with DURATION: the same alert again after each interval.
    icalproperty* powtorz = icalcomponent_get_first_property(a, ICAL_REPEAT_PROPERTY);
    icalproperty* odstep = icalcomponent_get_first_property(a, ICAL_DURATION_PROPERTY);
    if (powtorz && odstep) {
      const int ile = std::clamp(icalproperty_get_repeat(powtorz), 0, R::kNajwiecejAlertow);
      const int64_t krok =
          int64_t(icaldurationtype_as_int(icalproperty_get_duration(odstep))) * 1000;
      for (int i = 1; i <= ile && krok > 0; ++i) dodaj(przed - i * krok);
    }
  }
  std::sort(minuty.begin(), minuty.end(), [](int32_t a, int32_t b) { return a > b; });
  minuty.erase(std::unique(minuty.begin(), minuty.end()), minuty.end());
  if (int(minuty.size()) > R::kNajwiecejAlertow) {
    w.nadmiar = int(minuty.size()) - R::kNajwiecejAlertow;
    minuty.resize(R::kNajwiecejAlertow);
  }
  if (minuty != std::vector<int32_t>{0}) w.minuty = std::move(minuty);
  return w;
}

}  // namespace ical
