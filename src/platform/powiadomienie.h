#pragma once
// Lets a second start of the organizer ask the running copy to show its
// window: hidden in the notification area, minimised, or behind others.
//
// A Unix domain socket per user. The message is one line, "show"; the running
// copy answers nothing, so asking never waits for the running copy's event
// loop.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>

class QSocketNotifier;

namespace platform {

class TKanalPokazania : public QObject {
  Q_OBJECT
 public:
  explicit TKanalPokazania(QString nazwa = DomyslnaNazwa(), QObject* parent = nullptr);
  ~TKanalPokazania() override;

  // The running copy: starts listening; every "show" received emits
  // pokazOkno(). A socket left behind by a crashed copy is removed first;
  // one that a live copy still answers on is left alone (false then).
  // The socket is accessible to this user only.
  bool Nasluchuj();

  // The second copy: true when the message reached a listening copy within
  // msCzekania milliseconds.
  static bool PoprosOPokazanie(const QString& nazwa = DomyslnaNazwa(), int msCzekania = 1000);

  // Per user: "velmars-organizer.socket" in the user's private folder.
  static QString DomyslnaNazwa();

 signals:
  void pokazOkno();

 private:
  struct TKlient {
    QSocketNotifier* powiadamiacz = nullptr;
    QByteArray bufor;
  };

  void NowePolaczenie();
  void Czytaj(int gniazdo);
  void Rozlacz(int gniazdo);

  QString nazwa_;
  int serwer_ = -1;
  QSocketNotifier* nasluch_ = nullptr;
  std::map<int, TKlient> klienci_;
};

}  // namespace platform
