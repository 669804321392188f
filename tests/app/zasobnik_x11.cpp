// Run by ZasobnikX11 (zasobnik_guitest.cpp) on an X server of its own and a
// private session bus: the main window built, shown and following the
// notification area as the program does, while a panel (trayer) starts
// after it, ends and starts again.

#include <QApplication>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include "app/formglowny.h"
#include "app/program.h"
#include "support/oknoglowne.h"
#include "support/pulpit.h"

namespace {

class ZasobnikX11 : public ::testing::Test, protected TSrodowiskoOknaGlownego {
 protected:
  // The panel with its notification area.
  void UruchomPanel() {
    panel_.p.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("bottom")});
    ASSERT_TRUE(panel_.p.waitForStarted(10000));
  }
  void ZakonczPanel() {
    panel_.p.terminate();
    ASSERT_TRUE(panel_.p.waitForFinished(30000));
  }
  // Whether the X server shows the main window (whatever Qt believes of
  // it): a window that went into the panel is not mapped.
  static bool NaEkranie() {
    QProcess p;
    p.start(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QStringLiteral("^Velmar's Personal Organizer")});
    if (!p.waitForFinished(10000)) return true;
    return p.exitCode() == 0 && !p.readAll().trimmed().isEmpty();
  }
  // The icon sits in the panel (it has a place on the screen).
  static bool WPanelu(const TFormGlowny& okno) {
    return okno.Zasobnik() && !okno.Zasobnik()->geometry().isEmpty();
  }

  TPrezenterTestowy prezenter;
  pulpit::TProces panel_;
};

TEST_F(ZasobnikX11, TheIconAppearsWhenThePanelStartsAfterTheProgram) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(QSystemTrayIcon::isSystemTrayAvailable());
  ASSERT_TRUE(okno.start());
  PokazPoStarcie(okno, {QStringLiteral("organizer")});
  okno.SledzZasobnik();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno, 30000));
  EXPECT_FALSE(okno.MaZasobnik());
  okno.close();
  EXPECT_TRUE(okno.isMinimized());

  UruchomPanel();
  ASSERT_TRUE(pulpit::Czekaj([&] { return WPanelu(okno); }));
  // Minimised for want of a notification area: into it now.
  EXPECT_FALSE(okno.isVisible());
  // The X server's answers to the hiding taken in before the window shows.
  pulpit::Czekaj([] { return false; }, 300);
  EXPECT_FALSE(NaEkranie());
  okno.ActionPokazExecute();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno, 30000));
  okno.close();
  EXPECT_FALSE(okno.isVisible());

  // The panel ends with the window hidden in it: the window comes back
  // minimised, and closing minimises again.
  ZakonczPanel();
  ASSERT_TRUE(pulpit::Czekaj([&] { return !okno.MaZasobnik(); }));
  EXPECT_TRUE(okno.isVisible());
  EXPECT_TRUE(okno.isMinimized());

  // It starts again (a panel that restarts): the icon is back in it.
  UruchomPanel();
  EXPECT_TRUE(pulpit::Czekaj([&] { return WPanelu(okno); }));
  EXPECT_FALSE(okno.isVisible());
  pulpit::Czekaj([] { return false; }, 300);
  EXPECT_FALSE(NaEkranie());
  okno.ZapiszWszystko();
}

}  // namespace
