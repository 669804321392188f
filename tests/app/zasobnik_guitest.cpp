// The main window and a notification area that comes and goes: closing
// follows what the desktop has now, and a window is never left where the
// user cannot reach it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <memory>

#include <gtest/gtest.h>

#include "app/formglowny.h"
#include "storage/konfiguracja.h"
#include "support/oknoglowne.h"
#include "support/pulpit.h"
#include "support/tymczasowy.h"

namespace {

class ZasobnikTest : public ::testing::Test, protected TSrodowiskoOknaGlownego {
 protected:
  TPrezenterTestowy prezenter;
};

// No notification area at the start (the panel comes later): closing
// minimises. The panel comes: the minimised window goes into it and closing
// hides again. The panel goes while the window is hidden there: the window
// comes back minimised, on its page, and closing minimises again.
TEST_F(ZasobnikTest, TheWindowFollowsTheNotificationAreaAsItComesAndGoes) {
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(false);
  okno.start();
  okno.ActionPokazExecute();
  okno.pokazramke(TFormGlowny::StronaNotatek);
  QWidget& notatnik = *okno.OknoStrony(TFormGlowny::StronaNotatek);
  EXPECT_FALSE(okno.MaZasobnik());
  okno.close();
  EXPECT_TRUE(okno.isVisible());
  EXPECT_TRUE(okno.isMinimized());

  okno.UstawZasobnik(true);
  EXPECT_TRUE(okno.MaZasobnik());
  EXPECT_FALSE(okno.isVisible());
  okno.ActionPokazExecute();
  EXPECT_TRUE(okno.isVisible());
  EXPECT_FALSE(okno.isMinimized());
  EXPECT_TRUE(notatnik.isVisible());
  okno.close();
  EXPECT_FALSE(okno.isVisible());
  EXPECT_FALSE(notatnik.isVisible());

  okno.UstawZasobnik(false);
  QApplication::processEvents();  // no undoing of the minimising
  EXPECT_FALSE(okno.MaZasobnik());
  EXPECT_TRUE(okno.isVisible());
  EXPECT_TRUE(okno.isMinimized());
  EXPECT_TRUE(notatnik.isVisibleTo(&okno));
  okno.close();
  QApplication::processEvents();
  EXPECT_TRUE(okno.isVisible());
  EXPECT_TRUE(okno.isMinimized());
  okno.ActionPokazExecute();
  EXPECT_FALSE(okno.isMinimized());
  EXPECT_EQ(okno.BiezacaStrona(), TFormGlowny::StronaNotatek);
  okno.ZapiszWszystko();
}

// An X server of its own with a panel (trayer), a private session bus, and
// a home of its own for the programs run there.
class PulpitX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* program : {"Xvfb", "trayer", "dbus-daemon", "xdotool"})
      if (!pulpit::Jest(program)) GTEST_SKIP() << program << " is not installed";
    x_ = std::make_unique<pulpit::TXvfb>(800, 600);
    ASSERT_TRUE(x_->Dziala());
    ASSERT_TRUE(magistrala_.Dziala());
    env_ = pulpit::SrodowiskoX11(dom_, *x_, magistrala_);
  }
  void UruchomPanel() {
    panel_.p.setProcessEnvironment(env_);
    panel_.p.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("bottom")});
    ASSERT_TRUE(panel_.p.waitForStarted(10000));
    // Its notification area is there once it owns the tray selection: a
    // program started before then finds none.
    ASSERT_TRUE(pulpit::Czekaj([&] { return pulpit::ZasobnikNaEkranie(*x_); }))
        << "trayer took no tray selection";
  }
  // Runs a program there to its end (at most 3 min, the checks of
  // zasobnik_x11 being bounded by themselves); its output.
  QString Uruchom(const QString& program, const QStringList& argumenty, int* kod = nullptr) {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumenty);
    EXPECT_TRUE(p.waitForStarted(10000));
    if (!p.waitForFinished(180000)) {
      p.kill();
      p.waitForFinished(5000);
      ADD_FAILURE() << program.toStdString() << " did not end";
    }
    if (kod) *kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
  }
  // Whether the organizer's main window is on the screen (mapped).
  bool OknoWidoczne() {
    return pulpit::OknoNaEkranie(
        *x_, {QStringLiteral("--name"), QStringLiteral("^Velmar's Personal Organizer")});
  }

  std::unique_ptr<pulpit::TXvfb> x_;
  pulpit::TMagistrala magistrala_;
  TFolderTestowy dom_;
  QProcessEnvironment env_;
  pulpit::TProces panel_;
};

// With a panel there from the start, a hidden start shows no window; a
// second start brings it forward.
TEST_F(PulpitX11, ASecondStartBringsForwardTheWindowHiddenInTheNotificationArea) {
  UruchomPanel();
  TKonfiguracjaGlowna k;
  k.show_language_selection = false;
  k.start_with_windows = false;
  const QString konfiguracja = env_.value(QStringLiteral("XDG_CONFIG_HOME")) +
                               QStringLiteral("/Kestrane/Velmars Personal Organizer/");
  QDir().mkpath(konfiguracja);
  QFile plik(konfiguracja + QStringLiteral("mainconfig.xml"));
  ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
  plik.write(QByteArray::fromStdString(konfiguracja::Dokument(k)));
  plik.close();

  pulpit::TProces pierwszy;
  pierwszy.p.setProcessEnvironment(env_);
  pierwszy.p.setProcessChannelMode(QProcess::MergedChannels);
  pierwszy.p.start(QStringLiteral(ORGANIZER_BIN), {QStringLiteral("t")});
  ASSERT_TRUE(pierwszy.p.waitForStarted(10000));
  const QString kanal =
      env_.value(QStringLiteral("XDG_RUNTIME_DIR")) + QStringLiteral("/velmars-organizer.socket");
  ASSERT_TRUE(pulpit::Czekaj([&] { return QFileInfo::exists(kanal); }, 60000))
      << pierwszy.p.readAll().toStdString();
  // Started: its icon is in the panel (the only window it shows).
  ASSERT_TRUE(pulpit::Czekaj(
      [&] {
        return pulpit::OknoNaEkranie(
            *x_, {QStringLiteral("--pid"), QString::number(pierwszy.p.processId())});
      },
      60000))
      << pierwszy.p.readAll().toStdString();
  EXPECT_FALSE(OknoWidoczne());

  int kod = -1;
  Uruchom(QStringLiteral(ORGANIZER_BIN), {}, &kod);
  EXPECT_EQ(kod, 0);
  EXPECT_TRUE(pulpit::Czekaj([&] { return OknoWidoczne(); })) << pierwszy.p.readAll().toStdString();
}

// For real on X11: the window of zasobnik_x11 on an X server of its own
// and a private session bus (no panel on either), where a panel (trayer)
// then starts, ends and starts again.
TEST_F(PulpitX11, AnIconAppearsWhenANotificationAreaStartsAfterTheProgram) {
  int kod = -1;
  const QString wyjscie = Uruchom(QStringLiteral(ZASOBNIK_X11_BIN), {}, &kod);
  EXPECT_EQ(kod, 0) << wyjscie.toStdString();
  EXPECT_TRUE(wyjscie.contains(QStringLiteral("[  PASSED  ] 1 test"))) << wyjscie.toStdString();
}

}  // namespace
