#pragma once
// Tells when the desktop locks the screen, so that the passwords lock with
// it: the screensaver's ActiveChanged(true) on the session bus (the
// org.freedesktop.ScreenSaver interface most desktops send, and GNOME's
// org.gnome.ScreenSaver), and logind's Lock signal for this program's own
// session on the system bus (loginctl lock-session, and desktops that lock
// through logind). Where a bus or a service is missing nothing is ever said.

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

namespace platform {

class TNasluchBlokadyEkranu : public QObject {
  Q_OBJECT

 public:
  // On the desktop's session and system buses.
  explicit TNasluchBlokadyEkranu(QObject* parent = nullptr);
  // On the given connections (tests use private buses); logind is asked
  // for the session of process `pid` (this one when 0), or of the session
  // id `idSesji` (XDG_SESSION_ID) when it knows none.
  TNasluchBlokadyEkranu(const QDBusConnection& sesja, const QDBusConnection& system,
                        QObject* parent = nullptr, uint pid = 0,
                        const QString& idSesji = QString());

  // logind's object of this session, once found (empty until then, and
  // where there is none).
  QString SciezkaSesji() const { return sciezkaSesji_; }

 signals:
  void ekranZablokowany();
  // logind's session was found and is listened to.
  void sesjaZnaleziona();

 private slots:
  void ActiveChanged(bool aktywny);
  void Lock();

 private:
  void Nasluchuj(uint pid, const QString& idSesji);
  void PoSesji(QDBusPendingCallWatcher* odpowiedz, const QString& idSesji);

  QDBusConnection sesja_;
  QDBusConnection system_;
  QString sciezkaSesji_;
};

}  // namespace platform
