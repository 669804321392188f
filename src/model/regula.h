#pragma once
// The richer repetition of a reminder and its alerts, all optional: advance
// alerts, an interval (every N days, weeks, months or years), a set of
// weekdays, the n-th or last weekday of the month, a count, excluded dates
// and single occurrences moved, changed or added. A reminder whose rule is
// empty repeats exactly as its `repeating` says, as reminders always have.
//
// The checks below are the ones the reminder editor and the command line
// apply to what the user gives; they answer with the phrase key of the
// message (the model knows no phrases), or nullptr when all is well.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/dataczas.h"

struct TPrzypomnienie;

// One occurrence of the series moved or changed, or one added to it.
struct TZmianaWystapienia {
  static constexpr int32_t kDodane = INT32_MIN;
  // The day (days since 30 December 1899) of the occurrence it stands for;
  // kDodane for an occurrence added to the series.
  int32_t occurrence_date = kDodane;
  TDateTime moment = 0;                         // when it happens instead
  std::optional<std::string> override_name;     // its own title
  std::optional<std::string> override_content;  // its own text

  bool Dodane() const { return occurrence_date == kDodane; }
  bool operator==(const TZmianaWystapienia&) const = default;
};

struct TRegulaPowtarzania {
  // Limits of what a file may hold and the user may give.
  static constexpr int kNajwiecejAlertow = 16;
  static constexpr int32_t kNajdluzszyAlert = 366 * 24 * 60;  // minutes, either way
  static constexpr int32_t kNajwiekszyInterwal = 999;
  static constexpr int32_t kNajwiecejRazy = 99999;
  static constexpr int kNajwiecejDat = 5000;  // excluded dates, and overrides
  // Weekdays as bits: Monday 1 … Sunday 64.
  static constexpr uint8_t Bit(int dzienTygodniaIso) {
    return uint8_t(1u << (dzienTygodniaIso - 1));
  }
  static constexpr uint8_t kDniRobocze = 0x1F;
  static constexpr int8_t kOstatni = -1;

  // Minutes before the moment of each alert (negative: after it); empty is
  // one alert at the moment itself.
  std::vector<int32_t> alerts;
  int32_t repeat_interval = 1;  // every N days, weeks, months or years
  // Weekly: the weekdays it falls on; 0 is the start's weekday alone.
  uint8_t weekdays = 0;
  // Monthly and yearly: 1 … 4 the n-th, kOstatni the last of the start's
  // weekday in the month; 0 the start's day of the month.
  int8_t weekday_ordinal = 0;
  int32_t repeat_count = 0;  // ends after this many occurrences; 0 none
  // Days (since 30 December 1899) on which the series does not occur,
  // ascending, each once.
  std::vector<int32_t> excluded_dates;
  // Ascending by occurrence_date (the added ones first, by their moments),
  // each day (each added moment) once.
  std::vector<TZmianaWystapienia> overrides;

  // Nothing set: the reminder is the plain one of its `repeating`.
  bool Pusta() const { return alerts.empty() && SamaSeria(); }
  // No field that changes the occurrences (alerts may be set).
  bool SamaSeria() const {
    return repeat_interval == 1 && weekdays == 0 && weekday_ordinal == 0 && repeat_count == 0 &&
           excluded_dates.empty() && overrides.empty();
  }
  // The alerts in effect: {0} when none are set.
  std::vector<int32_t> Alerty() const { return alerts.empty() ? std::vector<int32_t>{0} : alerts; }
  bool operator==(const TRegulaPowtarzania&) const = default;

  // Keeps the lists in their order (ascending, each day once; alerts
  // earliest first, each once, a lone one at the moment dropped as the
  // default it is). Readers and makers of the rule call it.
  void Uporzadkuj();
  bool Wykluczony(int32_t dzien) const;
  // The override of the occurrence of that day, or null.
  const TZmianaWystapienia* Zmiana(int32_t dzien) const;
  // Leaves the occurrence of that day out (an override of it goes too).
  void Wyklucz(int32_t dzien);
};

// The day number of a moment (days since 30 December 1899).
int32_t NumerDniaMomentu(TDateTime t);
// The moment of day `dzien` at the time of day of `czas` (also before 1900,
// where a value's fraction counts the other way).
TDateTime MomentDnia(int32_t dzien, TDateTime czas);

// --- checks shared by the editor and the command line ------------------------

// Whether the rule fits the reminder's repetition and start: an interval,
// weekdays, the n-th weekday or a count need a repetition; weekdays only a
// weekly one and the start on one of them; the n-th weekday only a monthly
// or yearly one and the start on it; every number within its limits.
const char* SprawdzRegule(const TPrzypomnienie& p);
// One alert's minutes within their limits.
const char* SprawdzAlert(int32_t minut);
// The n-th weekday a start is in its month: 1 … 5.
int KtoryDzienTygodnia(TDateTime start);
// Whether a start is the last of its weekday in its month.
bool OstatniDzienTygodnia(TDateTime start);
