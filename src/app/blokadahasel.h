#pragma once
// The passwords' lock as the main window carries it out (the lock itself is
// storage/skarbiec.h). The passwords page and its commands follow the
// lock's state. The passwords lock again after the idle minutes of the
// settings (no key, click, wheel or touch in any of the program's windows,
// on the program's clock), when the desktop locks the screen
// (platform/blokadaekranu.h), and, through the session, on sign-off and on
// a switch of profile. A lock first closes what holds secrets: the password
// editor (what it held unsaved is discarded, and the unlock field says so),
// the master password's dialogs, what was typed into the unlock field, and
// a password still on the clipboard.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

#include "storage/skarbiec.h"

class QTimer;
class TFormHasla;
class TFormHaslaEdycja;
namespace platform {
class TNasluchBlokadyEkranu;
}

class TBlokadaHasel : public QObject {
  Q_OBJECT

 public:
  // What of the main window it works with.
  struct TOkno {
    std::function<TFormHasla*()> strona;        // the passwords page, once built
    std::function<TFormHaslaEdycja*()> edytor;  // its editor, once built
    std::function<void()> pokazStrone;          // the window, on the passwords page
    std::function<void()> poZmianie;            // the counts and the trash follow the entries
  };
  enum TPowod { Bezczynnosc, Ekran, Polecenie };

  // `coMinute`: a timer of the main window that ticks at least once a minute
  // (the idle time is checked then, and with every input).
  TBlokadaHasel(TOkno okno, QTimer* coMinute, QObject* parent = nullptr);
  ~TBlokadaHasel() override;

  // A command that needs the passwords (the notification area's new
  // password): run now when they are not locked; else the window shows the
  // unlock field, with the phrase `kluczUwagi` under it, and the command runs once they are
  // unlocked (not after another lock or profile).
  void PoOdblokowaniu(std::function<void()> polecenie, const char* kluczUwagi);
  // Closes what holds secrets and locks; the unlock field tells why.
  void Zablokuj(TPowod powod);
  // Locks when the idle minutes have passed.
  void SprawdzBezczynnosc();
  // The screen lock heard by `nasluch` (owned from now on) instead of the
  // desktop's buses, which are otherwise listened to from the first unlock.
  void UstawNasluch(platform::TNasluchBlokadyEkranu* nasluch);

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  void PoZmianieStanu(TStanHasel stan);
  // True when the editor held changes that were not saved.
  bool ZamknijSekrety();

  TOkno okno_;
  std::function<void()> poOdblokowaniu_;
  uint64_t pokolenieOczekujacego_ = 0;
  platform::TNasluchBlokadyEkranu* nasluch_ = nullptr;
};
