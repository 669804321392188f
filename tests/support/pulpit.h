#pragma once
// The servers of a desktop for tests, each started by the test itself in a
// folder of its own and stopped when its object goes: a private D-Bus
// session bus, an X server (Xvfb), a notification daemon (dunst) on that bus
// and display, and a Wayland compositor (Weston, headless). Every wait is
// bounded; a server whose program is not installed is reported as missing,
// so that its tests can be skipped.

#include <QDBusConnection>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

#include "support/tymczasowy.h"

namespace pulpit {

// Whether the program is on the PATH.
bool Jest(const char* program);

// Waits (processing events) until `warunek` holds, at most `ms`: a bound
// that only a failing run reaches, also on a loaded machine under the
// sanitizers.
bool Czekaj(const std::function<bool()>& warunek, int ms = 30000);

// A server process that ends with its object.
class TProces {
 public:
  TProces() = default;
  ~TProces();
  TProces(const TProces&) = delete;
  TProces& operator=(const TProces&) = delete;
  QProcess p;
};

// A session bus of its own: nothing but what the test starts on it, no
// service activated on demand.
class TMagistrala {
 public:
  TMagistrala();
  ~TMagistrala();
  bool Dziala() const { return !adres_.isEmpty(); }
  const QString& Adres() const { return adres_; }
  // The test's own connection to it.
  QDBusConnection Polaczenie() const;
  // Whether a name has an owner on it.
  bool MaWlasciciela(const QString& nazwa) const;

 private:
  TFolderTestowy folder_;
  TProces proces_;
  QString adres_;
  QString nazwaPolaczenia_;
};

// Xvfb on the first free display, which it chooses itself.
class TXvfb {
 public:
  explicit TXvfb(int szerokosc = 1024, int wysokosc = 768);
  bool Dziala() const { return !ekran_.isEmpty(); }
  const QString& Ekran() const { return ekran_; }  // ":41"

 private:
  TProces proces_;
  QString ekran_;
};

// Whether a notification area (a tray manager such as trayer's) owns the
// system tray selection of that X server's screen: what programs look for.
bool ZasobnikNaEkranie(const TXvfb& x);

// Whether a window that `xdotool search` finds by `kryteria` (as
// {"--name", "^Title"} or {"--pid", "123"}) is on that X server's screen
// (mapped).
bool OknoNaEkranie(const TXvfb& x, const QStringList& kryteria);

// What a program run on that X server and bus gets: a home and XDG
// folders of its own in `dom`, the X11 platform, no Wayland display; under
// AddressSanitizer without the strict string checks (libxkbcommon-x11
// copies X replies with strndup, which they read past the reply's end).
QProcessEnvironment SrodowiskoX11(const TFolderTestowy& dom, const TXvfb& x,
                                  const TMagistrala& magistrala);

// dunst on the bus and the display. Its context menu goes to a script of
// the test: the menu's lines are kept, and the line with the label asked
// for is chosen, as a user picks an action.
class TDunst {
 public:
  TDunst(const TMagistrala& magistrala, const TXvfb& x);
  bool Dziala() const { return dziala_; }
  // Opens the context menu of the notifications shown and picks the first
  // action whose line holds `etykieta`; the lines the menu offered.
  QStringList WybierzAkcje(const QString& etykieta);
  // "appname|summary|body|icon|urgency" of each notification shown so far.
  QStringList Pokazane() const;
  // How many notifications are on the screen now.
  int IlePokazanych();

 private:
  int Dunstctl(const QStringList& argumenty, QString* wyjscie = nullptr);

  const TMagistrala& magistrala_;
  TFolderTestowy folder_;
  TProces proces_;
  QProcessEnvironment env_;
  bool dziala_ = false;
};

// Weston with the headless backend on a socket of its own, in a runtime
// folder of its own; screenshots allowed.
class TWeston {
 public:
  explicit TWeston(int szerokosc = 1024, int wysokosc = 768);
  bool Dziala() const { return dziala_; }
  // WAYLAND_DISPLAY and XDG_RUNTIME_DIR for its clients.
  QString Gniazdo() const { return gniazdo_; }
  QString FolderRuntime() const { return folder_.Sciezka(); }
  // A screenshot of the output (weston-screenshooter); empty on failure.
  QImage Zrzut();

 private:
  TFolderTestowy folder_;
  TFolderTestowy zrzuty_;
  TProces proces_;
  QString gniazdo_;
  bool dziala_ = false;
};

}  // namespace pulpit
