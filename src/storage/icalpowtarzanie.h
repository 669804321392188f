#pragma once
// The iCalendar form of a reminder's times, repetition and alerts, both
// ways: local moments and the file's floating, zoned and UTC times; the
// rule (RRULE with INTERVAL, BYDAY with ordinals, UNTIL); the excluded and
// added dates (EXDATE, RDATE); the alerts (VALARMs with relative or
// absolute triggers). The calendar's export and import (storage/ical.h)
// are built on it; it is no interface of its own.

#include <libical/ical.h>

#include <cstdint>
#include <vector>

#include "model/przypomnienia.h"

namespace ical {

// --- time ------------------------------------------------------------------

// A moment as a floating (zone-less) local time, seconds precision.
icaltimetype CzasPlywajacy(TDateTime t);
// A time of the file as a local moment: UTC and zoned times are converted to
// the computer's zone, floating ones are taken as they stand, dates start at
// 00:00. False for a time that makes no valid moment.
bool NaLokalny(icaltimetype t, TDateTime& wynik);
// The value of a DTSTART, DUE, RECURRENCE-ID, EXDATE or RDATE property with
// the zone its TZID names attached (the calendar's own VTIMEZONE first). A
// floating value of an entry that starts in a zone is taken in that zone.
icaltimetype CzasZeStrefa(icalproperty* wl, icalcomponent* kalendarz,
                          const icaltimetype* startWpisu = nullptr);

// --- the rule, written ---------------------------------------------------------

// The RRULE of a repeating reminder. Its end (UNTIL) is the end date or the
// last occurrence the count allows, whichever comes first (programs count
// COUNT with BYDAY differently; an end they all read alike);
// `koniecToDataKonca` says it is the end date itself.
icalrecurrencetype Regula(const TPrzypomnienie& p, bool& koniecToDataKonca);
// The rule of a yearly date: 29 February falls on the last day of February.
void UstawCoRok(icalrecurrencetype& r, int miesiac, int dzien);
// EXDATE for every excluded day, RDATE for every occurrence added, at their
// local moments.
void DodajDaty(icalcomponent* e, const TPrzypomnienie& p);
// One VALARM for each alert of an alarm (TRIGGER relative to the start).
void DodajAlerty(icalcomponent* e, const TPrzypomnienie& p, const char* opis);

// --- the rule, read ------------------------------------------------------------

// How a rule of the file maps onto the organizer's repetitions.
struct TOdczytanaRegula {
  bool obslugiwana = false;  // false: only the first occurrence is taken
  int32_t powtarzanie = 0;
  int32_t interwal = 1;
  uint8_t dni = 0;             // weekly: the weekdays (TRegulaPowtarzania bits); 0 the start's
  int8_t ktory = 0;            // monthly, yearly: the n-th or last weekday
  bool skrocenieInne = false;  // the file skips short months where we take their last day
};
TOdczytanaRegula CzytajRegule(const icalrecurrencetype& r, const icaltimetype& start);

// The alerts of an entry's VALARMs, minutes before its start (each
// occurrence's for a repeating one), earliest first, each once; none when
// they come to one alert at the start itself.
struct TOdczytaneAlerty {
  std::vector<int32_t> minuty;
  int stale = 0;    // absolute triggers of a repeating entry, left out
  int dalekie = 0;  // further than the limit from the start, left out
  int nadmiar = 0;  // beyond the most an entry keeps, left out
  bool sa = false;  // the entry has a VALARM at all
};
// `start` is the entry's start (local), `dlugosc` its length in
// milliseconds (for triggers related to the end).
TOdczytaneAlerty CzytajAlerty(icalcomponent* k, TDateTime start, int64_t dlugosc, bool powtarza);

}  // namespace ical
