/*
 * Checks on which day a contact's birthday or name day falls and whether a reminder is due then.
 * Contacts are built in memory and the day asked about is passed in, so no result depends on the
 * clock. UrodzinyWDniu and ImieninyWDniu tell whether a day is the contact's day at all;
 * SprawdzUrodziny and SprawdzImieniny go further and give the reason for a reminder, which also
 * depends on the reminder switches.
 */
#include "reminders/urodziny.h"

#include <gtest/gtest.h>

namespace {

// Birthday and name day get the same date and the same settings, so where the two checks differ on
// one contact, the cause is a rule and not the data.
TAdresObj Kontakt(QDate urodziny, uint16_t wczesniej = 0, bool codziennie = false) {
  TAdresObj k;
  k.birthday = dt::ZDaty(urodziny);
  k.birthday_enabled = true;
  k.birthday_reminder = true;
  k.birthday_early_reminder = wczesniej;
  k.birthday_early_daily_reminder = codziennie;
  k.nameday = dt::ZDaty(urodziny);
  k.nameday_enabled = true;
  k.nameday_reminder = true;
  k.nameday_early_reminder = wczesniej;
  k.nameday_early_daily_reminder = codziennie;
  return k;
}

using P = TPowodPrzypomnienia;

TEST(Urodziny, LeapDayCountsOnTheLastDayOfFebruary) {
  EXPECT_EQ(DzienWRoku(2026, 2, 29), QDate(2026, 2, 28));
  EXPECT_EQ(DzienWRoku(2028, 2, 29), QDate(2028, 2, 29));
  EXPECT_EQ(DzienWRoku(2026, 3, 1), QDate(2026, 3, 1));
  EXPECT_FALSE(DzienWRoku(2026, 13, 1).isValid());

  // 28 February stands in for the 29th in common years only: it counts in 2026, but not in 2028,
  // which has a 29th of its own.
  const TAdresObj k = Kontakt(QDate(2000, 2, 29));
  EXPECT_TRUE(UrodzinyWDniu(k, QDate(2026, 2, 28)));
  EXPECT_FALSE(UrodzinyWDniu(k, QDate(2026, 3, 1)));
  EXPECT_TRUE(UrodzinyWDniu(k, QDate(2028, 2, 29)));
  EXPECT_FALSE(UrodzinyWDniu(k, QDate(2028, 2, 28)));
  EXPECT_EQ(SprawdzUrodziny(k, QDate(2026, 2, 28)).powod, P::Dzis);
  EXPECT_EQ(SprawdzUrodziny(k, QDate(2026, 2, 28)).lata, 26);
  // The age the editor shows agrees: one more year on that day.
  EXPECT_EQ(LataWDniu(QDate(2000, 2, 29), QDate(2026, 2, 27)), 25);
  EXPECT_EQ(LataWDniu(QDate(2000, 2, 29), QDate(2026, 2, 28)), 26);
  // In the leap year 2028 the birthday is still a day away on the 28th, so the age stays at 27.
  EXPECT_EQ(LataWDniu(QDate(2000, 2, 29), QDate(2028, 2, 28)), 27);
  // A day before the birth gives 0, not a negative age.
  EXPECT_EQ(LataWDniu(QDate(2000, 2, 29), QDate(1999, 6, 1)), 0);
  EXPECT_EQ(SprawdzImieniny(k, QDate(2027, 2, 28)).powod, P::Dzis);
}

struct Przypadek {
  const char* opis;
  QDate urodzony;
  uint16_t wczesniej;
  bool codziennie;
  QDate dzis;
  // The two reasons are kept apart because the birth year limits the birthday alone: with 2030 as
  // the year, 10 May 2026 is a name day but no birthday.
  P urodziny;
  P imieniny;
  // Days to the next birthday, checked even where no reminder is due: from 11 May 2026 to 10 May
  // 2027 it is 364.
  int dniDo;
};

TEST(Urodziny, ReminderRules) {
  // With an early reminder of 3 days and no daily flag, only 7 May, exactly 3 days before the
  // 10th, is due early. With the flag, 8 May is due too, as Codziennie, but 6 May is not, being 4
  // days away.
  const Przypadek przypadki[] = {
      {"today", {1990, 5, 10}, 0, false, {2026, 5, 10}, P::Dzis, P::Dzis, 0},
      {"yesterday: next year", {1990, 5, 10}, 0, false, {2026, 5, 11}, P::Brak, P::Brak, 364},
      {"k days before", {1990, 5, 10}, 3, false, {2026, 5, 7}, P::Wczesniej, P::Wczesniej, 3},
      {"k-1 days before without daily", {1990, 5, 10}, 3, false, {2026, 5, 8}, P::Brak, P::Brak, 2},
      {"within the last k days, daily",
       {1990, 5, 10},
       3,
       true,
       {2026, 5, 8},
       P::Codziennie,
       P::Codziennie,
       2},
      {"before the last k days, daily", {1990, 5, 10}, 3, true, {2026, 5, 6}, P::Brak, P::Brak, 4},
      {"early reminder across the new year",
       {1990, 1, 3},
       5,
       false,
       {2026, 12, 29},
       P::Wczesniej,
       P::Wczesniej,
       5},
      // A leap day in between: still exactly k days before.
      {"early reminder over 29 Feb",
       {1990, 3, 5},
       10,
       false,
       {2028, 2, 24},
       P::Wczesniej,
       P::Wczesniej,
       10},
      {"born in a later year: no birthday, name day yes",
       {2030, 5, 10},
       0,
       false,
       {2026, 5, 10},
       P::Brak,
       P::Dzis,
       0},
      {"early reminder before the birth year",
       {2030, 1, 3},
       5,
       false,
       {2026, 12, 29},
       P::Brak,
       P::Wczesniej,
       5},
  };
  for (const auto& c : przypadki) {
    const TAdresObj k = Kontakt(c.urodzony, c.wczesniej, c.codziennie);
    const auto u = SprawdzUrodziny(k, c.dzis);
    EXPECT_EQ(u.powod, c.urodziny) << c.opis;
    EXPECT_EQ(u.dniDo, c.dniDo) << c.opis;
    EXPECT_EQ(SprawdzImieniny(k, c.dzis).powod, c.imieniny) << c.opis;
  }
}

TEST(Urodziny, SwitchedOffOrDeletedContactsAreNeverDue) {
  const QDate dzis(2026, 5, 10);
  TAdresObj k = Kontakt(QDate(1990, 5, 10));
  EXPECT_EQ(SprawdzUrodziny(k, dzis).lata, 36);
  k.birthday_reminder = false;
  EXPECT_EQ(SprawdzUrodziny(k, dzis).powod, P::Brak);
  EXPECT_TRUE(UrodzinyWDniu(k, dzis));  // still marked in the calendar
  // Unlike the reminder switch above, this one takes away the day itself, so both the reminder and
  // the mark go.
  k.nameday_enabled = false;
  EXPECT_EQ(SprawdzImieniny(k, dzis).powod, P::Brak);
  EXPECT_FALSE(ImieninyWDniu(k, dzis));
  // A fresh contact brings back the switches cleared above, leaving the deleted flag as the one
  // possible cause.
  k = Kontakt(QDate(1990, 5, 10));
  k.deleted = true;
  EXPECT_EQ(SprawdzUrodziny(k, dzis).powod, P::Brak);
  EXPECT_FALSE(UrodzinyWDniu(k, dzis));
}

// A birthday without its year (kept in 2004) counts in every year, also
// before 2004, and gives no age.
TEST(Urodziny, WithoutTheYearEveryYearAndNoAge) {
  TAdresObj k = Kontakt(QDate(2004, 12, 31), 2);
  k.birthday_no_year = true;
  EXPECT_TRUE(UrodzinyWDniu(k, QDate(1990, 12, 31)));
  EXPECT_TRUE(UrodzinyWDniu(k, QDate(2031, 12, 31)));
  const TStanPrzypomnieniaKontaktu dzis = SprawdzUrodziny(k, QDate(1999, 12, 31));
  EXPECT_EQ(dzis.powod, P::Dzis);
  // 0 stands for "no age"; the kept year 2004 must not be subtracted from 1999.
  EXPECT_EQ(dzis.lata, 0);
  EXPECT_EQ(SprawdzUrodziny(k, QDate(2001, 12, 29)).powod, P::Wczesniej);
  k.birthday_no_year = false;  // with its year: nothing before 2004
  EXPECT_FALSE(UrodzinyWDniu(k, QDate(1990, 12, 31)));
}

}  // namespace
