#include "app/program.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <QSystemTrayIcon>
#include <QTimer>

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "app/formglowny.h"
#include "app/probastartu.h"
#include "calendar/dostepnosc.h"
#include "controls/listaobrazow.h"
#include "controls/obrazy.h"
#include "lang/komunikat_qt.h"
#include "platform/jednakopia.h"
#include "platform/powiadomienie.h"
#include "platform/sesjaokien.h"
#include "platform/zasoby.h"

void InicjujZasoby() {
  Q_INIT_RESOURCE(organizer);
  // The painted calendar controls speak to screen readers.
  ZainstalujDostepnoscKalendarza();
}

bool StartUkryty(const QStringList& argumenty) {
  return argumenty.size() > 1 && argumenty.at(1).toUpper() == QStringLiteral("T");
}

std::optional<platform::TProsba> ProsbaStartu(const QStringList& argumenty) {
  if (argumenty.size() < 2) return std::nullopt;
  if (argumenty.at(1) == QLatin1String("--new-reminder"))
    return platform::TProsba::NowePrzypomnienie;
  if (argumenty.at(1) == QLatin1String("--show-today")) return platform::TProsba::PokazDzisiaj;
  return std::nullopt;
}

void WykonajProsbe(TFormGlowny& okno, platform::TProsba prosba) {
  switch (prosba) {
    case platform::TProsba::Pokaz: okno.ActionPokazExecute(); break;
    case platform::TProsba::NowePrzypomnienie:
      if (okno.ActionPNoweTray()->isEnabled()) okno.ActionPNoweTray()->trigger();
      else okno.ActionPokazExecute();  // no profile: the curtain says what to do
      break;
    case platform::TProsba::PokazDzisiaj:
      okno.ActionPokazExecute();
      okno.ActionPokDzis()->trigger();
      break;
  }
}

void PokazPoStarcie(TFormGlowny& okno, const QStringList& argumenty) {
  if (!StartUkryty(argumenty)) {
    okno.ActionPokazExecute();
  } else if (!okno.MaZasobnik() && !platform::KompozytorUklada(QGuiApplication::platformName())) {
    // Hidden start without a notification area: minimised, never stranded.
    okno.showMinimized();
  }
  // On Wayland a window cannot begin minimised (the compositor shows it):
  // without a notification area it stays unmapped, and a start from the
  // launcher (or one of its actions) brings it forward over the channel.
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
  // Where a Wayland session offers an X server too, X11 first (see
  // platform/sesjaokien.h); only while the application is made, so that
  // programs started from here choose for themselves.
  const QByteArray platforma = platform::PlatformaSesji(platform::SrodowiskoOkien(argc, argv));
  if (!platforma.isEmpty()) qputenv("QT_QPA_PLATFORM", platforma);
  QApplication app(argc, argv);
  if (!platforma.isEmpty()) qunsetenv("QT_QPA_PLATFORM");
  InicjujZasoby();
  QApplication::setApplicationName(QStringLiteral("velmars-organizer"));
  QApplication::setApplicationVersion(QStringLiteral(ORGANIZER_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("velmars-organizer"));
  QApplication::setWindowIcon(IkonaZPliku(QStringLiteral(":/app/organizer.svg")));
  QApplication::setQuitOnLastWindowClosed(false);
  // The reminder pictures are read on the other core while the window is built.
  ObrazyIkon().CzytajWTle(platform::FolderDanychProgramu() + QStringLiteral("Icons"));

  const bool zasobnik = QSystemTrayIcon::isSystemTrayAvailable();

  // One copy per user. A second start ends at once; it first hands the
  // running copy what a launcher's action asked for, or asks it to bring its
  // window forward (hidden in the notification area, minimised or behind
  // other windows alike).
  const std::optional<platform::TProsba> prosba = ProsbaStartu(QApplication::arguments());
  platform::TBlokadaJednejKopii blokada;
  if (!blokada.Zajmij()) {
    if (prosba) platform::TKanalPokazania::Popros(*prosba);
    else platform::TKanalPokazania::PoprosOPokazanie();
    return 0;
  }

  TPrezenterQt prezenter;
  komunikat::UstawPrezenter(&prezenter);

  // The last profile's files are read on other cores while the window is built.
  TFormGlowny::PrzedOknem();
  TFormGlowny okno(zasobnik);
  prezenter.UstawRodzica(&okno);
  probastartu::Zainstaluj(okno);

  // Queued: a request may open a dialog, whose own event loop must not run
  // inside the channel's reading.
  platform::TKanalPokazania kanal;
  QObject::connect(
      &kanal, &platform::TKanalPokazania::prosba, &okno,
      [&okno](platform::TProsba p) { WykonajProsbe(okno, p); }, Qt::QueuedConnection);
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
  // A first start from a launcher's action does what it asked once running.
  if (prosba) QTimer::singleShot(0, &okno, [&okno, p = *prosba] { WykonajProsbe(okno, p); });
  // The notification area may come later (a panel that starts after the
  // program) or go and come back.
  okno.SledzZasobnik();

  const int wynik = app.exec();
  komunikat::UstawPrezenter(nullptr);
  return wynik;
}
