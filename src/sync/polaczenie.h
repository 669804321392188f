#pragma once
// The sync's connection to the user's server: every request goes through
// here, so that the rules hold for all of them.
//
// - Only addresses AdresDozwolony accepts are reached (HTTPS; plain HTTP to
//   this computer, or anywhere when the user allowed it).
// - The password goes only to the origin (scheme, host, port) of the
//   server address the user gave, and only after that origin asked for it
//   with a challenge; from then on it is sent with every request there.
// - Redirects are followed within that origin (at most five); one to
//   another origin ends the request with TBladPolaczenia::InnyAdres and the
//   address, so that the user can choose to give that address instead.
// - A refused password (a 401 after it was sent) is not tried again.

#include <QString>
#include <QUrl>

#include "sync/http.h"

namespace synchro {

struct TDanePolaczenia {
  QUrl serwer;  // the address the user gave: its origin gets the password
  QString uzytkownik;
  QByteArray haslo;
  bool zgodaNaHttp = false;
};

class TPolaczenie {
 public:
  TPolaczenie(ITransport& transport, TDanePolaczenia dane);
  ~TPolaczenie();

  // The answer after redirects and the challenge. `adresKoncowy` (when
  // given) gets the address that answered.
  TOdpowiedz Wyslij(TZapytanie zapytanie, QUrl* adresKoncowy = nullptr);

  const QUrl& Serwer() const { return dane_.serwer; }
  // The origin's challenge: remembered between runs, so that a run needs
  // no refused request first. Only a challenge of the same origin counts.
  const QList<QByteArray>& Wyzwania() const { return wyzwania_; }
  void UstawWyzwania(const QList<QByteArray>& wyzwania) {
    wyzwania_ = wyzwania;
    zPamieci_ = !wyzwania.isEmpty();
  }
  // How many requests reached the transport (the benchmark counts them).
  int Wyslanych() const { return wyslanych_; }
  // The server's clock minus ours, in seconds, from the Date header of the
  // last answer (0 until one came).
  double PrzesuniecieZegara() const { return przesuniecie_; }

 private:
  TOdpowiedz Raz(const TZapytanie& z);

  ITransport& transport_;
  TDanePolaczenia dane_;
  QList<QByteArray> wyzwania_;  // the origin's challenge, once it came
  bool odrzucone_ = false;      // the origin refused the password
  bool zPamieci_ = false;       // wyzwania_ came from an earlier run, not from the origin now
  int licznik_ = 0;             // Digest nc
  int wyslanych_ = 0;
  double przesuniecie_ = 0;
};

}  // namespace synchro
