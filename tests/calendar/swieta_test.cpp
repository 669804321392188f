/*
 * Checks the holiday table: which day a numbered holiday falls on in a given year, how a single
 * entry and the sorted list of a whole year are built, and how an anniversary number gets into a
 * name. UtworzSwieto looks up the name in the phrase list and the icon in the icon list at the
 * moment of the call, so a test registers its phrases or pictures before it creates the entry.
 */
#include "calendar/swieta.h"

#include <QDir>

#include <gtest/gtest.h>

#include <set>

#include "lang/frazy.h"
#include "model/ikony.h"
#include "support/tymczasowy.h"

namespace {

// The phrase list and the icon list are program-wide: every test starts
// and ends with them empty (only the built-in icons).
class Swieta : public ::testing::Test {
 protected:
  void SetUp() override { ZbudujIkony({}); }
  void TearDown() override {
    Frazy().Wyczysc();
    ZbudujIkony({});
  }
  // Icon list holding the built-ins and the given pictures.
  void ZbudujIkony(std::initializer_list<const char*> obrazy) {
    TFolderTestowy folder;
    QDir().mkpath(folder.Plik(QStringLiteral("Icons")));
    QDir().mkpath(folder.Plik(QStringLiteral("Thumbs")));
    // The files hold the letters "png" and no image, so these tests rest on file names alone. Each
    // picture goes in twice, for example as "Heart.png" under Icons and "~thumb.Heart.png" under
    // Thumbs.
    for (const char* n : obrazy) {
      folder.Zapisz(QStringLiteral("Icons/") + QString::fromUtf8(n), "png");
      folder.Zapisz(QStringLiteral("Thumbs/~thumb.") + QString::fromUtf8(n), "png");
    }
    ListaIkon().ZbudujListeIkon(folder.Plik(QStringLiteral("Icons")),
                                folder.Plik(QStringLiteral("Thumbs")), nullptr);
  }
};

TEST_F(Swieta, EasterSunday) {
  // 25 April 2038 is the latest date Easter can have. 1900 and 2100 are not leap years although 4
  // divides them, while 2000 is one.
  struct {
    int rok, miesiac, dzien;
  } przypadki[] = {{2012, 4, 8},  {2013, 3, 31}, {2025, 4, 20}, {2015, 4, 5},
                   {2016, 3, 27}, {2017, 4, 16}, {2008, 3, 23}, {2038, 4, 25},
                   {1900, 4, 15}, {2000, 4, 23}, {2100, 3, 28}};
  for (const auto& p : przypadki)
    EXPECT_EQ(DataWielkanocy(p.rok), dt::ZCzesci(p.rok, p.miesiac, p.dzien)) << p.rok;
}

TEST_F(Swieta, ComputedDatesAreMovableOneTimeEntries) {
  // With Easter 2025 on 20 April, number 2 comes 60 days later, number 3 comes 46 days earlier and
  // number 4 comes 52 days earlier. Number 20 is the 256th day of the year, so a leap year moves
  // it from 13 to 12 September. Numbers 36 and 37 are the last Sundays of March and October.
  struct {
    int numer, rok, miesiac, dzien;
  } przypadki[] = {
      {0, 2025, 4, 20},  {1, 2025, 4, 21},  {2, 2025, 6, 19},   {3, 2025, 3, 5},
      {4, 2025, 2, 27},  {5, 2025, 6, 9},  // Whit Monday: Easter + 50
      {20, 2012, 9, 12}, {20, 2013, 9, 13}, {20, 2000, 9, 12},  {20, 1900, 9, 13},
      {36, 2012, 3, 25}, {36, 2013, 3, 31}, {37, 2012, 10, 28}, {37, 2013, 10, 27},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.numer << " in " << p.rok);
    const auto e = UtworzSwieto(p.numer, uint16_t(p.rok));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Numer, p.numer);
    EXPECT_EQ(e->Data, dt::ZCzesci(p.rok, p.miesiac, p.dzien));
    EXPECT_TRUE(e->Ruchome);
    // A movable entry does not repeat, because its day holds just for the year asked for.
    EXPECT_EQ(e->Powtarzanie, 0);
    EXPECT_EQ(e->RokPoczatku, 0);
  }
}

TEST_F(Swieta, FixedDatesRepeatEveryYear) {
  struct {
    int numer, miesiac, dzien;
    bool wolny;
    int rokPoczatku;
  } przypadki[] = {{9, 1, 1, true, 0},      {28, 5, 3, true, 1791}, {30, 8, 15, true, -1},
                   {10, 12, 31, false, -1}, {38, 2, 17, false, -1}, {14, 6, 23, false, -1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.numer);
    const auto e = UtworzSwieto(p.numer, 2024);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Data, dt::ZCzesci(2024, p.miesiac, p.dzien));
    EXPECT_EQ(e->DzienWolny, p.wolny);
    EXPECT_EQ(e->RokPoczatku, p.rokPoczatku);
    EXPECT_FALSE(e->Ruchome);
    EXPECT_EQ(e->Powtarzanie, 4);
  }
  // Valid numbers run from 0 to 38; on either side of that range no entry comes back.
  EXPECT_EQ(LiczbaSwiat(), 39);
  EXPECT_FALSE(UtworzSwieto(-1, 2024));
  EXPECT_FALSE(UtworzSwieto(39, 2024));
}

TEST_F(Swieta, NameComesFromThePhraseList) {
  Frazy().DodajFraze("Swieta_Zaduszki", "Dzień Zaduszny");
  EXPECT_EQ(UtworzSwieto(32, 2024)->Nazwa, "Dzień Zaduszny");
  EXPECT_EQ(UtworzSwieto(33, 2024)->Nazwa, "");  // no phrase
}

TEST_F(Swieta, YearListHoldsEveryEntrySortedByDay) {
  for (uint16_t rok : {1900, 2013, 2024, 2025, 2100}) {
    SCOPED_TRACE(rok);
    const TSwietaLista lista = ListaNaRok(rok);
    ASSERT_EQ(lista.Ile(), 39);
    EXPECT_EQ(lista[0].Numer, 9);
    EXPECT_EQ(lista[38].Numer, 10);
    std::set<int> numery;
    for (int i = 0; i < lista.Ile(); ++i) {
      numery.insert(lista[i].Numer);
      EXPECT_EQ(dt::Rok(lista[i].Data), rok);
      if (i > 0) {
        // Neighbours may share a day: in 2013 Easter and number 36 both fall on 31 March.
        EXPECT_LE(lista[i - 1].Data, lista[i].Data) << lista[i].Numer;
      }
    }
    EXPECT_EQ(numery.size(), 39u);
  }
}

TEST_F(Swieta, AnniversaryNumberIsCountedAtTheEndOfTheYear) {
  Frazy().DodajFraze("Swieta_Swieto Konstytucji", "Konstytucja (%1 lat)");
  Frazy().DodajFraze("Swieta_Nowy Rok", "Nowy Rok %1");
  Frazy().DodajFraze("Swieta_Boze Narodzenie1", "Boże Narodzenie");
  // The number is the year less the start year: 2017 - 1791 = 226. A start year of 0 leaves the
  // year itself, and a name without "%1" stays as it is.
  struct {
    int numer;
    const char* nazwa;
  } przypadki[] = {{28, "Konstytucja (226 lat)"}, {9, "Nowy Rok 2017"}, {7, "Boże Narodzenie"}};
  for (const auto& p : przypadki) {
    const auto e = UtworzSwieto(p.numer, 2017);
    EXPECT_EQ(WstawRocznice(e->Nazwa, 2017, e->RokPoczatku, e->Data), p.nazwa);
  }
  // Every "%1" gets the same number, whatever the month of the date.
  EXPECT_EQ(WstawRocznice("%1-%1", 2017, 1791, dt::ZCzesci(2017, 12, 31)), "226-226");
}

TEST_F(Swieta, IconIsSetOnlyWhenTheIconListHoldsIt) {
  EXPECT_EQ(UtworzSwieto(11, 2024)->Ikona, "");
  ZbudujIkony({"Heart.png", "pumpkin.png"});
  EXPECT_EQ(UtworzSwieto(11, 2024)->Ikona, "Heart.png");
  EXPECT_EQ(UtworzSwieto(31, 2024)->Ikona, "");  // "Pumpkin.png": letter case counts
  EXPECT_EQ(UtworzSwieto(38, 2024)->Ikona, "");  // "cat.png" is missing
  EXPECT_EQ(UtworzSwieto(0, 2024)->Ikona, "");   // no icon in the table
}

}  // namespace
