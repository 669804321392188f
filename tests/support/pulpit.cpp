/*
 * Starts helper programs as child processes and learns that each is ready from something it does:
 * a line printed on its output, a bus name it takes, or a socket file it creates. The constructors
 * share one pattern, returning early when a program is absent or fails to start, so the state
 * behind `Dziala()` keeps its "not running" value. Waits for readiness go through `Czekaj`, which
 * keeps Qt events flowing while the child works. `TDunst` depends on a running `TMagistrala` and
 * `TXvfb`, so those two must be created first and outlive it. Child programs get their
 * surroundings through environment variables; this process's own environment is left as it is.
 */
#include "support/pulpit.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <cstdlib>

#include <xcb/xcb.h>

namespace pulpit {

bool Jest(const char* program) {
  return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

// The condition is tested before the clock, so it runs at least once, and once more after the last
// sleep. It is called again on each turn and may therefore gather data as it goes, as the readers
// of process output below do. A condition that is always false makes this a pause that still
// serves events.
bool Czekaj(const std::function<bool()>& warunek, int ms) {
  QElapsedTimer t;
  t.start();
  while (!warunek()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // `processEvents` returns at once when nothing is pending, so without the sleep this loop
    // would keep a core busy.
    QThread::msleep(10);
  }
  return true;
}

// Asks politely first, then kills, waiting up to 3 seconds each time. The wait after `kill()` lets
// the process be reaped before the `QProcess` member is destroyed.
TProces::~TProces() {
  if (p.state() == QProcess::NotRunning) return;
  p.terminate();
  if (!p.waitForFinished(3000)) {
    p.kill();
    p.waitForFinished(3000);
  }
}

// ---------------------------------------------------------------------------

TMagistrala::TMagistrala() {
  // Returning here, or at any later early exit, leaves `adres_` empty, which is what `Dziala()`
  // reports as not running.
  if (!Jest("dbus-daemon")) return;
  // Only this folder's socket, anyone of this user, nothing activated.
  const QString konfiguracja =
      QStringLiteral(
          "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
          "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
          "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
          "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
          "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
          .arg(folder_.Sciezka().chopped(1).toHtmlEscaped());
  folder_.Zapisz(QStringLiteral("bus.conf"), konfiguracja.toUtf8());
  // `--nofork` keeps the daemon as the direct child, so that `TProces` ends the real server.
  // `--print-address=1` writes the address to standard output, which is read below.
  proces_.p.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + folder_.Plik(QStringLiteral("bus.conf")),
                   QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  if (!proces_.p.waitForStarted(5000)) return;
  QByteArray wyjscie;
  // Output may arrive in pieces, so it is collected until a whole line is there. The process state
  // is tested as well, so a daemon that dies early ends the wait at once instead of using up the
  // full time.
  Czekaj([&] {
    wyjscie += proces_.p.readAllStandardOutput();
    return wyjscie.contains('\n') || proces_.p.state() != QProcess::Running;
  });
  if (!wyjscie.contains('\n')) return;
  adres_ = QString::fromUtf8(wyjscie.left(wyjscie.indexOf('\n')).trimmed());
  // Qt keeps connections by name for the whole process, and a repeated name would hand back the
  // earlier connection. The counter gives each bus its own: test-bus-1, then test-bus-2.
  static std::atomic<int> numer{0};
  nazwaPolaczenia_ = QStringLiteral("test-bus-%1").arg(++numer);
  // A bus that can't be reached counts as not running. The connection name is kept, so the
  // destructor still removes it from Qt's list.
  if (!QDBusConnection::connectToBus(adres_, nazwaPolaczenia_).isConnected()) adres_.clear();
}

// This body runs before the members are destroyed, so the connection is dropped while the daemon
// still runs. `proces_` then stops before `folder_` goes, because members are destroyed in reverse
// order of declaration.
TMagistrala::~TMagistrala() {
  if (!nazwaPolaczenia_.isEmpty()) QDBusConnection::disconnectFromBus(nazwaPolaczenia_);
}

QDBusConnection TMagistrala::Polaczenie() const { return QDBusConnection(nazwaPolaczenia_); }

// Without a connected bus `interface()` is null, and the answer is simply false.
bool TMagistrala::MaWlasciciela(const QString& nazwa) const {
  auto* i = Polaczenie().interface();
  return i && i->isServiceRegistered(nazwa).value();
}

// ---------------------------------------------------------------------------

TXvfb::TXvfb(int szerokosc, int wysokosc) {
  if (!Jest("Xvfb")) return;
  // The server takes the first free display itself and names it when it is
  // ready: tests that start servers side by side never share one.
  proces_.p.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(szerokosc).arg(wysokosc),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
  if (!proces_.p.waitForStarted(5000)) return;
  QByteArray wyjscie;
  Czekaj([&] {
    wyjscie += proces_.p.readAllStandardOutput();
    return wyjscie.contains('\n') || proces_.p.state() != QProcess::Running;
  });
  bool liczba = false;
  const int n = wyjscie.left(wyjscie.indexOf('\n')).trimmed().toInt(&liczba);
  // A printed "41" becomes ":41". Empty or non-numeric output fails the conversion, and the state
  // test rejects a server that printed its number and then ended.
  if (liczba && proces_.p.state() == QProcess::Running) ekran_ = QStringLiteral(":%1").arg(n);
}

// Looks up the owner of the selection named after the screen: for ":41" `xcb_connect` sets the
// screen to 0, giving `_NET_SYSTEM_TRAY_S0`.
bool ZasobnikNaEkranie(const TXvfb& x) {
  if (!x.Dziala()) return false;
  int ekran = 0;
  xcb_connection_t* c = xcb_connect(x.Ekran().toLatin1().constData(), &ekran);
  bool jest = false;
  // `xcb_connect` returns a connection object even on failure, so the error has to be asked for,
  // and `xcb_disconnect` below is needed on both paths.
  if (!xcb_connection_has_error(c)) {
    const QByteArray nazwa = "_NET_SYSTEM_TRAY_S" + QByteArray::number(ekran);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(nazwa.size()), nazwa.constData()), nullptr);
    if (atom) {
      xcb_get_selection_owner_reply_t* wlasciciel =
          xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
      jest = wlasciciel && wlasciciel->owner != XCB_NONE;
      // xcb replies are allocated with malloc and belong to the caller; `free` accepts the null of
      // a failed request.
      free(wlasciciel);
      free(atom);
    }
  }
  xcb_disconnect(c);
  return jest;
}

bool OknoNaEkranie(const TXvfb& x, const QStringList& kryteria) {
  if (!x.Dziala()) return false;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), x.Ekran());
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("xdotool"),
          QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + kryteria);
  // Also false when xdotool couldn't be started, so a missing program reads as "no window".
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished(3000);
    return false;
  }
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
         !p.readAllStandardOutput().trimmed().isEmpty();
}

// Each folder is named after its variable, so HOME points to `HOME` inside `dom`.
QProcessEnvironment SrodowiskoX11(const TFolderTestowy& dom, const TXvfb& x,
                                  const TMagistrala& magistrala) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* zmienna :
       {"HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
    const QString f = dom.Plik(QString::fromLatin1(zmienna));
    QDir().mkpath(f);
    // XDG_RUNTIME_DIR has to be accessible to its owner only; the other folders get the same
    // rights.
    QFile::setPermissions(f,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QString::fromLatin1(zmienna), f);
  }
  env.insert(QStringLiteral("DISPLAY"), x.Ekran());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), magistrala.Adres());
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // Options are separated by colons and a later one overrides an earlier one, so appending is
  // enough. Nothing is added when the variable isn't set.
  if (env.contains(QStringLiteral("ASAN_OPTIONS")))
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) +
                                                   QStringLiteral(":strict_string_checks=0"));
  return env;
}

// ---------------------------------------------------------------------------

TDunst::TDunst(const TMagistrala& magistrala, const TXvfb& x) : magistrala_(magistrala) {
  if (!Jest("dunst") || !Jest("dunstctl") || !magistrala.Dziala() || !x.Dziala()) return;
  const QString f = folder_.Sciezka();
  // The menu script keeps what it was offered and answers the line that
  // holds the wanted label. dunst runs it apart from its answer to
  // dunstctl, so the menu's file appears (renamed whole) only once the
  // script has chosen.
  folder_.Zapisz(QStringLiteral("menu.sh"),
                 QStringLiteral("#!/bin/sh\ncat > '%1menu.part'\n"
                                "grep -F -m1 -f '%1chce.txt' '%1menu.part'\n"
                                "mv '%1menu.part' '%1menu.txt'\nexit 0\n")
                     .arg(f)
                     .toUtf8());
  // Each line in one write, so that a reader never sees half of it.
  folder_.Zapisz(
      QStringLiteral("dziennik.sh"),
      QStringLiteral("#!/bin/sh\nlinia=$(printf '%s|%s|%s|%s|%s' \"$1\" \"$2\" \"$3\" \"$4\" "
                     "\"$5\" | tr '\\n' '\\r')\nprintf '%s\\n' \"$linia\" >> '%1pokazane.txt'\n")
          .arg(f)
          .toUtf8());
  // dunst executes both scripts directly, so they need the execute bit.
  for (const char* s : {"menu.sh", "dziennik.sh"})
    QFile::setPermissions(folder_.Plik(QString::fromLatin1(s)),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The `[dziennik]` rule has no filter, so it applies to every notification and runs the logging
  // script for each.
  folder_.Zapisz(
      QStringLiteral("dunstrc"),
      QStringLiteral("[global]\n    dmenu = %1menu.sh\n[dziennik]\n    script = %1dziennik.sh\n")
          .arg(f)
          .toUtf8());
  // Kept as a member because `Dunstctl` must reach the same bus as the daemon.
  env_ = QProcessEnvironment::systemEnvironment();
  env_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), magistrala.Adres());
  env_.insert(QStringLiteral("DISPLAY"), x.Ekran());
  env_.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env_.insert(QStringLiteral("HOME"), f);
  env_.insert(QStringLiteral("XDG_CONFIG_HOME"), f);
  proces_.p.setProcessEnvironment(env_);
  proces_.p.start(QStringLiteral("dunst"),
                  {QStringLiteral("-config"), f + QStringLiteral("dunstrc")});
  if (!proces_.p.waitForStarted(5000)) return;
  // Owning the notification name is the sign of readiness. The wait also ends when dunst exits,
  // hence the second look at the state.
  dziala_ = Czekaj([&] {
              return magistrala_.MaWlasciciela(QStringLiteral("org.freedesktop.Notifications")) ||
                     proces_.p.state() != QProcess::Running;
            }) &&
            proces_.p.state() == QProcess::Running;
}

// Gives the exit code, or -1 when dunstctl doesn't start or finish in time; `wyjscie` is then left
// untouched.
int TDunst::Dunstctl(const QStringList& argumenty, QString* wyjscie) {
  QProcess p;
  p.setProcessEnvironment(env_);
  p.start(QStringLiteral("dunstctl"), argumenty);
  // The bus stays served while dunstctl waits for dunst.
  if (!p.waitForStarted(5000) ||
      !Czekaj([&] { return p.state() == QProcess::NotRunning; }, 10000)) {
    p.kill();
    p.waitForFinished(3000);
    return -1;
  }
  if (wyjscie) *wyjscie = QString::fromUtf8(p.readAllStandardOutput());
  return p.exitCode();
}

// The label is written before any menu opens, since the menu script reads it from `chce.txt` while
// it runs.
QStringList TDunst::WybierzAkcje(const QString& etykieta) {
  folder_.Zapisz(QStringLiteral("chce.txt"), etykieta.toUtf8() + '\n');
  const QString plik = folder_.Plik(QStringLiteral("menu.txt"));
  // A notification just sent may still wait to be shown: the menu is opened
  // again until it offers the label (a menu without it chooses nothing).
  // dunst answers dunstctl before its menu runs, and refuses a second menu
  // while one runs: each is waited for to its end before the next.
  QStringList menu;
  QElapsedTimer t;
  t.start();
  do {
    // The old file must go first; otherwise the wait below would accept the previous round's menu
    // as the new one.
    QFile::remove(plik);
    if (IlePokazanych() > 0 && Dunstctl({QStringLiteral("context")}) == 0 &&
        Czekaj([&] { return QFileInfo::exists(plik); }, 10000)) {
      menu = QString::fromUtf8(folder_.Czytaj(QStringLiteral("menu.txt")))
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      // `filter` matches a case-sensitive substring, as the script's `grep -F` does, so both agree
      // on whether the label was offered.
      if (!menu.filter(etykieta).isEmpty()) break;
    }
    Czekaj([] { return false; }, 100);
  } while (t.elapsed() < 30000);
  // After the time runs out this is the last menu read, possibly empty, so a returned list doesn't
  // by itself mean that the label was chosen.
  return menu;
}

QStringList TDunst::Pokazane() const {
  // One line each, the line breaks of the texts kept as carriage returns.
  return QString::fromUtf8(folder_.Czytaj(QStringLiteral("pokazane.txt")))
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
      .replaceInStrings(QStringLiteral("\r"), QStringLiteral("\n"));
}

// -1 means the count is unknown; `WybierzAkcje` treats it like zero and tries again.
int TDunst::IlePokazanych() {
  QString wyjscie;
  if (Dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}, &wyjscie) != 0) return -1;
  bool ok = false;
  const int n = wyjscie.trimmed().toInt(&ok);
  return ok ? n : -1;
}

// ---------------------------------------------------------------------------

TWeston::TWeston(int szerokosc, int wysokosc) {
  if (!Jest("weston")) return;
  // A fixed name is enough, because the socket lies in this object's own runtime folder.
  gniazdo_ = QStringLiteral("wl-organizer-test");
  QFile::setPermissions(folder_.Sciezka(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.Sciezka().chopped(1));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.Sciezka().chopped(1));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("DISPLAY"));
  proces_.p.setProcessEnvironment(env);
  proces_.p.setProcessChannelMode(QProcess::MergedChannels);
  // `--idle-time=0` keeps the output from going idle, and `--debug` lets an ordinary client take
  // the screenshots that `Zrzut` needs.
  proces_.p.start(
      QStringLiteral("weston"),
      {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
       QStringLiteral("--socket=") + gniazdo_, QStringLiteral("--width=%1").arg(szerokosc),
       QStringLiteral("--height=%1").arg(wysokosc), QStringLiteral("--idle-time=0"),
       QStringLiteral("--debug")});
  if (!proces_.p.waitForStarted(5000)) return;
  const QString gniazdo = folder_.Plik(gniazdo_);
  dziala_ = Czekaj([&] {
              return QFileInfo::exists(gniazdo) || proces_.p.state() != QProcess::Running;
            }) &&
            proces_.p.state() == QProcess::Running;
  // The shell's own clients (the panel, the background) come up first.
  if (dziala_) QThread::msleep(300);
}

QImage TWeston::Zrzut() {
  if (!dziala_ || !Jest("weston-screenshooter")) return {};
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.Sciezka().chopped(1));
  env.insert(QStringLiteral("WAYLAND_DISPLAY"), gniazdo_);
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(zrzuty_.Sciezka());
  // The tool picks the file name itself, so older pictures are removed first and the one PNG found
  // afterwards is the new one.
  for (const QString& stary : QDir(zrzuty_.Sciezka()).entryList({QStringLiteral("*.png")}))
    QFile::remove(zrzuty_.Plik(stary));
  p.start(QStringLiteral("weston-screenshooter"), {});
  if (!p.waitForStarted(5000) || !Czekaj([&] { return p.state() == QProcess::NotRunning; })) {
    p.kill();
    p.waitForFinished(3000);
    return {};
  }
  const QStringList pliki = QDir(zrzuty_.Sciezka()).entryList({QStringLiteral("*.png")});
  return pliki.isEmpty() ? QImage() : QImage(zrzuty_.Plik(pliki.constFirst()));
}

}  // namespace pulpit
