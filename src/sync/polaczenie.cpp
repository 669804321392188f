/*
 * Sends requests to the user's server, answers its login challenge and follows redirects. Wyslij
 * loops over the hops: each address is checked, sent through Raz and, after a 401, perhaps sent
 * once more. Raz adds the Authorization header and keeps the request count and the clock
 * difference. The challenge, its counter and the refusal flag are shared by all requests of one
 * connection.
 */
#include "sync/polaczenie.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace synchro {

TPolaczenie::TPolaczenie(ITransport& transport, TDanePolaczenia dane)
    : transport_(transport), dane_(std::move(dane)) {}

TPolaczenie::~TPolaczenie() {
  // The password leaves memory with the connection.
  dane_.haslo.fill('\0');
}

namespace {

// RFC 7231 date ("Sun, 06 Nov 1994 08:49:37 GMT").
QDateTime DataHttp(const QByteArray& tekst) {
  // The first 25 characters end with the seconds, so " GMT" is cut off and the zone is set
  // afterwards without shifting the time. The C locale reads the English day and month names
  // whatever the user's language.
  QDateTime d = QLocale::c().toDateTime(QString::fromLatin1(tekst.trimmed()).left(25),
                                        QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
  if (d.isValid()) d.setTimeZone(QTimeZone::utc());
  return d;
}

}  // namespace

TOdpowiedz TPolaczenie::Raz(const TZapytanie& z) {
  // The header goes into a copy, so a request repeated after a challenge or a redirect starts
  // without the old answer.
  TZapytanie zz = z;
  const bool swoj = TenSamSerwer(z.adres, dane_.serwer);
  if (swoj && !wyzwania_.isEmpty() && !odrzucone_)
    zz.Naglowek("Authorization", OdpowiedzNaWyzwanie(wyzwania_, z.metoda, z.adres, dane_.uzytkownik,
                                                     dane_.haslo, ++licznik_));
  ++wyslanych_;
  TOdpowiedz o = transport_.Wyslij(zz);
  if (o.blad == TBladPolaczenia::Brak) {
    const QDateTime serwer = DataHttp(o.Naglowek("Date"));
    if (serwer.isValid())
      przesuniecie_ = double(QDateTime::currentDateTimeUtc().msecsTo(serwer)) / 1000.0;
  }
  return o;
}

TOdpowiedz TPolaczenie::Wyslij(TZapytanie z, QUrl* adresKoncowy) {
  for (int skok = 0;; ++skok) {
    if (!AdresDozwolony(z.adres, dane_.zgodaNaHttp)) {
      TOdpowiedz o;
      o.blad = TBladPolaczenia::NiebezpiecznyHttp;
      o.opis = z.adres.toDisplayString(QUrl::RemoveUserInfo);
      return o;
    }
    TOdpowiedz o = Raz(z);
    if (o.blad != TBladPolaczenia::Brak) return o;

    if (o.status == 401 && TenSamSerwer(z.adres, dane_.serwer)) {
      const QList<QByteArray> wyzwania = o.Naglowki("WWW-Authenticate");
      // A remembered challenge may have expired, so a 401 to it is no refusal yet: the new
      // challenge is answered once. After that only a stale nonce earns another try. This has to
      // be read before the flag is cleared.
      const bool bylo = !wyzwania_.isEmpty() && !zPamieci_;
      zPamieci_ = false;
      // A Digest nonce that went stale is answered once more with the new
      // one; a password refused is never tried again.
      bool nieaktualny = false;
      for (const QByteArray& w : wyzwania)
        if (w.toLower().contains("stale=true") || w.toLower().contains("stale=\"true\""))
          nieaktualny = true;
      if (!odrzucone_ && !wyzwania.isEmpty() && (!bylo || nieaktualny)) {
        wyzwania_ = wyzwania;
        licznik_ = 0;
        // Only tests whether an answer can be made. The counter is still 0, so the request Raz
        // then sends carries nc 1 as well.
        if (OdpowiedzNaWyzwanie(wyzwania_, z.metoda, z.adres, dane_.uzytkownik, dane_.haslo, 1)
                .isEmpty())
          return o;  // no way of answering it that we know
        o = Raz(z);
        if (o.blad != TBladPolaczenia::Brak) return o;
      }
      if (o.status == 401) {
        odrzucone_ = true;
        return o;
      }
    }

    const bool przekierowanie =
        o.status == 301 || o.status == 302 || o.status == 303 || o.status == 307 || o.status == 308;
    if (!przekierowanie) {
      if (adresKoncowy) *adresKoncowy = z.adres;
      return o;
    }
    const QByteArray dokad = o.Naglowek("Location");
    // After five followed redirects skok is 5, and a sixth goes back to the caller as the 3xx
    // answer it is.
    if (dokad.isEmpty() || skok >= 5) return o;
    const QUrl nowy = z.adres.resolved(QUrl::fromEncoded(dokad));
    if (!TenSamSerwer(nowy, dane_.serwer)) {
      TOdpowiedz w;
      w.blad = TBladPolaczenia::InnyAdres;
      w.opis = nowy.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
      return w;
    }
    z.adres = nowy;
    // 303 asks for a GET; the others repeat the request as it was.
    if (o.status == 303) {
      z.metoda = "GET";
      z.tresc.clear();
    }
  }
}

}  // namespace synchro
