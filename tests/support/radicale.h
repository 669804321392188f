#pragma once
// A real CalDAV/CardDAV server for the sync tests: Debian's Radicale,
// started by the test on 127.0.0.1 on a port the system gives it, with a
// temporary storage folder and plain htpasswd users, optionally with TLS
// and a self-signed certificate made for the run; stopped (and killed if it
// must be) when the object goes. Every wait is bounded.

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <memory>
#include <utility>
#include <vector>

#include "support/tymczasowy.h"

class TRadicale {
 public:
  // The program, or empty when Radicale is not installed (the tests skip).
  static QString Program();

  explicit TRadicale(bool tls = false);
  ~TRadicale();
  TRadicale(const TRadicale&) = delete;
  TRadicale& operator=(const TRadicale&) = delete;

  void DodajUzytkownika(const QString& nazwa, const QString& haslo);
  // Starts the server (again on the same port and storage after a stop)
  // and waits until it says it listens; false (with `blad`) otherwise.
  bool Uruchom(QString* blad = nullptr);
  void Zatrzymaj();  // SIGTERM, SIGKILL after a moment
  void Zabij();      // SIGKILL at once
  bool Dziala() const;

  QUrl Adres() const;      // http(s)://127.0.0.1:PORT/
  QString Odcisk() const;  // the certificate's SHA-256 fingerprint (TLS)
  QString FolderDanych() const { return folder_.Plik(QStringLiteral("collections")); }

 private:
  TFolderTestowy folder_;
  bool tls_;
  int port_ = 0;
  std::vector<std::pair<QString, QString>> uzytkownicy_;
  std::unique_ptr<QProcess> proces_;
};

// A core application for the tests that run Qt's event loop (Qt Network,
// the secret store), made once.
void ZapewnijAplikacje();
