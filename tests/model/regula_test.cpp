/*
 * Checks repetition rules in two steps. First, SprawdzRegule gets a table of reminders and returns
 * nullptr for an accepted one or the key of a message for a refused one. Then a single rule is put
 * in order and has days excluded, which shows how its lists of exclusions and of changed or added
 * occurrences affect each other.
 */
#include "model/regula.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/przypomnienia.h"

namespace {

using R = TRegulaPowtarzania;

// The reminder is cleared first, so a case differs from the defaults only in its repetition, its
// start and whatever the callback sets in the rule.
TPrzypomnienie Seria(int32_t powtarzanie, TDateTime od, const std::function<void(R&)>& ustaw) {
  TPrzypomnienie p;
  p.Wyczysc();
  p.repeating = powtarzanie;
  p.fromdate = od;
  ustaw(p.regula);
  return p;
}

struct PrzypadekSprawdzenia {
  const char* opis;
  TPrzypomnienie p;
  const char* klucz;  // nullptr: accepted
};

// The checks the editor and the command line share, with the message each
// failure gives.
TEST(Regula, ChecksOfWhatTheUserGives) {
  // 15 December 2026 is the third Tuesday; 29 December the last one.
  const TDateTime wtorek = dt::ZCzesci(2026, 12, 15, 9, 0);
  const TDateTime ostatniWtorek = dt::ZCzesci(2026, 12, 29, 9, 0);
  // Weekday sets belong to weekly series and ordinals to monthly or yearly ones. The start must
  // itself satisfy the rule: 15 December is a Tuesday, so Bit(2) has to be in the set. December
  // 2026 has five Tuesdays, yet the 29th can be chosen only as the last, not as the fifth. 527041
  // minutes is one more than 366 days.
  const PrzypadekSprawdzenia przypadki[] = {
      {"a plain reminder", Seria(PowtJednorazowo, wtorek, [](R&) {}), nullptr},
      {"alerts on a single reminder",
       Seria(PowtJednorazowo, wtorek,
             [](R& r) {
               r.alerts = {15, 1440};
             }),
       nullptr},
      {"an alert over a year before",
       Seria(PowtJednorazowo, wtorek, [](R& r) { r.alerts = {527041}; }), "remd_err_alert"},
      {"seventeen alerts", Seria(PowtJednorazowo, wtorek, [](R& r) { r.alerts.assign(17, 5); }),
       "remd_err_alerts"},
      {"an interval without a repetition",
       Seria(PowtJednorazowo, wtorek, [](R& r) { r.repeat_interval = 2; }),
       "remd_err_needs_repeat"},
      {"a count without a repetition",
       Seria(PowtJednorazowo, wtorek, [](R& r) { r.repeat_count = 3; }), "remd_err_needs_repeat"},
      {"every 999 days", Seria(PowtCodziennie, wtorek, [](R& r) { r.repeat_interval = 999; }),
       nullptr},
      {"every 1000 days", Seria(PowtCodziennie, wtorek, [](R& r) { r.repeat_interval = 1000; }),
       "remd_err_interval"},
      {"every 0 weeks", Seria(PowtCoTydzien, wtorek, [](R& r) { r.repeat_interval = 0; }),
       "remd_err_interval"},
      {"a count too large", Seria(PowtCoRok, wtorek, [](R& r) { r.repeat_count = 100000; }),
       "remd_err_count"},
      {"Tuesdays and Thursdays from a Tuesday",
       Seria(PowtCoTydzien, wtorek, [](R& r) { r.weekdays = R::Bit(2) | R::Bit(4); }), nullptr},
      {"Mondays and Wednesdays from a Tuesday",
       Seria(PowtCoTydzien, wtorek, [](R& r) { r.weekdays = R::Bit(1) | R::Bit(3); }),
       "remd_err_weekdays_start"},
      {"weekdays of a monthly series",
       Seria(PowtCoMiesiac, wtorek, [](R& r) { r.weekdays = R::Bit(2); }), "remd_err_weekdays"},
      {"the third Tuesday", Seria(PowtCoMiesiac, wtorek, [](R& r) { r.weekday_ordinal = 3; }),
       nullptr},
      {"the second Tuesday from the third",
       Seria(PowtCoMiesiac, wtorek, [](R& r) { r.weekday_ordinal = 2; }), "remd_err_ordinal_start"},
      {"the last Tuesday from the third",
       Seria(PowtCoMiesiac, wtorek, [](R& r) { r.weekday_ordinal = R::kOstatni; }),
       "remd_err_ordinal_start"},
      {"the last Tuesday of December every year",
       Seria(PowtCoRok, ostatniWtorek, [](R& r) { r.weekday_ordinal = R::kOstatni; }), nullptr},
      {"the fifth Tuesday is no choice",
       Seria(PowtCoRok, ostatniWtorek, [](R& r) { r.weekday_ordinal = 5; }), "remd_err_ordinal"},
      {"the n-th weekday of a weekly series",
       Seria(PowtCoTydzien, wtorek, [](R& r) { r.weekday_ordinal = 3; }), "remd_err_ordinal"},
  };
  for (const auto& c : przypadki) {
    const char* klucz = SprawdzRegule(c.p);
    // This comparison takes two null pointers as equal and a null as different from any text, so
    // accepted cases need no branch of their own.
    EXPECT_STREQ(klucz, c.klucz) << c.opis;
  }
}

TEST(Regula, ListsKeepTheirOrderAndAnExclusionTakesItsOverride) {
  R r;
  r.alerts = {0, 1440, 15, 15};
  r.excluded_dates = {9, 3, 9};
  // The first changes the occurrence of day 7; the second has only a moment, which makes it an
  // added one.
  TZmianaWystapienia a, b, c;
  a.occurrence_date = 7;
  a.moment = 7.5;
  b.moment = 11.25;       // added
  c.occurrence_date = 7;  // a second one for the same day: the first stays
  c.moment = 8.5;
  r.overrides = {a, b, c};
  r.Uporzadkuj();
  // Alerts run from the earliest warning to the latest, excluded days upwards, and repeats are
  // dropped from both.
  EXPECT_EQ(r.alerts, (std::vector<int32_t>{1440, 15, 0}));
  EXPECT_EQ(r.excluded_dates, (std::vector<int32_t>{3, 9}));
  ASSERT_EQ(r.overrides.size(), 2u);
  // The added occurrence comes first although its moment is later, so the order is not by moment.
  EXPECT_TRUE(r.overrides[0].Dodane());
  EXPECT_EQ(r.overrides[1].moment, 7.5);
  ASSERT_NE(r.Zmiana(7), nullptr);
  EXPECT_EQ(r.Zmiana(8), nullptr);
  EXPECT_FALSE(r.SamaSeria());

  // Excluding a day removes its override and enters the day in the sorted list.
  r.Wyklucz(7);
  EXPECT_EQ(r.Zmiana(7), nullptr);
  EXPECT_TRUE(r.Wykluczony(7));
  // This override names no original day, so it is matched by the day of its moment, 11.25. The day
  // is still entered as excluded.
  r.Wyklucz(11);  // the added occurrence of that day goes
  EXPECT_TRUE(r.overrides.empty());
  EXPECT_EQ(r.excluded_dates, (std::vector<int32_t>{3, 7, 9, 11}));

  // A day's moment also before 1900, where a value's fraction counts back.
  for (int rok : {1026, 1899, 1900, 2026}) {
    const int32_t dzien = NumerDniaMomentu(dt::ZCzesci(rok, 3, 30, 23, 59));
    // The day comes from the first argument and just the 18:30 from the second, whose own date is
    // dropped.
    EXPECT_EQ(MomentDnia(dzien, dt::ZCzesci(2026, 1, 1, 18, 30)), dt::ZCzesci(rok, 3, 30, 18, 30))
        << rok;
  }

  R pusta;
  EXPECT_TRUE(pusta.Pusta());
  // An alert alone makes the rule non-empty but leaves it a plain series, unlike the exclusions
  // and overrides of r above.
  pusta.alerts = {15};
  EXPECT_FALSE(pusta.Pusta());
  EXPECT_TRUE(pusta.SamaSeria());
  // A rule without alerts still yields one, at the moment itself.
  EXPECT_EQ(R().Alerty(), std::vector<int32_t>{0});
}

}  // namespace
