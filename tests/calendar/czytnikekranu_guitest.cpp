// The calendar as a screen reader reads it on a desktop: the program on an
// X server of its own with the accessibility bus of at-spi2-core (its bus
// launcher and registry) on a private session bus, read through pyatspi by
// tests/calendar/drzewo_atspi.py. Skipped where those are not installed.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <iostream>
#include <memory>

#include <gtest/gtest.h>

#include "storage/blok.h"
#include "storage/konfiguracja.h"
#include "support/pulpit.h"
#include "support/tymczasowy.h"

namespace {

const QString kLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString kRejestr = QStringLiteral("/usr/libexec/at-spi2-registryd");

// The Python that has the distribution's pyatspi.
QString Python() {
  return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                               : QStringLiteral("python3");
}

// Runs a program to its end (at most `ms`); its exit code, -1 when it did
// not end by itself.
int Uruchom(const QString& program, const QStringList& argumenty, const QProcessEnvironment& env,
            QString* wyjscie = nullptr, int ms = 30000) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, argumenty);
  if (!p.waitForStarted(10000)) return -1;
  if (!p.waitForFinished(ms)) {
    p.kill();
    p.waitForFinished(5000);
  }
  if (wyjscie) *wyjscie = QString::fromUtf8(p.readAll());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

class CzytnikEkranu : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* program : {"Xvfb", "dbus-daemon", "xdotool"})
      if (!pulpit::Jest(program)) GTEST_SKIP() << program << " is not installed";
    for (const QString& program : {kLauncher, kRejestr})
      if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << program.toStdString() << " is missing";
    if (Uruchom(Python(), {QStringLiteral("-c"), QStringLiteral("import pyatspi")},
                QProcessEnvironment::systemEnvironment()) != 0)
      GTEST_SKIP() << "pyatspi is not installed";

    x_ = std::make_unique<pulpit::TXvfb>(1280, 800);
    ASSERT_TRUE(x_->Dziala());
    ASSERT_TRUE(magistrala_.Dziala());
    env_ = pulpit::SrodowiskoX11(dom_, *x_, magistrala_);
    env_.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    env_.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env_.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
  }

  // The accessibility bus: the launcher's, with the registry started here
  // (the bus would start one of its own that outlives it).
  void UruchomMagistraleDostepnosci() {
    launcher_.p.setProcessEnvironment(env_);
    launcher_.p.setStandardOutputFile(QProcess::nullDevice());
    launcher_.p.setStandardErrorFile(QProcess::nullDevice());
    launcher_.p.start(kLauncher,
                      {QStringLiteral("--launch-immediately"), QStringLiteral("--a11y=1")});
    ASSERT_TRUE(launcher_.p.waitForStarted(10000));
    QString adres;
    ASSERT_TRUE(pulpit::Czekaj([&] {
      const QDBusReply<QString> odpowiedz = magistrala_.Polaczenie().call(
          QDBusMessage::createMethodCall(
              QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
              QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
          QDBus::Block, 2000);
      if (odpowiedz.isValid()) adres = odpowiedz.value();
      return !adres.isEmpty();
    })) << "the accessibility bus did not start";
    QProcessEnvironment env = env_;
    env.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), adres);
    rejestr_.p.setProcessEnvironment(env);
    rejestr_.p.start(kRejestr, {});
    ASSERT_TRUE(rejestr_.p.waitForStarted(10000));
    // The program registers with the registry as it starts: the registry
    // has its name on the bus first.
    const QString polaczenie = QStringLiteral("a11y-") + magistrala_.Adres();
    QDBusConnection dostepnosc = QDBusConnection::connectToBus(adres, polaczenie);
    const bool jest = pulpit::Czekaj([&] {
      return dostepnosc.interface() &&
             dostepnosc.interface()
                 ->isServiceRegistered(QStringLiteral("org.a11y.atspi.Registry"))
                 .value();
    });
    QDBusConnection::disconnectFromBus(polaczenie);
    ASSERT_TRUE(jest) << "the accessibility registry did not start";
  }

  // Profile "Ewa" opened at the start, in English, with a note today.
  void PrzygotujProfil() {
    const QString program = QStringLiteral("/Kestrane/Velmars Personal Organizer/");
    const QString konfiguracja = env_.value(QStringLiteral("XDG_CONFIG_HOME")) + program;
    const QString profil =
        env_.value(QStringLiteral("XDG_DATA_HOME")) + program + QStringLiteral("Users/Ewa/");
    ASSERT_TRUE(QDir().mkpath(konfiguracja));
    ASSERT_TRUE(QDir().mkpath(profil));
    ASSERT_TRUE(blok::ZapiszBlokDoPliku(profil + QStringLiteral("user.dat"), "Ewa"));
    TKonfiguracjaGlowna k;
    k.last_username = "Ewa";
    k.selected_language = "English";
    k.show_language_selection = false;
    QFile plik(konfiguracja + QStringLiteral("mainconfig.xml"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(QByteArray::fromStdString(konfiguracja::Dokument(k)));
    plik.close();
    QString wyjscie;
    const QString dzis = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 12:00");
    ASSERT_EQ(Uruchom(QStringLiteral(ORGANIZER_BIN),
                      {QStringLiteral("--profile"), QStringLiteral("Ewa"), QStringLiteral("add"),
                       QStringLiteral("--name"), QStringLiteral("Dentist"), QStringLiteral("--at"),
                       dzis, QStringLiteral("--note")},
                      env_, &wyjscie),
              0)
        << wyjscie.toStdString();
  }

  std::unique_ptr<pulpit::TXvfb> x_;
  pulpit::TMagistrala magistrala_;
  TFolderTestowy dom_;
  QProcessEnvironment env_;
  pulpit::TProces launcher_;
  pulpit::TProces rejestr_;
  pulpit::TProces program_;
};

// The month calendar's table of days, today's panel, the clock, the names
// of the controls and the year view, as drzewo_atspi.py reads them.
TEST_F(CzytnikEkranu, ReadsTheCalendarTodaysPanelTheClockAndTheYearView) {
  ASSERT_NO_FATAL_FAILURE(UruchomMagistraleDostepnosci());
  ASSERT_NO_FATAL_FAILURE(PrzygotujProfil());
  program_.p.setProcessEnvironment(env_);
  program_.p.setProcessChannelMode(QProcess::MergedChannels);
  program_.p.start(QStringLiteral(ORGANIZER_BIN), {});
  ASSERT_TRUE(program_.p.waitForStarted(10000));

  QString wyjscie;
  const int kod =
      Uruchom(Python(), {QStringLiteral(ORGANIZER_SOURCE_DIR "/tests/calendar/drzewo_atspi.py")},
              env_, &wyjscie, 240000);
  // What was read, for a look at the tree.
  std::cout << wyjscie.toStdString();
  if (kod == 77) GTEST_SKIP() << "the day changed while the window was read";
  EXPECT_EQ(kod, 0) << "the program said:\n" << program_.p.readAll().toStdString();
}

}  // namespace
