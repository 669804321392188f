#pragma once
// One HTTP exchange of the sync, as the DAV client sees it, and the rules
// every connection to the user's server keeps: which addresses may be
// reached (HTTPS, plain HTTP only to this computer or when the user allowed
// it), that the password goes only to the server's own origin, and the
// Basic and Digest answers to the server's challenge.
//
// The transport (sync/transportqt.h) carries the requests; tests put an
// in-memory one in its place.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

namespace synchro {

struct TZapytanie {
  QByteArray metoda;  // "PROPFIND", "REPORT", "PUT", …
  QUrl adres;
  QList<QPair<QByteArray, QByteArray>> naglowki;
  QByteArray tresc;
  void Naglowek(const QByteArray& nazwa, const QByteArray& wartosc) {
    naglowki.append(qMakePair(nazwa, wartosc));
  }
};

// How an exchange ended before any HTTP status (or instead of one).
enum class TBladPolaczenia {
  Brak,               // an HTTP answer came (any status)
  Siec,               // no connection, reset, timed out, server gone
  Certyfikat,         // the server's certificate is not trusted (and not accepted)
  NiebezpiecznyHttp,  // plain HTTP to another computer without the user's consent
  InnyAdres,          // a redirect to another server (the password is not sent there)
  Przerwane,          // stopped on request
};

struct TOdpowiedz {
  TBladPolaczenia blad = TBladPolaczenia::Brak;
  int status = 0;
  QList<QPair<QByteArray, QByteArray>> naglowki;  // names as sent
  QByteArray tresc;
  QString opis;  // what went wrong, for the user (never holds the password)
  // A certificate the user could accept: its SHA-256 fingerprint (hex,
  // colon-separated) and what was wrong with it.
  QString odcisk;

  QByteArray Naglowek(const QByteArray& nazwa) const;  // case-insensitive; first
  QList<QByteArray> Naglowki(const QByteArray& nazwa) const;
  bool Dobra() const { return blad == TBladPolaczenia::Brak && status >= 200 && status < 300; }
};

class ITransport {
 public:
  virtual ~ITransport() = default;
  // Sends the request as it stands (no redirects followed, no credentials
  // added) and waits for the whole answer.
  virtual TOdpowiedz Wyslij(const TZapytanie& zapytanie) = 0;
};

// Scheme, host and port: where a password may go.
QString Pochodzenie(const QUrl& adres);
bool TenSamSerwer(const QUrl& a, const QUrl& b);

// 127.0.0.0/8, ::1 and "localhost".
bool AdresLokalny(const QUrl& adres);

// Whether a connection to `adres` may be made: https always, http only to a
// local address or with `zgodaNaHttp`; anything else never.
bool AdresDozwolony(const QUrl& adres, bool zgodaNaHttp);

// An answer to a challenge (WWW-Authenticate): "Basic …" or "Digest …"
// for this request. Empty when the challenge offers neither. `licznik`
// counts the uses of one Digest nonce (nc).
QByteArray OdpowiedzNaWyzwanie(const QList<QByteArray>& wyzwania, const QByteArray& metoda,
                               const QUrl& adres, const QString& uzytkownik,
                               const QByteArray& haslo, int licznik,
                               const QByteArray& cnonce = QByteArray());

// Basic alone (sent without waiting for a challenge once the server asked).
QByteArray NaglowekBasic(const QString& uzytkownik, const QByteArray& haslo);

}  // namespace synchro
