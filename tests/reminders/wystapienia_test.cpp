/*
 * Checks when reminders occur: within a span of time, on a whole day, and what the occurrences
 * make of that day. The first tests pass reminders straight to the functions and leave the shared
 * table alone. The later ones fill that table, because the kind of a day and its occasion are
 * chosen from all the entries in it. Repetition values without a meaning are included and must
 * never give an occurrence.
 */
#include "reminders/wystapienia.h"

#include <gtest/gtest.h>

#include "model/kolekcje.h"

namespace {

TDateTime M(int r, int mi, int d, int g = 0, int m = 0, int s = 0, int ms = 0) {
  return dt::ZCzesci(r, mi, d, g, m, s, ms);
}

// An end of 0 means no end date, so the end switch is left as Wyczysc set it. The reset has to
// come first, or it would wipe the fields set after it.
TPrzypomnienie Rem(TDateTime od, int32_t powtarzanie, TDateTime doKiedy = 0) {
  TPrzypomnienie p;
  p.Wyczysc();
  p.fromdate = od;
  p.repeating = powtarzanie;
  if (doKiedy != 0) {
    p.todate_enabled = true;
    p.todate = doKiedy;
  }
  return p;
}

struct PrzypadekSpanu {
  const char* opis;
  TPrzypomnienie p;
  // The span includes its start but not its end, and the two may be given in either order.
  TDateTime a, b;
  TDateTime oczekiwane;  // 0: no occurrence
};

// A span from 10:00:00 to 10:00:01 finds a 10:00 reminder, one from 9:00 to 10:00 does not, so
// adjoining spans report it once. Monthly steps count from the original day: from 31 January, a
// span starting on 30 April at 11:00 has just missed the 30th at 10:00 and goes to 31 May, not 30
// May.
TEST(Wystapienia, OccurrenceInSpanIsTheEarliestCandidate) {
  const TDateTime koniecRoku = M(2026, 12, 31);
  const PrzypadekSpanu przypadki[] = {
      {"once, span starting at it", Rem(M(2026, 3, 14, 10), 0), M(2026, 3, 14, 10),
       M(2026, 3, 14, 10, 0, 1), M(2026, 3, 14, 10)},
      {"once, span ending at it (open end)", Rem(M(2026, 3, 14, 10), 0), M(2026, 3, 14, 9),
       M(2026, 3, 14, 10), 0},
      {"ends given in reverse order", Rem(M(2026, 3, 14, 10), 0), M(2026, 3, 14, 10, 0, 1),
       M(2026, 3, 14, 10), M(2026, 3, 14, 10)},
      {"daily starting later than the span start", Rem(M(2026, 6, 1, 10), 1), M(2026, 3, 14, 12),
       koniecRoku, M(2026, 6, 1, 10)},
      {"daily, later the same day", Rem(M(2026, 3, 1, 10), 1), M(2026, 3, 14, 9), koniecRoku,
       M(2026, 3, 14, 10)},
      {"daily, the next day", Rem(M(2026, 3, 1, 10), 1), M(2026, 3, 14, 12), koniecRoku,
       M(2026, 3, 15, 10)},
      {"daily, past the end date", Rem(M(2026, 3, 14, 10), 1, M(2026, 3, 20, 10)),
       M(2026, 3, 20, 10, 0, 1), koniecRoku, 0},
      // 2 March 2026 is a Monday.
      {"weekly, next Monday 12:00 -> the Monday after", Rem(M(2026, 3, 2, 10), 2),
       M(2026, 3, 9, 12), koniecRoku, M(2026, 3, 16, 10)},
      {"weekly, next Monday 09:00 -> that Monday", Rem(M(2026, 3, 2, 10), 2), M(2026, 3, 9, 9),
       koniecRoku, M(2026, 3, 9, 10)},
      {"monthly from the 31st, span from 30 April 11:00", Rem(M(2026, 1, 31, 10), 3),
       M(2026, 4, 30, 11), koniecRoku, M(2026, 5, 31, 10)},
      {"monthly from the 31st, span from 30 April 09:00", Rem(M(2026, 1, 31, 10), 3),
       M(2026, 4, 30, 9), koniecRoku, M(2026, 4, 30, 10)},
      {"monthly, the 10th after the 15th of December", Rem(M(2026, 1, 10, 8), 3),
       M(2026, 12, 15), M(2027, 12, 31), M(2027, 1, 10, 8)},
      {"yearly in the future", Rem(M(2027, 3, 10), 4), M(2026, 5, 1), M(2028, 1, 1),
       M(2027, 3, 10)},
      {"yearly, past this year's day", Rem(M(2020, 3, 10, 7), 4), M(2026, 3, 10, 8),
       M(2030, 1, 1), M(2027, 3, 10, 7)},
      {"unknown repetition never occurs", Rem(M(2026, 3, 14, 10), 7), M(2026, 1, 1), koniecRoku,
       0},
      {"unknown repetition, even at its start", Rem(M(2026, 3, 14, 10), 7), M(2026, 3, 14, 10),
       koniecRoku, 0},
  };
  for (const auto& c : przypadki) {
    // Starts at a value that no case expects, so a search that finds nothing must itself set it to
    // 0.
    TDateTime t = -1;
    const bool jest = CzyPrzypomnienieMiedzy(c.p, c.a, c.b, t);
    EXPECT_EQ(jest, c.oczekiwane != 0) << c.opis;
    EXPECT_EQ(t, c.oczekiwane) << c.opis;
  }
}

TEST(Wystapienia, MomentsThatDifferOnlyByRoundingAreTheSameMinute) {
  // 10:00 built as a sum of a day and a time of day differs from the
  // direct value in the last bit; the alarm at 10:00 must still be found
  // in the span that starts at 10:00.
  TPrzypomnienie p = Rem(M(2026, 3, 1, 10), 1);
  // The time of day is taken from the first occurrence and added to another day, which is where
  // the last bit can differ.
  const TDateTime poczatek = dt::TylkoData(M(2026, 3, 14)) + dt::TylkoCzas(M(2026, 3, 1, 10));
  TDateTime t = 0;
  ASSERT_TRUE(CzyPrzypomnienieMiedzy(p, poczatek, dt::DodajSekundy(poczatek, 1), t));
  // Compares just the day, since an exact comparison could fail on the same rounding.
  EXPECT_TRUE(dt::TenSamDzien(t, M(2026, 3, 14)));
  ASSERT_TRUE(CzyPrzypomnienieMiedzy(p, M(2026, 3, 14, 10), M(2026, 3, 14, 10, 0, 1), t));
}

struct PrzypadekDnia {
  const char* opis;
  TPrzypomnienie p;
  TDateTime dzien;
  bool wystepuje;
};

// The time of day in the question does not matter, but that of the reminder does: a daily one at
// 12:00 whose end is 20 March 10:00 no longer occurs on the 20th. A day missing from a month moves
// to its last day, so the 31st falls on 28 February 2026 but on 29 February 2028, and then not on
// the 28th as well. The last millisecond of a day is outside it.
TEST(Wystapienia, OccurrenceOnADay) {
  const TDateTime styczen31 = M(2026, 1, 31, 10);
  const PrzypadekDnia przypadki[] = {
      {"once on its day", Rem(M(2026, 3, 14, 10), 0), M(2026, 3, 14, 23, 59), true},
      {"once, the day before", Rem(M(2026, 3, 14, 10), 0), M(2026, 3, 13), false},
      {"once, the day after", Rem(M(2026, 3, 14, 10), 0), M(2026, 3, 15), false},
      {"once at midnight", Rem(M(2026, 3, 14), 0), M(2026, 3, 14, 12), true},
      {"once at 23:59:59.999", Rem(M(2026, 3, 14, 23, 59, 59, 999), 0), M(2026, 3, 14), false},
      {"daily on its end day", Rem(M(2026, 3, 14, 10), 1, M(2026, 3, 20, 10)), M(2026, 3, 20),
       true},
      {"daily after its end day", Rem(M(2026, 3, 14, 10), 1, M(2026, 3, 20, 10)),
       M(2026, 3, 21), false},
      {"daily before its start", Rem(M(2026, 3, 14, 10), 1, M(2026, 3, 20, 10)), M(2026, 3, 10),
       false},
      {"daily ending earlier in the day than its time", Rem(M(2026, 3, 14, 12), 1,
       M(2026, 3, 20, 10)), M(2026, 3, 20), false},
      {"monthly 31st in February", Rem(styczen31, 3), M(2026, 2, 28), true},
      {"monthly 31st in a leap February", Rem(M(2028, 1, 31, 10), 3), M(2028, 2, 29), true},
      {"monthly 31st not on 28 Feb of a leap year", Rem(M(2028, 1, 31, 10), 3), M(2028, 2, 28),
       false},
      {"monthly 31st in March", Rem(styczen31, 3), M(2026, 3, 31), true},
      {"monthly 31st in April", Rem(styczen31, 3), M(2026, 4, 30), true},
      {"monthly 31st in May", Rem(styczen31, 3), M(2026, 5, 31), true},
      {"monthly 31st not on 30 May", Rem(styczen31, 3), M(2026, 5, 30), false},
      {"yearly 29 Feb in a common year", Rem(M(2024, 2, 29, 9), 4), M(2025, 2, 28), true},
      {"yearly 29 Feb in a leap year", Rem(M(2024, 2, 29, 9), 4), M(2028, 2, 29), true},
      {"yearly 29 Feb not on 28 Feb of a leap year", Rem(M(2024, 2, 29, 9), 4), M(2028, 2, 28),
       false},
      {"weekly, two weeks on", Rem(M(2026, 3, 2, 10), 2), M(2026, 3, 16), true},
      {"weekly, the day after", Rem(M(2026, 3, 2, 10), 2), M(2026, 3, 17), false},
      {"unknown repetition", Rem(M(2026, 3, 14, 10), 7), M(2026, 3, 14), false},
  };
  for (const auto& c : przypadki)
    EXPECT_EQ(CzyPrzypomnienieWDniu(c.p, c.dzien), c.wystepuje) << c.opis;
}

class WystapieniaTabeli : public ::testing::Test {
 protected:
  void SetUp() override { Przypomnienia().Wyczysc(); }
  void TearDown() override { Przypomnienia().Wyczysc(); }

  // Returns the index instead of a reference, so a test can go back to an entry after adding
  // others.
  int Okazja(TDateTime dzien, uint8_t priorytet, bool swieto, const char* nazwa = "") {
    const int i = Przypomnienia().NowyWpis();
    auto& p = Przypomnienia()[i];
    p.fromdate = dzien;
    p.special_occasion = true;
    p.holiday = swieto;
    p.priority = priorytet;
    p.name = nazwa;
    return i;
  }
};

// An occasion turns a Saturday or a working day into DzienOkazji, and one marked as a holiday
// makes it DzienSwiateczny, as a Sunday is without any entry. A date that does not exist counts as
// an ordinary day.
TEST_F(WystapieniaTabeli, KindOfDay) {
  // 14 March 2026 is a Saturday, 15 March a Sunday, 16 March a Monday.
  EXPECT_EQ(RodzajDnia(2026, 3, 14), DzienSobota);
  EXPECT_EQ(RodzajDnia(2026, 3, 15), DzienSwiateczny);
  EXPECT_EQ(RodzajDnia(2026, 3, 16), DzienZwykly);
  EXPECT_EQ(RodzajDnia(2026, 2, 30), DzienZwykly);

  Okazja(M(2026, 3, 14, 10), 0, false);
  Okazja(M(2026, 3, 16), 0, true);
  Okazja(M(2026, 3, 17), 0, false);
  Przypomnienia()[Przypomnienia().NowyWpis()].fromdate = M(2026, 3, 18);  // not an occasion
  // Would make the 18th a holiday if the trash were not skipped; the plain reminder on that day
  // changes nothing either.
  const int wKoszu = Okazja(M(2026, 3, 18), 0, true);
  Przypomnienia()[wKoszu].deleted = true;
  EXPECT_EQ(RodzajDnia(2026, 3, 14), DzienOkazji);
  EXPECT_EQ(RodzajDnia(2026, 3, 15), DzienSwiateczny);
  EXPECT_EQ(RodzajDnia(2026, 3, 16), DzienSwiateczny);
  EXPECT_EQ(RodzajDnia(2026, 3, 17), DzienOkazji);
  EXPECT_EQ(RodzajDnia(2026, 3, 18), DzienZwykly);
}

TEST_F(WystapieniaTabeli, OccasionOfTheDay) {
  const TDateTime dzis = M(2026, 5, 3, 15);
  EXPECT_EQ(DzisiejszaOkazja(Przypomnienia(), dzis), "");

  Okazja(M(2026, 5, 3), 2, false, "First");
  // Equal in priority to the entries before and after it, so it wins by being a holiday and not by
  // its place in the table.
  const int swieto = Okazja(M(2026, 5, 3), 2, true, "Holiday");
  Okazja(M(2026, 5, 3), 2, false, "Later");
  // The highest priority of all, but on the next day, so it must not be chosen.
  Okazja(M(2026, 5, 4), 4, true, "Tomorrow");
  EXPECT_EQ(WybierzOkazje(Przypomnienia(), dzis), swieto);

  // Priority is weighed before the holiday mark: 3 beats the holiday's 2. The number in the name
  // is 2026 - 1791 = 235.
  const int wazniejsza = Okazja(M(2026, 5, 3), 3, false, "%1. rocznica");
  Przypomnienia()[wazniejsza].anniversary = 1791;
  Przypomnienia()[wazniejsza].repeating = PowtCoRok;
  EXPECT_EQ(DzisiejszaOkazja(Przypomnienia(), dzis), "235. rocznica");
  // With the winner in the trash, the choice falls back to the next best entry of the day.
  Przypomnienia()[wazniejsza].deleted = true;
  EXPECT_EQ(DzisiejszaOkazja(Przypomnienia(), dzis), "Holiday");
}

}  // namespace
