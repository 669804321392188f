#pragma once
// Clean-up of old reminders: entries whose last day lies further back than a
// chosen age go to the trash or are removed for good.

#include <array>

#include "model/dataczas.h"

class TTabelaPrzypomnien;
struct TPrzypomnienie;

// The ages of the eight "older than" choices, in days: 1 day, 1 week,
// 2 weeks, 1, 2 and 3 months, half a year, 1 year.
inline constexpr std::array<double, 8> kProgiCzyszczenia = {1,      7,       14,      30.4375,
                                                            60.875, 91.3125, 182.625, 365};

enum class TDzialanieCzyszczenia {
  DoKosza = 0,  // the entry's deleted flag is set
  Usun = 1,     // the entry is removed from the table at once
};

// Whether the reminder is at least `prog` days old on the day `dzis`. The
// age counts from the day of its end when the end is switched on (or of the
// last occurrence its count allows, when that comes first), else from the
// day of its start for a one-time reminder; a repeating reminder without an
// end is never old. An occurrence moved or added later counts as its end.
// Entries in the trash count as not old.
bool StarePrzypomnienie(const TPrzypomnienie& p, double prog, TDateTime dzis);

// Handles every old entry of the table by the choice `jakstare` (0 … 7, an
// index into kProgiCzyszczenia) and the action. `dzis` is today's date (its
// time of day is ignored). Removing moves the last entry into the freed
// index, which is then examined again, so table indexes change. Returns the
// number of entries moved to the trash or removed.
int WyczyscStarePrzypomnienia(TTabelaPrzypomnien& tabela, int jakstare,
                              TDzialanieCzyszczenia dzialanie, TDateTime dzis);
// The same with today as the date of the clock's present moment in UTC.
int WyczyscStarePrzypomnienia(TTabelaPrzypomnien& tabela, int jakstare,
                              TDzialanieCzyszczenia dzialanie);
