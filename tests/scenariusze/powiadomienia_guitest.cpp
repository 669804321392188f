// Scenarios of alarms on the desktop's notifications: a real notification
// daemon (dunst) on a private session bus under Xvfb, both started here.
// The notification appears with its actions, and each action works on its
// reminder as the pop-up's controls do; without a server, or when the
// server goes, the program's own pop-up takes over.

#include <QLabel>

#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/powiadomieniapulpitu.h"
#include "reminders/formprzypomnienie.h"
#include "support/pulpit.h"
#include "support/scenariusz.h"
#include "windows/formprzypomnienia.h"

namespace {

using dt::ZCzesci;

class Powiadomienia : public TScenariusz {
 protected:
  void SetUp() override {
    if (!pulpit::Jest("dunst") || !pulpit::Jest("Xvfb") || !pulpit::Jest("dbus-daemon"))
      GTEST_SKIP() << "dunst, Xvfb or dbus-daemon is not installed";
    ASSERT_TRUE(magistrala.Dziala());
    platform::TPowiadomieniaPulpitu::UstawMagistrale(magistrala.Polaczenie());
  }
  void TearDown() override {
    Zakoncz();
    platform::TPowiadomieniaPulpitu::UstawMagistrale(std::nullopt);
  }
  // The profile with these reminders; its default look announces alarms
  // on the desktop.
  void ProfilNaPulpicie(const std::vector<TPrzypomnienie>& przypomnienia) {
    Profil(QStringLiteral("Ewa"), przypomnienia);
    TUstawieniaUzytkownika u;
    u.alarm_style = AlarmPulpit;
    u.closedTime = zegar.Teraz();
    u.last_datetime = u.closedTime;  // no clean-up offer
    UstawieniaProfilu(u);
  }
  static TPrzypomnienie NaPulpicie(TPrzypomnienie p) {
    p.defaultStyle = false;
    p.alarm_style = AlarmPulpit;
    return p;
  }
  QStringList NazwyWKoszu() const {
    const TTabelaPrzypomnien t = PrzypomnieniaNaDysku();
    QStringList w;
    for (int i = 0; i < t.LiczbaWpisow(); ++i)
      if (t[i].deleted) w << QString::fromStdString(t[i].name);
    return w;
  }

  pulpit::TMagistrala magistrala;
};

TEST_F(Powiadomienia, AnAlarmOnTheDesktopIsSnoozedDeletedAndOpenedFromItsActions) {
  pulpit::TXvfb x;
  ASSERT_TRUE(x.Dziala());
  pulpit::TDunst dunst(magistrala, x);
  ASSERT_TRUE(dunst.Dziala());
  TPrzypomnienie leki = NaPulpicie(Alarm("Leki", ZCzesci(2026, 12, 15, 9, 30)));
  leki.content = "Dwie tabletki";
  leki.priority = 4;
  TPrzypomnienie obiad = Alarm("Obiad", ZCzesci(2026, 12, 1, 9, 45), PowtCodziennie);
  ProfilNaPulpicie({leki, obiad});
  Uruchom();
  PierwszeInformacje();
  Okno().ToTray();

  // At 9:30 the notification, not a pop-up: title, day and time, text,
  // urgent by the priority, with the five actions.
  CzasDo(ZCzesci(2026, 12, 15, 9, 30));
  EXPECT_TRUE(Okienka().empty());
  ASSERT_TRUE(pulpit::Czekaj([&] { return dunst.Pokazane().size() == 1; }));
  EXPECT_EQ(
      dunst.Pokazane()[0].section(QLatin1Char('|'), 0, 2),
      QStringLiteral("Velmar's Personal Organizer|Leki|15. grudnia 2026 r., 9:30\nDwie tabletki"));
  EXPECT_EQ(dunst.Pokazane()[0].section(QLatin1Char('|'), 4), QStringLiteral("CRITICAL"));
  zegar.Ustaw(ZCzesci(2026, 12, 15, 9, 31, 20));
  const QStringList menu = dunst.WybierzAkcje(Fraza("powiad_drzemka_5"));
  for (const char* k : {"powiad_drzemka_5", "powiad_drzemka_15", "powiad_drzemka_60", "powiad_usun",
                        "powiad_otworz"})
    EXPECT_FALSE(menu.filter(QStringLiteral("#") + Fraza(k) + QStringLiteral(" (Leki)")).isEmpty())
        << k << "\n"
        << menu.join('\n').toStdString();

  // Snooze 5 min: the one-time copy at 9:36, on disk; the original stays;
  // the notification is gone and the register is empty again.
  ASSERT_TRUE(pulpit::Czekaj([&] { return NazwyNaDysku().count(QStringLiteral("Leki")) == 2; }));
  const TTabelaPrzypomnien naDysku = PrzypomnieniaNaDysku();
  ASSERT_EQ(naDysku.LiczbaWpisow(), 3);
  EXPECT_EQ(naDysku[0].deleted, false);
  EXPECT_EQ(dt::DoQDateTime(naDysku[2].fromdate), dt::DoQDateTime(ZCzesci(2026, 12, 15, 9, 36)));
  EXPECT_TRUE(naDysku[2].deleteaftershow);
  EXPECT_TRUE(pulpit::Czekaj([&] { return dunst.IlePokazanych() == 0; }));
  EXPECT_EQ(Okno().ListaOkienek().Ile(), 0);
  EXPECT_TRUE(Okno().isHidden());

  // The copy comes at 9:36 on the desktop too; Delete moves it to the trash.
  CzasDo(ZCzesci(2026, 12, 15, 9, 36));
  ASSERT_TRUE(pulpit::Czekaj([&] { return dunst.Pokazane().size() == 2; }));
  dunst.WybierzAkcje(Fraza("powiad_usun"));
  ASSERT_TRUE(pulpit::Czekaj([&] { return NazwyWKoszu() == QStringList{QStringLiteral("Leki")}; }));
  EXPECT_EQ(NazwyNaDysku(), (QStringList{QStringLiteral("Leki"), QStringLiteral("Obiad")}));

  // The daily lunch has the default look, which the user set to the
  // desktop; Open shows the main window at its day and changes nothing.
  Okno().Kalendarz().UstawDate(2026, 12, 1);
  CzasDo(ZCzesci(2026, 12, 15, 9, 45));
  ASSERT_TRUE(pulpit::Czekaj([&] { return dunst.Pokazane().size() == 3; }));
  EXPECT_EQ(dunst.Pokazane()[2].section(QLatin1Char('|'), 1, 1), QStringLiteral("Obiad"));
  dunst.WybierzAkcje(Fraza("powiad_otworz"));
  ASSERT_TRUE(pulpit::Czekaj([&] { return Okno().isVisible(); }));
  EXPECT_EQ(DzienListy(), QDate(2026, 12, 15));
  EXPECT_TRUE(TytulyListy().contains(QStringLiteral("Obiad")));
  EXPECT_EQ(PrzypomnieniaNaDysku().LiczbaWpisow(), 3);
  EXPECT_TRUE(pulpit::Czekaj([&] { return Okno().ListaOkienek().Ile() == 0; }));
}

// No notification server: the program's own pop-up. A server that goes
// while its notification is unanswered hands the alarm to a pop-up.
TEST_F(Powiadomienia, WithoutAServerOrWhenItGoesThePopUpOpens) {
  ProfilNaPulpicie({NaPulpicie(Alarm("Leki", ZCzesci(2026, 12, 15, 9, 30))),
                    NaPulpicie(Alarm("Spacer", ZCzesci(2026, 12, 15, 10, 0)))});
  Uruchom();
  PierwszeInformacje();
  CzasDo(ZCzesci(2026, 12, 15, 9, 30));
  ASSERT_EQ(Okienka().size(), 1u);
  EXPECT_EQ(Okienka()[0]->findChild<QLabel*>(QStringLiteral("nazwa"))->text(),
            QStringLiteral("Leki"));
  ZamknijOkienko(Okienka()[0]);

  pulpit::TXvfb x;
  ASSERT_TRUE(x.Dziala());
  {
    pulpit::TDunst dunst(magistrala, x);
    ASSERT_TRUE(dunst.Dziala());
    CzasDo(ZCzesci(2026, 12, 15, 10, 0));
    ASSERT_TRUE(pulpit::Czekaj([&] { return dunst.Pokazane().size() == 1; }));
    EXPECT_TRUE(Okienka().empty());
    EXPECT_EQ(Okno().ListaOkienek().Ile(), 1);
  }
  ASSERT_TRUE(pulpit::Czekaj([&] { return Okienka().size() == 1; }));
  EXPECT_EQ(Okienka()[0]->findChild<QLabel*>(QStringLiteral("nazwa"))->text(),
            QStringLiteral("Spacer"));
  EXPECT_EQ(Okno().ListaOkienek().Ile(), 1);
}

}  // namespace
