// Scenarios of starting and ending the program: arguments a launcher
// passes, a termination request during the first-start language chooser,
// a configuration whose language files are gone, Qt's own texts in the
// chosen language, the help menu's addresses and where messages open.

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <csignal>
#include <vector>

#include "app/program.h"
#include "calendar/frmrok.h"
#include "lang/frazy.h"
#include "lang/komunikat_qt.h"
#include "platform/jednakopia.h"
#include "platform/powiadomienie.h"
#include "storage/konfiguracja.h"
#include "support/pulpit.h"
#include "support/scenariusz.h"
#include "windows/formabout.h"
#include "windows/formedycja.h"
#include "windows/frmpodajnazwe.h"

namespace {

// A launcher passing a file starts the window (on a first start: the
// language chooser), and a termination request then ends it at once. The
// program on an X server of its own, where the chooser is seen to be open.
TEST(StartProgramu, AnyOtherWordStartsTheWindowAndTermEndsTheLanguageChooser) {
  for (const char* program : {"Xvfb", "dbus-daemon", "xdotool"})
    if (!pulpit::Jest(program)) GTEST_SKIP() << program << " is not installed";
  pulpit::TXvfb x;
  ASSERT_TRUE(x.Dziala());
  pulpit::TMagistrala magistrala;
  ASSERT_TRUE(magistrala.Dziala());
  TFolderTestowy dom;
  pulpit::TProces program;
  program.p.setProcessEnvironment(pulpit::SrodowiskoX11(dom, x, magistrala));
  program.p.setProcessChannelMode(QProcess::MergedChannels);
  program.p.start(QStringLiteral(ORGANIZER_BIN), {QStringLiteral("/home/ewa/plan.ics")});
  ASSERT_TRUE(program.p.waitForStarted(10000));
  // The chooser is the first start's only window.
  ASSERT_TRUE(pulpit::Czekaj(
      [&] {
        return program.p.state() != QProcess::Running ||
               pulpit::OknoNaEkranie(
                   x, {QStringLiteral("--name"), QStringLiteral("^Velmar's Personal Organizer$")});
      },
      60000));
  ASSERT_EQ(program.p.state(), QProcess::Running) << program.p.readAll().toStdString();
  ::kill(pid_t(program.p.processId()), SIGTERM);
  EXPECT_TRUE(program.p.waitForFinished(30000));
  EXPECT_EQ(program.p.exitStatus(), QProcess::NormalExit) << program.p.readAll().toStdString();
  EXPECT_EQ(program.p.exitCode(), 0);
}

// A second start with a launcher's action hands it to the running copy
// over the channel and ends; without an action, where there is no
// notification area (as here), it asks for the window. The running copy is
// this test: it holds the lock and listens where the program looks.
TEST(StartProgramu, ASecondStartHandsTheLaunchersActionToTheRunningCopy) {
  TFolderTestowy folder;
  const QString runtime = folder.Plik(QStringLiteral("XDG_RUNTIME_DIR"));
  QDir().mkpath(runtime);
  platform::TBlokadaJednejKopii blokada(runtime + QStringLiteral("/velmars-organizer.lock"));
  ASSERT_TRUE(blokada.Zajmij());
  platform::TKanalPokazania kanal(runtime + QStringLiteral("/velmars-organizer.socket"));
  ASSERT_TRUE(kanal.Nasluchuj());
  std::vector<platform::TProsba> prosby;
  QObject::connect(&kanal, &platform::TKanalPokazania::prosba,
                   [&prosby](platform::TProsba p) { prosby.push_back(p); });

  using platform::TProsba;
  const struct {
    QStringList argumenty;
    TProsba prosba;
  } przypadki[] = {{{QStringLiteral("--new-reminder")}, TProsba::NowePrzypomnienie},
                   {{QStringLiteral("--show-today")}, TProsba::PokazDzisiaj},
                   {{}, TProsba::Pokaz}};
  for (const auto& p : przypadki) {
    prosby.clear();
    QProcess drugi;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* zmienna : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"})
      env.insert(QString::fromLatin1(zmienna), folder.Plik(QString::fromLatin1(zmienna)));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    drugi.setProcessEnvironment(env);
    drugi.start(QStringLiteral(ORGANIZER_BIN), p.argumenty);
    ASSERT_TRUE(drugi.waitForStarted(10000));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000 && (prosby.empty() || drugi.state() != QProcess::NotRunning)) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(5);
    }
    EXPECT_EQ(drugi.state(), QProcess::NotRunning) << p.argumenty.join(' ').toStdString();
    EXPECT_EQ(drugi.exitCode(), 0);
    EXPECT_EQ(prosby, std::vector<TProsba>{p.prosba}) << p.argumenty.join(' ').toStdString();
    if (drugi.state() != QProcess::NotRunning) drugi.kill(), drugi.waitForFinished(3000);
  }
}

// The launcher's actions of the desktop entry name the arguments the
// program knows.
TEST(StartProgramu, TheDesktopEntrysActionsAreTheProgramsRequests) {
  QFile plik(FolderZrodel() + QStringLiteral("/resources/velmars-organizer.desktop"));
  ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
  QStringList akcje, polecenia;
  for (const QString& linia : QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'))) {
    if (linia.startsWith(QLatin1String("Actions=")))
      akcje = linia.mid(8).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (linia.startsWith(QLatin1String("[Desktop Action "))) polecenia << linia.mid(16).chopped(1);
    if (linia.startsWith(QLatin1String("Exec=organizer --"))) {
      EXPECT_TRUE(ProsbaStartu({QStringLiteral("organizer"), linia.mid(15)}).has_value())
          << linia.toStdString();
    }
  }
  EXPECT_EQ(akcje, (QStringList{QStringLiteral("new-reminder"), QStringLiteral("show-today")}));
  EXPECT_EQ(polecenia, akcje);
  EXPECT_EQ(ProsbaStartu({QStringLiteral("organizer"), QStringLiteral("--new-reminder")}),
            platform::TProsba::NowePrzypomnienie);
  EXPECT_EQ(ProsbaStartu({QStringLiteral("organizer"), QStringLiteral("--show-today")}),
            platform::TProsba::PokazDzisiaj);
  EXPECT_FALSE(ProsbaStartu({QStringLiteral("organizer"), QStringLiteral("t")}).has_value());
  EXPECT_FALSE(ProsbaStartu({QStringLiteral("organizer")}).has_value());
}

class Start : public TScenariusz {};

// A window started hidden (into the notification area, or minimised where
// there is none) builds the day's list and the year view as it is shown:
// they show the profile's entries of that day, also after the day changed
// while it was out of sight.
TEST_F(Start, AHiddenStartShowsTheDaysEntriesWhenTheWindowComes) {
  Profil(QStringLiteral("Ewa"), {Alarm("Dentysta", dt::ZCzesci(2026, 12, 15, 15, 0)),
                                 Alarm("Basen", dt::ZCzesci(2026, 12, 16, 9, 0))});
  UruchomZ({QStringLiteral("organizer"), QStringLiteral("t")}, true);
  ASSERT_FALSE(Okno().isVisible());
  Okno().ActionPokazExecute();
  QApplication::processEvents();
  EXPECT_EQ(DzienListy(), QDate(2026, 12, 15));
  EXPECT_EQ(TytulyListy(), QStringList{QStringLiteral("Dentysta")});

  Okno().ToTray();
  CzasDo(dt::ZCzesci(2026, 12, 16, 0, 1));
  Okno().ActionPokazExecute();
  QApplication::processEvents();
  EXPECT_EQ(DzienListy(), QDate(2026, 12, 16));
  EXPECT_EQ(TytulyListy(), QStringList{QStringLiteral("Basen")});

  // Minimised for want of a notification area, on the year view.
  Zakoncz();
  Ustawienia().selected_page = TFormGlowny::StronaRoku;
  UstawieniaProfilu(Ustawienia());
  UruchomZ({QStringLiteral("organizer"), QStringLiteral("t")}, false);
  ASSERT_TRUE(Okno().isMinimized());
  ASSERT_EQ(Okno().BiezacaStrona(), TFormGlowny::StronaRoku);
  EXPECT_EQ(Okno().FrmRok()->Miesiac(12).Kratki[15].Przypomnienia, 1);
  EXPECT_EQ(Okno().FrmRok()->Miesiac(12).Kratki[14].Przypomnienia, 1);
}

// The requests run the window's own commands: today's day on the shown
// window, a new reminder in the editor (the window alone while no profile
// is open).
TEST_F(Start, TheLaunchersActionsRunTheWindowsCommands) {
  Profil(QStringLiteral("Ewa"));
  Uruchom();
  KliknijDzien(QDate(2026, 12, 3));
  Okno().ToTray();
  WykonajProsbe(Okno(), platform::TProsba::PokazDzisiaj);
  EXPECT_TRUE(Okno().isVisible());
  EXPECT_EQ(DzienListy(), QDate(2026, 12, 15));

  Okno().ToTray();
  bool edytor = false;
  GdyOtworzy([&edytor](QWidget* w) {
    edytor = qobject_cast<TFormEdycja*>(w) != nullptr;
    static_cast<QDialog*>(w)->reject();
  });
  WykonajProsbe(Okno(), platform::TProsba::NowePrzypomnienie);
  EXPECT_TRUE(WszystkieOdpowiedziane());
  EXPECT_TRUE(edytor);

  Zakoncz();
  Profil(QString());
  Uruchom();
  Okno().ToTray();
  WykonajProsbe(Okno(), platform::TProsba::NowePrzypomnienie);
  EXPECT_TRUE(Okno().isVisible());
}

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
