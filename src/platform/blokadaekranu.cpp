#include "platform/blokadaekranu.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace platform {

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kMenedzer = QStringLiteral("/org/freedesktop/login1");
constexpr int kCzasOdpowiedzi = 5000;  // ms; logind answers at once or not at all

}  // namespace

TNasluchBlokadyEkranu::TNasluchBlokadyEkranu(QObject* parent)
    : TNasluchBlokadyEkranu(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), parent, 0,
                            qEnvironmentVariable("XDG_SESSION_ID")) {}

TNasluchBlokadyEkranu::TNasluchBlokadyEkranu(const QDBusConnection& sesja,
                                             const QDBusConnection& system, QObject* parent,
                                             uint pid, const QString& idSesji)
    : QObject(parent), sesja_(sesja), system_(system) {
  Nasluchuj(pid ? pid : uint(QCoreApplication::applicationPid()), idSesji);
}

void TNasluchBlokadyEkranu::Nasluchuj(uint pid, const QString& idSesji) {
  // The screensaver's signal from whoever sends it, on whatever object: the
  // desktops do not agree on one.
  if (sesja_.isConnected())
    for (const char* interfejs : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"})
      sesja_.connect(QString(), QString(), QString::fromLatin1(interfejs),
                     QStringLiteral("ActiveChanged"), this, SLOT(ActiveChanged(bool)));
  if (!system_.isConnected()) return;
  // logind sends Lock on the object of the session it locks: this one's is
  // asked for without waiting, so that the start is not held up.
  QDBusMessage pytanie = QDBusMessage::createMethodCall(
      kLogind, kMenedzer, QStringLiteral("org.freedesktop.login1.Manager"),
      QStringLiteral("GetSessionByPID"));
  pytanie << pid;
  auto* odpowiedz = new QDBusPendingCallWatcher(system_.asyncCall(pytanie, kCzasOdpowiedzi), this);
  connect(odpowiedz, &QDBusPendingCallWatcher::finished, this,
          [this, idSesji](QDBusPendingCallWatcher* w) { PoSesji(w, idSesji); });
}

void TNasluchBlokadyEkranu::PoSesji(QDBusPendingCallWatcher* odpowiedz, const QString& idSesji) {
  odpowiedz->deleteLater();
  const QDBusPendingReply<QDBusObjectPath> sesja = *odpowiedz;
  if (sesja.isError()) {
    // A process outside the session (started by the service manager, for
    // instance) still belongs to the desktop's session by its id.
    if (idSesji.isEmpty()) return;
    QDBusMessage pytanie = QDBusMessage::createMethodCall(
        kLogind, kMenedzer, QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("GetSession"));
    pytanie << idSesji;
    auto* w = new QDBusPendingCallWatcher(system_.asyncCall(pytanie, kCzasOdpowiedzi), this);
    connect(w, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* w) { PoSesji(w, QString()); });
    return;
  }
  sciezkaSesji_ = sesja.value().path();
  if (system_.connect(kLogind, sciezkaSesji_, QStringLiteral("org.freedesktop.login1.Session"),
                      QStringLiteral("Lock"), this, SLOT(Lock())))
    emit sesjaZnaleziona();
}

void TNasluchBlokadyEkranu::ActiveChanged(bool aktywny) {
  if (aktywny) emit ekranZablokowany();
}

void TNasluchBlokadyEkranu::Lock() { emit ekranZablokowany(); }

}  // namespace platform
