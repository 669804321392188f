// The watcher of the notification area on a private session bus: a
// StatusNotifierWatcher that comes, a host that registers with it and the
// watcher that goes each make it say "look again", once per burst.

#include "platform/obserwatorzasobnika.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <gtest/gtest.h>

#include "support/pulpit.h"

namespace {

const QString kUsluga = QStringLiteral("org.kde.StatusNotifierWatcher");

TEST(ObserwatorZasobnika, TheWatcherAndItsHostsOnTheBusMakeItLookAgain) {
  pulpit::TMagistrala magistrala;
  if (!magistrala.Dziala()) GTEST_SKIP() << "dbus-daemon is not installed";
  platform::TObserwatorZasobnika obserwator(magistrala.Polaczenie());
  int ile = 0;
  QObject::connect(&obserwator, &platform::TObserwatorZasobnika::mozeZmiana, [&ile] { ++ile; });
  // A round trip on the watcher's connection: the bus has taken its match
  // rules (sent without waiting) before the panel, on another connection,
  // does anything.
  magistrala.Polaczenie().call(QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));

  // The panel: a connection of its own on the same bus.
  QDBusConnection panel =
      QDBusConnection::connectToBus(magistrala.Adres(), QStringLiteral("panel"));
  ASSERT_TRUE(panel.isConnected());
  ASSERT_TRUE(panel.registerService(kUsluga));
  EXPECT_TRUE(pulpit::Czekaj([&ile] { return ile == 1; }));

  panel.send(QDBusMessage::createSignal(QStringLiteral("/StatusNotifierWatcher"), kUsluga,
                                        QStringLiteral("StatusNotifierHostRegistered")));
  EXPECT_TRUE(pulpit::Czekaj([&ile] { return ile == 2; }));

  ASSERT_TRUE(panel.unregisterService(kUsluga));
  EXPECT_TRUE(pulpit::Czekaj([&ile] { return ile == 3; }));
  QDBusConnection::disconnectFromBus(QStringLiteral("panel"));
}

}  // namespace
