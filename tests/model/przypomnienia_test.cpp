/*
 * Checks the reminder table and the numbering of anniversaries. Records live at positions that
 * change: a removal fills the gap with the last record, so positions held across it may point to
 * another reminder or past the end. An identity stays with its record, and Znajdz turns it back
 * into the current position. NumerRocznicy counts completed years by month, and NazwaZRocznica
 * puts that number into the name.
 */
#include "model/przypomnienia.h"

#include <gtest/gtest.h>

namespace {

TEST(Przypomnienia, NewRecordHasTheDefaultLook) {
  TTabelaPrzypomnien t;
  const int i = t.NowyWpis();
  ASSERT_EQ(i, 0);
  const TPrzypomnienie& p = t[i];
  EXPECT_EQ(p.icon, "*reminder*");
  EXPECT_TRUE(p.defaultStyle);
  EXPECT_EQ(p.vertical_position, 1);
  EXPECT_EQ(p.horizontal_position, 1);
  EXPECT_EQ(p.animation_type, 1);
  EXPECT_EQ(p.window_width, 1);
  EXPECT_TRUE(p.name.empty());
  EXPECT_EQ(p.type, 0);
  EXPECT_EQ(p.fromdate, 0);
  EXPECT_EQ(p.background_color, 0);
  EXPECT_FALSE(p.auto_background_color);
  EXPECT_FALSE(p.deleted);
}

TEST(Przypomnienia, ClearingKeepsTheBackgroundColour) {
  TTabelaPrzypomnien t;
  const int i = t.NowyWpis();
  t[i].name = "x";
  t[i].background_color = 0x123456;
  t[i].auto_background_color = true;
  t[i].deleted = true;
  t.WyczyscWpis(i);
  // Position 7 does not exist, and the call must leave record 0 alone.
  t.WyczyscWpis(7);  // outside the table: ignored
  EXPECT_TRUE(t[i].name.empty());
  EXPECT_FALSE(t[i].deleted);
  // Both colour fields survive the clearing, while the name and the deleted flag go back to their
  // defaults.
  EXPECT_EQ(t[i].background_color, 0x123456);
  EXPECT_TRUE(t[i].auto_background_color);
}

// Five records, each named after its starting position, so a name shows where a moved record came
// from.
TTabelaPrzypomnien Piec() {
  TTabelaPrzypomnien t;
  for (int i = 0; i < 5; ++i) t[t.NowyWpis()].name = std::to_string(i);
  return t;
}

TEST(Przypomnienia, RemovingMovesTheLastRecordIntoTheGap) {
  TTabelaPrzypomnien t = Piec();
  t.UsunWpis(2);
  ASSERT_EQ(t.LiczbaWpisow(), 4);
  EXPECT_EQ(t[2].name, "4");
  EXPECT_EQ(t[3].name, "3");

  TTabelaPrzypomnien u = Piec();
  // Removing the last record leaves no gap, so nothing moves.
  u.UsunWpis(4);
  ASSERT_EQ(u.LiczbaWpisow(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(u[i].name, std::to_string(i));
  u.UsunWpis(-1);
  // Position 4 was valid before the first removal and is now one past the end.
  u.UsunWpis(4);
  EXPECT_EQ(u.LiczbaWpisow(), 4);
}

// Whoever holds a reminder across a removal finds it again by its identity.
TEST(Przypomnienia, IdentityFollowsTheRecordAcrossRemovals) {
  TTabelaPrzypomnien t = Piec();
  const TTozsamosc czwarty = t.Tozsamosc(4), drugi = t.Tozsamosc(2);
  t.Zduplikuj(0);
  EXPECT_NE(t.Tozsamosc(5), t.Tozsamosc(0));  // a copy is another reminder
  // This takes away the copy at the end, so five records remain. Removing position 2 then moves
  // record 4 there, which is why Znajdz gives 2.
  t.UsunWpis(5);
  t.UsunWpis(2);
  EXPECT_EQ(t.Znajdz(czwarty), 2);
  // The second argument is the old position, now past the end of the four records; the search must
  // still succeed.
  EXPECT_EQ(t[t.Znajdz(czwarty, 4)].name, "4");
  EXPECT_EQ(t.Znajdz(drugi), -1);
  EXPECT_EQ(t.Znajdz(0), -1);
  // Zero marks "no reminder": a bad position yields it, and Znajdz(0) gives -1, so the two can be
  // chained.
  EXPECT_EQ(t.Tozsamosc(99), 0u);
  // Another table never hands out the same identity.
  TTabelaPrzypomnien u = Piec();
  EXPECT_EQ(u.Znajdz(t.Tozsamosc(0)), -1);
}

TEST(Przypomnienia, DuplicateCopiesEveryFieldWithTheDeletedFlag) {
  TTabelaPrzypomnien t = Piec();
  t[1].deleted = true;
  // The date is set before copying, so its equality in the copy is not just two defaults.
  t[1].fromdate = dt::ZCzesci(2026, 3, 14, 7, 30);
  t.Zduplikuj(1);
  ASSERT_EQ(t.LiczbaWpisow(), 6);
  EXPECT_EQ(t[5].name, "1");
  EXPECT_TRUE(t[5].deleted);
  EXPECT_EQ(t[5].fromdate, t[1].fromdate);
}

TEST(Przypomnienia, AnniversaryNumberCountsFromTheBaseYearsMonth) {
  TTabelaPrzypomnien t;
  const int i = t.NowyWpis();
  t[i].name = "%1. rocznica, znowu %1";
  t[i].anniversary = 2000;
  // Only the month of this date matters: 1 March 2026 already counts as 26, though the day is the
  // 10th, while 28 February still gives 25.
  t[i].fromdate = dt::ZCzesci(2000, 3, 10);
  struct {
    TDateTime kiedy;
    const char* nazwa;
  } przypadki[] = {
      {dt::ZCzesci(2026, 2, 28), "25. rocznica, znowu 25"},
      {dt::ZCzesci(2026, 3, 1), "26. rocznica, znowu 26"},
      {dt::ZCzesci(1998, 3, 1), "-2. rocznica, znowu -2"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(t.NazwaZRocznica(i, p.kiedy), p.nazwa);
  // A name without %1 comes back unchanged.
  t[i].name = "bez numeru";
  EXPECT_EQ(t.NazwaZRocznica(i, dt::ZCzesci(2026, 3, 1)), "bez numeru");
}

// Twelfths are not exact in floating point: on the anniversary's own month
// the number must be the whole difference of the years, never one less.
TEST(Przypomnienia, AnniversaryNumberIsExactOnItsMonth) {
  EXPECT_EQ(NumerRocznicy(1990, dt::ZCzesci(1990, 5, 10), dt::ZCzesci(2048, 5, 10)), 58);
  for (int baza : {-9999, -1, 0, 1000, 1011, 1023, 1990, 2000, 9999})
    for (int miesiac = 1; miesiac <= 12; ++miesiac)
      for (int rok : {1, 1024, 2026, 2048, 9999}) {
        // The year stays 2000 whatever baza is, so the result must come from baza and the month
        // alone. Example: base 1990 and May give 58 in May 2048 and 57 in April 2048. January is
        // left out of the earlier-month check, having no earlier month in the same year.
        const TDateTime od = dt::ZCzesci(2000, miesiac, 1);
        EXPECT_EQ(NumerRocznicy(baza, od, dt::ZCzesci(rok, miesiac, 1)), rok - baza)
            << baza << " " << miesiac << " " << rok;
        // A month earlier the year is not yet complete.
        if (miesiac > 1 && rok - baza > 0)
          EXPECT_EQ(NumerRocznicy(baza, od, dt::ZCzesci(rok, miesiac - 1, 1)), rok - baza - 1);
      }
}

}  // namespace
