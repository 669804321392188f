/*
 * Drives the reminder scheduler by hand: a test sets the profile's clock, calls the timer handlers
 * itself and then reads what the scheduler asked of two recording fakes, one that opens pop-ups
 * and one that stands for the main view. The reminder table, the contacts and the user settings
 * are global, so the fixture resets them before and after a test. The register of open windows is
 * shared between fixture and scheduler and decides whether an alarm opens a new pop-up or brings
 * an old one forward; replacing it with an empty one plays the user closing the pop-ups.
 * Reminders, clock and closedTime are normally set before ProfilOtwarty, and ticks or the first
 * checks come after it. The last two tests use the register alone, without a scheduler.
 */
#include "reminders/harmonogram.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>

#include "model/kolekcje.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "support/tymczasowy.h"

namespace {

TDateTime M(int r, int mi, int d, int g = 0, int m = 0, int s = 0, int ms = 0) {
  return dt::ZCzesci(r, mi, d, g, m, s, ms);
}

class TOknoTestowe : public IOknoPrzypomnienia {
 public:
  // Without an argument the rectangle is the null QRect; the last test uses such a window as a
  // desktop notification, which has no place on the screen.
  explicit TOknoTestowe(QRect r = {}) : prostokat(r) {}
  QRect Prostokat() const override { return prostokat; }
  void NaWierzch() override { ++naWierzch; }
  QRect prostokat;
  int naWierzch = 0;
};

struct TOtwarte {
  uint8_t rodzaj;
  int indeks;
  TDateTime moment;  // the occurrence shown
  bool testowy;
  TAlert alert;
};

class TOtwieraczTestowy : public IOtwieraczOkienek {
 public:
  // The caller gets a bare pointer and okna keeps the ownership. Tests clear otwarte but not okna,
  // so pointers held in the register stay valid; after such a clear the two vectors no longer
  // share positions.
  IOknoPrzypomnienia* Utworz(uint8_t rodzaj, int indeks, const TAlert& a, bool testowy) override {
    // The moment recorded is the occurrence's, not the alert's: for an alarm at 09:00 announced 30
    // minutes ahead it is 09:00, while alert.moment is 08:30.
    otwarte.push_back({rodzaj, indeks, a.wystapienie.moment, testowy, a});
    okna.push_back(std::make_unique<TOknoTestowe>());
    return okna.back().get();
  }
  void Pokaz(IOknoPrzypomnienia*) override { ++pokazane; }
  std::vector<TOtwarte> otwarte;
  std::vector<std::unique_ptr<TOknoTestowe>> okna;
  int pokazane = 0;
};

class TWidokTestowy : public IWidokHarmonogramu {
 public:
  void UstawInterwal(int ms) override { interwal = ms; }
  void TekstKolejki(const QString& t) override { tekst = t; }
  void PokazOstatnieDostepne() override { ostatnieDostepne = true; }
  void Polnoc() override { ++polnoce; }
  void PoTyknieciu() override { ++tykniecia; }
  void PoAktywacji() override { ++aktywacje; }
  void OdswiezSiatke() override { ++siatki; }
  void PokazCzyszczenie(int dni) override { czyszczenie.push_back(dni); }
  // Starts at the one-second interval of a timer that is not aligned yet, so expecting 1000 also
  // holds when UstawInterwal has not been called.
  int interwal = 1000;
  QString tekst;
  bool ostatnieDostepne = false;
  int polnoce = 0, tykniecia = 0, aktywacje = 0, siatki = 0;
  std::vector<int> czyszczenie;
};

class Harmonogram : public ::testing::Test {
 protected:
  void SetUp() override {
    Przypomnienia().Wyczysc();
    Kontakty().UsunElementy();
    Ustawienia() = TUstawieniaUzytkownika();
    Ustawienia().last_datetime = M(2026, 3, 10);
    // Four days before the clock the fixture starts with. Alarms in between would count as missed,
    // so a test about missed alarms sets its own closing moment before it opens the profile.
    Ustawienia().closedTime = M(2026, 3, 10, 7);
  }
  void TearDown() override {
    Przypomnienia().Wyczysc();
    Kontakty().UsunElementy();
    Ustawienia() = TUstawieniaUzytkownika();
  }

  // Adds an ordinary alarm and returns its index in the table. The index is also part of the name,
  // which lets a test recognise the reminder in the queue text.
  int Alarm(TDateTime od, int32_t powtarzanie = 0) {
    const int i = Przypomnienia().NowyWpis();
    auto& p = Przypomnienia()[i];
    p.type = 1;
    p.fromdate = od;
    p.repeating = powtarzanie;
    p.name = "Alarm " + std::to_string(i);
    return i;
  }
  void Teraz(TDateTime t) { profil.zegar.Ustaw(t); }
  // The handler takes no time argument, so the clock has to be moved before the call. Minutes a
  // test leaves out between two calls look to the scheduler like minutes without a tick.
  void Tik(TDateTime t) {
    Teraz(t);
    h.CoMinutePrzypomnieniaTimer();
  }
  // Keeps the order of opening, so comparisons with it check the order as well as the set. A
  // birthday pop-up shows here as -1.
  std::vector<int> Indeksy() const {
    std::vector<int> w;
    for (const auto& o : otwieracz.otwarte) w.push_back(o.indeks);
    return w;
  }

  // Members are built in this order and destroyed in reverse: the scheduler comes last because it
  // is constructed from the three objects above it and must not outlive them.
  TProfilTestowy profil{QStringLiteral("Ola"), M(2026, 3, 14, 7, 0, 0)};
  TListaPrzypomnien lista;
  TOtwieraczTestowy otwieracz;
  TWidokTestowy widok;
  THarmonogram h{lista, otwieracz, widok};
};

using V = std::vector<int>;

TEST_F(Harmonogram, QueueTakesTheEarliestAlarmAndTheLowestIndexOnATie) {
  h.odswiezkolejke();
  EXPECT_EQ(h.NastepnyIndeks(), -1);
  EXPECT_EQ(widok.tekst, QStringLiteral("Następne: brak"));

  // Due at 08:00, these three would lose to 07:30 in any case. They matter in the second refresh,
  // from 07:31, where one wrongly queued would come before the daily alarm at 09:00.
  for (int i = 0; i < 3; ++i) Alarm(M(2026, 3, 14, 8));
  Przypomnienia()[0].type = 0;                 // a plain note
  Przypomnienia()[1].special_occasion = true;  // announced once a day instead
  Przypomnienia()[2].deleted = true;
  Alarm(M(2026, 3, 14, 7, 30));  // 3
  Alarm(M(2026, 3, 13, 9), 1);   // 4: daily, next at 09:00
  Alarm(M(2026, 3, 14, 7, 30));  // 5
  h.odswiezkolejke();
  EXPECT_EQ(h.NastepnyIndeks(), 3);
  EXPECT_EQ(h.NastepnyMoment(), M(2026, 3, 14, 7, 30));
  EXPECT_TRUE(widok.tekst.startsWith(QStringLiteral("Następne: \r\nid: 3\r\nAlarm 3\r\n")));
  // The queue can be asked from a given moment instead of the clock's. One minute past 07:30 both
  // alarms of that minute are behind it.
  h.odswiezkolejke(M(2026, 3, 14, 7, 31));
  EXPECT_EQ(h.NastepnyIndeks(), 4);
  EXPECT_EQ(h.NastepnyMoment(), M(2026, 3, 14, 9));
}

TEST_F(Harmonogram, MinuteTimerAlignsAndOpensEveryAlarmOfTheMinute) {
  Alarm(M(2026, 3, 13, 7, 30), 1);
  Alarm(M(2026, 3, 14, 8));
  Alarm(M(2026, 3, 14, 7, 30));
  Teraz(M(2026, 3, 14, 7, 29, 58));
  h.ProfilOtwarty();
  // Alignment needs a tick within the first second of a minute. This one, at 59.4 s, keeps the
  // one-second interval; the next, at 0.4 s, switches to 60000 ms.
  Tik(M(2026, 3, 14, 7, 29, 59, 400));
  EXPECT_FALSE(h.Wyrownany());
  EXPECT_EQ(widok.interwal, 1000);
  Tik(M(2026, 3, 14, 7, 30, 0, 400));
  EXPECT_TRUE(h.Wyrownany());
  EXPECT_EQ(widok.interwal, 60000);
  // The queue names a single alarm, yet the tick opens all that fall in its minute, in table
  // order: 0 is the daily one, 2 the one-time one, and 1 waits for 08:00.
  EXPECT_EQ(Indeksy(), (V{0, 2}));
  EXPECT_EQ(otwieracz.otwarte[0].moment, M(2026, 3, 14, 7, 30));
  EXPECT_FALSE(otwieracz.otwarte[0].testowy);
  EXPECT_TRUE(widok.ostatnieDostepne);
  EXPECT_EQ(h.OstatniMoment(), M(2026, 3, 14, 7, 30));
  EXPECT_EQ(h.NastepnyIndeks(), 1);  // the queue moved on to 08:00
  EXPECT_EQ(lista.Ile(), 2);
  EXPECT_EQ(widok.tykniecia, 2);

  Tik(M(2026, 3, 14, 7, 31, 0, 400));
  Tik(M(2026, 3, 14, 8, 0, 0, 400));
  EXPECT_EQ(Indeksy(), (V{0, 2, 1}));
  // The full hour saved the user settings, which records closedTime.
  EXPECT_EQ(Ustawienia().closedTime, M(2026, 3, 14, 8, 0, 0, 400));
  EXPECT_TRUE(QFile::exists(profil.Folder() + QStringLiteral("userconfig.xml")));
}

TEST_F(Harmonogram, AnAlarmAlreadyOpenIsBroughtForwardNotOpenedAgain) {
  Alarm(M(2026, 3, 14, 7, 30));
  Alarm(M(2026, 3, 14, 7, 30));
  TOknoTestowe otwarte;
  // Registers a window for reminder 0 by hand. The tick looks it up by kind and index, so only
  // reminder 1 needs a new pop-up.
  lista.Dodaj(&otwarte, OkienkoPrzypomnienia, 0);
  Teraz(M(2026, 3, 14, 7, 29, 30));
  Ustawienia().closedTime = M(2026, 3, 14, 7);
  h.ProfilOtwarty();
  Tik(M(2026, 3, 14, 7, 30));
  EXPECT_EQ(Indeksy(), (V{1}));
  EXPECT_EQ(otwarte.naWierzch, 1);
  // The span of missed alarms starts at 07:00 and holds both 07:30 alarms, so only the register
  // keeps them from opening a second time.
  h.pokazcominelo();
  EXPECT_EQ(Indeksy(), (V{1}));  // both are open now
}

TEST_F(Harmonogram, ProgramStartedJustAfterAnAlarm) {
  struct {
    TDateTime zamkniety;
    // The program starts at 07:30:20. Closed at 07:29, it had not seen the alarm, which must still
    // appear; closed at 07:30:05, it was running when the alarm came due, so nothing is missed.
    bool pokazany;
  } przypadki[] = {{M(2026, 3, 14, 7, 29), true}, {M(2026, 3, 14, 7, 30, 5), false}};
  for (const auto& c : przypadki) {
    Przypomnienia().Wyczysc();
    // A window left in the register from the previous case would count as open and hide a pop-up
    // of this one.
    lista = TListaPrzypomnien();
    otwieracz.otwarte.clear();
    Ustawienia().closedTime = c.zamkniety;
    Alarm(M(2026, 3, 14, 7, 30));
    Teraz(M(2026, 3, 14, 7, 30, 20));
    h.ProfilOtwarty();
    // At 07:30:20 the alarm already lies behind the queue, so it can only come from the catching
    // up.
    EXPECT_EQ(h.NastepnyIndeks(), -1);
    Tik(M(2026, 3, 14, 7, 30, 21));
    Teraz(M(2026, 3, 14, 7, 30, 50));  // the first checks, 30 seconds later
    h.tmrPierwszeInformacjeTimer();
    Tik(M(2026, 3, 14, 7, 31));
    // Counts over the tick, the first checks and the next minute's tick together: the alarm must
    // come from exactly one of them.
    EXPECT_EQ(otwieracz.otwarte.size(), c.pokazany ? 1u : 0u);
    if (c.pokazany) {
      EXPECT_EQ(otwieracz.otwarte[0].moment, M(2026, 3, 14, 7, 30));
    }
  }
}

TEST_F(Harmonogram, MissedAlarmsGoBackAtMostFourteenDaysEachOnce) {
  Alarm(M(2026, 1, 1, 9), 1);  // daily: once, at the earliest missed 09:00
  Alarm(M(2026, 2, 25, 10));   // 17 days ago: too old
  Alarm(M(2026, 3, 4, 10));    // 10 days ago
  Alarm(M(2026, 3, 14, 10));   // later today: not missed
  const int notka = Alarm(M(2026, 3, 4, 10));
  Przypomnienia()[notka].type = 0;
  // Closed earlier than the 14-day limit, so the limit decides. The alarm of 25 February falls
  // after the closing but before 28 February 07:00, which is why it is dropped.
  Ustawienia().closedTime = M(2026, 2, 21, 12);  // three weeks closed
  Teraz(M(2026, 3, 14, 7));
  h.ProfilOtwarty();
  h.pokazcominelo();
  EXPECT_EQ(Indeksy(), (V{0, 2}));
  EXPECT_EQ(otwieracz.otwarte[0].moment, M(2026, 2, 28, 9));  // now - 14 days: 28 Feb 07:00
  EXPECT_EQ(otwieracz.otwarte[1].moment, M(2026, 3, 4, 10));
  EXPECT_EQ(h.NastepnyIndeks(), 0);  // the queue: today's 09:00
  EXPECT_EQ(Ustawienia().closedTime, M(2026, 3, 14, 7));

  // A closing moment in the future (the clock was put back) misses nothing.
  otwieracz.otwarte.clear();
  // With the old windows still registered the alarms would be held back as already open, and the
  // empty result would say nothing about the closing moment.
  lista = TListaPrzypomnien();
  Ustawienia().closedTime = M(2026, 3, 20);
  h.ProfilOtwarty();
  h.pokazcominelo();
  EXPECT_TRUE(otwieracz.otwarte.empty());
}

// Any save of the settings between the opening and the first checks (an
// alarm, the full hour, the options) sets closedTime to now: the span of
// missed alarms is the one read at the opening all the same.
TEST_F(Harmonogram, MissedAlarmsSpanStartsAtTheClosingReadWhenTheProfileOpened) {
  // Due two hours after the closing at 20:00. The save at 08:00 overwrites closedTime, and a span
  // counted from that new value would skip 22:00.
  Alarm(M(2026, 3, 13, 22));
  Ustawienia().closedTime = M(2026, 3, 13, 20);
  Teraz(M(2026, 3, 14, 7, 59, 50));
  h.ProfilOtwarty();
  Teraz(M(2026, 3, 14, 8));
  ZapiszUstawienia();
  Teraz(M(2026, 3, 14, 8, 0, 20));
  h.tmrPierwszeInformacjeTimer();
  ASSERT_EQ(Indeksy(), (V{0}));
  EXPECT_EQ(otwieracz.otwarte[0].moment, M(2026, 3, 13, 22));
}

TEST_F(Harmonogram, SpecialOccasionsAreAnnouncedAtTheFirstChecksAndAtMidnight) {
  const int okazja = Alarm(M(2026, 1, 1, 10), 1);
  Przypomnienia()[okazja].special_occasion = true;
  const int notka = Alarm(M(2026, 3, 14, 10));
  Przypomnienia()[notka].special_occasion = true;
  Przypomnienia()[notka].type = 0;  // a plain-note occasion never pops up
  Teraz(M(2026, 3, 14, 7));
  h.ProfilOtwarty();
  EXPECT_EQ(h.NastepnyIndeks(), -1);
  h.tmrPierwszeInformacjeTimer();
  ASSERT_EQ(Indeksy(), (V{okazja}));
  // An occasion belongs to the whole day: its pop-up carries midnight, not the reminder's 10:00.
  EXPECT_EQ(otwieracz.otwarte[0].moment, M(2026, 3, 14));
  Tik(M(2026, 3, 14, 10));
  EXPECT_EQ(Indeksy(), (V{okazja}));  // not at its time

  lista = TListaPrzypomnien();  // the pop-up was closed
  // Still the same date, so nothing is announced. The tick at 00:00:00.300 is the first of the
  // 15th and brings both the midnight call and the new announcement.
  Tik(M(2026, 3, 14, 23, 59));
  Tik(M(2026, 3, 15, 0, 0, 0, 300));
  EXPECT_EQ(Indeksy(), (V{okazja, okazja}));
  EXPECT_EQ(otwieracz.otwarte[1].moment, M(2026, 3, 15));
  EXPECT_EQ(widok.polnoce, 1);
}

TEST_F(Harmonogram, BirthdaysAndNameDaysOpenOnePopUpEach) {
  // Gives both dates the same day and lets the flags choose which of them counts. Each flag pair
  // is set together, the date being enabled and its reminder wanted.
  auto kontakt = [](QDate data, bool urodziny, bool imieniny) {
    auto& k = Kontakty().Nowy();
    k.birthday = k.nameday = dt::ZDaty(data);
    k.birthday_enabled = k.birthday_reminder = urodziny;
    k.nameday_enabled = k.nameday_reminder = imieniny;
  };
  kontakt(QDate(1990, 5, 1), true, true);  // not today
  kontakt(QDate(1990, 3, 14), true, false);
  kontakt(QDate(2000, 3, 14), false, true);
  Teraz(M(2026, 3, 14, 7));
  h.pokazdzisiejszeurodziny();
  ASSERT_EQ(otwieracz.otwarte.size(), 2u);
  // The name day comes first although the birthday contact was added before it. The years 1990 and
  // 2000 play no part in the match, only day and month.
  EXPECT_EQ(otwieracz.otwarte[0].rodzaj, OkienkoImienin);
  EXPECT_EQ(otwieracz.otwarte[1].rodzaj, OkienkoUrodzin);
  EXPECT_EQ(otwieracz.otwarte[1].indeks, -1);
  h.pokazdzisiejszeurodziny();
  EXPECT_EQ(otwieracz.otwarte.size(), 2u);  // already open
}

TEST_F(Harmonogram, ActivationRealignsTheTimer) {
  h.FormActivate();
  EXPECT_EQ(widok.siatki, 1);  // before the start routine: the grid only
  EXPECT_EQ(widok.aktywacje, 0);
  h.UstawUruchomiony();
  Teraz(M(2026, 3, 14, 11, 59));
  h.ProfilOtwarty();
  Tik(M(2026, 3, 14, 12, 0));
  EXPECT_EQ(widok.interwal, 60000);

  // Coming back at second 37 drops the alignment. One-second ticks then run through seconds 38 to
  // 59, and the tick at 12:01:00 restores the one-minute interval.
  Teraz(M(2026, 3, 14, 12, 0, 37));
  h.FormActivate();
  EXPECT_EQ(widok.aktywacje, 1);
  EXPECT_FALSE(h.Wyrownany());
  EXPECT_EQ(widok.interwal, 1000);
  for (int s = 38; s < 60; ++s) {
    Tik(M(2026, 3, 14, 12, 0, s));
    ASSERT_EQ(widok.interwal, 1000);
  }
  Tik(M(2026, 3, 14, 12, 1, 0));
  EXPECT_TRUE(h.Wyrownany());
  EXPECT_EQ(widok.interwal, 60000);
}

TEST_F(Harmonogram, ActivationInTheFirstSecondOfAnAlarmMinuteKeepsTheAlarm) {
  Alarm(M(2026, 3, 14, 12, 0));
  h.UstawUruchomiony();
  Teraz(M(2026, 3, 14, 11, 58, 30));
  h.ProfilOtwarty();
  Tik(M(2026, 3, 14, 11, 59, 0, 100));
  // The activation falls 300 ms after the alarm's moment but before that minute's tick. If it
  // moved the queue past the present moment, the tick at 0.9 s would no longer find the alarm.
  Teraz(M(2026, 3, 14, 12, 0, 0, 300));
  h.FormActivate();  // before the 12:00 tick
  Tik(M(2026, 3, 14, 12, 0, 0, 900));
  EXPECT_EQ(Indeksy(), (V{0}));
}

TEST_F(Harmonogram, MinutesNoTickSawAreCaughtUpAfterSleep) {
  Alarm(M(2026, 3, 14, 23, 30));
  Alarm(M(2026, 3, 15, 8, 10));
  Alarm(M(2026, 3, 15, 9));
  auto& k = Kontakty().Nowy();
  k.birthday = dt::ZDaty(QDate(1990, 3, 15));
  k.birthday_enabled = k.birthday_reminder = true;
  Teraz(M(2026, 3, 14, 23, 0, 30));
  h.ProfilOtwarty();
  Tik(M(2026, 3, 14, 23, 1));
  // The computer sleeps from 23:01 until 08:10:30 the next morning.
  Tik(M(2026, 3, 15, 8, 10, 30));
  // One tick makes up for the whole gap: first the birthday of the new day, then the missed 23:30
  // alarm, then the one due at 08:10. The 09:00 alarm is still ahead and stays in the queue.
  ASSERT_EQ(otwieracz.otwarte.size(), 3u);
  EXPECT_EQ(otwieracz.otwarte[0].rodzaj, OkienkoUrodzin);  // the midnight no tick saw
  EXPECT_EQ(otwieracz.otwarte[1].indeks, 0);
  EXPECT_EQ(otwieracz.otwarte[1].moment, M(2026, 3, 14, 23, 30));
  EXPECT_EQ(otwieracz.otwarte[2].indeks, 1);  // the present minute's alarm
  EXPECT_EQ(h.NastepnyIndeks(), 2);
  Tik(M(2026, 3, 15, 8, 11, 30));
  EXPECT_EQ(otwieracz.otwarte.size(), 3u);
}

// A tick that reads the clock at the very start of its minute shows that
// minute's alarm; the queue then moves on to the next one.
TEST_F(Harmonogram, AnAlarmShownAtTheMinutesFirstMillisecondDoesNotHoldTheQueue) {
  Alarm(M(2026, 3, 14, 7, 30));
  Alarm(M(2026, 3, 14, 7, 40));
  Teraz(M(2026, 3, 14, 7, 29, 30));
  h.ProfilOtwarty();
  Tik(M(2026, 3, 14, 7, 29));
  Tik(M(2026, 3, 14, 7, 30));
  EXPECT_EQ(Indeksy(), (V{0}));
  // An occurrence equal to the present moment has to count as done once shown. Otherwise the queue
  // would stay on reminder 0 and the 07:40 alarm would not come up.
  EXPECT_EQ(h.NastepnyIndeks(), 1);
  for (int minuta = 31; minuta <= 40; ++minuta) Tik(M(2026, 3, 14, 7, minuta));
  EXPECT_EQ(Indeksy(), (V{0, 1}));
}

// Every alert of every occurrence pops up at its minute and shows its
// occurrence; an excluded occurrence never does; an open pop-up takes the
// next alert instead of a second window.
TEST_F(Harmonogram, AlertsOfEachOccurrenceComeAtTheirMinutes) {
  const int i = Alarm(M(2026, 3, 13, 8), PowtCodziennie);
  // Minutes before the occurrence: for 08:00 the alerts fall at 07:45 and at 08:00 itself.
  Przypomnienia()[i].regula.alerts = {15, 0};
  // Exclusion is by day number, so it removes both alerts of the 15th at once.
  Przypomnienia()[i].regula.excluded_dates = {NumerDniaMomentu(M(2026, 3, 15))};
  Teraz(M(2026, 3, 14, 7, 40, 30));
  h.ProfilOtwarty();
  // The queue holds the alert's moment, 07:45, while the pop-up opened then shows the occurrence
  // at 08:00.
  EXPECT_EQ(h.NastepnyMoment(), M(2026, 3, 14, 7, 45));
  for (int m = 41; m <= 45; ++m) Tik(M(2026, 3, 14, 7, m));
  ASSERT_EQ(otwieracz.otwarte.size(), 1u);
  EXPECT_EQ(otwieracz.otwarte[0].moment, M(2026, 3, 14, 8));
  EXPECT_EQ(otwieracz.otwarte[0].alert.minut, 15);
  EXPECT_EQ(otwieracz.otwarte[0].alert.wystapienie.dzien, NumerDniaMomentu(M(2026, 3, 14)));
  EXPECT_EQ(h.NastepnyMoment(), M(2026, 3, 14, 8));
  // Still open at 08:00: the same window is brought forward.
  for (int m = 46; m <= 60; ++m) Tik(dt::DodajMinuty(M(2026, 3, 14, 7), m));
  EXPECT_EQ(otwieracz.otwarte.size(), 1u);
  EXPECT_EQ(otwieracz.okna[0]->naWierzch, 1);
  EXPECT_EQ(h.NastepnyMoment(), M(2026, 3, 16, 7, 45));  // the 15th is excluded
}

// A computer that slept over an alert shows it when it wakes, once, with
// the occurrence it announces.
TEST_F(Harmonogram, AMissedAlertIsCaughtUpAfterASuspend) {
  const int i = Alarm(M(2026, 3, 14, 9));
  Przypomnienia()[i].regula.alerts = {30};
  Teraz(M(2026, 3, 14, 8, 0, 30));
  h.ProfilOtwarty();
  Tik(M(2026, 3, 14, 8, 1));
  Tik(M(2026, 3, 14, 8, 50, 10));  // asleep from 08:01 to 08:50
  ASSERT_EQ(otwieracz.otwarte.size(), 1u);
  EXPECT_EQ(otwieracz.otwarte[0].moment, M(2026, 3, 14, 9));
  EXPECT_EQ(otwieracz.otwarte[0].alert.moment, M(2026, 3, 14, 8, 30));
  for (int m = 51; m <= 60; ++m) Tik(dt::DodajMinuty(M(2026, 3, 14, 8), m));
  EXPECT_EQ(otwieracz.otwarte.size(), 1u);
  EXPECT_EQ(h.NastepnyIndeks(), -1);

  // Missed while the program was closed: the first checks show it too.
  Przypomnienia()[i].fromdate = M(2026, 3, 15, 9);
  otwieracz.otwarte.clear();
  lista = TListaPrzypomnien();
  // The alert at 08:30 lies between the closing at 08:00 and the start at 08:40, although the
  // occurrence at 09:00 is still to come: what counts as missed is the alert's moment.
  Ustawienia().closedTime = M(2026, 3, 15, 8);
  Teraz(M(2026, 3, 15, 8, 40));
  h.ProfilOtwarty();
  h.pokazcominelo();
  ASSERT_EQ(otwieracz.otwarte.size(), 1u);
  EXPECT_EQ(otwieracz.otwarte[0].moment, M(2026, 3, 15, 9));
}

TEST_F(Harmonogram, NoTicksWithoutAProfile) {
  Alarm(M(2026, 3, 14, 7, 30));
  h.ProfilOtwarty();
  // The profile goes away after the opening. The tick then does nothing, not even align the timer,
  // although it falls on second 0 and an alarm is due.
  Lokalizacje().UstawProfil(QString());
  Tik(M(2026, 3, 14, 7, 30));
  EXPECT_TRUE(otwieracz.otwarte.empty());
  EXPECT_EQ(widok.tykniecia, 0);
  EXPECT_FALSE(h.Wyrownany());
}

TEST_F(Harmonogram, CallNowAndShowLastAgain) {
  const int tydzien = Alarm(M(2026, 3, 2, 10, 15), 2);
  const int usuniety = Alarm(M(2026, 3, 14, 7, 30));
  Przypomnienia()[usuniety].deleteaftershow = true;
  Teraz(M(2026, 3, 14, 7, 29, 30));
  h.ProfilOtwarty();
  Tik(M(2026, 3, 14, 7, 30));
  ASSERT_EQ(Indeksy(), (V{usuniety}));
  Przypomnienia()[usuniety].deleted = true;  // deleted after showing
  lista = TListaPrzypomnien();
  // Showing the last alarm again works from what was shown, so a reminder marked deleted since
  // then still opens.
  h.ActionPPokazOstatnieExecute();
  EXPECT_EQ(Indeksy(), (V{usuniety, usuniety}));

  lista = TListaPrzypomnien();
  // 1 April 2026 is a Wednesday, while the series runs on Mondays from 2 March. The day is taken
  // as given and only the time, 10:15, comes from the reminder.
  h.ActionPWywolajExecute(tydzien, QDate(2026, 4, 1));
  ASSERT_EQ(otwieracz.otwarte.size(), 3u);
  EXPECT_TRUE(otwieracz.otwarte[2].testowy);
  EXPECT_EQ(otwieracz.otwarte[2].moment, M(2026, 4, 1, 10, 15));
  EXPECT_EQ(h.NastepnyIndeks(), tydzien);  // the queue, refreshed: Monday 16 March
  h.ActionPWywolajExecute(tydzien, QDate(2026, 4, 1));
  EXPECT_EQ(otwieracz.otwarte.size(), 3u);
}

TEST_F(Harmonogram, CleanUpIsOfferedEveryEveryDays) {
  Ustawienia().every_days = 14;
  Ustawienia().last_datetime = M(2026, 3, 1, 8);
  Teraz(M(2026, 3, 15, 7, 59));
  h.SprawdzCzyszczenie();
  EXPECT_TRUE(widok.czyszczenie.empty());
  // Exactly 14 days after 1 March 08:00, and the limit is inclusive; a minute earlier nothing was
  // offered. The offer moves last_datetime to now, so asking again at once stays silent.
  Teraz(M(2026, 3, 15, 8));
  h.SprawdzCzyszczenie();
  EXPECT_EQ(widok.czyszczenie, (V{14}));
  EXPECT_EQ(Ustawienia().last_datetime, M(2026, 3, 15, 8));
  h.SprawdzCzyszczenie();
  EXPECT_EQ(widok.czyszczenie.size(), 1u);
}

TEST(ListaPrzypomnien, RegisterFindsRemovesAndCountsNeighbours) {
  TOknoTestowe a({100, 100, 420, 200}), b({112, 103, 420, 200}), c({0, 0, 420, 300});
  TListaPrzypomnien lista;
  lista.Dodaj(&a, OkienkoPrzypomnienia, 4);
  // Adding a window twice keeps one entry, hence three in all below. The register holds plain
  // pointers and does not own the windows, which are local variables here.
  lista.Dodaj(&a, OkienkoPrzypomnienia, 4);
  lista.Dodaj(&b, OkienkoUrodzin, -1);
  lista.Dodaj(&c, OkienkoPrzypomnienia, 7);
  EXPECT_EQ(lista.Ile(), 3);
  EXPECT_EQ(lista.Znajdz(OkienkoUrodzin, -1, true), 1);
  EXPECT_EQ(b.naWierzch, 1);
  EXPECT_EQ(lista.Znajdz(OkienkoPrzypomnienia, 5, false), -1);
  // Near means that the top-left or the bottom-right corners are close on both axes. Here a is 4
  // and 4 pixels away and counts once; b is 8 and 7 away and does not count.
  EXPECT_EQ(lista.IleBlisko(104, 96, 420, 200, nullptr), 1);  // a's top-left
  EXPECT_EQ(lista.IleBlisko(104, 96, 420, 200, &a), 0);
  // The bottom-right corner is at 528, 303: 4 pixels from b's 532, 303 but 8 from a's 520, 300.
  // The left edges are far apart, so the one corner is enough.
  EXPECT_EQ(lista.IleBlisko(-300, 103, 828, 200, nullptr), 1);  // b's bottom-right
  // Five pixels from a is already too far, against the four that still counted above.
  EXPECT_EQ(lista.IleBlisko(105, 100, 420, 200, nullptr), 0);
  lista.Usun(&a);
  EXPECT_EQ(lista.IndeksOkna(&a), -1);
  // Removing a closes the gap, so positions are not stable: c moves from 2 to 1.
  EXPECT_EQ(lista.IndeksOkna(&c), 1);
}

// A window without a place on the screen (a desktop notification) is never
// near; after a change of the table each window names its reminder anew,
// and closing the profile lets every window go.
TEST(ListaPrzypomnien, NotificationsAreNeverNearAndEveryWindowLooksAgainAndGoes) {
  struct TOkno : TOknoTestowe {
    using TOknoTestowe::TOknoTestowe;
    // Returns the reminder's new index, which the register stores in its entry: 3 becomes 2 and 5
    // becomes 4.
    int Odszukaj(int indeks) override { return indeks - 1; }
    void Porzuc() override { ++porzucone; }
    int porzucone = 0;
  } okno({0, 0, 420, 200}), powiadomienie;
  TListaPrzypomnien lista;
  lista.Dodaj(&okno, OkienkoPrzypomnienia, 3);
  lista.Dodaj(&powiadomienie, OkienkoPrzypomnienia, 5);
  // The null rectangle also has its top-left corner at 0, 0, so comparing corners alone would
  // count the notification. With okno left out, the answer must be zero.
  EXPECT_EQ(lista.IleBlisko(0, 0, 420, 200, &okno), 0);
  EXPECT_EQ(lista.IleBlisko(0, 0, 420, 200, nullptr), 1);
  lista.OdszukajWszystkie();
  EXPECT_EQ(lista[0].indeks, 2);
  EXPECT_EQ(lista[1].indeks, 4);
  // Each window is told once to let go, and the register is empty afterwards.
  lista.PorzucWszystkie();
  EXPECT_EQ(okno.porzucone + powiadomienie.porzucone, 2);
  EXPECT_EQ(lista.Ile(), 0);
}

}  // namespace
