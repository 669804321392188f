/*
 * Pins down date-times stored as a double that counts days from 1899-12-30. The whole part names
 * the day and the size of the fraction gives the time of day, so below zero the fraction still
 * runs forward in time: -1.25 is 06:00 on day -1. The tests build values from parts, take them
 * apart again, and compare the results with QDate and QTime. Later ones cover shifting, replacing
 * and comparing values, with most attention to day 0, where plain arithmetic on the double stops
 * matching the time line.
 */
#include "model/dataczas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Moment {
  int r, mies, d, g, min, s, ms;
  TDateTime wartosc;  // the known value, NAN when not checked
};

// Known values: day 0, the negative convention, and both ends of the range.
const Moment kMomenty[] = {
    {1899, 12, 30, 0, 0, 0, 0, 0.0},      {1899, 12, 29, 6, 0, 0, 0, -1.25},
    {1899, 12, 31, 18, 0, 0, 0, 1.75},    {1900, 1, 1, 0, 0, 0, 0, 2.0},
    {2000, 2, 29, 12, 0, 0, 0, 36585.5},  {1, 1, 1, 0, 0, 0, 0, -693593.0},
    {9999, 12, 31, 23, 59, 59, 999, NAN}, {2026, 3, 14, 7, 30, 15, 250, NAN},
    {1600, 2, 29, 23, 59, 59, 1, NAN},
};

TEST(DataCzas, PartsRoundTrip) {
  for (const Moment& m : kMomenty) {
    SCOPED_TRACE(testing::Message() << m.r << '-' << m.mies << '-' << m.d);
    TDateTime t = 0;
    ASSERT_TRUE(dt::SprobujZCzesci(m.r, m.mies, m.d, m.g, m.min, m.s, m.ms, t));
    // NAN equals nothing, itself included, so rows without a known value have to be skipped here
    // instead of compared.
    if (!std::isnan(m.wartosc)) {
      EXPECT_DOUBLE_EQ(t, m.wartosc);
    }
    EXPECT_EQ(dt::Rok(t), m.r);
    EXPECT_EQ(dt::Miesiac(t), m.mies);
    EXPECT_EQ(dt::Dzien(t), m.d);
    EXPECT_EQ(dt::Godzina(t), m.g);
    EXPECT_EQ(dt::Minuta(t), m.min);
    EXPECT_EQ(dt::Sekunda(t), m.s);
    EXPECT_EQ(dt::Milisekunda(t), m.ms);
    EXPECT_TRUE(dt::WZakresie(t));
    EXPECT_EQ(dt::Data(t), QDate(m.r, m.mies, m.d));
    EXPECT_EQ(dt::Czas(t), QTime(m.g, m.min, m.s, m.ms));
    // Exact equality is meant: going through QDateTime and back must give the very same double,
    // not just a close one.
    EXPECT_EQ(dt::ZQDateTime(dt::DoQDateTime(t)), t);
    EXPECT_EQ(dt::TylkoData(t), dt::ZDaty(QDate(m.r, m.mies, m.d)));
    EXPECT_EQ(dt::Czas(dt::TylkoCzas(t)), QTime(m.g, m.min, m.s, m.ms));
  }
}

TEST(DataCzas, InvalidPartsAreRefused) {
  // Each row breaks one part: a 29th of February in a common year, month 13, hour 24, minute 60,
  // millisecond 1000, and the years just outside 1 to 9999.
  const int zle[][7] = {{2026, 2, 29, 0, 0, 0, 0},   {2026, 13, 1, 0, 0, 0, 0},
                        {2026, 1, 1, 24, 0, 0, 0},   {2026, 1, 1, 0, 60, 0, 0},
                        {2026, 1, 1, 0, 0, 0, 1000}, {0, 1, 1, 0, 0, 0, 0},
                        {10000, 1, 1, 0, 0, 0, 0}};
  for (const auto& z : zle) {
    // The odd starting value shows that a refused build leaves the output argument untouched.
    TDateTime t = 123.0;
    EXPECT_FALSE(dt::SprobujZCzesci(z[0], z[1], z[2], z[3], z[4], z[5], z[6], t));
    EXPECT_EQ(t, 123.0);
  }
}

TEST(DataCzas, RoundingToMidnightCarriesIntoNextDay) {
  // 1e-10 of a day is about 0.009 ms, so rounding to whole milliseconds reaches 24:00 and has to
  // carry into the day as well as reset the time.
  const double prawie = 1.0 - 1e-10;  // well under half a millisecond short of a day
  // Day 5 is 1900-01-04; its last instant rounds to 1900-01-05 00:00.
  EXPECT_EQ(dt::Data(5 + prawie), QDate(1900, 1, 5));
  EXPECT_EQ(dt::Czas(5 + prawie), QTime(0, 0));
  // 1899-12-29 23:59:59.99999… rounds to 1899-12-30 00:00.
  EXPECT_EQ(dt::Data(-1 - prawie), QDate(1899, 12, 30));
  // The value lies next to -2 but belongs to the end of day -1, so the carry goes up to day 0 and
  // not down to day -2.
  EXPECT_EQ(dt::Godzina(-1 - prawie), 0);
}

TEST(DataCzas, OutOfRangeValuesAreHarmless) {
  // The first two lie one day outside the range on either side: day -693593 is 0001-01-01 and day
  // 2958465 is 9999-12-31.
  const double zle[] = {-693594.0, 2958466.0, 1e300,
                        -1e300,    NAN,       std::numeric_limits<double>::infinity()};
  for (double t : zle) {
    EXPECT_FALSE(dt::WZakresie(t));
    EXPECT_FALSE(dt::Data(t).isValid());
    EXPECT_FALSE(dt::Czas(t).isValid());
    EXPECT_FALSE(dt::DoQDateTime(t).isValid());
    EXPECT_EQ(dt::Rok(t), 0);
    EXPECT_EQ(dt::Godzina(t), 0);
    EXPECT_EQ(dt::TydzienISO(t), 0);
    EXPECT_EQ(dt::DzienTygodniaISO(t), 0);
    // The results of these three calls are not checked; the calls only have to return for huge
    // values, NAN and infinity.
    dt::DodajMiesiace(t, 1);
    dt::DodajGodziny(t, 5);
    dt::DniMiedzy(t, 0);
  }
  // Noon of the last day and noon of the first. The second is below -693593 as a number, yet still
  // inside the range, because the fraction counts forward from its day.
  EXPECT_TRUE(dt::WZakresie(2958465.5));
  EXPECT_TRUE(dt::WZakresie(-693593.5));
}

TEST(DataCzas, CalendarQuestions) {
  struct Przypadek {
    int r, m, d;
    int dzienTygodnia, tydzien, rokTygodnia, dzienRoku;
  };
  const Przypadek przypadki[] = {
      {2026, 1, 1, 4, 1, 2026, 1},      // Thursday
      {2027, 1, 1, 5, 53, 2026, 1},     // Friday, still in 2026's last week
      {2024, 12, 30, 1, 1, 2025, 365},  // Monday of 2025's first week
      {2024, 12, 31, 2, 1, 2025, 366}, {1899, 12, 30, 6, 52, 1899, 364},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.r << '-' << p.m << '-' << p.d);
    // The 15:00 makes sure that the time of day has no influence on the calendar answers.
    const TDateTime t = dt::ZCzesci(p.r, p.m, p.d, 15);
    int rokTygodnia = 0;
    EXPECT_EQ(dt::DzienTygodniaISO(t), p.dzienTygodnia);
    // The week is returned and the year owning that week is written through the pointer, as the
    // two can differ from the calendar: 2027-01-01 is in week 53 of 2026. The pointer may be left
    // out.
    EXPECT_EQ(dt::TydzienISO(t, &rokTygodnia), p.tydzien);
    EXPECT_EQ(rokTygodnia, p.rokTygodnia);
    EXPECT_EQ(dt::DzienRoku(t), p.dzienRoku);
  }
  EXPECT_EQ(dt::DniWMiesiacu(2024, 2), 29);
  // A century year is a leap year only when 400 divides it, so 1900 and 2100 are common years and
  // 2000 is not.
  EXPECT_EQ(dt::DniWMiesiacu(1900, 2), 28);
  EXPECT_EQ(dt::DniWMiesiacu(2026, 4), 30);
  // A month that does not exist has 0 days.
  EXPECT_EQ(dt::DniWMiesiacu(2026, 13), 0);
  EXPECT_TRUE(dt::RokPrzestepny(2000));
  EXPECT_FALSE(dt::RokPrzestepny(2100));
}

TEST(DataCzas, AddMonthsKeepsOrClampsTheDay) {
  struct Przypadek {
    int r, m, d, ile;
    int wr, wm, wd;
  };
  // The day is cut to the length of the target month, so 31 January plus 1 gives 28 or 29
  // February. Going back 13 months from January 2026 crosses two year ends and lands in December
  // 2024.
  const Przypadek przypadki[] = {
      {2026, 1, 31, 1, 2026, 2, 28},  {2024, 1, 31, 1, 2024, 2, 29},
      {2026, 3, 31, 1, 2026, 4, 30},  {2026, 3, 31, -1, 2026, 2, 28},
      {2026, 12, 15, 1, 2027, 1, 15}, {2026, 1, 15, -13, 2024, 12, 15},
      {2024, 2, 29, 12, 2025, 2, 28},
  };
  for (const Przypadek& p : przypadki) {
    const TDateTime t = dt::DodajMiesiace(dt::ZCzesci(p.r, p.m, p.d, 9, 45), p.ile);
    EXPECT_EQ(dt::Data(t), QDate(p.wr, p.wm, p.wd)) << p.r << '-' << p.m << '-' << p.d;
    EXPECT_EQ(dt::Czas(t), QTime(9, 45));
  }
}

TEST(DataCzas, ReplacingParts) {
  const TDateTime luty29 = dt::ZCzesci(2024, 2, 29, 8, 15, 30, 500);
  TDateTime t = 0;
  // Unlike adding months, replacing the year does not clamp: 29 February has no place in 2025, so
  // the call reports failure.
  EXPECT_FALSE(dt::ZamienRok(luty29, 2025, t));
  ASSERT_TRUE(dt::ZamienRok(luty29, 2028, t));
  EXPECT_EQ(t, dt::ZCzesci(2028, 2, 29, 8, 15, 30, 500));
  EXPECT_FALSE(dt::ZamienRok(luty29, 0, t));

  EXPECT_EQ(dt::ZamienSekundy(luty29, 0), dt::ZCzesci(2024, 2, 29, 8, 15, 0, 500));
  EXPECT_EQ(dt::ZamienMilisekundy(luty29, 0), dt::ZCzesci(2024, 2, 29, 8, 15, 30, 0));
  // A second outside 0 to 59 leaves the value as it was.
  EXPECT_EQ(dt::ZamienSekundy(luty29, 60), luty29);

  // On a negative day the ten seconds push the value further from zero, to about -1.250116, so
  // clearing them must bring it back up to -1.25.
  const TDateTime ujemny = dt::ZCzesci(1899, 12, 29, 6, 0, 10);
  EXPECT_EQ(dt::ZamienSekundy(ujemny, 0), -1.25);
}

// Adding to the raw double would be wrong below zero: -1.75 + 0.5 gives -1.25, which is 06:00 of
// the same day -1 instead of 06:00 of day 0.
TEST(DataCzas, AddingCrossesDayZeroOnTheTimeLine) {
  // 1899-12-29 18:00 (-1.75) plus 12 hours is 1899-12-30 06:00 (0.25).
  EXPECT_DOUBLE_EQ(dt::DodajGodziny(-1.75, 12), 0.25);
  EXPECT_DOUBLE_EQ(dt::DodajGodziny(0.25, -12), -1.75);
  // Noon of day 0 less one day and six hours is 06:00 of day -1.
  EXPECT_DOUBLE_EQ(dt::DodajDni(0.5, -1.25), -1.25);
  EXPECT_DOUBLE_EQ(dt::DodajDni(-1.25, 1.25), 0.5);
  EXPECT_EQ(dt::DodajMinuty(dt::ZCzesci(2026, 3, 14, 23, 30), 45), dt::ZCzesci(2026, 3, 15, 0, 15));
  EXPECT_EQ(dt::DodajSekundy(dt::ZCzesci(2026, 1, 1), -1), dt::ZCzesci(2025, 12, 31, 23, 59, 59));
}

TEST(DataCzas, DaysBetweenIsExact) {
  struct Przypadek {
    TDateTime a, b;
    int dni;
  };
  // Whole elapsed days are counted, not midnights passed: one millisecond short of four days gives
  // 3. The order of the arguments makes no difference.
  const Przypadek przypadki[] = {
      {dt::ZCzesci(2026, 3, 14, 7, 30), dt::ZCzesci(2026, 3, 10, 7, 30), 4},
      {dt::ZCzesci(2026, 3, 10, 7, 30), dt::ZCzesci(2026, 3, 14, 7, 29, 59, 999), 3},
      {dt::ZCzesci(9999, 12, 31, 23, 59, 59, 999), dt::ZCzesci(9999, 1, 1, 23, 59, 59, 999), 364},
      {dt::ZCzesci(1, 1, 1, 13), dt::ZCzesci(1, 1, 11, 13), 10},
      {-1.25, 0.5, 1},   // 1899-12-29 06:00 to 1899-12-30 12:00
      {-1.75, 0.25, 0},  // twelve hours across day 0
      {5.0, 5.0, 0},
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(dt::DniMiedzy(p.a, p.b), p.dni) << p.a << " " << p.b;
    EXPECT_EQ(dt::DniMiedzy(p.b, p.a), p.dni);
  }
  // Every day of a long stretch, built the usual way, is exactly N days on.
  const TDateTime start = dt::ZCzesci(2020, 1, 1, 10, 20, 30, 400);
  // Adding whole days to a large value can disturb its last bits, and a plainly truncated
  // difference could then come out as n - 1.
  for (int n = 0; n < 20000; n += 7)
    ASSERT_EQ(dt::DniMiedzy(start, dt::DodajDni(start, n)), n) << n;
}

TEST(DataCzas, ComparingDays) {
  EXPECT_TRUE(dt::TenSamDzien(dt::ZCzesci(2026, 3, 14), dt::ZCzesci(2026, 3, 14, 23, 59)));
  // Only the sign of the result matters, and the time of day does not take part.
  EXPECT_LT(dt::PorownajDni(-1.25, 0.5), 0);
  EXPECT_GT(dt::PorownajDni(dt::ZCzesci(2026, 3, 15), dt::ZCzesci(2026, 3, 14, 23, 59)), 0);
  EXPECT_FALSE(dt::TenSamDzien(-1.25, 1.25));
}

}  // namespace

// The whole-number split of a day agrees with QDate across the whole range,
// and a day built from parts is the same day.
TEST(DataCzas, WholeNumberDatesAgreeWithQDate) {
  const qint64 od = dt::NumerDnia(QDate(1, 1, 1)), po = dt::NumerDnia(QDate(9999, 12, 31));
  // The step is mostly 37 days but 1 after a multiple of 97, so neighbouring days are tried too
  // without visiting all of them.
  for (qint64 dzien = od; dzien <= po; dzien += (dzien % 97 == 0 ? 1 : 37)) {
    const QDate q = dt::DataDnia(dzien);
    int r = 0, m = 0, d = 0;
    dt::CzesciDnia(dzien, r, m, d);
    ASSERT_EQ(QDate(r, m, d), q) << dzien;
    ASSERT_EQ(dt::NumerDnia(r, m, d), dzien) << dzien;
  }
  // Days -1 and 0 lie at the change of sign; 59 and 60 are 27 and 28 February 1900, the end of a
  // February with no 29th.
  for (qint64 dzien : {od, od + 1, qint64(-1), qint64(0), qint64(59), qint64(60), po - 1, po}) {
    int r = 0, m = 0, d = 0;
    dt::CzesciDnia(dzien, r, m, d);
    EXPECT_EQ(QDate(r, m, d), dt::DataDnia(dzien)) << dzien;
  }
}

// Milliseconds of the day are the fraction rounded half away from zero,
// also right at the halves and just below them.
TEST(DataCzas, MillisecondsAreRoundedHalfAwayFromZero) {
  for (double dzien : {0.0, 1.0, 45000.0, -3.0, -693593.0, 2958465.0}) {
    for (double ms : {0.0, 0.5, 1.5, 12345.5, 43199999.5, 86399999.4999, 86399999.5, 7.49999999}) {
      const double ulamek = ms / double(dt::kMsNaDobe);
      // On negative days the fraction is subtracted, because its size, not its sign, carries the
      // time.
      const TDateTime t = dzien >= 0 ? dzien + ulamek : dzien - ulamek;
      qint64 wynik = 0;
      if (!dt::NaMs(t, wynik)) continue;
      // The fraction is read back from t instead of reusing ms, since a double near 45000 cannot
      // hold every half millisecond exactly and the stored value may fall on either side of it.
      const double x = std::fabs(t - std::trunc(t)) * double(dt::kMsNaDobe);
      // The time is added on negative days too, as a count along the time line: -1.25 would give
      // -86400000 + 21600000 = -64800000.
      const qint64 oczekiwane = qint64(std::trunc(t)) * dt::kMsNaDobe + std::llround(x);
      EXPECT_EQ(wynik, oczekiwane) << dzien << " " << ms;
    }
  }
}
