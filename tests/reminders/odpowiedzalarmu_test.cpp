#include "reminders/odpowiedzalarmu.h"

#include <gtest/gtest.h>

#include "storage/konfiguracja.h"

namespace {

TPrzypomnienie Alarm(const char* nazwa, TDateTime kiedy, int powtarzanie) {
  TPrzypomnienie p;
  p.Wyczysc();
  p.name = nazwa;
  p.type = 1;
  p.fromdate = kiedy;
  p.repeating = powtarzanie;
  p.uid = std::string(nazwa) + "@kalendarz";
  return p;
}

// A snooze of a weekly occasion at 10:17:45 by 1 h 30 min: a one-time
// ordinary alarm at 11:47:00 that deletes itself, without the uid; the
// weekly reminder stays; with the delete box it goes to the trash as well.
TEST(OdpowiedzAlarmu, SnoozeMakesAOneTimeCopyAndTheDeleteBoxTheTrash) {
  TTabelaPrzypomnien t;
  t.Dodaj(Alarm("Inny", dt::ZCzesci(2026, 12, 1, 8, 0), PowtJednorazowo));
  t.Dodaj(Alarm("Trening", dt::ZCzesci(2026, 12, 1, 10, 17), PowtCoTydzien));
  t[1].special_occasion = true;
  t[1].todate_enabled = true;
  const TDateTime teraz = dt::ZCzesci(2026, 12, 15, 10, 17, 45, 300);

  for (const bool usun : {false, true}) {
    TTabelaPrzypomnien kopia = t;
    int indeks = 1;
    TOdpowiedzAlarmu o;
    o.usun = usun;
    o.drzemka = true;
    o.godziny = 1;
    o.minuty = 30;
    ASSERT_TRUE(ZastosujOdpowiedz(kopia, kopia.Tozsamosc(1), indeks, kopia[1], o, teraz));
    EXPECT_EQ(indeks, 1);
    ASSERT_EQ(kopia.LiczbaWpisow(), 3);
    EXPECT_EQ(kopia[1].deleted, usun);
    EXPECT_EQ(kopia[1].repeating, PowtCoTydzien);
    const TPrzypomnienie& d = kopia[2];
    EXPECT_EQ(d.name, "Trening");
    EXPECT_EQ(d.repeating, PowtJednorazowo);
    EXPECT_TRUE(d.deleteaftershow);
    EXPECT_FALSE(d.deleted);
    EXPECT_FALSE(d.special_occasion);
    EXPECT_FALSE(d.todate_enabled);
    EXPECT_TRUE(d.uid.empty());
    EXPECT_EQ(dt::DoQDateTime(d.fromdate), dt::DoQDateTime(dt::ZCzesci(2026, 12, 15, 11, 47)));
  }
}

// The table changed while the alarm was shown: the answer finds its
// reminder by identity, and a reminder that is gone is snoozed from what
// the alarm showed, never deleted in another's place.
TEST(OdpowiedzAlarmu, FindsItsReminderAfterRemovalsAndSnoozesOneThatIsGone) {
  TTabelaPrzypomnien t;
  t.Dodaj(Alarm("A", dt::ZCzesci(2026, 12, 15, 9, 0), 0));
  t.Dodaj(Alarm("B", dt::ZCzesci(2026, 12, 15, 9, 0), 0));
  t.Dodaj(Alarm("C", dt::ZCzesci(2026, 12, 15, 9, 0), 0));
  const TTozsamosc b = t.Tozsamosc(1), c = t.Tozsamosc(2);
  const TPrzypomnienie wpisB = t[1];
  t.UsunWpis(0);  // C takes index 0
  const TDateTime teraz = dt::ZCzesci(2026, 12, 15, 9, 0, 10);

  int indeks = 2;  // C as the alarm knew it
  TOdpowiedzAlarmu usun;
  usun.usun = true;
  ASSERT_TRUE(ZastosujOdpowiedz(t, c, indeks, TPrzypomnienie{}, usun, teraz));
  EXPECT_EQ(indeks, 0);
  EXPECT_TRUE(t[0].deleted);
  EXPECT_FALSE(t[1].deleted);

  t.UsunWpis(t.Znajdz(b));
  indeks = 1;
  EXPECT_FALSE(ZastosujOdpowiedz(t, b, indeks, wpisB, usun, teraz));
  EXPECT_EQ(indeks, -1);
  TOdpowiedzAlarmu drzemka;
  drzemka.drzemka = true;
  drzemka.minuty = 5;
  ASSERT_TRUE(ZastosujOdpowiedz(t, b, indeks, wpisB, drzemka, teraz));
  ASSERT_EQ(t.LiczbaWpisow(), 2);
  EXPECT_EQ(t[1].name, "B");
  EXPECT_TRUE(t[1].uid.empty());
  EXPECT_EQ(dt::DoQDateTime(t[1].fromdate), dt::DoQDateTime(dt::ZCzesci(2026, 12, 15, 9, 5)));
}

// Of a series, the answer acts on the alert's occurrence: "only this one"
// excludes its day and leaves the series; a snooze is that occurrence's
// (its own title, no rule of the series); an advance alert snoozed before
// its moment comes again before the same moment, after it at the delay.
TEST(OdpowiedzAlarmu, OfASeriesTheAnswerActsOnTheAlertsOccurrence) {
  TTabelaPrzypomnien t;
  t.Dodaj(Alarm("Basen", dt::ZCzesci(2026, 12, 2, 18, 0), PowtCoTydzien));
  t[0].regula.alerts = {30};
  TZmianaWystapienia z;
  z.occurrence_date = int32_t(dt::ZCzesci(2026, 12, 16));
  z.moment = dt::ZCzesci(2026, 12, 16, 19, 0);
  z.override_name = "Basen (później)";
  t[0].regula.overrides.push_back(z);
  TAlert alert;
  alert.wystapienie.moment = z.moment;
  alert.wystapienie.dzien = z.occurrence_date;
  alert.wystapienie.zmiana = 0;
  alert.minut = 30;
  alert.moment = dt::ZCzesci(2026, 12, 16, 18, 30);

  TTabelaPrzypomnien kopia = t;
  int indeks = 0;
  TOdpowiedzAlarmu tylkoTo;
  tylkoTo.usunTo = true;
  tylkoTo.alert = alert;
  ASSERT_TRUE(
      ZastosujOdpowiedz(kopia, kopia.Tozsamosc(0), indeks, kopia[0], tylkoTo, alert.moment));
  EXPECT_FALSE(kopia[0].deleted);
  EXPECT_EQ(kopia[0].regula.excluded_dates, std::vector<int32_t>{z.occurrence_date});

  struct {
    int minuty;
    TDateTime fromdate;
    std::vector<int32_t> alerts;
  } przypadki[] = {
      {10, z.moment, {20}},                         // 18:40 is before 19:00
      {45, dt::ZCzesci(2026, 12, 16, 19, 15), {}},  // after the moment: at the delay
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.minuty);
    kopia = t;
    indeks = 0;
    TOdpowiedzAlarmu drzemka;
    drzemka.drzemka = true;
    drzemka.minuty = c.minuty;
    drzemka.alert = alert;
    ASSERT_TRUE(
        ZastosujOdpowiedz(kopia, kopia.Tozsamosc(0), indeks, kopia[0], drzemka, alert.moment));
    ASSERT_EQ(kopia.LiczbaWpisow(), 2);
    const TPrzypomnienie& d = kopia[1];
    EXPECT_EQ(d.name, "Basen (później)");
    EXPECT_EQ(d.repeating, PowtJednorazowo);
    EXPECT_TRUE(d.regula.overrides.empty());
    EXPECT_EQ(d.regula.alerts, c.alerts);
    EXPECT_EQ(dt::DoQDateTime(d.fromdate), dt::DoQDateTime(c.fromdate));
    EXPECT_EQ(kopia[0].regula, t[0].regula);  // the series as it was
  }
}

TEST(OdpowiedzAlarmu, TheDefaultLookTakesTheUsersAlarmStyle) {
  const uint8_t dawny = Ustawienia().alarm_style;
  TPrzypomnienie p;
  p.Wyczysc();
  for (const uint8_t uzytkownika : {uint8_t(AlarmOkienko), uint8_t(AlarmPulpit)}) {
    Ustawienia().alarm_style = uzytkownika;
    p.defaultStyle = true;
    p.alarm_style = AlarmOkienko;
    EXPECT_EQ(StylAlarmu(p), uzytkownika);
    p.defaultStyle = false;
    p.alarm_style = AlarmPulpit;
    EXPECT_EQ(StylAlarmu(p), AlarmPulpit);
    p.alarm_style = 7;  // never read so, but never anything but a known style
    EXPECT_EQ(StylAlarmu(p), AlarmOkienko);
  }
  Ustawienia().alarm_style = dawny;
}

}  // namespace
