/*
 * Carries out one sync run over copies of the profile's data and puts a failure into words.
 * Synchronizuj sets up the transport and the connection, then takes the calendar and the address
 * book in turn: each is described by the server if needed, its local side is built, and the engine
 * compares the two. Both passes add to one result with the new state, the changes to make and the
 * counters. The login challenge and a summary enter that state last, after a failed run too.
 */
#include "sync/przebieg.h"

#include <QDateTime>
#include <QUrl>

#include <memory>

#include "lang/frazy.h"
#include "sync/klientdav.h"
#include "sync/polaczenie.h"
#include "sync/transportqt.h"

namespace synchro {

namespace {

// The challenge remembered in the state is "origin\nchallenge\n…".
QList<QByteArray> Wyzwania(const TStan& s, const QUrl& serwer) {
  QList<QByteArray> w = QByteArray::fromStdString(s.wyzwanie).split('\n');
  // A state kept for another server gives no challenges, and neither does an empty one, which
  // splits into a single empty piece. The first request then goes out without the password.
  if (w.isEmpty() || w.front() != Pochodzenie(serwer).toUtf8()) return {};
  w.removeFirst();
  return w;
}

}  // namespace

QString OpisBledu(const TStatus& s) {
  QString t;
  switch (s.kod) {
    case TKod::Ok: return {};
    case TKod::Siec:
      t = FrazaLub("sync_blad_sieci", QStringLiteral("The server cannot be reached: %s"));
      break;
    case TKod::Autoryzacja:
      t = FrazaLub("sync_blad_hasla",
                   QStringLiteral("The server refused the user name or the password."));
      break;
    case TKod::Certyfikat:
      t = FrazaLub(
          "sync_blad_certyfikatu",
          QStringLiteral("The server's certificate is not trusted (%s). Accept it only if its "
                         "fingerprint is the one of your server: SHA-256 %1"));
      t.replace(QStringLiteral("%1"), s.odcisk);
      break;
    case TKod::Niedozwolony:
      t = FrazaLub("sync_blad_adresu",
                   QStringLiteral(
                       "The organizer does not connect to %s: plain HTTP to another computer needs "
                       "your consent, and the password goes to no other server than yours."));
      break;
    case TKod::Przerwane:
      t = FrazaLub("sync_przerwana", QStringLiteral("The sync was stopped."));
      break;
    case TKod::Brak:
    case TKod::Konflikt:
    case TKod::TokenNiewazny:
    case TKod::Serwer:
      t = FrazaLub("sync_blad_serwera", QStringLiteral("The server answered with an error: %s"));
      break;
  }
  // Comes after %1 is filled in, so a description that happens to contain "%1" is left as it is.
  // Without a description the HTTP status takes its place, as in "The server answered with an
  // error: 500".
  return t.replace(QStringLiteral("%s"), s.opis.isEmpty() ? QString::number(s.http) : s.opis);
}

TWynik Synchronizuj(TZadanie z, ITransport* transport, const std::atomic<bool>* przerwij,
                    const TSilnik::TFunkcjaPostepu& postep, int* zapytan) {
  TWynik w;
  w.stan = std::move(z.stan);
  // Declared before the connection, which holds a reference to the transport, so that it is
  // destroyed after it.
  std::unique_ptr<TTransportQt> wlasny;
  if (!transport) {
    wlasny = std::make_unique<TTransportQt>(z.ustawienia.odciski, z.limitMs, przerwij);
    transport = wlasny.get();
  }
  TDanePolaczenia dane;
  dane.serwer = QUrl(z.ustawienia.serwer);
  dane.uzytkownik = z.ustawienia.uzytkownik;
  dane.haslo = z.haslo;
  dane.zgodaNaHttp = z.ustawienia.zgodaNaHttp;
  z.haslo.fill('\0');
  TPolaczenie polaczenie(*transport, std::move(dane));
  polaczenie.UstawWyzwania(Wyzwania(w.stan, polaczenie.Serwer()));
  TKlientDav klient(polaczenie);
  const TSilnik silnik(przerwij, postep);

  struct TCel {
    QString adres;
    TRodzajKolekcji rodzaj;
  };
  for (const TCel& c : {TCel{z.ustawienia.kalendarz, TRodzajKolekcji::Zdarzenia},
                        TCel{z.ustawienia.ksiazka, TRodzajKolekcji::Kontakty}}) {
    if (c.adres.isEmpty()) continue;
    const bool kalendarz = c.rodzaj == TRodzajKolekcji::Zdarzenia;
    TKolekcjaNaSerwerze k;
    k.adres = QUrl(c.adres);
    k.kalendarz = kalendarz;
    // A collection synced with a token before still offers them: no
    // request is spent on asking.
    const TStanKolekcji& s = w.stan.Kolekcja(c.rodzaj);
    const std::string sciezka =
        NormalizujHref(k.adres, k.adres.path(QUrl::FullyEncoded).toStdString());
    // A token counts only for the collection it came from; with another path the server is asked
    // anew.
    if (!s.token.empty() && s.sciezka == sciezka) {
      k.tokeny = true;
    } else {
      const TStatus st = klient.Opisz(k.adres, k);
      if (!st.Ok()) {
        // The first failure is the one reported. Unless it is critical it costs only this
        // collection, and the next one is still tried.
        if (w.blad.Ok()) w.blad = st;
        if (st.Krytyczny()) break;
        continue;
      }
    }
    std::unique_ptr<IKolekcjaDav> kolekcja = klient.Kolekcja(k, z.wPaczce);
    // Built here, not before the loop, so that no entries are written out for a collection that is
    // not chosen or was given up above.
    const TStronaLokalna lokalna =
        kalendarz ? StronaZdarzen(z.obraz, z.ikony) : StronaKontaktow(z.obraz);
    silnik.Synchronizuj(*kolekcja, lokalna, w);
    if (!w.blad.Ok() && w.blad.Krytyczny()) break;
  }

  // With no challenge known, the stored text stays as it was. The origin is written first, since
  // Wyzwania compares the first line with the server before it uses the rest.
  if (!polaczenie.Wyzwania().isEmpty()) {
    QByteArray zapis = Pochodzenie(polaczenie.Serwer()).toUtf8();
    for (const QByteArray& x : polaczenie.Wyzwania()) zapis += '\n' + x;
    w.stan.wyzwanie = zapis.toStdString();
  }
  TOstatniWynik& o = w.stan.ostatni;
  o.czas = QDateTime::currentDateTimeUtc();
  o.ok = w.Ok();
  o.wyslane = w.liczniki.wyslane;
  o.pobrane = w.liczniki.pobrane;
  o.doKosza = w.liczniki.doKosza;
  o.usuniete = w.liczniki.usuniete;
  o.konflikty = w.liczniki.konflikty;
  o.pominiete = w.liczniki.pominiete;
  // A successful run can still carry notes on single items, joined one to a line; a failed run
  // shows its error instead.
  o.komunikat = w.Ok() ? w.uwagi.join(QStringLiteral("\n")) : OpisBledu(w.blad);
  o.zleHaslo = w.blad.kod == TKod::Autoryzacja;
  // Emptied for any other result, so that a fingerprint from an earlier run is not asked about
  // again.
  o.odcisk = w.blad.kod == TKod::Certyfikat ? w.blad.odcisk : QString();
  if (zapytan) *zapytan = polaczenie.Wyslanych();
  return w;
}

}  // namespace synchro
