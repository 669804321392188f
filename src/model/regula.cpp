/*
 * Puts the lists of a repetition rule in order, answers questions about single days from them, and
 * checks a rule against its reminder's start. The lookups are binary searches, so lists filled
 * from outside must go through Uporzadkuj first; Wyklucz runs it itself. Days are whole numbers,
 * and two helpers turn a moment into its day and a day into a moment. The checks stop at the first
 * failure and change nothing.
 */
#include "model/regula.h"

#include <algorithm>

#include "model/przypomnienia.h"

void TRegulaPowtarzania::Uporzadkuj() {
  // Descending minutes put the earliest alert first: {0, 30, -10, 30} ends as {30, 0, -10}.
  // Sorting also brings equal values together, which std::unique needs.
  std::sort(alerts.begin(), alerts.end(), [](int32_t a, int32_t b) { return a > b; });
  alerts.erase(std::unique(alerts.begin(), alerts.end()), alerts.end());
  // One alert at the moment is what no alerts mean.
  if (alerts == std::vector<int32_t>{0}) alerts.clear();
  std::sort(excluded_dates.begin(), excluded_dates.end());
  excluded_dates.erase(std::unique(excluded_dates.begin(), excluded_dates.end()),
                       excluded_dates.end());
  // Added occurrences in the order of their moments, then the changed ones
  // by their day; the first of two for one day (or one moment) stays.
  std::stable_sort(overrides.begin(), overrides.end(),
                   [](const TZmianaWystapienia& a, const TZmianaWystapienia& b) {
                     // kDodane is the lowest int32_t, so added occurrences sort before every real
                     // day.
                     if (a.occurrence_date != b.occurrence_date)
                       return a.occurrence_date < b.occurrence_date;
                     return a.Dodane() && a.moment < b.moment;
                   });
  // One change a day; one added occurrence a moment.
  overrides.erase(std::unique(overrides.begin(), overrides.end(),
                              [](const TZmianaWystapienia& a, const TZmianaWystapienia& b) {
                                return a.occurrence_date == b.occurrence_date &&
                                       (!a.Dodane() || a.moment == b.moment);
                              }),
                  overrides.end());
}

bool TRegulaPowtarzania::Wykluczony(int32_t dzien) const {
  return std::binary_search(excluded_dates.begin(), excluded_dates.end(), dzien);
}

// The pointer leads into `overrides` and must not be kept across a change or a new sorting of that
// list.
const TZmianaWystapienia* TRegulaPowtarzania::Zmiana(int32_t dzien) const {
  // Added occurrences share this marker; without the test the search would return the first of
  // them as the change of a day.
  if (dzien == TZmianaWystapienia::kDodane) return nullptr;
  const auto it = std::lower_bound(
      overrides.begin(), overrides.end(), dzien,
      [](const TZmianaWystapienia& z, int32_t d) { return z.occurrence_date < d; });
  return it != overrides.end() && it->occurrence_date == dzien ? &*it : nullptr;
}

void TRegulaPowtarzania::Wyklucz(int32_t dzien) {
  std::erase_if(overrides, [&](const TZmianaWystapienia& z) {
    // An added occurrence is matched by the day of its moment, as it has no day of its own in the
    // series. One moved here from another day stays.
    return z.occurrence_date == dzien || (z.Dodane() && NumerDniaMomentu(z.moment) == dzien);
  });
  excluded_dates.push_back(dzien);
  Uporzadkuj();
}

int32_t NumerDniaMomentu(TDateTime t) {
  qint64 ms = 0;
  if (!dt::NaMs(t, ms)) return TZmianaWystapienia::kDodane;
  return int32_t(dt::DzienMs(ms));
}

TDateTime MomentDnia(int32_t dzien, TDateTime czas) {
  qint64 ms = 0;
  // Taking the whole days away leaves the milliseconds since midnight; a `czas` that NaMs turns
  // down gives midnight.
  const qint64 wDniu = dt::NaMs(czas, ms) ? ms - dt::DzienMs(ms) * dt::kMsNaDobe : 0;
  return dt::ZMs(qint64(dzien) * dt::kMsNaDobe + wDniu);
}

// Days 1 to 7 give 1, days 8 to 14 give 2; the 15th gives (15 - 1) / 7 + 1 = 3 and the 29th gives
// 5.
int KtoryDzienTygodnia(TDateTime start) { return (dt::Dzien(start) - 1) / 7 + 1; }

bool OstatniDzienTygodnia(TDateTime start) {
  // A week later must fall outside the month: with 30 days the 24th passes (31 > 30), the 23rd
  // does not (30 > 30).
  return dt::Dzien(start) + 7 > dt::DniWMiesiacu(dt::Rok(start), dt::Miesiac(start));
}

const char* SprawdzAlert(int32_t minut) {
  return minut < -TRegulaPowtarzania::kNajdluzszyAlert ||
                 minut > TRegulaPowtarzania::kNajdluzszyAlert
             ? "remd_err_alert"
             : nullptr;
}

const char* SprawdzRegule(const TPrzypomnienie& p) {
  const TRegulaPowtarzania& r = p.regula;
  if (int(r.alerts.size()) > TRegulaPowtarzania::kNajwiecejAlertow) return "remd_err_alerts";
  for (int32_t m : r.alerts)
    if (const char* b = SprawdzAlert(m)) return b;
  const bool powtarza = p.repeating >= PowtCodziennie && p.repeating <= PowtCoRok;
  // Only the four number fields are tested here; excluded dates and overrides do not make a
  // one-time reminder fail.
  if (!powtarza &&
      (r.repeat_interval != 1 || r.weekdays != 0 || r.weekday_ordinal != 0 || r.repeat_count != 0))
    return "remd_err_needs_repeat";
  if (r.repeat_interval < 1 || r.repeat_interval > TRegulaPowtarzania::kNajwiekszyInterwal)
    return "remd_err_interval";
  if (r.repeat_count < 0 || r.repeat_count > TRegulaPowtarzania::kNajwiecejRazy)
    return "remd_err_count";
  if (r.weekdays != 0) {
    if (p.repeating != PowtCoTydzien || r.weekdays > 0x7F) return "remd_err_weekdays";
    if (!(r.weekdays & TRegulaPowtarzania::Bit(dt::DzienTygodniaISO(p.fromdate))))
      return "remd_err_weekdays_start";
  }
  if (r.weekday_ordinal != 0) {
    if ((p.repeating != PowtCoMiesiac && p.repeating != PowtCoRok) ||
        (r.weekday_ordinal != TRegulaPowtarzania::kOstatni &&
         (r.weekday_ordinal < 1 || r.weekday_ordinal > 4)))
      return "remd_err_ordinal";
    // A start on the 29th or later is a fifth weekday, which no n from 1 to 4 matches, so only
    // kOstatni fits it. The 22nd of a 28-day February fits both 4 and kOstatni.
    const bool pasuje = r.weekday_ordinal == TRegulaPowtarzania::kOstatni
                            ? OstatniDzienTygodnia(p.fromdate)
                            : KtoryDzienTygodnia(p.fromdate) == r.weekday_ordinal;
    if (!pasuje) return "remd_err_ordinal_start";
  }
  return nullptr;
}
