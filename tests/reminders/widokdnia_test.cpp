/*
 * Checks how reminders and contacts become the rows of a single day's view. The fixture empties
 * the shared tables behind Przypomnienia() and Kontakty() and selects 15 March 2013; a test then
 * fills the tables through the helpers, calls Zbuduj and looks at the rows. All-day rows come
 * first, followed by the hours in order, where the reminders of an hour take the place of its
 * empty slot. The tests near the end cover reading a row's time text and finding the row for the
 * current time.
 */
#include "reminders/widokdnia.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <string>
#include <vector>

#include "calendar/kalendarz.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "support/tymczasowy.h"

namespace {

// Friday, 15 March 2013.
const TDateTime kDzien = dt::ZCzesci(2013, 3, 15);

class WidokDnia : public ::testing::Test {
 protected:
  // Some tests call this again at the head of each loop pass, since gtest runs it just once per
  // test. It therefore has to undo whatever a case may have changed: both tables and the whole
  // calendar.
  void SetUp() override {
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
    // A fresh value also drops the birthday and name day flags that an earlier case set.
    kalendarz = TKalendarz{};
    kalendarz.Rok = 2013;
    kalendarz.Miesiac = 3;
    kalendarz.Dzien = 15;
  }
  void TearDown() override {
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
  }

  // A one-time reminder (alarm) at the given moment.
  TPrzypomnienie& Dodaj(const std::string& nazwa, TDateTime kiedy) {
    TTabelaPrzypomnien& t = Przypomnienia();
    // NowyWpis gives an index, and the caller gets a reference into the table. The tests finish
    // with one entry before they add the next, so no reference is used after a further NowyWpis.
    TPrzypomnienie& p = t[t.NowyWpis()];
    p.name = nazwa;
    // Type 1 gives a row of type Alarm; a test that sets 0 gets Notka.
    p.type = 1;
    p.fromdate = kiedy;
    return p;
  }
  TPrzypomnienie& Okazja(const std::string& nazwa) {
    // kDzien has no time of day, so an occasion starts at midnight.
    TPrzypomnienie& p = Dodaj(nazwa, kDzien);
    p.special_occasion = true;
    return p;
  }
  TAdresObj& Kontakt(const std::string& nazwa) {
    TAdresObj& k = Kontakty().Nowy();
    k.display_name = nazwa;
    return k;
  }
  TAdresObj& Urodziny(const std::string& nazwa, int rok) {
    TAdresObj& k = Kontakt(nazwa);
    k.birthday_enabled = true;
    k.birthday = dt::ZCzesci(rok, 3, 15);
    // The flags are indexed from 0, so the 15th is element 14. Without the flag the contact would
    // give no row, however its birthday is set.
    kalendarz.Urodziny[14] = true;
    return k;
  }

  TWidokDnia Zbuduj(bool zwijaj = true) {
    TWidokDnia w;
    // EXPECT, not ASSERT: a failed ASSERT returns from the function without a value, which does
    // not compile in one that returns a view.
    EXPECT_TRUE(ZbudujWidokDnia(kalendarz, zwijaj, w));
    return w;
  }
  // Takes the time text of an empty hour and the name of any other row, so one list shows both the
  // order and which slots were replaced.
  static std::vector<QString> Nazwy(const TWidokDnia& w) {
    std::vector<QString> n;
    for (const TWierszDnia& r : w.wiersze)
      n.push_back(r.rodzaj == WierszGodziny ? r.czas : r.nazwa);
    return n;
  }

  // Built before SetUp runs. The moment is noon of the tested day, as a TDateTime counts in days
  // and 0.5 is half of one. The spaces inside the phrases matter: "30." + " birthday of " + "Ala"
  // gives "30. birthday of Ala", while "Birthday:" has none at its end and the view puts it in.
  TProfilTestowy profil{QStringLiteral("jan"),
                        kDzien + 0.5,
                        {{"Narodziny_", "Born: "},
                         {"_urodziny_", " birthday of "},
                         {"urodzinyB", "Birthday:"},
                         {"Imieniny_", "Name day: "},
                         {"_codziennie", "daily"},
                         {"_co_tydzie", "weekly"},
                         {"_co_miesic", "monthly"},
                         {"_corocznie", "yearly"},
                         {"od", "from"},
                         {"do", "to"}}};
  TKalendarz kalendarz;
};

TEST_F(WidokDnia, EmptyDayHasOneSlotPerHour) {
  for (const bool zwijaj : {true, false}) {
    const TWidokDnia w = Zbuduj(zwijaj);
    EXPECT_EQ(w.dzien, QDate(2013, 3, 15));
    ASSERT_EQ(w.wiersze.size(), 24u);
    for (int h = 0; h < 24; ++h) {
      const TWierszDnia& r = w.wiersze[std::size_t(h)];
      // The hour is padded to two characters, so hour 0 reads " 0:00" with a leading space.
      EXPECT_EQ(r.czas, QString::asprintf("%2d:00", h));
      EXPECT_EQ(r.rodzaj, WierszGodziny);
      EXPECT_EQ(r.typ, TTypWiersza::Godzina);
      EXPECT_EQ(r.godzina, h);
      // Collapsing makes the empty hours low; it removes none of them, so there are 24 rows either
      // way.
      EXPECT_EQ(r.niski, zwijaj);
      EXPECT_EQ(r.linie, 0);
    }
    EXPECT_EQ(w.wiersze[0].czas, QStringLiteral(" 0:00"));
    EXPECT_EQ(w.calodzienne, 0);
    EXPECT_TRUE(w.akcjeWlaczone);
  }
}

TEST_F(WidokDnia, InvalidDayLeavesTheViewAsItWas) {
  kalendarz.Miesiac = 2;
  kalendarz.Dzien = 30;
  TWidokDnia w;
  // A marker value: it must survive the failed build, which shows that nothing was written to the
  // view for 30 February.
  w.ileZwyklych = 7;
  EXPECT_FALSE(ZbudujWidokDnia(kalendarz, true, w));
  EXPECT_EQ(w.ileZwyklych, 7);
  EXPECT_TRUE(w.wiersze.empty());
}

TEST_F(WidokDnia, RemindersOfAnHourReplaceItsSlotSortedByTime) {
  // A and C share 14:30 and keep their order in the table, while B, added between them, comes
  // first with 14:10.
  Dodaj("A", dt::ZCzesci(2013, 3, 15, 14, 30));
  Dodaj("B", dt::ZCzesci(2013, 3, 15, 14, 10));
  Dodaj("C", dt::ZCzesci(2013, 3, 15, 14, 30));
  Dodaj("deleted", dt::ZCzesci(2013, 3, 15, 14, 5)).deleted = true;
  Dodaj("tomorrow", dt::ZCzesci(2013, 3, 16, 9, 0));
  // Started in January, it still falls on 15 March, at its own time of 9:15.
  TPrzypomnienie& codzienne = Dodaj("daily", dt::ZCzesci(2013, 1, 1, 9, 15));
  codzienne.repeating = PowtCodziennie;
  codzienne.type = 0;
  // Moved to another day, it gives no row here but still counts in ileOkazji.
  Okazja("elsewhere").fromdate = dt::ZCzesci(2013, 5, 1);

  const TWidokDnia w = Zbuduj();
  std::vector<QString> oczekiwane;
  // Hours 9 and 14 lose their empty slot. Hour 14 puts three rows in place of one, so the later
  // hours move down by two.
  for (int h = 0; h < 24; ++h) {
    if (h == 9) oczekiwane.push_back("daily");
    else if (h == 14) oczekiwane.insert(oczekiwane.end(), {"B", "A", "C"});
    else oczekiwane.push_back(QString::asprintf("%2d:00", h));
  }
  EXPECT_EQ(Nazwy(w), oczekiwane);

  // Rows 0 to 13 hold one hour each, the 9:15 reminder included, so B is row 14. Its indeks is 1,
  // its place in the table and not in the view.
  const TWierszDnia& b = w.wiersze[14];
  EXPECT_EQ(b.rodzaj, WierszPrzypomnienia);
  EXPECT_EQ(b.indeks, 1);
  EXPECT_EQ(b.czas, QStringLiteral("14:10"));
  EXPECT_EQ(b.godzina, 14);
  EXPECT_EQ(b.minuta, 10);
  EXPECT_FALSE(b.niski);
  EXPECT_EQ(w.wiersze[9].czas, QStringLiteral(" 9:15"));
  EXPECT_EQ(w.wiersze[9].typ, TTypWiersza::Notka);
  EXPECT_TRUE(w.wiersze[8].niski);
  EXPECT_EQ(w.calodzienne, 0);
  // Counted over the whole table, the trash left out.
  EXPECT_EQ(w.ileZwyklych, 5);
  EXPECT_EQ(w.ileOkazji, 1);
}

TEST_F(WidokDnia, ColumnsOfAReminderRow) {
  TPrzypomnienie& p = Dodaj("x", dt::ZCzesci(2013, 3, 15, 7, 5));
  // The image number is one above the priority: 3 gives 4 here, and 2 gives 3 for the occasion in
  // a later test.
  p.priority = 3;
  p.icon = "*birthday*";
  p.content = "tekst";
  // One minute after the first, so it is row 8. Its unknown icon name and its empty content must
  // both give -1, no image.
  Dodaj("y", dt::ZCzesci(2013, 3, 15, 7, 6)).icon = "missing.png";

  const TWidokDnia w = Zbuduj();
  const TWierszDnia& r = w.wiersze[7];
  EXPECT_EQ(r.typ, TTypWiersza::Alarm);
  EXPECT_EQ(r.czas, QStringLiteral(" 7:05"));
  EXPECT_EQ(r.obrazPriorytetu, 4);
  EXPECT_EQ(r.priorytet, 3);
  EXPECT_EQ(r.obrazIkony, 8);
  EXPECT_EQ(r.obrazRodzaju, 7);
  EXPECT_EQ(r.obrazTresci, 0);
  EXPECT_EQ(w.wiersze[8].obrazIkony, -1);
  EXPECT_EQ(w.wiersze[8].obrazTresci, -1);
}

TEST_F(WidokDnia, AllDayRowsAndTheirLines) {
  struct {
    bool urodziny, okazja;
    std::vector<QString> nazwy;
    // The number depends on the other all-day rows: a birthday alone has 2, an occasion alone 1,
    // and together they have 1 each.
    std::vector<int> linie;
  } const przypadki[] = {
      {true, true, {"30. birthday of Ala", "Holiday"}, {1, 1}},
      {true, false, {"30. birthday of Ala"}, {2}},
      {false, true, {"Holiday"}, {1}},
  };
  for (const auto& c : przypadki) {
    SetUp();
    if (c.okazja) Okazja("Holiday");
    if (c.urodziny) Urodziny("Ala", 1983);
    const TWidokDnia w = Zbuduj();
    const int n = static_cast<int>(c.nazwy.size());
    ASSERT_EQ(w.calodzienne, n);
    // All-day rows are added in front of the hours and replace none of them.
    ASSERT_EQ(w.wiersze.size(), std::size_t(24 + n));
    for (int i = 0; i < n; ++i) {
      const TWierszDnia& r = w.wiersze[std::size_t(i)];
      EXPECT_EQ(r.nazwa, c.nazwy[std::size_t(i)]);
      EXPECT_EQ(r.linie, c.linie[std::size_t(i)]);
      EXPECT_TRUE(r.calodzienny);
      EXPECT_TRUE(r.czas.isEmpty());
    }
    EXPECT_EQ(w.wiersze[std::size_t(n)].czas, QStringLiteral(" 0:00"));
    EXPECT_EQ(w.wiersze[std::size_t(n)].linie, 0);
  }
}

TEST_F(WidokDnia, BirthdaysThenNameDaysThenOccasions) {
  // Added in an order that differs from the expected one: the occasion first, and Ola before Ala.
  // The rows must follow the kind of event, not the order of entry.
  Okazja("Holiday").priority = 2;
  TAdresObj& imieniny = Kontakt("Ola");
  imieniny.nameday_enabled = true;
  imieniny.nameday_reminder = true;
  imieniny.nameday = dt::ZCzesci(1990, 3, 15);
  kalendarz.Imieniny[14] = true;
  Urodziny("Ala", 1983).birthday_reminder = true;
  Urodziny("Ewa", 1990).deleted = true;
  Kontakt("Iza").birthday = dt::ZCzesci(1990, 3, 15);  // birthday not enabled
  Urodziny("Jan", 2014);                               // not born yet

  const TWidokDnia w = Zbuduj();
  ASSERT_EQ(w.calodzienne, 3);
  const TWierszDnia& u = w.wiersze[0];
  EXPECT_EQ(u.rodzaj, WierszKontaktu);
  // Ala is the second contact in the table, hence 1, though her row is the first.
  EXPECT_EQ(u.indeks, 1);
  EXPECT_EQ(u.typ, TTypWiersza::Urodziny);
  EXPECT_EQ(u.obrazIkony, 8);
  EXPECT_EQ(u.obrazRodzaju, 7);
  const TWierszDnia& i = w.wiersze[1];
  EXPECT_EQ(i.indeks, 0);
  EXPECT_EQ(i.typ, TTypWiersza::Imieniny);
  EXPECT_EQ(i.nazwa, QStringLiteral("Name day: Ola"));
  EXPECT_EQ(i.obrazIkony, 9);
  EXPECT_EQ(i.obrazRodzaju, 7);
  const TWierszDnia& o = w.wiersze[2];
  EXPECT_EQ(o.rodzaj, WierszPrzypomnienia);
  EXPECT_EQ(o.typ, TTypWiersza::Okazja);
  EXPECT_EQ(o.obrazPriorytetu, 3);
  EXPECT_EQ(std::vector<int>({u.linie, i.linie, o.linie}), std::vector<int>({0, 1, 1}));

  // The calendar's flags decide whether the address book is looked at.
  kalendarz.Urodziny[14] = kalendarz.Imieniny[14] = false;
  // The contacts are still in the table; with both flags off, the occasion is the only all-day row
  // left.
  EXPECT_EQ(Zbuduj().calodzienne, 1);
}

TEST_F(WidokDnia, BirthdayTextAndReminderImage) {
  struct {
    int rok;
    bool przypomnienie;
    const char* tekst;
    int obraz;
    // The default lets the rows with a known year leave the value out.
    bool bezRoku = false;
  } const przypadki[] = {
      {2013, false, "Born: Ala", 6},
      {1983, true, "30. birthday of Ala", 7},
      {2004, false, "Birthday: Ala", 6, true},  // the year is not known: no age
  };
  // A birth in the viewed year itself reads "Born". For 1983 the age is 2013 - 1983 = 30. For 2004
  // the year is marked as unknown, so no age of 9 may appear.
  for (const auto& c : przypadki) {
    SetUp();
    TAdresObj& k = Urodziny("Ala", c.rok);
    k.birthday_reminder = c.przypomnienie;
    k.birthday_no_year = c.bezRoku;
    const TWidokDnia w = Zbuduj();
    ASSERT_EQ(w.calodzienne, 1);
    EXPECT_EQ(w.wiersze[0].nazwa, QString::fromUtf8(c.tekst));
    EXPECT_EQ(w.wiersze[0].obrazRodzaju, c.obraz);
  }
}

TEST_F(WidokDnia, AnniversaryNumberForTheSelectedDay) {
  for (const bool rocznica : {true, false}) {
    SetUp();
    TPrzypomnienie& p = Dodaj("%1 lat", dt::ZCzesci(2001, 3, 15, 10, 0));
    p.repeating = PowtCoRok;
    // The number counts from this year and not from the start in 2001: 2013 - 2000 = 13 takes the
    // place of %1. With the anniversary switched off, %1 stays in the name as it is.
    p.anniversary = 2000;
    p.anniversary_enabled = rocznica;
    EXPECT_EQ(Zbuduj().wiersze[10].nazwa,
              rocznica ? QStringLiteral("13 lat") : QStringLiteral("%1 lat"));
  }
}

TEST_F(WidokDnia, RepetitionAndRangeText) {
  // The expected dates and times are built with the system locale, so the test follows the short
  // formats of the machine it runs on.
  const QLocale l = QLocale::system();
  const TDateTime od = dt::ZCzesci(2013, 3, 15, 10, 0);
  const QString dOd = l.toString(QDate(2013, 3, 15), QLocale::ShortFormat);
  const QString dDo = l.toString(QDate(2013, 6, 30), QLocale::ShortFormat);
  // The end time never shows seconds, even where the short format has them.
  const QString cDo = l.toString(QTime(18, 0), QLocale::ShortFormat)
                          .replace(QStringLiteral("18:00:00"), QStringLiteral("18:00"));
  struct {
    int32_t powtarzanie;
    // An end on a later day gives both dates and no time, even if todate has one. An end on the
    // day of the start gives only the time, as in "daily to 18:00". Without an end the repetition
    // stands alone.
    bool koniec;
    TDateTime todate;
    QString tekst;
  } const przypadki[] = {
      {PowtJednorazowo, false, 0, ""},
      {PowtCodziennie, false, 0, "daily"},
      {PowtCoMiesiac, false, 0, "monthly"},
      {PowtCoTydzien, true, dt::ZCzesci(2013, 6, 30, 23, 0), "weekly from " + dOd + " to " + dDo},
      {PowtCoRok, true, dt::ZCzesci(2013, 6, 30), "yearly from " + dOd + " to " + dDo},
      {PowtCodziennie, true, dt::ZCzesci(2013, 3, 15, 18, 0), "daily to " + cDo},
  };
  for (const auto& c : przypadki) {
    SetUp();
    TPrzypomnienie& p = Dodaj("r", od);
    p.repeating = c.powtarzanie;
    p.todate_enabled = c.koniec;
    p.todate = c.todate;
    const TWidokDnia w = Zbuduj();
    // Row 10 is the reminder because the start is at 10:00 and the earlier hours are empty.
    ASSERT_EQ(w.wiersze[10].rodzaj, WierszPrzypomnienia);
    EXPECT_EQ(w.wiersze[10].powtarzanie, c.tekst) << c.powtarzanie;
    EXPECT_EQ(w.wiersze[10].repeating, c.powtarzanie);
  }
}

// Each occurrence on the day is a row at its own moment, with its own
// title when an override gives one, and the repetition in words.
TEST_F(WidokDnia, EachOccurrenceAtItsOwnMomentWithItsRepetitionInWords) {
  // The fixture's few phrases have none for intervals, ordinals or counts, so the full English
  // file is loaded over them.
  Frazy().WczytajPlikJezyka(FolderZrodel() + QStringLiteral("/Lng/English.lng"));
  // Overrides and exclusions name an occurrence by the number of its day, without a time.
  const auto dzien = [](int d) { return NumerDniaMomentu(dt::ZCzesci(2013, 3, d)); };
  TPrzypomnienie& co2 = Dodaj("Pool", dt::ZCzesci(2013, 3, 11, 9, 0));  // a Monday
  co2.repeating = PowtCoTydzien;
  // The 15th is the Friday of the week that starts on the 11th, so it lies in the first week of
  // the two-week cycle and is due.
  co2.regula.repeat_interval = 2;
  co2.regula.weekdays =
      TRegulaPowtarzania::Bit(1) | TRegulaPowtarzania::Bit(3) | TRegulaPowtarzania::Bit(5);
  // 18 January 2013 is the third Friday of its month, and so is 15 March.
  TPrzypomnienie& trzeci = Dodaj("Club", dt::ZCzesci(2013, 1, 18, 18, 30));
  trzeci.repeating = PowtCoMiesiac;
  trzeci.regula.weekday_ordinal = 3;
  trzeci.regula.alerts = {1440, 15};
  TPrzypomnienie& codziennie = Dodaj("Walk", dt::ZCzesci(2013, 3, 10, 8, 0));
  codziennie.repeating = PowtCodziennie;
  codziennie.regula.repeat_count = 10;
  TZmianaWystapienia pozniej, wczesniej;
  // The walk of the 15th moves from 8:00 to 14:45 and gets its own title; its row at 8:00 is gone.
  pozniej.occurrence_date = dzien(15);
  pozniej.moment = dt::ZCzesci(2013, 3, 15, 14, 45);
  pozniej.override_name = "Later walk";
  // The walk of the 16th is brought forward to the 15th, so one reminder has two rows on this day.
  // It sets no title and keeps "Walk".
  wczesniej.occurrence_date = dzien(16);
  wczesniej.moment = dt::ZCzesci(2013, 3, 15, 7, 0);
  codziennie.regula.overrides = {pozniej, wczesniej};
  TPrzypomnienie& bez = Dodaj("Skipped", dt::ZCzesci(2013, 3, 1, 11, 0));
  bez.repeating = PowtCoTydzien;
  // Weekly from 1 March would fall on the 15th; the exclusion takes away that one occurrence, so
  // "Skipped" has no row.
  bez.regula.excluded_dates = {dzien(15)};

  const TWidokDnia w = Zbuduj();
  std::vector<std::string> wiersze;
  for (const TWierszDnia& r : w.wiersze)
    if (r.rodzaj == WierszPrzypomnienia)
      wiersze.push_back((r.czas + QLatin1Char(' ') + r.nazwa + QStringLiteral(" | ") +
                         r.powtarzanie +
                         (r.alerty.isEmpty() ? QString() : QStringLiteral(" | ") + r.alerty))
                            .toStdString());
  EXPECT_EQ(wiersze,
            (std::vector<std::string>{
                " 7:00 Walk | daily, 10 times",
                " 9:00 Pool | every 2 weeks on Mon, Wed, Fri",
                "14:45 Later walk | daily, 10 times",
                "18:30 Club | the third Friday of each month | 1 day before, 15 minutes before",
            }));
  for (const TWierszDnia& r : w.wiersze)
    if (r.nazwa == QStringLiteral("Walk")) {
      // A moved occurrence keeps the day the rule gave it, the 16th, although its row stands on
      // the 15th.
      EXPECT_EQ(r.wystapienie.dzien, dzien(16));
    }
}

TEST(CzasWiersza, ReadsHoursAndMinutes) {
  struct {
    const char* tekst;
    QTime czas;
  } const przypadki[] = {
      {" 9:05", QTime(9, 5)}, {"23:59", QTime(23, 59)}, {"14:30", QTime(14, 30)},
      {" 0:00", QTime(0, 0)}, {"", QTime(0, 0)},        {"abc", QTime(0, 0)},
  };
  for (const auto& c : przypadki)
    EXPECT_EQ(CzasWiersza(QString::fromUtf8(c.tekst)), c.czas) << c.tekst;
}

TEST(WierszBiezacegoCzasu, WalksToTheLastRowNotLaterThanNow) {
  // An occasion, then " 0:00" … "13:00", "14:10", "14:30", "15:00" … "23:00".
  TWidokDnia w;
  w.dzien = QDate(2013, 3, 15);
  // One blank row stands for the occasion. The walk starts after the all-day rows, so each hour's
  // row number is one higher than the hour, up to 13:00.
  w.wiersze.resize(1);
  w.calodzienne = 1;
  const auto dodaj = [&w](const QString& czas) { w.wiersze.emplace_back().czas = czas; };
  for (int h = 0; h < 24; ++h) {
    if (h == 14) {
      dodaj(QStringLiteral("14:10"));
      dodaj(QStringLiteral("14:30"));
    } else {
      dodaj(QString::asprintf("%2d:00", h));
    }
  }
  struct {
    TDateTime teraz;
    // At 14:05 the row "14:10" is still ahead, so "13:00" is the answer: 1 + 13 = 14. Seconds do
    // not hold a row back: 14:30:20 finds "14:30", row 16. A moment on another day gives -1.
    int wiersz;
  } const przypadki[] = {
      {dt::ZCzesci(2013, 3, 15, 0, 0), 1},        {dt::ZCzesci(2013, 3, 15, 0, 59), 1},
      {dt::ZCzesci(2013, 3, 15, 14, 5), 14},      {dt::ZCzesci(2013, 3, 15, 14, 10), 15},
      {dt::ZCzesci(2013, 3, 15, 14, 29, 59), 15}, {dt::ZCzesci(2013, 3, 15, 14, 30, 20), 16},
      {dt::ZCzesci(2013, 3, 15, 23, 59), 25},     {dt::ZCzesci(2013, 3, 16, 14, 20), -1},
      {dt::ZCzesci(2013, 3, 14, 14, 20), -1},
  };
  for (const auto& c : przypadki) EXPECT_EQ(WierszBiezacegoCzasu(w, c.teraz), c.wiersz) << c.teraz;

  // Before the first row of the day (hour 0 holds only a 0:30 reminder) the
  // walk runs past the end: no row.
  w.wiersze[1].czas = QStringLiteral(" 0:30");
  EXPECT_EQ(WierszBiezacegoCzasu(w, dt::ZCzesci(2013, 3, 15, 0, 10)), -1);
  EXPECT_EQ(WierszBiezacegoCzasu(w, dt::ZCzesci(2013, 3, 15, 0, 40)), 1);
}

TEST_F(WidokDnia, CurrentTimeRowOfABuiltView) {
  Okazja("Holiday");
  Dodaj("B", dt::ZCzesci(2013, 3, 15, 14, 10));
  const TWidokDnia w = Zbuduj();
  // One all-day row and the hours 0 to 13 come before B, so it is row 15.
  EXPECT_EQ(WierszBiezacegoCzasu(w, dt::ZCzesci(2013, 3, 15, 14, 20)), 15);
  EXPECT_EQ(w.wiersze[15].nazwa, QStringLiteral("B"));
  EXPECT_EQ(WierszBiezacegoCzasu(w, dt::ZCzesci(2013, 3, 15, 13, 20)), 14);
}

}  // namespace
