/*
 * Checks which reminders count as old and how a clean-up removes them or moves them to the trash.
 * The first test asks the age rule alone, with one reminder at a time and a given "today". The
 * fixture's tests fill a table of six entries, run the clean-up over it and read back the names,
 * whose order shows how entries changed places.
 */
#include "reminders/czyszczenie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/przypomnienia.h"
#include "platform/zegar.h"

namespace {

// Half past midnight, so that whole calendar days and elapsed 24-hour spans give different
// answers.
const TDateTime kDzis = dt::ZCzesci(2026, 5, 20, 0, 30);

TPrzypomnienie Jednorazowe(TDateTime od) {
  TPrzypomnienie p;
  p.fromdate = od;
  return p;
}

TEST(StarePrzypomnienie, CountsWholeDaysFromTheEndOrTheStart) {
  // Only 6 days and 31 minutes before kDzis, yet 7 calendar days: 20 - 13. The next moment, one
  // minute later, is already 14 May and counts as 6.
  const TDateTime tydzien = dt::ZCzesci(2026, 5, 13, 23, 59);
  const TDateTime szescDni = dt::ZCzesci(2026, 5, 14, 0, 0);
  TPrzypomnienie codzienne = Jednorazowe(dt::ZCzesci(2020, 1, 1));
  codzienne.repeating = PowtCodziennie;
  TPrzypomnienie zKoncem = codzienne;
  zKoncem.todate_enabled = true;
  zKoncem.todate = tydzien;
  TPrzypomnienie koniecPozniej = Jednorazowe(dt::ZCzesci(2020, 1, 1));
  koniecPozniej.todate_enabled = true;
  koniecPozniej.todate = szescDni;
  TPrzypomnienie wKoszu = Jednorazowe(dt::ZCzesci(2020, 1, 1));
  wKoszu.deleted = true;

  struct {
    const char* opis;
    TPrzypomnienie p;
    bool stare;
  } przypadki[] = {
      {"one-time, 7 days", Jednorazowe(tydzien), true},
      {"one-time, 6 days", Jednorazowe(szescDni), false},
      {"repeating without end", codzienne, false},
      {"repeating, ended 7 days ago", zKoncem, true},
      {"the end counts, not the start", koniecPozniej, false},
      {"in the trash", wKoszu, false},
      {"ended after a count 7 days ago",
       [&] {
         TPrzypomnienie r = codzienne;
         r.fromdate = dt::ZCzesci(2026, 5, 4, 8, 0);
         // Daily from 4 May, ten times: 4 to 13 May, so 7 days ago. Starting on 5 May, the next
         // case ends on the 14th, 6 days ago.
         r.regula.repeat_count = 10;  // the last on 13 May
         return r;
       }(),
       true},
      {"a count that ends 6 days ago",
       [&] {
         TPrzypomnienie r = codzienne;
         r.fromdate = dt::ZCzesci(2026, 5, 5, 8, 0);
         r.regula.repeat_count = 10;
         return r;
       }(),
       false},
      {"an occurrence moved past the end",
       [&] {
         TPrzypomnienie r = zKoncem;
         TZmianaWystapienia z;
         z.occurrence_date = NumerDniaMomentu(tydzien);
         // The series ends on 13 May, but its last occurrence now falls on the 14th, and that
         // later day decides.
         z.moment = szescDni;
         r.regula.overrides = {z};
         return r;
       }(),
       false},
      {"a date added to a one-time reminder",
       [&] {
         TPrzypomnienie r = Jednorazowe(tydzien);
         TZmianaWystapienia z;
         // No occurrence_date is set here: the change adds a date instead of moving one.
         z.moment = kDzis;
         r.regula.overrides = {z};
         return r;
       }(),
       false},
  };
  for (const auto& c : przypadki)
    EXPECT_EQ(StarePrzypomnienie(c.p, kProgiCzyszczenia[1], kDzis), c.stare) << c.opis;

  // Fractional thresholds take the next whole day: one month is 31 days.
  EXPECT_FALSE(StarePrzypomnienie(Jednorazowe(kDzis - 30), kProgiCzyszczenia[3], kDzis));
  EXPECT_TRUE(StarePrzypomnienie(Jednorazowe(kDzis - 31), kProgiCzyszczenia[3], kDzis));
}

class Czyszczenie : public ::testing::Test {
 protected:
  // Six entries named 0 … 5, old ones 20 days back, the rest today.
  void Wypelnij(const std::vector<int>& stare) {
    for (int i = 0; i < 6; ++i) {
      const int n = tabela.NowyWpis();
      tabela[n].name = std::to_string(i);
      tabela[n].fromdate = kDzis;
    }
    for (int i : stare) tabela[i].fromdate = kDzis - 20;
  }
  std::vector<std::string> Nazwy() const {
    std::vector<std::string> n;
    for (int i = 0; i < tabela.LiczbaWpisow(); ++i) n.push_back(tabela[i].name);
    return n;
  }
  TTabelaPrzypomnien tabela;
};

TEST_F(Czyszczenie, RemovingReexaminesTheEntryMovedIntoTheFreedIndex) {
  // Removal puts the last entry into the gap. Taking out 2 gives 0 1 5 3 4, and the 5 now at index
  // 2 is old too; going straight on to index 3 would leave it in. Removing it brings 4 there.
  Wypelnij({2, 5});
  EXPECT_EQ(WyczyscStarePrzypomnienia(tabela, 2, TDzialanieCzyszczenia::Usun, kDzis), 2);
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"0", "1", "4", "3"}));
}

TEST_F(Czyszczenie, MarkingMovesOldEntriesToTheTrashAndKeepsIndexes) {
  Wypelnij({2, 5});
  tabela[0].fromdate = kDzis - 10;  // younger than the two weeks chosen
  EXPECT_EQ(WyczyscStarePrzypomnienia(tabela, 2, TDzialanieCzyszczenia::DoKosza, kDzis), 2);
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tabela[i].deleted, i == 2 || i == 5) << i;
  // Entries already in the trash are not counted again.
  EXPECT_EQ(WyczyscStarePrzypomnienia(tabela, 2, TDzialanieCzyszczenia::DoKosza, kDzis), 0);
}

// No day is passed, so it comes from the clock. At 00:30 UTC on 20 May it is still the 19th an
// hour west, where entry 3 would be zero days old and stay.
TEST_F(Czyszczenie, TodayIsTheDateOfTheClockInUtc) {
  TZegarUstawiany zegar(kDzis);
  UstawZegar(&zegar);
  Wypelnij({});
  tabela[3].fromdate = kDzis - 1;
  EXPECT_EQ(WyczyscStarePrzypomnienia(tabela, 0, TDzialanieCzyszczenia::Usun), 1);
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"0", "1", "2", "5", "4"}));
  // The clock is a local object handed over by address, so it is withdrawn before it goes out of
  // scope.
  UstawZegar(nullptr);
}

}  // namespace
