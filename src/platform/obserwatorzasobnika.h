#pragma once
// Says when the desktop's notification area may have come or gone, so that
// the program looks again at once rather than only at start. On X11: a
// tray announcing itself (the MANAGER message of a new owner of the
// _NET_SYSTEM_TRAY_Sn selection) and what an ending tray leaves behind (its
// window destroyed, an embedded icon handed back to the root window). On
// the session bus: the StatusNotifierWatcher coming or going, and its hosts
// registering or leaving. Whether there is a notification area is the
// toolkit's to say (QSystemTrayIcon::isSystemTrayAvailable); this only says
// when to ask.
//
// It costs nothing while nothing happens: no timer, only a glance at X
// events the program receives anyway and a subscription on the bus.

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QObject>

class QTimer;

namespace platform {

class TObserwatorZasobnika : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit TObserwatorZasobnika(const QDBusConnection& magistrala, QObject* parent = nullptr);
  ~TObserwatorZasobnika() override;

  bool nativeEventFilter(const QByteArray& typ, void* zdarzenie, qintptr* wynik) override;

 signals:
  // Once after a burst of events, when the event loop comes back to it (by
  // then the toolkit has taken the same events in).
  void mozeZmiana();

 private slots:
  void Zglos();

 private:
  QTimer* odlozone_ = nullptr;
};

}  // namespace platform
