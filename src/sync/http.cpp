/*
 * Handles the parts of an HTTP exchange that depend on server identity and login: header look-up
 * in a reply, comparison of origins, the rule for which addresses may be used, and the
 * Authorization value. For a login, OdpowiedzNaWyzwanie goes through the server's challenges,
 * Digest splits one with Parametry and hashes the answer, and Basic is the fallback. Nothing is
 * kept between calls, so the caller supplies the request counter.
 */
#include "sync/http.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QRandomGenerator>

#include <map>

namespace synchro {

// An empty result means either no such header or one with an empty value.
QByteArray TOdpowiedz::Naglowek(const QByteArray& nazwa) const {
  for (const auto& [n, w] : naglowki)
    if (n.compare(nazwa, Qt::CaseInsensitive) == 0) return w;
  return {};
}

QList<QByteArray> TOdpowiedz::Naglowki(const QByteArray& nazwa) const {
  QList<QByteArray> w;
  for (const auto& [n, v] : naglowki)
    if (n.compare(nazwa, Qt::CaseInsensitive) == 0) w.append(v);
  return w;
}

QString Pochodzenie(const QUrl& adres) {
  const QString schemat = adres.scheme().toLower();
  const int port = adres.port(schemat == QLatin1String("https") ? 443 : 80);
  return schemat + QStringLiteral("://") + adres.host().toLower() + QLatin1Char(':') +
         QString::number(port);
}

bool TenSamSerwer(const QUrl& a, const QUrl& b) { return Pochodzenie(a) == Pochodzenie(b); }

bool AdresLokalny(const QUrl& adres) {
  const QString host = adres.host().toLower();
  if (host == QLatin1String("localhost")) return true;
  const QHostAddress ip(host);
  // Only a literal address parses here; any other host name gives a null address and counts as not
  // local, as no DNS look-up is made.
  return !ip.isNull() && ip.isLoopback();
}

bool AdresDozwolony(const QUrl& adres, bool zgodaNaHttp) {
  if (!adres.isValid() || adres.host().isEmpty()) return false;
  const QString schemat = adres.scheme().toLower();
  if (schemat == QLatin1String("https")) return true;
  if (schemat == QLatin1String("http")) return zgodaNaHttp || AdresLokalny(adres);
  return false;
}

QByteArray NaglowekBasic(const QString& uzytkownik, const QByteArray& haslo) {
  return "Basic " + (uzytkownik.toUtf8() + ':' + haslo).toBase64();
}

namespace {

// The parameters of one challenge: name=value or name="quoted value".
std::map<QByteArray, QByteArray> Parametry(const QByteArray& tekst) {
  std::map<QByteArray, QByteArray> w;
  int i = 0;
  const int n = int(tekst.size());
  while (i < n) {
    while (i < n && (tekst[i] == ' ' || tekst[i] == ',' || tekst[i] == '\t')) ++i;
    const int poczatek = i;
    while (i < n && tekst[i] != '=' && tekst[i] != ',') ++i;
    const QByteArray nazwa = tekst.mid(poczatek, i - poczatek).trimmed().toLower();
    // A word without "=" is dropped; i then stands on a comma or at the end, so the outer loop
    // still advances.
    if (i >= n || tekst[i] != '=') continue;
    ++i;
    QByteArray wartosc;
    if (i < n && tekst[i] == '"') {
      for (++i; i < n && tekst[i] != '"'; ++i) {
        // A backslash makes the next character literal, so "a\"b" yields a"b instead of ending at
        // the inner quote.
        if (tekst[i] == '\\' && i + 1 < n) ++i;
        wartosc += tekst[i];
      }
      // Skips the closing quote; if it was missing, i becomes n + 1, which still ends the outer
      // loop.
      ++i;
    } else {
      const int p = i;
      while (i < n && tekst[i] != ',') ++i;
      wartosc = tekst.mid(p, i - p).trimmed();
    }
    // When a name repeats, the last value wins.
    if (!nazwa.isEmpty()) w[nazwa] = wartosc;
  }
  return w;
}

QByteArray Skrot(const QByteArray& dane, bool sha256) {
  return QCryptographicHash::hash(dane,
                                  sha256 ? QCryptographicHash::Sha256 : QCryptographicHash::Md5)
      .toHex();
}

QByteArray Digest(const QByteArray& wyzwanie, const QByteArray& metoda, const QUrl& adres,
                  const QString& uzytkownik, const QByteArray& haslo, int licznik,
                  QByteArray cnonce) {
  auto p = Parametry(wyzwanie);
  const QByteArray algorytm = p.count("algorithm") ? p["algorithm"].toUpper() : "MD5";
  if (algorytm != "MD5" && algorytm != "SHA-256") return {};  // -sess and others: not offered
  const bool sha = algorytm == "SHA-256";
  const QByteArray realm = p["realm"], nonce = p["nonce"];
  if (nonce.isEmpty()) return {};
  bool auth = false;
  // Without qop the older form is used, whose response leaves out the counter and cnonce.
  if (p.count("qop")) {
    for (const QByteArray& q : p["qop"].split(','))
      if (q.trimmed().toLower() == "auth") auth = true;
    if (!auth) return {};  // auth-int alone is not offered
  }
  // The same encoded text goes into the hash and the uri field; the server's check fails if they
  // differ.
  const QByteArray uri = adres.path(QUrl::FullyEncoded).toUtf8() +
                         (adres.hasQuery() ? "?" + adres.query(QUrl::FullyEncoded).toUtf8() : "");
  const QByteArray uzyt = uzytkownik.toUtf8();
  const QByteArray ha1 = Skrot(uzyt + ':' + realm + ':' + haslo, sha);
  const QByteArray ha2 = Skrot(metoda + ':' + uri, sha);
  // Eight hexadecimal digits: a counter of 10 becomes 0000000a.
  const QByteArray nc = QByteArray::number(licznik, 16).rightJustified(8, '0');
  // A cnonce passed in makes the response repeatable; otherwise each call draws a random one.
  if (cnonce.isEmpty()) cnonce = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
  const QByteArray odpowiedz =
      auth ? Skrot(ha1 + ':' + nonce + ':' + nc + ':' + cnonce + ":auth:" + ha2, sha)
           : Skrot(ha1 + ':' + nonce + ':' + ha2, sha);
  QByteArray w = "Digest username=\"" + uzyt + "\", realm=\"" + realm + "\", nonce=\"" + nonce +
                 "\", uri=\"" + uri + "\", algorithm=" + algorytm + ", response=\"" + odpowiedz +
                 '"';
  if (auth) w += ", qop=auth, nc=" + nc + ", cnonce=\"" + cnonce + '"';
  if (p.count("opaque")) w += ", opaque=\"" + p["opaque"] + '"';
  return w;
}

}  // namespace

QByteArray OdpowiedzNaWyzwanie(const QList<QByteArray>& wyzwania, const QByteArray& metoda,
                               const QUrl& adres, const QString& uzytkownik,
                               const QByteArray& haslo, int licznik, const QByteArray& cnonce) {
  // Digest never shows the password to the wire, so it is taken first.
  bool basic = false;
  for (const QByteArray& w : wyzwania) {
    const QByteArray t = w.trimmed();
    if (t.left(7).toLower() == "digest ") {
      const QByteArray d = Digest(t.mid(7), metoda, adres, uzytkownik, haslo, licznik, cnonce);
      // An empty answer means an unsupported algorithm or qop, or no nonce, so the next challenge
      // gets its turn.
      if (!d.isEmpty()) return d;
    } else if (t.left(5).toLower() == "basic") {
      basic = true;
    }
  }
  // Empty when no challenge could be answered.
  return basic ? NaglowekBasic(uzytkownik, haslo) : QByteArray();
}

}  // namespace synchro
