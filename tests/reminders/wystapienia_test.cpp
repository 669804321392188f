/*
 * Checks when reminders occur: the first occurrence in a span, whether a day has one, the full
 * list for a rule, the first alert, and what kind of day a date is. Most tests build reminders in
 * memory with Rem or Regula and walk a table of cases, where opis names the failing row. The tests
 * of whole days at the end read the shared table behind Przypomnienia(), which their fixture
 * empties before and after. Spans include their start and leave out their end.
 */
#include "reminders/wystapienia.h"

#include <gtest/gtest.h>

#include "model/kolekcje.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Parts left out mean midnight, so M(2026, 12, 31) as the end of a span leaves out the whole of 31
// December.
TDateTime M(int r, int mi, int d, int g = 0, int m = 0, int s = 0, int ms = 0) {
  return dt::ZCzesci(r, mi, d, g, m, s, ms);
}

// 0 for doKiedy means no end date; any other value also switches the end on.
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
  // The ends may come in reverse order; one case passes them so and expects the same result.
  TDateTime a, b;
  TDateTime oczekiwane;  // 0: no occurrence
};

TEST(Wystapienia, OccurrenceInSpanIsTheEarliestCandidate) {
  const TDateTime koniecRoku = M(2026, 12, 31);
  // The repetition is given as a number: 0 once, 1 daily, 2 weekly, 3 monthly, 4 yearly, and 7 as
  // an unknown value. A monthly series from the 31st falls on 30 April but returns to 31 May: the
  // day comes from the start date and not from the last shortened month.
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
      {"monthly, the 10th after the 15th of December", Rem(M(2026, 1, 10, 8), 3), M(2026, 12, 15),
       M(2027, 12, 31), M(2027, 1, 10, 8)},
      {"yearly in the future", Rem(M(2027, 3, 10), 4), M(2026, 5, 1), M(2028, 1, 1),
       M(2027, 3, 10)},
      {"yearly, past this year's day", Rem(M(2020, 3, 10, 7), 4), M(2026, 3, 10, 8), M(2030, 1, 1),
       M(2027, 3, 10, 7)},
      {"unknown repetition never occurs", Rem(M(2026, 3, 14, 10), 7), M(2026, 1, 1), koniecRoku, 0},
      {"unknown repetition, even at its start", Rem(M(2026, 3, 14, 10), 7), M(2026, 3, 14, 10),
       koniecRoku, 0},
  };
  for (const auto& c : przypadki) {
    // Neither a moment nor 0, so a case without an occurrence passes only if the function itself
    // writes 0.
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
  const TDateTime poczatek = dt::TylkoData(M(2026, 3, 14)) + dt::TylkoCzas(M(2026, 3, 1, 10));
  TDateTime t = 0;
  ASSERT_TRUE(CzyPrzypomnienieMiedzy(p, poczatek, dt::DodajSekundy(poczatek, 1), t));
  // Only the day is compared, as the moment found may differ from the directly built one in its
  // last bit.
  EXPECT_TRUE(dt::TenSamDzien(t, M(2026, 3, 14)));
  ASSERT_TRUE(CzyPrzypomnienieMiedzy(p, M(2026, 3, 14, 10), M(2026, 3, 14, 10, 0, 1), t));
}

struct PrzypadekDnia {
  const char* opis;
  TPrzypomnienie p;
  // Only the day counts: asked with 23:59, a reminder at 10:00 on that day is still found.
  TDateTime dzien;
  bool wystepuje;
};

TEST(Wystapienia, OccurrenceOnADay) {
  const TDateTime styczen31 = M(2026, 1, 31, 10);
  // The end date is compared as a moment: ending on the 20th at 10:00, a daily 10:00 series still
  // has that day, but a 12:00 one does not. A day missing from a month falls on that month's last
  // day, so the 31st is 28 February in 2026 and 29 February in 2028, where the 28th must then be
  // empty. A moment at 23:59:59.999 counts as outside its day.
  const PrzypadekDnia przypadki[] = {
      {"once on its day", Rem(M(2026, 3, 14, 10), 0), M(2026, 3, 14, 23, 59), true},
      {"once, the day before", Rem(M(2026, 3, 14, 10), 0), M(2026, 3, 13), false},
      {"once, the day after", Rem(M(2026, 3, 14, 10), 0), M(2026, 3, 15), false},
      {"once at midnight", Rem(M(2026, 3, 14), 0), M(2026, 3, 14, 12), true},
      {"once at 23:59:59.999", Rem(M(2026, 3, 14, 23, 59, 59, 999), 0), M(2026, 3, 14), false},
      {"daily on its end day", Rem(M(2026, 3, 14, 10), 1, M(2026, 3, 20, 10)), M(2026, 3, 20),
       true},
      {"daily after its end day", Rem(M(2026, 3, 14, 10), 1, M(2026, 3, 20, 10)), M(2026, 3, 21),
       false},
      {"daily before its start", Rem(M(2026, 3, 14, 10), 1, M(2026, 3, 20, 10)), M(2026, 3, 10),
       false},
      {"daily ending earlier in the day than its time",
       Rem(M(2026, 3, 14, 12), 1, M(2026, 3, 20, 10)), M(2026, 3, 20), false},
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

// --- the richer repetition ---------------------------------------------------

using R = TRegulaPowtarzania;

// The day number is the key that exclusions and overrides use. It carries no time, so excluding a
// day also removes an occurrence at 10:00.
int32_t Dzien(int r, int mi, int d) { return NumerDniaMomentu(M(r, mi, d)); }

// dzien is the day the rule gives, or kDodane for an extra occurrence that replaces none; moment
// is when it really takes place. Without a name, override_name is left as it was.
TZmianaWystapienia Zmiana(int32_t dzien, TDateTime moment, const char* nazwa = nullptr) {
  TZmianaWystapienia z;
  z.occurrence_date = dzien;
  z.moment = moment;
  if (nazwa) z.override_name = nazwa;
  return z;
}

// Uporzadkuj comes last, so that it works on the lists the callback has filled in.
TPrzypomnienie Regula(TDateTime od, int32_t powtarzanie,
                      const std::function<void(TPrzypomnienie&)>& ustaw) {
  TPrzypomnienie p = Rem(od, powtarzanie);
  ustaw(p);
  p.regula.Uporzadkuj();
  return p;
}

// Lists the moments to the minute, in the order WystapieniaMiedzy returns them, so the tests check
// the order as well. Titles are left out.
std::vector<std::string> Teksty(const TPrzypomnienie& p, TDateTime od, TDateTime doKiedy) {
  std::vector<TWystapienie> w;
  WystapieniaMiedzy(p, od, doKiedy, w);
  std::vector<std::string> t;
  for (const TWystapienie& x : w)
    t.push_back(
        dt::DoQDateTime(x.moment).toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString());
  return t;
}

struct PrzypadekSerii {
  const char* opis;
  TPrzypomnienie p;
  TDateTime od, doKiedy;
  // An empty list means that the span must hold no occurrence.
  std::vector<std::string> oczekiwane;
};

using S = std::vector<std::string>;

TEST(WystapieniaRegul, EveryOccurrenceOfTheRicherSeries) {
  const PrzypadekSerii przypadki[] = {
      {"every 3 days across a leap day and a month end",
       Regula(M(2028, 2, 26, 10), PowtCodziennie, [](auto& p) { p.regula.repeat_interval = 3; }),
       M(2028, 2, 1), M(2028, 3, 8),
       S{"2028-02-26 10:00", "2028-02-29 10:00", "2028-03-03 10:00", "2028-03-06 10:00"}},
      // 14 December 2026 is a Monday.
      {"every 2 weeks on Mon, Wed, across the year's end",
       Regula(M(2026, 12, 14, 9), PowtCoTydzien,
              [](auto& p) {
                // The cycle counts whole weeks from the week of the start: 14 December is on, the
                // 21st off, the 28th on, 4 January off, 11 January on. The new year does not
                // restart it.
                p.regula.repeat_interval = 2;
                p.regula.weekdays = R::Bit(1) | R::Bit(3);
              }),
       M(2026, 12, 1), M(2027, 1, 14),
       S{"2026-12-14 09:00", "2026-12-16 09:00", "2026-12-28 09:00", "2026-12-30 09:00",
         "2027-01-11 09:00", "2027-01-13 09:00"}},
      {"weekdays only, asked from the middle of a week",
       Regula(M(2026, 12, 14, 7, 30), PowtCoTydzien,
              [](auto& p) { p.regula.weekdays = R::kDniRobocze; }),
       M(2026, 12, 17, 8), M(2026, 12, 23),
       S{"2026-12-18 07:30", "2026-12-21 07:30", "2026-12-22 07:30"}},
      {"every 2 months from the 31st: each month's own last day",
       Regula(M(2026, 1, 31, 10), PowtCoMiesiac, [](auto& p) { p.regula.repeat_interval = 2; }),
       M(2026, 1, 1), M(2027, 1, 1),
       S{"2026-01-31 10:00", "2026-03-31 10:00", "2026-05-31 10:00", "2026-07-31 10:00",
         "2026-09-30 10:00", "2026-11-30 10:00"}},
      // 13 January 2026 is the second Tuesday.
      {"the second Tuesday of each month",
       Regula(M(2026, 1, 13, 18), PowtCoMiesiac, [](auto& p) { p.regula.weekday_ordinal = 2; }),
       M(2026, 1, 14), M(2026, 5, 1),
       S{"2026-02-10 18:00", "2026-03-10 18:00", "2026-04-14 18:00"}},
      {"the last Friday of each month, February of a leap year too",
       Regula(M(2028, 1, 28, 9), PowtCoMiesiac,
              [](auto& p) { p.regula.weekday_ordinal = R::kOstatni; }),
       M(2028, 1, 1), M(2028, 6, 1),
       S{"2028-01-28 09:00", "2028-02-25 09:00", "2028-03-31 09:00", "2028-04-28 09:00",
         "2028-05-26 09:00"}},
      {"the last Sunday of March, every 3 years",
       Regula(M(2026, 3, 29, 2), PowtCoRok,
              [](auto& p) {
                // The last one is not a fixed ordinal: 29 March 2026 is the fifth Sunday of its
                // month, 25 March 2029 the fourth.
                p.regula.weekday_ordinal = R::kOstatni;
                // Years are counted from the start, 2026, even though the span begins after that
                // year's occurrence: 2029, 2032, 2035.
                p.regula.repeat_interval = 3;
              }),
       M(2026, 4, 1), M(2036, 1, 1), S{"2029-03-25 02:00", "2032-03-28 02:00", "2035-03-25 02:00"}},
      {"29 February every 3 years: 28 February in common years",
       Regula(M(2024, 2, 29, 8), PowtCoRok, [](auto& p) { p.regula.repeat_interval = 3; }),
       M(2024, 3, 1), M(2037, 1, 1),
       S{"2027-02-28 08:00", "2030-02-28 08:00", "2033-02-28 08:00", "2036-02-29 08:00"}},
      {"five times with one excluded: four, and none after",
       Regula(M(2026, 3, 1, 10), PowtCodziennie,
              [](auto& p) {
                p.regula.repeat_count = 5;
                // The excluded day still uses up its place in the count: the five are 1 to 5
                // March, the 3rd drops out, and the 6th is not taken in its stead.
                p.regula.excluded_dates = {Dzien(2026, 3, 3)};
              }),
       M(2026, 2, 1), M(2026, 4, 1),
       S{"2026-03-01 10:00", "2026-03-02 10:00", "2026-03-04 10:00", "2026-03-05 10:00"}},
      {"four times on Mon, Wed every 2 weeks",
       Regula(M(2026, 12, 14, 9), PowtCoTydzien,
              [](auto& p) {
                p.regula.repeat_interval = 2;
                p.regula.weekdays = R::Bit(1) | R::Bit(3);
                // The count is of occurrences, not of weeks: two days in each of two active weeks
                // make four.
                p.regula.repeat_count = 4;
              }),
       M(2026, 12, 1), M(2027, 3, 1),
       S{"2026-12-14 09:00", "2026-12-16 09:00", "2026-12-28 09:00", "2026-12-30 09:00"}},
      {"a count and an earlier end date: the end wins",
       Regula(M(2026, 3, 1, 10), PowtCoMiesiac,
              [](auto& p) {
                p.regula.repeat_count = 12;
                p.todate_enabled = true;
                // Exactly the moment of the third occurrence, which still counts. The end is
                // inclusive, unlike the end of a span.
                p.todate = M(2026, 5, 1, 10);
              }),
       M(2026, 1, 1), M(2027, 1, 1), S{"2026-03-01 10:00", "2026-04-01 10:00", "2026-05-01 10:00"}},
      // 5 January 2026 is the first Monday; the second one is the 12th.
      {"a start off the rule counts first, then the rule's days",
       Regula(M(2026, 1, 5, 12), PowtCoMiesiac,
              [](auto& p) {
                p.regula.weekday_ordinal = 2;
                // The start is one of the three although it does not fit the rule: 5 January, then
                // the second Mondays, 12 January and 9 February.
                p.regula.repeat_count = 3;
              }),
       M(2026, 1, 1), M(2026, 6, 1), S{"2026-01-05 12:00", "2026-01-12 12:00", "2026-02-09 12:00"}},
      {"a moved, a renamed and an added occurrence, one excluded",
       Regula(M(2026, 12, 14, 9), PowtCoTydzien,
              [](auto& p) {
                // Each override is found by the day the rule gives. The one for the 21st moves to
                // the 22nd and leaves nothing behind; the one for the 28th changes only the title,
                // so its moment stays. The added one has no day of its own in the series and must
                // still be sorted in, between the 14th and the 22nd.
                p.regula.overrides = {Zmiana(Dzien(2026, 12, 21), M(2026, 12, 22, 14)),
                                      Zmiana(Dzien(2026, 12, 28), M(2026, 12, 28, 9), "Inna"),
                                      Zmiana(TZmianaWystapienia::kDodane, M(2026, 12, 19, 10))};
                p.regula.excluded_dates = {Dzien(2027, 1, 4)};
              }),
       M(2026, 12, 14), M(2027, 1, 12),
       S{"2026-12-14 09:00", "2026-12-19 10:00", "2026-12-22 14:00", "2026-12-28 09:00",
         "2027-01-11 09:00"}},
      {"an override of an excluded day or of no occurrence is no occurrence",
       Regula(M(2026, 12, 14, 9), PowtCoTydzien,
              [](auto& p) {
                // The 21st is both moved and excluded, and the exclusion wins. The 22nd is a
                // Tuesday, on which this Monday series has nothing to move, so that override
                // creates nothing. The 28th itself lies past the end of the span.
                p.regula.overrides = {Zmiana(Dzien(2026, 12, 21), M(2026, 12, 23, 9)),
                                      Zmiana(Dzien(2026, 12, 22), M(2026, 12, 24, 9))};
                p.regula.excluded_dates = {Dzien(2026, 12, 21)};
              }),
       M(2026, 12, 15), M(2026, 12, 28), S{}},
      {"an added occurrence after the end date and the count still comes",
       Regula(M(2026, 3, 1, 10), PowtCodziennie,
              [](auto& p) {
                p.regula.repeat_count = 2;
                // The count ends the series on 2 March, but an added occurrence stands outside the
                // count and comes in June all the same. 1 March is missing from the list only
                // because the span starts a day later.
                p.regula.overrides = {Zmiana(TZmianaWystapienia::kDodane, M(2026, 6, 1, 8))};
              }),
       M(2026, 3, 2), M(2027, 1, 1), S{"2026-03-02 10:00", "2026-06-01 08:00"}},
      {"a single reminder with an added date",
       Regula(M(2026, 3, 1, 10), PowtJednorazowo,
              [](auto& p) {
                // Even without a repetition the overrides are read, so a one-time reminder can
                // have a second date.
                p.regula.overrides = {Zmiana(TZmianaWystapienia::kDodane, M(2026, 3, 15, 10))};
              }),
       M(2026, 1, 1), M(2027, 1, 1), S{"2026-03-01 10:00", "2026-03-15 10:00"}},
  };
  for (const auto& c : przypadki) EXPECT_EQ(Teksty(c.p, c.od, c.doKiedy), c.oczekiwane) << c.opis;
}

// A plain series taken through the richer rule's path (an exclusion long
// before it starts changes nothing) gives every occurrence the plain rules
// give: the month ends and 29 February stay as they were.
TEST(WystapieniaRegul, ThePlainRulesStayAsTheyWere) {
  // Starts picked for the edges: the 31st, the leap day, a minute before midnight, and midnight
  // itself on the last day of a year.
  const TDateTime starty[] = {M(2024, 1, 31, 10), M(2024, 2, 29, 9, 30), M(2024, 3, 30, 23, 59),
                              M(2024, 12, 31, 0, 0)};
  int porownane = 0;
  // Steps through the kinds as numbers, so it relies on their values running without a gap from
  // PowtJednorazowo to PowtCoRok.
  for (int32_t powt = PowtJednorazowo; powt <= PowtCoRok; ++powt) {
    for (TDateTime od : starty) {
      for (bool koniec : {false, true}) {
        // The end is one minute before 10:00, so on that last day the daily 10:00 series has no
        // occurrence while the 9:30 one does.
        TPrzypomnienie zwykly = Rem(od, powt, koniec ? M(2025, 8, 31, 9, 59) : 0);
        TPrzypomnienie przezRegule = zwykly;
        przezRegule.regula.excluded_dates = {Dzien(1990, 1, 1)};
        // These two make sure the reminders differ in kind: the single exclusion is enough to make
        // SamaSeria false. If both gave the same answer, the test could be comparing one path with
        // itself.
        ASSERT_TRUE(zwykly.regula.SamaSeria());
        ASSERT_FALSE(przezRegule.regula.SamaSeria());
        for (QDate d(2024, 1, 1); d < QDate(2026, 1, 1); d = d.addDays(1)) {
          const TDateTime dzien = dt::ZDaty(d);
          ASSERT_EQ(CzyPrzypomnienieWDniu(zwykly, dzien), CzyPrzypomnienieWDniu(przezRegule, dzien))
              << powt << ' ' << d.toString(Qt::ISODate).toStdString();
          TDateTime a = 0, b = 0;
          // 600 minutes is 10:00, so for the 10:00 start the span begins right at an occurrence,
          // and for the 9:30 one just after it.
          const TDateTime srodek = dt::DodajMinuty(dzien, 600);
          ASSERT_EQ(CzyPrzypomnienieMiedzy(zwykly, srodek, M(2026, 6, 1), a),
                    CzyPrzypomnienieMiedzy(przezRegule, srodek, M(2026, 6, 1), b));
          // Compared after a miss too, so both paths must leave the same value when nothing is
          // found.
          ASSERT_EQ(a, b);
          ++porownane;
        }
      }
    }
  }
  // Five kinds, four starts, with and without an end, over the 366 + 365 days of 2024 and 2025
  // make 29240 passes. The limit shows that the loops really ran.
  EXPECT_GT(porownane, 20000);
}

struct PrzypadekAlertu {
  const char* opis;
  TPrzypomnienie p;
  TDateTime od;
  TDateTime alert, wystapienie;  // 0: none before the end of 2027
  // Minutes before the occurrence, as in the rule's list of alerts; -30 is half an hour after it.
  int32_t minut;
};

TEST(WystapieniaRegul, TheEarliestAlertOfEveryOccurrence) {
  // The alert's own moment decides whether it lies in the span: 30 minutes before 0:10 on the 16th
  // is 23:40 on the 15th.
  const PrzypadekAlertu przypadki[] = {
      {"an alert crosses midnight",
       Regula(M(2026, 12, 16, 0, 10), PowtJednorazowo, [](auto& p) { p.regula.alerts = {30}; }),
       M(2026, 12, 15, 23), M(2026, 12, 15, 23, 40), M(2026, 12, 16, 0, 10), 30},
      {"a day before comes first",
       Regula(M(2026, 12, 1, 9), PowtCodziennie,
              [](auto& p) {
                // At 8:46 the 15-minute alert for the 14th, due at 8:45, has passed. Next is the
                // day-before alert for the 15th, which falls on the 14th at 9:00.
                p.regula.alerts = {1440, 15};
              }),
       M(2026, 12, 14, 8, 46), M(2026, 12, 14, 9), M(2026, 12, 15, 9), 1440},
      {"then the quarter-hour one",
       Regula(M(2026, 12, 1, 9), PowtCodziennie,
              [](auto& p) {
                // One second after that day-before alert, the next one is 15 minutes before the
                // same occurrence, on the 15th at 8:45.
                p.regula.alerts = {1440, 15};
              }),
       M(2026, 12, 14, 9, 0, 1), M(2026, 12, 15, 8, 45), M(2026, 12, 15, 9), 15},
      {"on a tie the nearer occurrence",
       Regula(M(2026, 12, 1, 9), PowtCodziennie,
              [](auto& p) {
                // Two alerts meet on the 14th at 9:00: a day before the 15th's occurrence and at
                // the moment of the 14th's. The occurrence of the 14th must be reported, with 0
                // minutes.
                p.regula.alerts = {1440, 0};
              }),
       M(2026, 12, 14, 8, 59), M(2026, 12, 14, 9), M(2026, 12, 14, 9), 0},
      {"an excluded occurrence has no alerts",
       Regula(M(2026, 12, 1, 9), PowtCodziennie,
              [](auto& p) {
                p.regula.alerts = {15};
                // Without the exclusion the answer would be 8:45 on the 15th; its alert goes with
                // it, and the 16th comes next.
                p.regula.excluded_dates = {Dzien(2026, 12, 15)};
              }),
       M(2026, 12, 14, 9), M(2026, 12, 16, 8, 45), M(2026, 12, 16, 9), 15},
      {"after the moment",
       Regula(M(2026, 12, 16, 9), PowtJednorazowo, [](auto& p) { p.regula.alerts = {-30}; }),
       M(2026, 12, 16, 9), M(2026, 12, 16, 9, 30), M(2026, 12, 16, 9), -30},
      {"a moved occurrence alerts before its new moment",
       Regula(M(2026, 12, 14, 9), PowtCoTydzien,
              [](auto& p) {
                p.regula.alerts = {60};
                // The hour is taken from the new moment, 18:00 on the 20th, which gives 17:00 and
                // not 8:00 on the 21st.
                p.regula.overrides = {Zmiana(Dzien(2026, 12, 21), M(2026, 12, 20, 18))};
              }),
       M(2026, 12, 14, 9), M(2026, 12, 20, 17), M(2026, 12, 20, 18), 60},
      {"the last of a count",
       Regula(M(2026, 12, 14, 9), PowtCodziennie,
              [](auto& p) {
                p.regula.alerts = {10};
                // The second and last occurrence is on the 15th, with its alert at 8:50. The span
                // starts at 8:51, so nothing is left.
                p.regula.repeat_count = 2;
              }),
       M(2026, 12, 15, 8, 51), 0, 0, 0},
  };
  for (const auto& c : przypadki) {
    TAlert a;
    const bool jest = PierwszyAlert(c.p, c.od, M(2028, 1, 1), a);
    EXPECT_EQ(jest, c.alert != 0) << c.opis;
    // Without an alert the contents of a are not checked, as no case states what they should be.
    if (!jest) continue;
    EXPECT_EQ(a.moment, c.alert) << c.opis;
    EXPECT_EQ(a.wystapienie.moment, c.wystapienie) << c.opis;
    EXPECT_EQ(a.minut, c.minut) << c.opis;
  }
}

// The functions tested here read the shared reminder table, so it is emptied on both sides of each
// test.
class WystapieniaTabeli : public ::testing::Test {
 protected:
  void SetUp() override { Przypomnienia().Wyczysc(); }
  void TearDown() override { Przypomnienia().Wyczysc(); }

  // Returns the index, so that a test can reach the entry again later to change or delete it.
  // swieto marks the occasion as a public holiday and not just a special day.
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

TEST_F(WystapieniaTabeli, KindOfDay) {
  // 14 March 2026 is a Saturday, 15 March a Sunday, 16 March a Monday.
  EXPECT_EQ(RodzajDnia(2026, 3, 14), DzienSobota);
  // With the table empty a Sunday already counts as a holiday, and a Saturday has a kind of its
  // own.
  EXPECT_EQ(RodzajDnia(2026, 3, 15), DzienSwiateczny);
  EXPECT_EQ(RodzajDnia(2026, 3, 16), DzienZwykly);
  // A date that does not exist gives an ordinary day.
  EXPECT_EQ(RodzajDnia(2026, 2, 30), DzienZwykly);

  // An occasion that is no holiday still takes the place of the Saturday kind, and its time of day
  // plays no part.
  Okazja(M(2026, 3, 14, 10), 0, false);
  Okazja(M(2026, 3, 16), 0, true);
  Okazja(M(2026, 3, 17), 0, false);
  Przypomnienia()[Przypomnienia().NowyWpis()].fromdate = M(2026, 3, 18);  // not an occasion
  // The 18th now has a plain reminder and a deleted holiday. Neither may count, so it stays an
  // ordinary day.
  const int wKoszu = Okazja(M(2026, 3, 18), 0, true);
  Przypomnienia()[wKoszu].deleted = true;
  EXPECT_EQ(RodzajDnia(2026, 3, 14), DzienOkazji);
  EXPECT_EQ(RodzajDnia(2026, 3, 15), DzienSwiateczny);
  EXPECT_EQ(RodzajDnia(2026, 3, 16), DzienSwiateczny);
  EXPECT_EQ(RodzajDnia(2026, 3, 17), DzienOkazji);
  EXPECT_EQ(RodzajDnia(2026, 3, 18), DzienZwykly);
}

TEST_F(WystapieniaTabeli, OccasionOfTheDay) {
  // The middle of the afternoon, while the occasions start at midnight: they are matched by day.
  const TDateTime dzis = M(2026, 5, 3, 15);
  EXPECT_EQ(DzisiejszaOkazja(Przypomnienia(), dzis), "");

  Okazja(M(2026, 5, 3), 2, false, "First");
  // All three of this day have priority 2, and the holiday wins from the middle place, so neither
  // the first nor the last entry is simply taken. The one for the next day must not win with its
  // priority of 4.
  const int swieto = Okazja(M(2026, 5, 3), 2, true, "Holiday");
  Okazja(M(2026, 5, 3), 2, false, "Later");
  Okazja(M(2026, 5, 4), 4, true, "Tomorrow");
  EXPECT_EQ(WybierzOkazje(Przypomnienia(), dzis), swieto);

  // Priority is weighed before the holiday mark: 3 beats the holiday's 2.
  const int wazniejsza = Okazja(M(2026, 5, 3), 3, false, "%1. rocznica");
  // The anniversary number is 2026 - 1791 = 235, which replaces %1 in the name.
  Przypomnienia()[wazniejsza].anniversary = 1791;
  Przypomnienia()[wazniejsza].repeating = PowtCoRok;
  EXPECT_EQ(DzisiejszaOkazja(Przypomnienia(), dzis), "235. rocznica");
  // With the most important one deleted, the choice falls back to the holiday.
  Przypomnienia()[wazniejsza].deleted = true;
  EXPECT_EQ(DzisiejszaOkazja(Przypomnienia(), dzis), "Holiday");
}

}  // namespace
