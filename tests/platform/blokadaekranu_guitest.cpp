// The screen lock heard over D-Bus: the screensavers' ActiveChanged and
// logind's Lock of this program's session, on a private bus the test starts
// (standing in for both the session and the system bus), with a stand-in
// for logind that answers which session a process is in.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "platform/blokadaekranu.h"
#include "support/tymczasowy.h"

namespace {

constexpr uint kNaszPid = 4242;
const QString kNaszaSesja = QStringLiteral("/org/freedesktop/login1/session/_7");

// logind's manager: process kNaszPid and session id "7" are in session _7.
class TLogind : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public slots:
  QDBusObjectPath GetSessionByPID(uint pid) {
    if (pid == kNaszPid) return QDBusObjectPath(kNaszaSesja);
    sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"),
                   QStringLiteral("none"));
    return {};
  }
  QDBusObjectPath GetSession(const QString& id) {
    if (id == QLatin1String("7")) return QDBusObjectPath(kNaszaSesja);
    sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSuchSession"), QStringLiteral("none"));
    return {};
  }
};

class BlokadaEkranu : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Zapisz(QStringLiteral("bus.conf"),
                  QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                 "<auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                                 "</busconfig>")
                      .arg(folder.Sciezka())
                      .toUtf8());
    szyna.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                 QStringLiteral("--config-file=") + folder.Plik(QStringLiteral("bus.conf"))});
    ASSERT_TRUE(szyna.waitForStarted(10000)) << "dbus-daemon (scripts/deps.sh installs it)";
    ASSERT_TRUE(szyna.waitForReadyRead(30000));
    adres = QString::fromUtf8(szyna.readLine()).trimmed();
    ASSERT_FALSE(adres.isEmpty());
  }
  void TearDown() override {
    for (const QString& nazwa : polaczenia) QDBusConnection::disconnectFromBus(nazwa);
    szyna.terminate();
    if (!szyna.waitForFinished(3000)) szyna.kill();
  }

  QDBusConnection Polacz(const QString& nazwa) {
    polaczenia << nazwa;
    QDBusConnection c = QDBusConnection::connectToBus(adres, nazwa);
    EXPECT_TRUE(c.isConnected()) << nazwa.toStdString();
    return c;
  }
  static void Wyslij(QDBusConnection& c, const QString& sciezka, const char* interfejs,
                     const char* sygnal, const QVariantList& argumenty = {}) {
    QDBusMessage m = QDBusMessage::createSignal(sciezka, QString::fromLatin1(interfejs),
                                                QString::fromLatin1(sygnal));
    m.setArguments(argumenty);
    ASSERT_TRUE(c.send(m));
  }

  // A round trip to the bus on `c`: what `c` sent before (the listener's
  // match rules) has been handled by the bus when it returns.
  static void Przez(QDBusConnection& c) {
    c.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
  }
  // The count once at least `n` arrived (at most 30 s: only a failing run
  // waits that long). Signals of one sender arrive in order: after the last
  // one sent is counted, every earlier one was handled too.
  static int Czekaj(QSignalSpy& spy, int n) {
    for (int i = 0; i < 300 && spy.count() < n; ++i) spy.wait(100);
    return spy.count();
  }

  TFolderTestowy folder;
  QProcess szyna;
  QString adres;
  QStringList polaczenia;
};

TEST_F(BlokadaEkranu, EitherDesktopsScreensaverLocksAndItsEndDoesNot) {
  QDBusConnection nasluch = Polacz(QStringLiteral("nasluch"));
  QDBusConnection pulpit = Polacz(QStringLiteral("pulpit"));
  platform::TNasluchBlokadyEkranu n(nasluch, nasluch, nullptr, kNaszPid);
  QSignalSpy zablokowany(&n, &platform::TNasluchBlokadyEkranu::ekranZablokowany);
  Przez(nasluch);

  // In the order sent: the screensaver going off says nothing.
  Wyslij(pulpit, QStringLiteral("/org/freedesktop/ScreenSaver"), "org.freedesktop.ScreenSaver",
         "ActiveChanged", {false});
  Wyslij(pulpit, QStringLiteral("/ScreenSaver"), "org.freedesktop.ScreenSaver", "ActiveChanged",
         {true});
  Wyslij(pulpit, QStringLiteral("/org/gnome/ScreenSaver"), "org.gnome.ScreenSaver", "ActiveChanged",
         {true});
  EXPECT_EQ(Czekaj(zablokowany, 2), 2);
  Wyslij(pulpit, QStringLiteral("/org/gnome/ScreenSaver"), "org.gnome.ScreenSaver", "ActiveChanged",
         {false});
  Wyslij(pulpit, QStringLiteral("/org/freedesktop/ScreenSaver"), "org.freedesktop.ScreenSaver",
         "ActiveChanged", {true});
  EXPECT_EQ(Czekaj(zablokowany, 3), 3);
  // No logind on this bus: no session, nothing else.
  EXPECT_TRUE(n.SciezkaSesji().isEmpty());

  // Without any bus there is simply nothing to hear.
  const QDBusConnection brak = QDBusConnection::connectToBus(
      QStringLiteral("unix:path=") + folder.Plik(QStringLiteral("brak")), QStringLiteral("brak"));
  polaczenia << QStringLiteral("brak");
  platform::TNasluchBlokadyEkranu bezSzyny(brak, brak);
  EXPECT_TRUE(bezSzyny.SciezkaSesji().isEmpty());
}

TEST_F(BlokadaEkranu, LogindsLockOfThisSessionLocksAnotherSessionsDoesNot) {
  QDBusConnection system = Polacz(QStringLiteral("logind"));
  TLogind logind;
  ASSERT_TRUE(system.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                    QDBusConnection::ExportAllSlots));
  ASSERT_TRUE(system.registerService(QStringLiteral("org.freedesktop.login1")));
  QDBusConnection nasluch = Polacz(QStringLiteral("nasluch"));

  // Found by the process, or by the session id when the process is in none.
  for (const auto& [pid, id] : {std::pair<uint, QString>{kNaszPid, QString()},
                                std::pair<uint, QString>{1, QStringLiteral("7")}}) {
    SCOPED_TRACE(pid);
    platform::TNasluchBlokadyEkranu n(nasluch, nasluch, nullptr, pid, id);
    QSignalSpy znaleziona(&n, &platform::TNasluchBlokadyEkranu::sesjaZnaleziona);
    ASSERT_TRUE(znaleziona.wait(30000));
    EXPECT_EQ(n.SciezkaSesji(), kNaszaSesja);
    QSignalSpy zablokowany(&n, &platform::TNasluchBlokadyEkranu::ekranZablokowany);
    Przez(nasluch);
    Wyslij(system, QStringLiteral("/org/freedesktop/login1/session/_8"),
           "org.freedesktop.login1.Session", "Lock");
    Wyslij(system, kNaszaSesja, "org.freedesktop.login1.Session", "Unlock");
    Wyslij(system, kNaszaSesja, "org.freedesktop.login1.Session", "Lock");
    Wyslij(system, QStringLiteral("/org/freedesktop/login1/session/_8"),
           "org.freedesktop.login1.Session", "Lock");
    Wyslij(system, kNaszaSesja, "org.freedesktop.login1.Session", "Lock");
    EXPECT_EQ(Czekaj(zablokowany, 2), 2);
  }
}

}  // namespace

#include "blokadaekranu_guitest.moc"
