#include "app/program.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <QSystemTrayIcon>

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "app/formglowny.h"
#include "app/probastartu.h"
#include "controls/listaobrazow.h"
#include "controls/obrazy.h"
#include "lang/komunikat_qt.h"
#include "platform/jednakopia.h"
#include "platform/powiadomienie.h"
#include "platform/zasoby.h"

void InicjujZasoby() { Q_INIT_RESOURCE(organizer); }

bool StartUkryty(const QStringList& argumenty) {
  return argumenty.size() > 1 && argumenty.at(1).toUpper() == QStringLiteral("T");
}

void PokazPoStarcie(TFormGlowny& okno, const QStringList& argumenty) {
  if (!StartUkryty(argumenty)) {
    okno.ActionPokazExecute();
  } else if (!okno.MaZasobnik()) {
    // Hidden start without a notification area: minimised, never stranded.
    okno.showMinimized();
  }
}

namespace {

// A termination request (logout, shutdown, kill) ends the program the same
// way as the exit command, without the question: every file is written.
int g_potokSygnalow[2] = {-1, -1};
// Set once a termination request was handled: a request that comes before
// the event loop runs (during the first-start language chooser) must still
// end the program, and quitting does nothing before the loop runs.
bool g_zakonczono = false;

void PrzyjmijSygnal(int) {
  const char c = 1;
  [[maybe_unused]] const auto n = ::write(g_potokSygnalow[1], &c, 1);
}

void ObsluzSygnalyZakonczenia(TFormGlowny& okno) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_potokSygnalow) != 0) return;
  auto* powiadamiacz = new QSocketNotifier(g_potokSygnalow[0], QSocketNotifier::Read, &okno);
  QObject::connect(powiadamiacz, &QSocketNotifier::activated, &okno, [&okno] {
    char c;
    [[maybe_unused]] const auto n = ::read(g_potokSygnalow[0], &c, 1);
    g_zakonczono = true;
    okno.ZapiszWszystko();
    // exit, not quit: quit does nothing before the main loop runs, and a
    // dialog's own loop (the first-start chooser) must end too.
    QApplication::exit(0);
  });
  struct sigaction sa {};
  sa.sa_handler = PrzyjmijSygnal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

}  // namespace

int UruchomProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  InicjujZasoby();
  QApplication::setApplicationName(QStringLiteral("velmars-organizer"));
  QApplication::setApplicationVersion(QStringLiteral(ORGANIZER_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("velmars-organizer"));
  QApplication::setWindowIcon(IkonaZPliku(QStringLiteral(":/app/organizer.svg")));
  QApplication::setQuitOnLastWindowClosed(false);
  // The reminder pictures are read on the other core while the window is built.
  ObrazyIkon().CzytajWTle(platform::FolderDanychProgramu() + QStringLiteral("Icons"));

  const bool zasobnik = QSystemTrayIcon::isSystemTrayAvailable();

  // One copy per user. A second start ends at once; it first asks the
  // running copy to bring its window forward (hidden in the notification
  // area, minimised or behind other windows alike).
  platform::TBlokadaJednejKopii blokada;
  if (!blokada.Zajmij()) {
    platform::TKanalPokazania::PoprosOPokazanie();
    return 0;
  }

  TPrezenterQt prezenter;
  komunikat::UstawPrezenter(&prezenter);

  TFormGlowny okno(zasobnik);
  prezenter.UstawRodzica(&okno);
  probastartu::Zainstaluj(okno);

  platform::TKanalPokazania kanal;
  QObject::connect(&kanal, &platform::TKanalPokazania::pokazOkno, &okno,
                   &TFormGlowny::ActionPokazExecute);
  kanal.Nasluchuj();

  // The desktop session ending: save without asking.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &okno,
                   [&okno](QSessionManager&) { okno.ZapiszWszystko(); });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &okno, [&okno] { okno.ZapiszWszystko(); });
  // Coming back to the program (after a sleep, too): the queue and the
  // day's texts are renewed.
  QObject::connect(&app, &QGuiApplication::applicationStateChanged, &okno,
                   [&okno](Qt::ApplicationState stan) {
                     if (stan == Qt::ApplicationActive) okno.FormActivate();
                   });
  ObsluzSygnalyZakonczenia(okno);

  // Without any language that loads there is nothing to show: the chooser
  // has said so already.
  if (!okno.start()) {
    komunikat::UstawPrezenter(nullptr);
    return g_zakonczono ? 0 : 1;
  }
  if (g_zakonczono) {
    komunikat::UstawPrezenter(nullptr);
    return 0;
  }

  PokazPoStarcie(okno, QApplication::arguments());
  // The notification area may come later (a panel that starts after the
  // program) or go and come back.
  okno.SledzZasobnik();

  const int wynik = app.exec();
  komunikat::UstawPrezenter(nullptr);
  return wynik;
}
