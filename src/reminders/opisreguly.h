#pragma once
// A reminder's repetition and alerts in words, in the language loaded:
// "co 2 tygodnie w pon., śr.", "the last Friday of each month",
// "15 minut wcześniej", and how long until an occurrence ("za 15 minut",
// "tomorrow at 09:00"). The reminder list, the pop-up, the command line and
// the editor say them alike.

#include <QString>

#include <cstdint>

#include "model/dataczas.h"

struct TPrzypomnienie;

// The phrase of a count in the form the number takes ("1 minutę",
// "2 minuty", "5 minut"): the key `prefiks` + "_1", "_2" or "_5" by the
// Polish rule (one; 2-4 but not 12-14; the rest), with %1 the number.
// Other languages fill the three keys as their grammar wants.
QString FrazaLiczby(const char* prefiks, int64_t n);
// A span of minutes in the largest whole unit: "15 minut", "2 godziny",
// "1 dzień", "1 tydzień".
QString IleCzasu(int64_t minut);

// How the reminder repeats: the plain words of its `repeating` ("co
// tydzień") or, with the richer rule, "co 2 tygodnie w pon., śr.", "w
// ostatni piątek każdego miesiąca"; with a count ", 10 razy" after it.
// Empty for a reminder that does not repeat.
QString OpisPowtarzania(const TPrzypomnienie& p);
// One alert: "15 minut wcześniej", "1 dzień później", "o czasie".
QString OpisAlertu(int32_t minut);
// The alerts set, joined ("1 dzień wcześniej, o czasie"); empty when the
// reminder has none beyond the one at its moment.
QString OpisAlertow(const TPrzypomnienie& p);

// How long from `teraz` until `moment`, for an advance alert: "za 15
// minut", "za 2 godziny", "dziś o 18:00", "jutro o 09:00", "w piątek o
// 09:00", "15 grudnia o 09:00". Empty when the moment is not ahead.
QString Zapowiedz(TDateTime teraz, TDateTime moment);
