#pragma once
// The servers of a desktop for tests, each started by the test itself in a
// folder of its own and stopped when its object goes: a private D-Bus
// session bus and an X server (Xvfb). Every wait is bounded; a server whose
// program is not installed is reported as missing, so that its tests can be
// skipped.

#include <QDBusConnection>
#include <QProcess>
#include <QString>

#include <functional>

#include "support/tymczasowy.h"

namespace pulpit {

// Whether the program is on the PATH.
bool Jest(const char* program);

// Waits (processing events) until `warunek` holds, at most `ms`.
bool Czekaj(const std::function<bool()>& warunek, int ms = 5000);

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

}  // namespace pulpit
