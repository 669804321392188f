// The desktop's notifications against a real notification daemon: dunst on
// a private session bus under Xvfb, both started here.

#include "platform/powiadomieniapulpitu.h"

#include <gtest/gtest.h>
#include <QDBusMessage>

#include <vector>

#include "support/pulpit.h"
#include "support/tymczasowy.h"

using platform::TPowiadomieniaPulpitu;
using platform::TPowiadomienie;

namespace {

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper and the test would go on.
#define WYMAGAJ_DUNSTA()                                                               \
  if (!pulpit::Jest("dunst") || !pulpit::Jest("Xvfb") || !pulpit::Jest("dbus-daemon")) \
  GTEST_SKIP() << "dunst, Xvfb or dbus-daemon is not installed"

// The sample both tests send. Its text has a line break, Polish letters and a <…> that would
// suffer if it were treated as markup.
TPowiadomienie Alarm() {
  TPowiadomienie p;
  p.aplikacja = QStringLiteral("Velmar's Personal Organizer");
  p.tytul = QStringLiteral("Wizyta u dentysty");
  p.tresc = QStringLiteral("15. grudnia 2026 r., 9:30\nul. Długa 5 <2 piętro>");
  // Comes back from dunst as CRITICAL in the first test.
  p.pilnosc = 2;
  p.obraz = QImage(16, 16, QImage::Format_ARGB32);
  p.obraz.fill(Qt::red);
  // Pairs of key and label: the user sees "Usuń", the program gets "delete" back.
  p.akcje = {QStringLiteral("snooze-5"), QStringLiteral("Drzemka 5 min"), QStringLiteral("delete"),
             QStringLiteral("Usuń")};
  return p;
}

// Writes down each signal in the order it arrives, so a test can wait for a list to fill and then
// compare it. The lambdas hold this object's address, so a copy would not receive anything.
struct TSlyszane {
  explicit TSlyszane(TPowiadomieniaPulpitu& p) {
    QObject::connect(&p, &TPowiadomieniaPulpitu::akcja, [this](uint32_t id, const QString& k) {
      akcje.push_back({id, k});
    });
    QObject::connect(&p, &TPowiadomieniaPulpitu::zamkniete, [this](uint32_t id, uint32_t powod) {
      zamkniete.push_back({id, powod});
    });
    QObject::connect(&p, &TPowiadomieniaPulpitu::serwerOdszedl, [this] { ++odejscia; });
  }
  std::vector<std::pair<uint32_t, QString>> akcje;
  std::vector<std::pair<uint32_t, uint32_t>> zamkniete;
  int odejscia = 0;
};

// A notification with its actions reaches dunst as sent; the user's choice
// comes back for that notification, and closing it takes it off the screen.
TEST(PowiadomieniaPulpitu, ReachDunstWithActionsAndBringTheChoiceBack) {
  // Stands before anything is started, so a machine without these programs skips the test instead
  // of failing it.
  WYMAGAJ_DUNSTA();
  pulpit::TMagistrala magistrala;
  pulpit::TXvfb x;
  ASSERT_TRUE(magistrala.Dziala() && x.Dziala());
  // dunst needs both the bus and the display, so it is built after them and, as a local object,
  // goes before them.
  pulpit::TDunst dunst(magistrala, x);
  ASSERT_TRUE(dunst.Dziala());

  TPowiadomieniaPulpitu powiadomienia(magistrala.Polaczenie());
  TSlyszane slyszane(powiadomienia);
  EXPECT_TRUE(powiadomienia.Mozliwosci().contains(QStringLiteral("actions")));
  const uint32_t id = powiadomienia.Pokaz(Alarm());
  // Zero is the answer for "not shown", so a real notification has another id.
  ASSERT_NE(id, 0u);
  ASSERT_TRUE(pulpit::Czekaj([&] { return !dunst.Pokazane().isEmpty(); }));
  // dunst declares no markup: the text goes as it is.
  const QStringList pola = dunst.Pokazane().constFirst().split(QLatin1Char('|'));
  // The fields are divided by |, which the sample text must therefore not contain, or the count
  // would change.
  ASSERT_EQ(pola.size(), 5);
  EXPECT_EQ(pola[0], QStringLiteral("Velmar's Personal Organizer"));
  EXPECT_EQ(pola[1], QStringLiteral("Wizyta u dentysty"));
  EXPECT_EQ(pola[2], QStringLiteral("15. grudnia 2026 r., 9:30\nul. Długa 5 <2 piętro>"));
  EXPECT_EQ(pola[4], QStringLiteral("CRITICAL"));

  // The choice is made by the visible label, yet the signal checked below must carry the key.
  const QStringList menu = dunst.WybierzAkcje(QStringLiteral("Usuń"));
  EXPECT_EQ(menu.filter(QStringLiteral("Drzemka 5 min")).size(), 1)
      << menu.join('\n').toStdString();
  // The menu line ends up holding the id and the key together: for id 1 the text sought is
  // [1,delete].
  EXPECT_EQ(menu.filter(QStringLiteral("[%1,delete]").arg(id)).size(), 1);
  ASSERT_TRUE(pulpit::Czekaj([&] { return !slyszane.akcje.empty(); }));
  EXPECT_EQ(slyszane.akcje.front(), std::make_pair(id, QStringLiteral("delete")));

  powiadomienia.Zamknij(id);
  ASSERT_TRUE(pulpit::Czekaj([&] { return !slyszane.zamkniete.empty(); }));
  // The reason 3 is what a close asked for by the program itself brings, as here through Zamknij.
  EXPECT_EQ(slyszane.zamkniete.front(), std::make_pair(id, uint32_t(3)));
  EXPECT_EQ(dunst.IlePokazanych(), 0);
}

// Another client of the bus cannot answer in the user's place; without a
// server nothing is shown, at once; a server that goes is told.
TEST(PowiadomieniaPulpitu, OnlyTheServerAnswersAndNoServerShowsNothing) {
  WYMAGAJ_DUNSTA();
  pulpit::TMagistrala magistrala;
  ASSERT_TRUE(magistrala.Dziala());
  TPowiadomieniaPulpitu powiadomienia(magistrala.Polaczenie());
  TSlyszane slyszane(powiadomienia);
  // The object is made before any server exists, and the same one must show the alarm once dunst
  // has come, so finding no server here must not be remembered for good.
  EXPECT_TRUE(powiadomienia.Mozliwosci().isEmpty());
  EXPECT_EQ(powiadomienia.Pokaz(Alarm()), 0u);

  pulpit::TXvfb x;
  ASSERT_TRUE(x.Dziala());
  {
    pulpit::TDunst dunst(magistrala, x);
    ASSERT_TRUE(dunst.Dziala());
    const uint32_t id = powiadomienia.Pokaz(Alarm());
    ASSERT_NE(id, 0u);
    // A forged answer from another connection to the bus.
    QDBusConnection obcy =
        QDBusConnection::connectToBus(magistrala.Adres(), QStringLiteral("obcy"));
    ASSERT_TRUE(obcy.isConnected());
    // Path, interface, signal name and id all match a real answer; only the sender on the bus
    // differs.
    QDBusMessage podrobka = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    podrobka << uint(id) << QStringLiteral("delete");
    ASSERT_TRUE(obcy.send(podrobka));
    QDBusConnection::disconnectFromBus(QStringLiteral("obcy"));
    // The real choice comes after the forged one and takes the other action, so the two cannot be
    // confused. Part of the label is enough to pick it.
    dunst.WybierzAkcje(QStringLiteral("Drzemka"));
    ASSERT_TRUE(pulpit::Czekaj([&] { return !slyszane.akcje.empty(); }));
    // Compares the whole list, not just its last entry: an accepted forgery would stand in it as
    // "delete".
    EXPECT_EQ(slyszane.akcje,
              (std::vector<std::pair<uint32_t, QString>>{{id, QStringLiteral("snooze-5")}}));
  }
  // dunst went at the end of the block above, while powiadomienia is still alive to notice it.
  EXPECT_TRUE(pulpit::Czekaj([&] { return slyszane.odejscia > 0; }));
}

}  // namespace
