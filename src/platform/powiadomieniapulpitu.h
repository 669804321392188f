#pragma once
// The desktop's notifications: the org.freedesktop.Notifications service on
// the session bus (GNOME Shell, KDE Plasma, dunst, mako …), with actions.
// The program uses it to announce alarms where the user chose the desktop's
// notifications over its own pop-up; the desktop then decides how they look
// and whether "do not disturb" holds them back.
//
// Signals are taken only from the service's present owner: another client
// of the bus cannot answer a notification in the user's place.

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace platform {

struct TPowiadomienie {
  QString aplikacja;    // the program's name as the desktop lists it
  QString ikona;        // the program's icon name in the icon theme
  QImage obraz;         // the same picture, for servers that lack the theme's
  QString tytul;        // plain text
  QString tresc;        // plain text; escaped for servers that read markup
  uint8_t pilnosc = 1;  // 0 low, 1 normal, 2 critical
  QStringList akcje;    // pairs: key, label
  QString dzwiek;       // a sound file the server plays when it plays sounds
  uint32_t zastap = 0;  // the id of one shown before that this one replaces
};

class TPowiadomieniaPulpitu : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kUsluga = "org.freedesktop.Notifications";
  static constexpr int kCzekanieMs =
      2000;  // on each call; a server never stalls the program longer

  explicit TPowiadomieniaPulpitu(QDBusConnection polaczenie = Magistrala(),
                                 QObject* parent = nullptr);

  // What the server can do, asked now ("actions", "body-markup", "sound" …);
  // empty when no server answers.
  QStringList Mozliwosci();
  // The server's capabilities as last asked.
  const QStringList& OstatnieMozliwosci() const { return mozliwosci_; }
  // Shows it; the server's id, 0 when no server took it.
  uint32_t Pokaz(const TPowiadomienie& p);
  // Takes it off the desktop.
  void Zamknij(uint32_t id);

  // The bus new objects talk on: the session bus, or the one tests set
  // (nullopt gives the session bus back).
  static QDBusConnection Magistrala();
  static void UstawMagistrale(std::optional<QDBusConnection> polaczenie);

 signals:
  // The user chose the action with this key.
  void akcja(uint32_t id, const QString& klucz);
  // The notification went: 1 expired, 2 dismissed by the user, 3 closed by
  // the program, 4 for another reason.
  void zamkniete(uint32_t id, uint32_t powod);
  // The server left the bus: every notification it showed is gone with it.
  void serwerOdszedl();

 private slots:
  void PrzyjmijAkcje(uint id, const QString& klucz);
  void PrzyjmijZamkniecie(uint id, uint powod);

 private:
  QDBusConnection polaczenie_;
  QStringList mozliwosci_;
};

}  // namespace platform
