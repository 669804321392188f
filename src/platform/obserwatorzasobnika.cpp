#include "platform/obserwatorzasobnika.h"

#include <QCoreApplication>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

namespace platform {

namespace {
const QString kUsluga = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kSciezka = QStringLiteral("/StatusNotifierWatcher");

// One of the program's own windows (the window manager's messages to them,
// as at every change of focus, say nothing of a tray).
bool OknoProgramu(xcb_window_t okno) {
  for (const QWindow* w : QGuiApplication::allWindows())
    if (w->handle() && w->winId() == okno) return true;
  return false;
}
}  // namespace

TObserwatorZasobnika::TObserwatorZasobnika(const QDBusConnection& magistrala, QObject* parent)
    : QObject(parent) {
  odlozone_ = new QTimer(this);
  odlozone_->setSingleShot(true);
  odlozone_->setInterval(0);
  connect(odlozone_, &QTimer::timeout, this, &TObserwatorZasobnika::mozeZmiana);

  QCoreApplication::instance()->installNativeEventFilter(this);

  if (!magistrala.isConnected()) return;
  auto* watcher =
      new QDBusServiceWatcher(kUsluga, magistrala, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &TObserwatorZasobnika::Zglos);
  QDBusConnection polaczenie = magistrala;
  for (const char* sygnal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
    polaczenie.connect(kUsluga, kSciezka, kUsluga, QString::fromLatin1(sygnal), this,
                       SLOT(Zglos()));
}

TObserwatorZasobnika::~TObserwatorZasobnika() {
  if (auto* aplikacja = QCoreApplication::instance()) aplikacja->removeNativeEventFilter(this);
}

bool TObserwatorZasobnika::nativeEventFilter(const QByteArray& typ, void* zdarzenie, qintptr*) {
  if (typ != "xcb_generic_event_t") return false;
  switch (static_cast<const xcb_generic_event_t*>(zdarzenie)->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE:  // a tray's MANAGER announcement to the root window, among others
      if (!OknoProgramu(static_cast<const xcb_client_message_event_t*>(zdarzenie)->window)) Zglos();
      break;
    case XCB_DESTROY_NOTIFY:   // the tray's window, among others
    case XCB_REPARENT_NOTIFY:  // the icon handed back to the root window, among others
      Zglos();
      break;
    default: break;
  }
  return false;
}

void TObserwatorZasobnika::Zglos() {
  if (!odlozone_->isActive()) odlozone_->start();
}

}  // namespace platform
