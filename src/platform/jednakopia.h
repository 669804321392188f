#pragma once
// Keeps a second copy of the organizer from running for the same user.
//
// The lock is an flock(2) on a small file. The kernel drops it together with
// the last descriptor of the file, so a copy that crashes or is killed never
// leaves the lock stuck; the file itself stays and is simply reused.

#include <QByteArray>
#include <QString>

namespace platform {

class TBlokadaJednejKopii {
 public:
  explicit TBlokadaJednejKopii(QString sciezka = DomyslnaSciezka());
  ~TBlokadaJednejKopii();  // releases

  TBlokadaJednejKopii(const TBlokadaJednejKopii&) = delete;
  TBlokadaJednejKopii& operator=(const TBlokadaJednejKopii&) = delete;

  // True: this object now holds the lock (also when it already did).
  // False: another holder has it, or the lock file cannot be opened.
  bool Zajmij();
  bool Zajeta() const;
  void Zwolnij();

  const QString& Sciezka() const { return sciezka_; }

  // $XDG_RUNTIME_DIR/velmars-organizer.lock when that variable names an
  // existing folder, else the user's cache folder (~/.cache/velmars-organizer.lock).
  static QString DomyslnaSciezka();

 private:
  QString sciezka_;
  QByteArray sciezkaLokalna_;  // encoded once, so Zajmij only makes system calls
  int deskryptor_ = -1;
};

}  // namespace platform
