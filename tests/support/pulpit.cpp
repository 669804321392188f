#include "support/pulpit.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <atomic>

namespace pulpit {

bool Jest(const char* program) {
  return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

bool Czekaj(const std::function<bool()>& warunek, int ms) {
  QElapsedTimer t;
  t.start();
  while (!warunek()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return true;
}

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
  proces_.p.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + folder_.Plik(QStringLiteral("bus.conf")),
                   QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  if (!proces_.p.waitForStarted(5000)) return;
  QByteArray wyjscie;
  Czekaj([&] {
    wyjscie += proces_.p.readAllStandardOutput();
    return wyjscie.contains('\n') || proces_.p.state() != QProcess::Running;
  });
  if (!wyjscie.contains('\n')) return;
  adres_ = QString::fromUtf8(wyjscie.left(wyjscie.indexOf('\n')).trimmed());
  static std::atomic<int> numer{0};
  nazwaPolaczenia_ = QStringLiteral("test-bus-%1").arg(++numer);
  if (!QDBusConnection::connectToBus(adres_, nazwaPolaczenia_).isConnected()) adres_.clear();
}

TMagistrala::~TMagistrala() {
  if (!nazwaPolaczenia_.isEmpty()) QDBusConnection::disconnectFromBus(nazwaPolaczenia_);
}

QDBusConnection TMagistrala::Polaczenie() const { return QDBusConnection(nazwaPolaczenia_); }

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
  }, 10000);
  bool liczba = false;
  const int n = wyjscie.left(wyjscie.indexOf('\n')).trimmed().toInt(&liczba);
  if (liczba && proces_.p.state() == QProcess::Running) ekran_ = QStringLiteral(":%1").arg(n);
}

}  // namespace pulpit
