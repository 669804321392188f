#pragma once
// Lets a second start of the organizer ask the running copy for something:
// to show its window (hidden in the notification area, minimised, or behind
// others), or what the launcher's actions of the desktop entry ask for (a new
// reminder, today's day).
//
// A Unix domain socket per user. A message is one line: "show",
// "new-reminder" or "show-today"; anything else is ignored. The running copy
// answers nothing, so asking never waits for the running copy's event loop.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>

class QSocketNotifier;

namespace platform {

// What a second start asks of the running copy.
enum class TProsba : uint8_t { Pokaz, NowePrzypomnienie, PokazDzisiaj };

class TKanalPokazania : public QObject {
  Q_OBJECT
 public:
  explicit TKanalPokazania(QString nazwa = DomyslnaNazwa(), QObject* parent = nullptr);
  ~TKanalPokazania() override;

  // The running copy: starts listening; every request received emits
  // prosba() (and "show" also pokazOkno()). A socket left behind by a crashed copy is removed
  // first; one that a live copy still answers on is left alone (false then). The socket is
  // accessible to this user only.
  bool Nasluchuj();

  // The second copy: true when the request reached a listening copy within
  // msCzekania milliseconds.
  static bool Popros(TProsba prosba, const QString& nazwa = DomyslnaNazwa(), int msCzekania = 1000);
  static bool PoprosOPokazanie(const QString& nazwa = DomyslnaNazwa(), int msCzekania = 1000) {
    return Popros(TProsba::Pokaz, nazwa, msCzekania);
  }

  // Per user: "velmars-organizer.socket" in the user's private folder.
  static QString DomyslnaNazwa();

 signals:
  void pokazOkno();
  void prosba(platform::TProsba prosba);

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
