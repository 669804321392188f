/*
 * Checks how repetitions, alerts and the announcement of a coming moment are put into words, in
 * Polish and in English. Each test holds a table whose rows pair an input with both expected
 * texts, and walks it once per language. The functions under test take their phrases from the
 * shared object behind Frazy(), so a language has to be loaded before they are called. The fixture
 * clears that object after each test, which keeps one test's language out of the next.
 */
#include "reminders/opisreguly.h"

#include <gtest/gtest.h>

#include <functional>

#include "lang/frazy.h"
#include "model/przypomnienia.h"
#include "support/tymczasowy.h"

namespace {

using R = TRegulaPowtarzania;
using dt::ZCzesci;

// Starts from a cleared reminder, so a case states just what differs from a plain series. The
// callback gets the rule alone and runs last; an empty one is skipped, because calling an empty
// std::function throws.
TPrzypomnienie Seria(int32_t powtarzanie, TDateTime od, const std::function<void(R&)>& ustaw = {}) {
  TPrzypomnienie p;
  p.Wyczysc();
  p.repeating = powtarzanie;
  p.fromdate = od;
  if (ustaw) ustaw(p.regula);
  return p;
}

// Both texts are held as UTF-8, which is what toStdString() gives for the comparison.
struct PrzypadekOpisu {
  TPrzypomnienie p;
  const char* polski;
  const char* angielski;
};

class Opis : public ::testing::Test {
 protected:
  void TearDown() override { Frazy().Wyczysc(); }
  static void Jezyk(const char* nazwa) {
    Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/") +
                              QString::fromLatin1(nazwa) + QStringLiteral(".lng"));
  }
};

// The repetition in words, in both languages, Polish grammar for Polish.
TEST_F(Opis, RepetitionsInWords) {
  // 15 December 2026: the third Tuesday; 29 December: the last one; 25
  // December: the last Friday; 2 December: the first Wednesday.
  const PrzypadekOpisu przypadki[] = {
      {Seria(PowtJednorazowo, ZCzesci(2026, 12, 15, 9)), "", ""},
      {Seria(PowtCodziennie, ZCzesci(2026, 12, 15, 9)), "codziennie", "daily"},
      {Seria(PowtCodziennie, ZCzesci(2026, 12, 15, 9), [](R& r) { r.repeat_interval = 3; }),
       "co 3 dni", "every 3 days"},
      {Seria(PowtCoTydzien, ZCzesci(2026, 12, 14, 9),
             [](R& r) {
               r.repeat_interval = 2;
               // The weekdays form a bit mask, with 1 for Monday up to 7 for Sunday; bits 1 and 3
               // read as "pon., śr." and "Mon, Wed".
               r.weekdays = R::Bit(1) | R::Bit(3);
             }),
       "co 2 tygodnie w pon., śr.", "every 2 weeks on Mon, Wed"},
      {Seria(PowtCoTydzien, ZCzesci(2026, 12, 14, 9), [](R& r) { r.repeat_interval = 5; }),
       "co 5 tygodni", "every 5 weeks"},
      {Seria(PowtCoTydzien, ZCzesci(2026, 12, 14, 9), [](R& r) { r.weekdays = R::kDniRobocze; }),
       "w dni robocze", "every weekday"},
      {Seria(PowtCoTydzien, ZCzesci(2026, 12, 14, 9),
             [](R& r) {
               r.weekdays = R::kDniRobocze;
               // 22 takes the same Polish noun form as 2 ("tygodnie"), unlike 5 ("tygodni"). An
               // interval above one also turns the English "every weekday" into "every 22 weeks on
               // weekdays".
               r.repeat_interval = 22;
             }),
       "co 22 tygodnie w dni robocze", "every 22 weeks on weekdays"},
      {Seria(PowtCoTydzien, ZCzesci(2026, 12, 19, 9),
             [](R& r) { r.weekdays = R::Bit(6) | R::Bit(7); }),
       "co tydzień w sob., niedz.", "weekly on Sat, Sun"},
      {Seria(PowtCoMiesiac, ZCzesci(2026, 12, 25, 9),
             [](R& r) { r.weekday_ordinal = R::kOstatni; }),
       "w ostatni piątek każdego miesiąca", "the last Friday of each month"},
      {Seria(PowtCoMiesiac, ZCzesci(2026, 12, 2, 9),
             [](R& r) {
               // The rule holds the ordinal but no weekday: that comes from the start date. 2
               // December 2026 is a Wednesday, hence "the first Wednesday".
               r.weekday_ordinal = 1;
               r.repeat_interval = 3;
             }),
       "w pierwszą środę co 3 miesiące", "the first Wednesday of every 3 months"},
      {Seria(PowtCoMiesiac, ZCzesci(2026, 12, 15, 9), [](R& r) { r.repeat_interval = 12; }),
       "co 12 miesięcy", "every 12 months"},
      {Seria(PowtCoRok, ZCzesci(2026, 3, 29, 2), [](R& r) { r.weekday_ordinal = R::kOstatni; }),
       "w ostatnią niedzielę marca każdego roku", "the last Sunday of March every year"},
      {Seria(PowtCoRok, ZCzesci(2026, 12, 15, 9),
             [](R& r) {
               // In a yearly rule the month comes from the start date as well, so 15 December
               // gives both "Tuesday" and "December".
               r.weekday_ordinal = 3;
               r.repeat_interval = 2;
             }),
       "w trzeci wtorek grudnia co 2 lata", "the third Tuesday of December every 2 years"},
      {Seria(PowtCoRok, ZCzesci(2026, 12, 15, 9), [](R& r) { r.repeat_interval = 5; }), "co 5 lat",
       "every 5 years"},
      {Seria(PowtCodziennie, ZCzesci(2026, 12, 15, 9), [](R& r) { r.repeat_count = 1; }),
       "codziennie, 1 raz", "daily, 1 time"},
      {Seria(PowtCoTydzien, ZCzesci(2026, 12, 15, 9), [](R& r) { r.repeat_count = 12; }),
       "co tydzień, 12 razy", "weekly, 12 times"},
  };
  for (const char* jezyk : {"Polski", "English"}) {
    Jezyk(jezyk);
    // The std::string is needed: == on two const char* would compare addresses, not text.
    const bool polski = std::string(jezyk) == "Polski";
    for (const auto& c : przypadki)
      EXPECT_EQ(OpisPowtarzania(c.p).toStdString(), polski ? c.polski : c.angielski);
  }
}

TEST_F(Opis, AlertsAndTheTimeUntilTheMoment) {
  const TDateTime teraz = ZCzesci(2026, 12, 15, 8, 45);  // a Tuesday
  const struct {
    // Minutes before the moment; a negative number lies after it. 1440 is 24 * 60, one day, and
    // 10080 is seven of those, one week.
    int32_t minut;
    const char* polski;
    const char* angielski;
  } alerty[] = {
      {0, "o czasie", "at the time"},
      {1, "1 minutę wcześniej", "1 minute before"},
      {15, "15 minut wcześniej", "15 minutes before"},
      {22, "22 minuty wcześniej", "22 minutes before"},
      {120, "2 godziny wcześniej", "2 hours before"},
      {300, "5 godzin wcześniej", "5 hours before"},
      {1440, "1 dzień wcześniej", "1 day before"},
      {2880, "2 dni wcześniej", "2 days before"},
      {10080, "1 tydzień wcześniej", "1 week before"},
      {-30, "30 minut później", "30 minutes after"},
  };
  const struct {
    // Seen from 8:45, a moment 120 minutes away is still given as a distance, while 18:00 is given
    // as a time today. The 21st, six days on, goes by its weekday. A moment equal to now, or past,
    // gives an empty text.
    TDateTime moment;
    const char* polski;
    const char* angielski;
  } zapowiedzi[] = {
      {ZCzesci(2026, 12, 15, 9, 0), "za 15 minut", "in 15 minutes"},
      {ZCzesci(2026, 12, 15, 8, 46), "za 1 minutę", "in 1 minute"},
      {ZCzesci(2026, 12, 15, 10, 45), "za 2 godziny", "in 2 hours"},
      {ZCzesci(2026, 12, 15, 18, 0), "dziś o 18:00", "today at 18:00"},
      {ZCzesci(2026, 12, 16, 9, 0), "jutro o 09:00", "tomorrow at 09:00"},
      {ZCzesci(2026, 12, 17, 9, 0), "pojutrze o 09:00", "the day after tomorrow at 09:00"},
      {ZCzesci(2026, 12, 18, 9, 0), "w piątek o 09:00", "on Friday at 09:00"},
      {ZCzesci(2026, 12, 21, 9, 0), "w poniedziałek o 09:00", "on Monday at 09:00"},
      // A week ahead: the weekday alone would name today.
      {ZCzesci(2026, 12, 22, 9, 0), "22 grudnia o 09:00", "on 22 December at 09:00"},
      {ZCzesci(2027, 1, 5, 7, 30), "5 stycznia o 07:30", "on 5 January at 07:30"},
      {ZCzesci(2026, 12, 15, 8, 45), "", ""},
      {ZCzesci(2026, 12, 15, 8, 0), "", ""},
  };
  for (const char* jezyk : {"Polski", "English"}) {
    Jezyk(jezyk);
    const bool polski = std::string(jezyk) == "Polski";
    for (const auto& a : alerty)
      EXPECT_EQ(OpisAlertu(a.minut).toStdString(), polski ? a.polski : a.angielski) << a.minut;
    for (const auto& z : zapowiedzi)
      EXPECT_EQ(Zapowiedz(teraz, z.moment).toStdString(), polski ? z.polski : z.angielski);
  }
  // The loop ends with English loaded, so Polish has to be loaded again for the texts below.
  Jezyk("Polski");
  TPrzypomnienie p = Seria(PowtJednorazowo, teraz);
  EXPECT_EQ(OpisAlertow(p), QString());
  // A lone alert at the moment itself gives no text, just like an empty list; "o czasie" appears
  // once another alert stands beside it.
  p.regula.alerts = {0};
  EXPECT_EQ(OpisAlertow(p), QString());
  p.regula.alerts = {1440, 0};
  EXPECT_EQ(OpisAlertow(p), QStringLiteral("1 dzień wcześniej, o czasie"));
  // The Polish form depends on the last two digits: 112 ends in 12 and takes "minut" although its
  // last digit is 2, while 123 ends in 23 and takes "minuty".
  EXPECT_EQ(FrazaLiczby("remd_ile_minut", 112), QStringLiteral("112 minut"));
  EXPECT_EQ(FrazaLiczby("remd_ile_minut", 123), QStringLiteral("123 minuty"));
}

}  // namespace
