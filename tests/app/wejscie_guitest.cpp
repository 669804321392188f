// The program's entry: a command runs on the core alone and maps none of
// the GUI libraries, while the window comes with its module. The program
// itself runs in a home of its own, and the dynamic loader's own trace
// (LD_DEBUG=files) names every object it loads, at start and later.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include "support/tymczasowy.h"

namespace {

struct TPrzebieg {
  int kod = -1;
  QString wyjscie;        // standard output and the trace
  QSet<QString> obiekty;  // file names of the objects loaded
};

class Wejscie : public ::testing::Test {
 protected:
  void SetUp() override {
    QProcessEnvironment env = SrodowiskoProgramu(dom);
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    program.setProcessEnvironment(env);
    // One stream, read all along: the trace of a window start fills a pipe.
    program.setProcessChannelMode(QProcess::MergedChannels);
  }
  void TearDown() override {
    if (program.state() != QProcess::NotRunning) {
      program.kill();
      program.waitForFinished(5000);
    }
  }

  // The objects named by the trace so far.
  QSet<QString> Obiekty() {
    slad += QString::fromUtf8(program.readAll());
    static const QRegularExpression plik(QStringLiteral("file=(\\S+)"));
    QSet<QString> w;
    for (auto it = plik.globalMatch(slad); it.hasNext();)
      w.insert(QFileInfo(it.next().captured(1)).fileName());
    return w;
  }

  TPrzebieg Polecenie(const QStringList& argumenty) {
    program.start(QStringLiteral(ORGANIZER_BIN), argumenty);
    TPrzebieg p;
    if (!program.waitForFinished(60000)) return p;
    p.kod = program.exitCode();
    slad.clear();
    p.obiekty = Obiekty();
    p.wyjscie = slad;
    return p;
  }

  static bool MaObiekt(const QSet<QString>& obiekty, const QString& poczatek) {
    for (const QString& o : obiekty)
      if (o.startsWith(poczatek)) return true;
    return false;
  }

  TFolderTestowy dom;
  QProcess program;
  QString slad;
};

TEST_F(Wejscie, CommandsLoadNoGuiLibraries) {
  const struct {
    QStringList argumenty;
    const char* wypisuje;
  } przypadki[] = {
      {{QStringLiteral("--version")}, "Velmar's Personal Organizer"},
      {{QStringLiteral("holidays"), QStringLiteral("2025")}, "2025-04-20  Wielkanoc *"},
      {{QStringLiteral("namedays"), QStringLiteral("14.02")}, "Walenty"},
      {{QStringLiteral("profiles")}, ""},
  };
  for (const auto& c : przypadki) {
    const TPrzebieg p = Polecenie(c.argumenty);
    const std::string opis = c.argumenty.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(p.kod, 0) << opis;
    EXPECT_TRUE(p.wyjscie.contains(QString::fromUtf8(c.wypisuje))) << opis;
    // The trace works: it names the core's own Qt library.
    EXPECT_TRUE(MaObiekt(p.obiekty, QStringLiteral("libQt6Core.so"))) << opis;
    for (const char* gui : {"libQt6Gui.so", "libQt6Widgets.so", "libQt6Svg.so", "libfontconfig.so",
                            "libX11.so", "organizer-okno.so"})
      EXPECT_FALSE(MaObiekt(p.obiekty, QString::fromLatin1(gui))) << opis << " loads " << gui;
  }
}

TEST_F(Wejscie, TheWindowStartsFromItsModule) {
  // A first start: the module and the GUI libraries come before the first
  // window (the language chooser); the test ends the program then.
  program.start(QStringLiteral(ORGANIZER_BIN), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  const auto okno = [this](const QSet<QString>& o) {
    return MaObiekt(o, QStringLiteral("organizer-okno.so")) &&
           MaObiekt(o, QStringLiteral("libQt6Widgets.so"));
  };
  QElapsedTimer t;
  t.start();
  QSet<QString> obiekty;
  while (!okno(obiekty) && t.elapsed() < 60000 && program.state() == QProcess::Running) {
    program.waitForReadyRead(50);
    obiekty = Obiekty();
  }
  EXPECT_TRUE(MaObiekt(obiekty, QStringLiteral("organizer-okno.so")));
  EXPECT_TRUE(MaObiekt(obiekty, QStringLiteral("libQt6Widgets.so")));
}

}  // namespace
