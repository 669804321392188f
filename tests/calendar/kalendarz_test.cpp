/*
 * Checks what TKalendarz works out for a month without drawing it: which day stands in which cell,
 * what is counted on a day, week numbers, birthdays and name days, and where a click leads. The
 * collections, the settings and the clock are global, so the fixture sets them before a test and
 * puts them back after it. A test fills the collections first and builds its calendar second,
 * because the counts are taken when the date is set and do not follow later additions. Most
 * expectations are days worked out by hand in tables, while one randomised test compares
 * PrzeliczRok with twelve separate calls of Przelicz.
 */
#include "calendar/kalendarz.h"

#include <gtest/gtest.h>

#include <QDate>

#include <array>
#include <random>
#include <vector>

#include "model/dataczas.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/konfiguracja.h"

namespace {

using dt::ZCzesci;

// Empty collections, a fixed clock (15 October 2024, 13:00) and daily
// reminders shown unless a test hides them; everything restored afterwards.
class Kalendarz : public ::testing::Test {
 protected:
  void SetUp() override {
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
    // The old value has to be read before the next line overwrites it, as TearDown hands it back
    // to whatever runs next in the process.
    ukryjCodzienne_ = Ustawienia().hide_daily_reminders;
    Ustawienia().hide_daily_reminders = false;
    UstawZegar(&zegar_);
  }
  void TearDown() override {
    // The clock is a member and dies with the fixture, so its address is withdrawn from the global
    // clock here, while the object still exists.
    UstawZegar(nullptr);
    Ustawienia().hide_daily_reminders = ukryjCodzienne_;
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
  }

  // Puts an entry straight into the global collection and returns a reference to it, so that a
  // test can still set its end, rule or flags. Type 1 is counted under Przypomnienia and type 0
  // under Notatki. A calendar that has already counted does not notice the new entry until it
  // recounts.
  static TPrzypomnienie& Dodaj(TDateTime od, int powtarzanie, int typ = 1) {
    TPrzypomnienie& p = Przypomnienia()[Przypomnienia().NowyWpis()];
    p.fromdate = od;
    p.repeating = powtarzanie;
    p.type = uint8_t(typ);
    return p;
  }
  static TAdresObj& Kontakt() { return Kontakty().Nowy(); }

  // A calendar showing the month, counted, with a 20 × 20 pixel grid.
  static TKalendarz Miesiac(int rok, int miesiac, int pierwszy = 1) {
    TKalendarz k;
    k.PierwszyDzienTygodnia = pierwszy;
    // Adding the margins to 7 × 20 and 6 × 20 leaves exactly 20 pixels per cell, without a
    // remainder from the division. The sizes must be set before PoliczGeometrie, which derives the
    // cells from them.
    k.Szerokosc = k.MarginesLewy + k.MarginesPrawy + 7 * 20;
    k.Wysokosc = k.MarginesGorny + k.MarginesDolny + 6 * 20;
    // Setting the date is what fills the counts, so reminders, contacts and hide_daily_reminders
    // must have their final values before this helper is called.
    k.UstawDate(rok, miesiac, 1);
    k.PoliczGeometrie();
    return k;
  }

  // Days with a reminder or note counted (each day as often as counted).
  static std::vector<int> Dni(const TKalendarz& k) {
    std::vector<int> dni;
    // The loop runs to 31 whatever the month's length, so a count left in a cell beyond the
    // month's end, such as a 30 February, would show up in the result. A day with two entries
    // appears twice, as 10, 10.
    for (int d = 1; d <= 31; ++d)
      for (int i = 0; i < k.Kratki[d - 1].Przypomnienia + k.Kratki[d - 1].Notatki; ++i)
        dni.push_back(d);
    return dni;
  }

  TZegarUstawiany zegar_{ZCzesci(2024, 10, 15, 13, 0)};
  bool ukryjCodzienne_ = true;
};

// Normalizuj moves by one month at most and does not repeat until the day fits: 70 January loses
// January's 31 days and stays 39 February. Going back, the length of the previous month is added,
// so −1 March 2023 becomes 28 − 1 = 27 February. A day inside its month stays as it is.
TEST_F(Kalendarz, NormalizingTakesOneStepIntoTheNeighbouringMonth) {
  struct {
    int rok, miesiac, dzien;
    int oczRok, oczMiesiac, oczDzien;
  } const przypadki[] = {
      {2024, 1, 32, 2024, 2, 1},  {2024, 12, 32, 2025, 1, 1}, {2024, 2, 30, 2024, 3, 1},
      {2024, 3, 0, 2024, 2, 29},  {2023, 3, -1, 2023, 2, 27}, {2024, 1, 0, 2023, 12, 31},
      {2024, 1, 70, 2024, 2, 39}, {2024, 4, 30, 2024, 4, 30},
  };
  for (const auto& p : przypadki) {
    TKalendarz k;
    k.Rok = p.rok;
    k.Miesiac = p.miesiac;
    k.Dzien = p.dzien;
    k.Normalizuj();
    // Year, month and day are packed into one number, so a single comparison covers the whole date
    // and a failure prints it readably, 20240201 for 1 February 2024.
    EXPECT_EQ(k.Rok * 10000 + k.Miesiac * 100 + k.Dzien,
              p.oczRok * 10000 + p.oczMiesiac * 100 + p.oczDzien)
        << p.rok << "-" << p.miesiac << "-" << p.dzien;
  }
}

TEST_F(Kalendarz, MovingToAnotherMonthRecounts) {
  Dodaj(ZCzesci(2024, 2, 1, 9, 0), PowtJednorazowo);
  TKalendarz k = Miesiac(2024, 1);
  EXPECT_EQ(k.Kratki[0].Przypomnienia, 0);
  // Writing the field leaves the counts alone. Normalizuj then turns 32 January into 1 February
  // and recounts because the month has changed, which brings in the reminder of that day.
  k.Dzien = 32;
  k.Normalizuj();
  EXPECT_EQ(k.Kratki[0].Przypomnienia, 1);

  k.UstawDate(2024, 1, 31);  // back to January: recounted again
  EXPECT_EQ(k.Kratki[0].Przypomnienia, 0);
  k.UstawDate(2024, 3, 0);  // lands on 29 February
  EXPECT_EQ(k.Miesiac, 2);
  EXPECT_EQ(k.Dzien, 29);
  EXPECT_EQ(k.Kratki[0].Przypomnienia, 1);
}

TEST_F(Kalendarz, FirstDayOfTheMonthSitsInItsWeekdayColumn) {
  struct {
    // The first day of the week is numbered from Sunday as 0, so 1 is Monday and 6 is Saturday.
    // When the 1st falls into column 0 and the previous month is visible, it moves down to row 1
    // and row 0 shows the week before.
    int rok, miesiac, pierwszy;
    bool poprzedni;
    int wiersz, kolumna;
  } const przypadki[] = {
      {2024, 1, 1, true, 1, 0},   // Monday the 1st, Monday first: a whole week before it
      {2024, 1, 1, false, 0, 0},  // ... unless the previous month is hidden
      {2024, 9, 0, true, 1, 0},   // Sunday the 1st, Sunday first
      {2019, 12, 1, true, 0, 6},  // Sunday the 1st, Monday first
      {2024, 10, 1, true, 0, 1},  // Tuesday the 1st
      {2025, 2, 6, true, 1, 0},   // Saturday the 1st, Saturday first
      {2025, 2, 0, true, 0, 6},   // Saturday the 1st, Sunday first
  };
  for (const auto& p : przypadki) {
    TKalendarz k;
    k.PierwszyDzienTygodnia = p.pierwszy;
    k.PoprzedniWidoczny = p.poprzedni;
    k.UstawDate(p.rok, p.miesiac, 1);
    k.PoliczGeometrie();
    EXPECT_EQ(k.NumerDnia(p.wiersz, p.kolumna), 1) << p.rok << "-" << p.miesiac;
  }
}

// The column is the weekday's distance from the first day of the week, modulo 7. With Monday (1)
// first, Sunday (0) is (0 − 1 + 7) % 7 = 6 and Saturday is 6 − 1 = 5.
TEST_F(Kalendarz, WeekendColumnsFollowTheFirstDayOfTheWeek) {
  struct {
    int pierwszy, niedziela, sobota;
  } const przypadki[] = {{0, 0, 6}, {1, 6, 5}, {6, 1, 0}};
  for (const auto& p : przypadki) {
    TKalendarz k;
    k.PierwszyDzienTygodnia = p.pierwszy;
    EXPECT_EQ(k.KolumnaNiedzieli(), p.niedziela) << p.pierwszy;
    EXPECT_EQ(k.KolumnaSoboty(), p.sobota) << p.pierwszy;
  }
  // For every first day and month start, the columns hold what they say.
  for (int pierwszy = 0; pierwszy < 7; ++pierwszy)
    for (int miesiac = 1; miesiac <= 7; ++miesiac) {
      TKalendarz k = Miesiac(2024, miesiac, pierwszy);
      const QDate jeden(2024, miesiac, 1);
      for (int r = 0; r < 6; ++r) {
        // NumerDnia also gives numbers outside the month, and adding them to the 1st turns them
        // into real dates. In January 2024 with Monday first, row 0 has the number 0 under Sunday,
        // which is 31 December 2023. QDate counts Monday as 1 and Sunday as 7.
        EXPECT_EQ(jeden.addDays(k.NumerDnia(r, k.KolumnaNiedzieli()) - 1).dayOfWeek(), 7);
        EXPECT_EQ(jeden.addDays(k.NumerDnia(r, k.KolumnaSoboty()) - 1).dayOfWeek(), 6);
      }
    }
}

TEST_F(Kalendarz, GridGeometry) {
  TKalendarz k = Miesiac(2024, 10);
  // The position is changed after the geometry was computed and still takes effect below, so
  // ProstokatKratki has to read Lewo and Gora at the time of the call.
  k.Lewo = 100;
  k.Gora = 50;
  EXPECT_EQ(k.SzerokoscKratki, 20);
  EXPECT_EQ(k.WysokoscKratki, 20);
  EXPECT_EQ(k.PromienRogu(), 2);
  // Row 1, column 2: 100 + 30 + 2 × 20 = 170 and 50 + 15 + 20 = 85, and the rectangle begins one
  // pixel further in, at (171, 86). QRect includes both corners, so 171 to 190 is the full 20
  // pixels.
  EXPECT_EQ(k.ProstokatKratki(1, 2), QRect(QPoint(171, 86), QPoint(190, 105)));
}

// One reminder, the month it is looked at in, and the days expected to be counted there, in
// ascending order.
struct TPrzypadekLiczenia {
  const char* opis;
  TDateTime od;
  int powtarzanie;
  TDateTime doKiedy;  // 0: no end date
  int rok, miesiac;
  std::vector<int> dni;
};

// A series on the 31st falls back to the last day of a shorter month, and one on 29 February to
// the 28th in a common year. The end is treated differently by kind: a daily series compares the
// time too, so 12:00 against an end at 10:00 drops the last day, while a weekly one at 9:00 still
// counts an end day that stops at 8:00. The monthly case ending on 30 March has no day in March,
// because its occurrence would be the 31st.
TEST_F(Kalendarz, MonthWiseOccurrences) {
  const TPrzypadekLiczenia przypadki[] = {
      {"once", ZCzesci(2025, 3, 5, 8, 0), PowtJednorazowo, 0, 2025, 3, {5}},
      {"unknown repetition", ZCzesci(2025, 3, 5, 8, 0), 7, 0, 2025, 4, {}},
      {"monthly 31st in its own month",
       ZCzesci(2025, 1, 31, 10, 0),
       PowtCoMiesiac,
       0,
       2025,
       1,
       {31}},
      {"monthly 31st in April", ZCzesci(2025, 1, 31, 10, 0), PowtCoMiesiac, 0, 2025, 4, {30}},
      {"monthly 31st in February", ZCzesci(2025, 1, 31, 10, 0), PowtCoMiesiac, 0, 2025, 2, {28}},
      {"monthly 31st in a leap February",
       ZCzesci(2024, 1, 31, 10, 0),
       PowtCoMiesiac,
       0,
       2024,
       2,
       {29}},
      {"monthly before its start", ZCzesci(2025, 1, 31, 10, 0), PowtCoMiesiac, 0, 2024, 12, {}},
      {"monthly after its end",
       ZCzesci(2025, 1, 31, 10, 0),
       PowtCoMiesiac,
       ZCzesci(2025, 3, 30, 23, 0),
       2025,
       3,
       {}},
      {"daily ends the day before the end when its time is later",
       ZCzesci(2025, 3, 10, 12, 0),
       PowtCodziennie,
       ZCzesci(2025, 3, 14, 10, 0),
       2025,
       3,
       {10, 11, 12, 13}},
      {"daily ends on the end day when its time is not later",
       ZCzesci(2025, 3, 10, 12, 0),
       PowtCodziennie,
       ZCzesci(2025, 3, 14, 12, 0),
       2025,
       3,
       {10, 11, 12, 13, 14}},
      {"daily without end", ZCzesci(2025, 2, 26, 0, 0), PowtCodziennie, 0, 2025, 2, {26, 27, 28}},
      {"weekly", ZCzesci(2025, 3, 3, 9, 0), PowtCoTydzien, 0, 2025, 3, {3, 10, 17, 24, 31}},
      {"weekly from midnight counts its own day once",
       ZCzesci(2025, 3, 3, 0, 0),
       PowtCoTydzien,
       0,
       2025,
       3,
       {3, 10, 17, 24, 31}},
      {"weekly in a later month",
       ZCzesci(2025, 3, 3, 9, 0),
       PowtCoTydzien,
       0,
       2025,
       4,
       {7, 14, 21, 28}},
      {"weekly counts the end day",
       ZCzesci(2025, 3, 3, 9, 0),
       PowtCoTydzien,
       ZCzesci(2025, 3, 17, 8, 0),
       2025,
       3,
       {3, 10, 17}},
      {"weekly across 1900",
       ZCzesci(1899, 12, 25, 9, 0),
       PowtCoTydzien,
       0,
       1900,
       1,
       {1, 8, 15, 22, 29}},
      {"yearly", ZCzesci(2020, 6, 10, 9, 0), PowtCoRok, 0, 2025, 6, {10}},
      {"yearly in another month", ZCzesci(2020, 6, 10, 9, 0), PowtCoRok, 0, 2025, 7, {}},
      {"yearly 29 February in a common year",
       ZCzesci(2024, 2, 29, 9, 0),
       PowtCoRok,
       0,
       2025,
       2,
       {28}},
      {"yearly before its start", ZCzesci(2024, 2, 29, 9, 0), PowtCoRok, 0, 2023, 2, {}},
  };
  for (const auto& p : przypadki) {
    // The cases share the global collection, so the previous case's reminder must go before the
    // next month is counted.
    Przypomnienia().Wyczysc();
    TPrzypomnienie& r = Dodaj(p.od, p.powtarzanie);
    // An end of 0 in the table means the switch is off, and the value stored in todate is then not
    // used as an end.
    r.todate_enabled = p.doKiedy != 0;
    r.todate = p.doKiedy;
    const TKalendarz k = Miesiac(p.rok, p.miesiac);
    EXPECT_EQ(Dni(k), p.dni) << p.opis;
  }
}

// The richer repetition marks the days of its occurrences: a moved one
// where it went, none on an excluded day, the start's own day apart.
TEST_F(Kalendarz, TheRicherRepetitionMarksEachOccurrencesDay) {
  TPrzypomnienie& co2 = Dodaj(ZCzesci(2025, 3, 3, 9, 0), PowtCoTydzien);  // a Monday
  co2.regula.repeat_interval = 2;
  // Every second week from 3 March, on Monday and Friday, gives 3, 7, 17, 21 and 31 March, then 4,
  // 14, 18 and 28 April. The exclusion removes the 17th, and the override moves the 21st to 1
  // April.
  co2.regula.weekdays = TRegulaPowtarzania::Bit(1) | TRegulaPowtarzania::Bit(5);
  co2.regula.excluded_dates = {NumerDniaMomentu(ZCzesci(2025, 3, 17))};
  TZmianaWystapienia z;
  // An override finds its occurrence by the day the series would have given, not by the day it
  // moves to.
  z.occurrence_date = NumerDniaMomentu(ZCzesci(2025, 3, 21));
  z.moment = ZCzesci(2025, 4, 1, 9, 0);  // moved into the next month
  co2.regula.overrides = {z};
  TPrzypomnienie& ostatni = Dodaj(ZCzesci(2025, 1, 31, 18, 0), PowtCoMiesiac, 0);
  // The start, 31 January 2025, is a Friday, and the rule follows that weekday instead of the day
  // number: 28 March and 25 April rather than the 31st and the 30th.
  ostatni.regula.weekday_ordinal = TRegulaPowtarzania::kOstatni;  // the last Friday
  const TKalendarz marzec = Miesiac(2025, 3);
  EXPECT_EQ(Dni(marzec), (std::vector<int>{3, 7, 28, 31}));
  EXPECT_EQ(marzec.Kratki[2].PrzypomnieniaWlasne, 1);
  EXPECT_EQ(marzec.Kratki[27].Notatki, 1);
  // The entry's own date is 31 January, so its March occurrence is counted as a repetition and not
  // among the own ones.
  EXPECT_EQ(marzec.Kratki[27].NotatkiWlasne, 0);
  EXPECT_EQ(Dni(Miesiac(2025, 4)), (std::vector<int>{1, 4, 14, 18, 25, 28}));

  Ustawienia().hide_daily_reminders = true;
  Przypomnienia().Wyczysc();
  // A longer interval does not exempt a daily series from hiding: only its starting day is left.
  Dodaj(ZCzesci(2025, 3, 10, 12, 0), PowtCodziennie).regula.repeat_interval = 2;
  EXPECT_EQ(Dni(Miesiac(2025, 3)), (std::vector<int>{10}));
}

// The year view's one pass counts what each month's own recount counts, for
// every kind of series, end and rule, with and without hidden daily ones.
TEST_F(Kalendarz, TheYearInOnePassCountsAsEachMonth) {
  // The fixed seed makes a failure repeatable with the same toolchain. The standard does not fix
  // how uniform_int_distribution maps the numbers, so another library may produce other data,
  // which is harmless here because the two ways of counting are compared with each other and not
  // with stored days.
  std::mt19937 los(28);
  const auto liczba = [&los](int od, int do_) {
    return std::uniform_int_distribution<int>(od, do_)(los);
  };
  for (int i = 0; i < 600; ++i) {
    TPrzypomnienie& p = Dodaj(
        ZCzesci(liczba(2022, 2025), liczba(1, 12), liczba(1, 28), liczba(0, 23), liczba(0, 3) * 15),
        liczba(0, 5), liczba(0, 2));
    if (liczba(0, 9) == 0) p.fromdate = dt::DodajDni(p.fromdate, liczba(0, 3));  // the 29th … 31st
    p.todate_enabled = liczba(0, 2) == 0;
    // The end lies up to 900 days after the start and is shifted by as much as ten hours either
    // way. That yields ends earlier in the day than the reminder, and even ends before the start,
    // where the two counts could easily part.
    p.todate = dt::DodajMinuty(p.fromdate, liczba(0, 900) * 24 * 60 + liczba(-600, 600));
    p.special_occasion = liczba(0, 9) == 0;
    p.holiday = p.special_occasion && liczba(0, 1) == 0;
    p.deleted = liczba(0, 19) == 0;
    if (liczba(0, 3) == 0 && p.repeating >= PowtCodziennie && p.repeating <= PowtCoRok) {
      TRegulaPowtarzania& r = p.regula;
      r.repeat_interval = liczba(1, 3);
      // The start's own weekday is always in the set, and the second one may be the same day,
      // leaving a single bit.
      if (p.repeating == PowtCoTydzien)
        r.weekdays = uint8_t(TRegulaPowtarzania::Bit(dt::DzienTygodniaISO(p.fromdate)) |
                             TRegulaPowtarzania::Bit(liczba(1, 7)));
      if (liczba(0, 2) == 0) r.repeat_count = liczba(1, 40);
      r.excluded_dates.push_back(NumerDniaMomentu(p.fromdate) + liczba(1, 60));
      TZmianaWystapienia z;
      z.moment = dt::DodajDni(p.fromdate, liczba(1, 90));
      r.overrides.push_back(z);
      r.Uporzadkuj();
    }
  }
  for (int i = 0; i < 200; ++i) {
    TAdresObj& k = Kontakt();
    k.birthday_enabled = liczba(0, 1) == 0;
    k.birthday = ZCzesci(liczba(1990, 2026), liczba(1, 12), liczba(1, 28) + (liczba(0, 9) == 0));
    k.birthday_no_year = liczba(0, 4) == 0;
    k.nameday_enabled = liczba(0, 1) == 0;
    // About half of the contacts keep 29 February, the name day that falls on the 28th in the
    // common years checked below. The others get a random date instead.
    k.nameday = ZCzesci(2000, 2, 29);
    if (liczba(0, 1)) k.nameday = ZCzesci(2004, liczba(1, 12), liczba(1, 28));
    k.deleted = liczba(0, 19) == 0;
  }
  // 2024 is a leap year between two common ones. The setting is assigned before either way of
  // counting runs, so both see the same value.
  for (const bool ukryj : {false, true})
    for (int rok : {2023, 2024, 2025}) {
      Ustawienia().hide_daily_reminders = ukryj;
      std::array<TKalendarz, 12> naRaz;
      for (int m = 1; m <= 12; ++m) {
        // Year and month are all that is filled in, with no day, size or geometry, so PrzeliczRok
        // must manage with these two. Index m − 1 holds month m.
        naRaz[std::size_t(m - 1)].Rok = rok;
        naRaz[std::size_t(m - 1)].Miesiac = m;
      }
      TKalendarz::PrzeliczRok(naRaz);
      for (int m = 1; m <= 12; ++m) {
        TKalendarz osobno;
        osobno.Rok = rok;
        osobno.Miesiac = m;
        // The fields were assigned directly, without UstawDate, so nothing has been counted yet
        // and the recount has to be asked for.
        osobno.Przelicz();
        const TKalendarz& k = naRaz[std::size_t(m - 1)];
        for (int d = 0; d < 31; ++d) {
          const TKratka &a = k.Kratki[std::size_t(d)], &b = osobno.Kratki[std::size_t(d)];
          const auto opis = ::testing::Message()
                            << rok << "-" << m << "-" << d + 1 << " hidden " << ukryj;
          EXPECT_EQ(a.Przypomnienia, b.Przypomnienia) << opis;
          EXPECT_EQ(a.Notatki, b.Notatki) << opis;
          EXPECT_EQ(a.PrzypomnieniaWlasne, b.PrzypomnieniaWlasne) << opis;
          EXPECT_EQ(a.NotatkiWlasne, b.NotatkiWlasne) << opis;
          EXPECT_EQ(a.Okazja, b.Okazja) << opis;
          EXPECT_EQ(a.Swieto, b.Swieto) << opis;
          EXPECT_EQ(k.Urodziny[std::size_t(d)], osobno.Urodziny[std::size_t(d)]) << opis;
          EXPECT_EQ(k.Imieniny[std::size_t(d)], osobno.Imieniny[std::size_t(d)]) << opis;
        }
      }
    }
}

// The weekly note from the 3rd also falls on the 10th, where it is the one note and not an own
// one, while the alarm has its own date there. The entry of type 2 and the deleted one add to no
// count, otherwise the 10th would show more than one of a kind.
TEST_F(Kalendarz, OwnDateAndRepetitionsAreCountedApartByType) {
  Dodaj(ZCzesci(2025, 3, 3, 9, 0), PowtCoTydzien, 0);   // note
  Dodaj(ZCzesci(2025, 3, 10, 9, 0), PowtCoTydzien, 1);  // alarm
  Dodaj(ZCzesci(2025, 3, 10, 9, 0), PowtCoTydzien, 2);  // no such type
  Dodaj(ZCzesci(2025, 3, 10, 9, 0), PowtJednorazowo).deleted = true;
  const TKalendarz k = Miesiac(2025, 3);
  const TKratka& d3 = k.Kratki[2];
  const TKratka& d10 = k.Kratki[9];
  const TKratka& d17 = k.Kratki[16];
  EXPECT_EQ(d3.Notatki, 1);
  EXPECT_EQ(d3.NotatkiWlasne, 1);
  EXPECT_EQ(d3.Przypomnienia, 0);
  EXPECT_EQ(d10.Notatki, 1);
  EXPECT_EQ(d10.NotatkiWlasne, 0);
  EXPECT_EQ(d10.Przypomnienia, 1);
  EXPECT_EQ(d10.PrzypomnieniaWlasne, 1);
  EXPECT_EQ(d17.Notatki, 1);
  EXPECT_EQ(d17.Przypomnienia, 1);
  EXPECT_EQ(d17.PrzypomnieniaWlasne, 0);
}

// An occasion sets flags on its day and leaves the counts at zero, so Dni stays empty. Cells are
// indexed from 0: 11 November is Kratki[10], and the 14th, an occasion that is no holiday, is
// Kratki[13].
TEST_F(Kalendarz, OccasionsMarkTheDayInsteadOfCounting) {
  TPrzypomnienie& swieto = Dodaj(ZCzesci(2000, 11, 11, 0, 0), PowtCoRok);
  swieto.special_occasion = swieto.holiday = true;
  Dodaj(ZCzesci(2000, 11, 14, 0, 0), PowtCoRok, 0).special_occasion = true;
  const TKalendarz k = Miesiac(2025, 11);
  EXPECT_TRUE(Dni(k).empty());
  EXPECT_TRUE(k.Kratki[10].Okazja);
  EXPECT_TRUE(k.Kratki[10].Swieto);
  EXPECT_TRUE(k.Kratki[13].Okazja);
  EXPECT_FALSE(k.Kratki[13].Swieto);
  EXPECT_FALSE(k.Kratki[11].Okazja);
}

TEST_F(Kalendarz, HiddenDailyRemindersShowOnlyOnTheirOwnDay) {
  Ustawienia().hide_daily_reminders = true;
  Dodaj(ZCzesci(2025, 3, 10, 12, 0), PowtCodziennie);
  Dodaj(ZCzesci(2025, 3, 3, 9, 0), PowtCoTydzien);
  // The 10th stands twice: once for the start of the daily series and once for the weekly one,
  // which hiding does not touch.
  EXPECT_EQ(Dni(Miesiac(2025, 3)), (std::vector<int>{3, 10, 10, 17, 24, 31}));
}

TEST_F(Kalendarz, InvalidMonthCountsNothingAndGeometryFallsBackToToday) {
  Dodaj(ZCzesci(2024, 10, 5, 9, 0), PowtCodziennie);
  TKalendarz k = Miesiac(2024, 10);
  ASSERT_FALSE(Dni(k).empty());
  // Month 13 is written past UstawDate so that it is not corrected. Przelicz then has to clear the
  // October counts as well as add none, which is why the test first makes sure there were some.
  k.Miesiac = 13;
  k.Przelicz();
  EXPECT_TRUE(Dni(k).empty());
  EXPECT_FALSE(k.DataPoprawna());
  EXPECT_EQ(k.WierszDzisiaj(), -1);
  EXPECT_EQ(k.NumeryTygodni(), std::vector<int>(6, 0));

  k.PoliczGeometrie();  // as the painter: today's month, not recounted
  // This is the date of the fixture's clock, 15 October 2024. The counts stay empty although
  // October has daily reminders, so a caller that wants them must recount after this fallback.
  EXPECT_EQ(k.Rok * 10000 + k.Miesiac * 100 + k.Dzien, 20241015);
  EXPECT_TRUE(Dni(k).empty());

  TKalendarz nowy;  // no date at all; a click resets it the same way
  EXPECT_FALSE(nowy.KliknijW(10, 10));
  EXPECT_EQ(nowy.Miesiac, 10);
}

// The number under a click is row × 7 + column for this month: row 2, column 2 is the 16th, row 4,
// column 4 is 32 and so 1 November, and row 0, column 0 is 0 and so 30 September. The four clicks
// outside test the pixels next to the grid, which reaches from 30 to 169 across and from 15 to 134
// down. A rejected click leaves the date at the 1st.
TEST_F(Kalendarz, Clicks) {
  Dodaj(ZCzesci(2024, 11, 1, 9, 0), PowtJednorazowo);
  // October 2024, Monday first: the 1st is a Tuesday, so row 0 starts with
  // 30 September and row 4 ends with 3 November. Cells are 20 pixels from
  // (30, 15).
  struct {
    const char* opis;
    int x, y;
    bool klikInny;
    bool wynik;
    int rok, miesiac, dzien;
  } const przypadki[] = {
      {"a day of the month", 30 + 2 * 20 + 5, 15 + 2 * 20 + 5, true, true, 2024, 10, 16},
      {"next month's grey day", 30 + 4 * 20 + 5, 15 + 4 * 20 + 5, true, true, 2024, 11, 1},
      {"previous month's grey day", 30 + 5, 15 + 5, true, true, 2024, 9, 30},
      {"grey day not clickable", 30 + 4 * 20 + 5, 15 + 4 * 20 + 5, false, false, 2024, 10, 1},
      {"left margin", 29, 15 + 5, true, false, 2024, 10, 1},
      {"top margin", 30 + 5, 14, true, false, 2024, 10, 1},
      {"right of the grid", 30 + 7 * 20, 15 + 5, true, false, 2024, 10, 1},
      {"below the grid", 30 + 5, 15 + 6 * 20, true, false, 2024, 10, 1},
  };
  for (const auto& p : przypadki) {
    TKalendarz k = Miesiac(2024, 10);
    k.KlikInnyMiesiac = p.klikInny;
    EXPECT_EQ(k.KliknijW(p.x, p.y), p.wynik) << p.opis;
    EXPECT_EQ(k.Rok * 10000 + k.Miesiac * 100 + k.Dzien, p.rok * 10000 + p.miesiac * 100 + p.dzien)
        << p.opis;
    // The one reminder is on 1 November, so a 1 here shows that a click into the next month has
    // also recounted the cells.
    EXPECT_EQ(k.Kratki[0].Przypomnienia, k.Miesiac == 11 ? 1 : 0) << p.opis;
  }
}

// There is one number for each of the six rows. The last row of December 2019 starts on Monday the
// 30th, which already belongs to week 1 of 2020.
TEST_F(Kalendarz, WeekNumbers) {
  struct {
    int rok, miesiac;
    bool nastepny;
    std::vector<int> numery;
  } const przypadki[] = {
      {2019, 12, true, {48, 49, 50, 51, 52, 1}},
      {2024, 1, true, {52, 1, 2, 3, 4, 5}},  // the 1st a Monday: row 0 is last year's week
      {2021, 1, true, {1, 2, 3, 4, 5, 6}},   // the 1st in week 53 of 2020 still numbers 1
      {2021, 2, true, {4, 5, 6, 7, 8, 9}},
      {2021, 2, false, {4, 5, 6, 7, 8, 0}},  // the last row holds only March
  };
  for (const auto& p : przypadki) {
    TKalendarz k;
    k.PierwszyDzienTygodnia = 1;
    k.NastepnyWidoczny = p.nastepny;
    k.UstawDate(p.rok, p.miesiac, 1);
    k.PoliczGeometrie();
    EXPECT_EQ(k.NumeryTygodni(), p.numery) << p.rok << "-" << p.miesiac;
  }
}

TEST_F(Kalendarz, TodaysRow) {
  EXPECT_EQ(Miesiac(2024, 10).WierszDzisiaj(), 2);     // 14 … 20 October
  EXPECT_EQ(Miesiac(2024, 10, 0).WierszDzisiaj(), 2);  // 13 … 19 October
  EXPECT_EQ(Miesiac(2024, 11).WierszDzisiaj(), -1);
  // The same month of another year has no row for today, so the year is compared as well as the
  // month.
  EXPECT_EQ(Miesiac(2023, 10).WierszDzisiaj(), -1);
}

// A birthday shows from its year on: the one of 2030 is missing in 2025 and present in 2032. Name
// days skip that test, so the one dated 2050 appears in both. 29 February moves to the 28th in
// 2025 and keeps its place in the leap year 2032. The switched-off and the deleted contact have
// days of their own, 3 to 6 February, so a wrongly counted one would be recognisable.
TEST_F(Kalendarz, BirthdaysAndNameDays) {
  TAdresObj& urodzony = Kontakt();
  urodzony.birthday_enabled = true;
  urodzony.birthday = ZCzesci(1990, 2, 10);
  urodzony.nameday_enabled = true;
  urodzony.nameday = ZCzesci(2050, 2, 20);  // name days ignore the year
  TAdresObj& pozniej = Kontakt();
  pozniej.birthday_enabled = true;
  pozniej.birthday = ZCzesci(2030, 2, 12);
  TAdresObj& przestepny = Kontakt();
  przestepny.birthday_enabled = true;
  przestepny.birthday = ZCzesci(2000, 2, 29);
  przestepny.nameday_enabled = true;
  przestepny.nameday = ZCzesci(2000, 2, 29);
  TAdresObj& wylaczony = Kontakt();
  wylaczony.birthday = ZCzesci(1990, 2, 5);
  wylaczony.nameday = ZCzesci(1990, 2, 6);
  TAdresObj& usuniety = Kontakt();
  // Copies the switched-on birthday and name day, so that the deleted flag is the one thing
  // keeping this contact out. The copy reads urodzony after four more contacts were created, which
  // relies on references from Kontakt() surviving the collection's growth.
  usuniety = urodzony;
  usuniety.birthday = ZCzesci(1990, 2, 3);
  usuniety.nameday = ZCzesci(1990, 2, 4);
  usuniety.deleted = true;

  const auto dni = [](const std::array<bool, 31>& flagi) {
    std::vector<int> wynik;
    for (int d = 1; d <= 31; ++d)
      if (flagi[d - 1]) wynik.push_back(d);
    return wynik;
  };
  const TKalendarz zwykly = Miesiac(2025, 2);
  EXPECT_EQ(dni(zwykly.Urodziny), (std::vector<int>{10, 28}));
  EXPECT_EQ(dni(zwykly.Imieniny), (std::vector<int>{20, 28}));
  const TKalendarz przestepnyLuty = Miesiac(2032, 2);
  EXPECT_EQ(dni(przestepnyLuty.Urodziny), (std::vector<int>{10, 12, 29}));
  EXPECT_EQ(dni(przestepnyLuty.Imieniny), (std::vector<int>{20, 29}));
  EXPECT_TRUE(dni(Miesiac(2025, 3).Urodziny).empty());
}

}  // namespace
