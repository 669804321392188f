// Scenarios of starting and ending the program: arguments a launcher
// passes, a termination request during the first-start language chooser,
// a configuration whose language files are gone, Qt's own texts in the
// chosen language, the help menu's addresses and where messages open.

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <csignal>

#include "lang/frazy.h"
#include "lang/komunikat_qt.h"
#include "support/scenariusz.h"
#include "windows/formabout.h"
#include "windows/frmpodajnazwe.h"

namespace {

// The program itself in a home of its own, with no display but Qt's
// offscreen one.
class Proces {
 public:
  explicit Proces(const QStringList& argumenty) {
    p.setProcessEnvironment(SrodowiskoProgramu(folder));
    p.start(QStringLiteral(ORGANIZER_BIN), argumenty);
    EXPECT_TRUE(p.waitForStarted(10000));
  }
  ~Proces() {
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished(5000);
    }
  }
  // Waits (at most 20 s) until the program holds its single-instance lock.
  bool Dziala() {
    QElapsedTimer t;
    t.start();
    const QString blokada = folder.Plik(QStringLiteral("XDG_RUNTIME_DIR/velmars-organizer.lock"));
    while (t.elapsed() < 20000 && p.state() == QProcess::Running) {
      if (QFileInfo::exists(blokada)) return true;
      QThread::msleep(50);
    }
    return false;
  }

  TFolderTestowy folder;
  QProcess p;
};

// A launcher passing a file starts the window (on a first start: the
// language chooser), and a termination request then ends it at once.
TEST(StartProgramu, AnyOtherWordStartsTheWindowAndTermEndsTheLanguageChooser) {
  Proces program({QStringLiteral("/home/ewa/plan.ics")});
  ASSERT_TRUE(program.Dziala()) << program.p.readAllStandardError().toStdString();
  QThread::msleep(700);  // well into the chooser
  ASSERT_EQ(program.p.state(), QProcess::Running);
  ::kill(pid_t(program.p.processId()), SIGTERM);
  EXPECT_TRUE(program.p.waitForFinished(5000));
  EXPECT_EQ(program.p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.p.exitCode(), 0);
}

class Start : public TScenariusz {};

TEST_F(Start, WithoutLanguageFilesTheProgramSaysSoAndEnds) {
  Profil(QStringLiteral("Ewa"));
  TFolderTestowy pusty;
  TFormGlowny::UstawFolderDanych(pusty.Sciezka());
  bool uruchomiony = true;
  {
    TFormGlowny okno(true);
    uruchomiony = okno.start();
  }
  TFormGlowny::UstawFolderDanych(QString());
  EXPECT_FALSE(uruchomiony);
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Blad);
  EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("No language files found!"));
}

TEST_F(Start, QtsOwnTextsSpeakTheChosenLanguage) {
  Profil(QStringLiteral("Ewa"));
  Uruchom();
  QDialogButtonBox przyciski(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
  EXPECT_EQ(przyciski.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
  EXPECT_EQ(przyciski.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')),
            QStringLiteral("Tak"));
}

// The makers' addresses come from the build; without them no command
// offers them and no text shows a made-up one.
TEST_F(Start, TheHelpMenuOffersOnlyAddressesTheBuildGives) {
  Profil(QStringLiteral("Ewa"));
  Uruchom();
  QStringList pomoc;
  for (QAction* menu : Okno().MenuGlowne()->actions())
    if (menu->menu() && menu->text() == Fraza("Pomoc"))
      for (QAction* a : menu->menu()->actions())
        if (a->isVisible()) pomoc << a->text();
  EXPECT_EQ(pomoc.contains(Fraza("Visit_site")), !oprogramie::StronaProgramu().isEmpty());
  EXPECT_EQ(pomoc.contains(Fraza("Don_title")), !oprogramie::EmailWsparcia().isEmpty());
  EXPECT_FALSE(TFormAbout::TekstOProgramie().contains(QLatin1String("example.")));
}

// A warning caused by a dialog opens over that dialog, not under it.
TEST_F(Start, AWarningOpensOverTheDialogThatAskedForIt) {
  Profil(QStringLiteral("Ewa"));
  Uruchom();
  TPrezenterQt prawdziwy(&Okno());
  komunikat::UstawPrezenter(&prawdziwy);
  Okno().pokazramke(TFormGlowny::StronaNotatek);
  QWidget* rodzicOstrzezenia = nullptr;
  QWidget* dialogNazwy = nullptr;
  GdyOtworzy([&dialogNazwy](QWidget* w) {
    dialogNazwy = w;
    ASSERT_NE(qobject_cast<TFrmPodajNazwe*>(w), nullptr);
    w->findChild<QLineEdit*>()->clear();  // no name: the dialog warns
    w->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    w->findChild<QPushButton*>(QStringLiteral("anuluj"))->click();
  });
  GdyOtworzy([&rodzicOstrzezenia](QWidget* w) {
    ASSERT_NE(qobject_cast<QMessageBox*>(w), nullptr);
    rodzicOstrzezenia = w->parentWidget();
    static_cast<QMessageBox*>(w)->buttons().value(0)->click();
  });
  QAction* dodajFolder = nullptr;
  for (QAction* a : Okno().OknoStrony(TFormGlowny::StronaNotatek)->actions())
    if (a->text() == Fraza("Add_folder")) dodajFolder = a;
  ASSERT_NE(dodajFolder, nullptr);
  EXPECT_TRUE(Polecenie(dodajFolder));
  komunikat::UstawPrezenter(&prezenter);
  EXPECT_TRUE(WszystkieOdpowiedziane());
  ASSERT_NE(dialogNazwy, nullptr);
  EXPECT_EQ(rodzicOstrzezenia, dialogNazwy);
}

}  // namespace
