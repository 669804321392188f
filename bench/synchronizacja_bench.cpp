// The sync against a local Radicale: the first sync of 2,000 reminders and
// 1,000 contacts (every entry sent), and a sync with nothing changed (one
// sync-collection request per collection), each beside the time Radicale
// itself takes to answer the same requests sent bare, so that the
// organizer's own share shows.

#include <QCoreApplication>

#include <chrono>
#include <memory>

#include "pomiar.h"
#include "support/radicale.h"
#include "sync/klientdav.h"
#include "sync/lokalne.h"
#include "sync/polaczenie.h"
#include "sync/przebieg.h"
#include "sync/transportqt.h"
#include "sync/xmldav.h"

namespace pomiar {
namespace {

constexpr int kPrzypomnien = 2000;  // and half as many contacts
constexpr const char* kHaslo = "haslo";

// Milliseconds with their fraction, from a clock that never runs backwards. Its zero point is
// arbitrary, so only the difference of two calls means anything.
double Teraz() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The server, the profile and a fresh calendar and address book per run.
struct TStanowisko {
  TRadicale serwer;
  TProfilSyntetyczny profil;
  synchro::TObrazLokalny obraz;
  // Stays false when the server does not start: the constructor then returns early, before the
  // profile and obraz are filled. Both benchmarks test it before they touch anything else here.
  bool gotowe = false;

  TStanowisko() {
    serwer.DodajUzytkownika(QStringLiteral("bench"), QString::fromLatin1(kHaslo));
    QString blad;
    if (!serwer.Uruchom(&blad)) {
      std::fprintf(stderr, "radicale: %s\n", qPrintable(blad));
      return;
    }
    GenerujProfil(kPrzypomnien, 7, profil);
    synchro::TKolekcjeLokalne lokalne(profil.przypomnienia, profil.kontakty);
    // The uids must be there before the picture is taken, since Wstawienia builds each resource
    // name from e.uid.
    lokalne.NadajUidy();
    obraz = lokalne.Obraz(0, 0);
    gotowe = true;
  }
  // New empty collections: their settings.
  synchro::TUstawieniaSynchronizacji NoweKolekcje() {
    synchro::TTransportQt t({}, 60000);
    synchro::TPolaczenie p(t, {serwer.Adres(), QStringLiteral("bench"), kHaslo, false});
    synchro::TKlientDav klient(p);
    synchro::TKonto konto;
    synchro::TKolekcjaNaSerwerze kal, ks;
    synchro::TUstawieniaSynchronizacji u;
    // The order matters: Odkryj fills konto, and the two Utworz calls take their home addresses
    // from it. The first failure stops the chain and u goes back with none of its fields set.
    if (!klient.Odkryj(konto).Ok() ||
        !klient.Utworz(true, konto.domKalendarzy, QStringLiteral("bench"), kal).Ok() ||
        !klient.Utworz(false, konto.domKsiazek, QStringLiteral("bench"), ks).Ok())
      return u;
    u.serwer = serwer.Adres().toString();
    u.uzytkownik = QStringLiteral("bench");
    u.kalendarz = kal.adres.toString();
    u.ksiazka = ks.adres.toString();
    return u;
  }
};

// Built on the first call, so the server starts when a benchmark first runs and not while
// benchmarks are being registered. Both benchmarks then share the one server, profile and picture.
TStanowisko& Stanowisko() {
  static TStanowisko s;
  return s;
}

// The requests sent bare, the answer's bytes read: what Radicale takes.
double Bez(synchro::TTransportQt& t, const std::vector<synchro::TZapytanie>& zapytania) {
  const double t0 = Teraz();
  // One request at a time, each answered before the next goes out. A failed one ends the run with
  // NAN, so that a run cut short cannot pass for a quick one.
  for (const synchro::TZapytanie& z : zapytania)
    if (!t.Wyslij(z).Dobra()) return NAN;
  return Teraz() - t0;
}

QByteArray Basic() { return synchro::NaglowekBasic(QStringLiteral("bench"), kHaslo); }

// The PUTs of a first sync into these collections, as the sync sends them.
std::vector<synchro::TZapytanie> Wstawienia(const synchro::TUstawieniaSynchronizacji& u,
                                            const synchro::TObrazLokalny& obraz) {
  std::vector<synchro::TZapytanie> w;
  for (const bool kalendarz : {true, false}) {
    const synchro::TStronaLokalna s =
        kalendarz ? synchro::StronaZdarzen(obraz, nullptr) : synchro::StronaKontaktow(obraz);
    // resolved() replaces whatever follows the last slash of the base: "x" against /a/b/ gives
    // /a/b/x, but against /a/b it gives /a/x. The collection's address therefore has to end in a
    // slash.
    const QUrl baza(kalendarz ? u.kalendarz : u.ksiazka);
    for (const synchro::TElementLokalny& e : s.elementy) {
      if (e.wKoszu) continue;
      synchro::TZapytanie z{
          "PUT",
          baza.resolved(QUrl(QString::fromStdString(synchro::NazwaZasobu(e.uid, kalendarz)))),
          {},
          QByteArray::fromStdString(e.tresc)};
      z.Naglowek("Authorization", Basic());
      // The PUT succeeds only where no resource exists yet. Sending the same list twice into one
      // collection would be refused, hence the need for a new pair of collections each time.
      z.Naglowek("If-None-Match", "*");
      z.Naglowek("Content-Type",
                 kalendarz ? "text/calendar; charset=utf-8" : "text/vcard; charset=utf-8");
      w.push_back(std::move(z));
    }
  }
  return w;
}

synchro::TWynik Synchronizuj(const synchro::TUstawieniaSynchronizacji& u,
                             const synchro::TStan& stan, int& zapytan) {
  synchro::TZadanie z;
  z.ustawienia = u;
  z.haslo = kHaslo;
  // Assigned and not moved, because later iterations and Wstawienia read the same picture. The
  // callers' clock is already running here, so filling the task counts towards the organizer's
  // time.
  z.obraz = Stanowisko().obraz;
  z.stan = stan;
  z.limitMs = 60000;
  return synchro::Synchronizuj(std::move(z), nullptr, nullptr, {}, &zapytan);
}

}  // namespace

void RejestrujSynchronizacje() {
  if (TRadicale::Program().isEmpty()) return;  // the rows stay empty
  const std::string n = std::to_string(kPrzypomnien);
  benchmark::RegisterBenchmark(
      ("sync/" + n + "/first").c_str(),
      [](benchmark::State& s) {
        TStanowisko& st = Stanowisko();
        if (!st.gotowe) return s.SkipWithError("radicale did not start");
        TCzasy nasze, radicale;
        int zapytan = 0;
        for (auto _ : s) {
          // Two separate pairs, one for the sync and one for the bare PUTs, as both must find
          // their collections empty. They are made before the clock is read, so median_ms leaves
          // them out, while the benchmark's own time for the iteration includes them.
          const synchro::TUstawieniaSynchronizacji u = st.NoweKolekcje(), bez = st.NoweKolekcje();
          const double t0 = Teraz();
          const synchro::TWynik w = Synchronizuj(u, {}, zapytan);
          nasze.Dodaj(Teraz() - t0);
          // A sync that succeeds but sends nothing would give a meaninglessly short time, so it
          // counts as a failure too.
          if (!w.Ok() || w.liczniki.wyslane == 0) return s.SkipWithError("the sync failed");
          synchro::TTransportQt t({}, 60000);
          // Wstawienia runs before Bez is entered and reads the clock, so building the requests is
          // not charged to Radicale.
          radicale.Dodaj(Bez(t, Wstawienia(bez, st.obraz)));
        }
        s.counters["median_ms"] = nasze.Mediana();
        s.counters["radicale_ms"] = radicale.Mediana();
        s.counters["requests"] = zapytan;
        s.counters["entries"] = double(st.obraz.przypomnienia.size() + st.obraz.kontakty.size());
      })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(2);

  benchmark::RegisterBenchmark(
      ("sync/" + n + "/unchanged").c_str(),
      [](benchmark::State& s) {
        TStanowisko& st = Stanowisko();
        if (!st.gotowe) return s.SkipWithError("radicale did not start");
        const synchro::TUstawieniaSynchronizacji u = st.NoweKolekcje();
        int zapytan = 0;
        // Outside the measured loop: it fills the collections and yields the state, with its sync
        // tokens, that each iteration starts from.
        synchro::TWynik pierwsza = Synchronizuj(u, {}, zapytan);
        if (!pierwsza.Ok()) return s.SkipWithError("the first sync failed");
        const synchro::TStan stan = pierwsza.stan;
        // The same two reports sent bare.
        std::vector<synchro::TZapytanie> raporty;
        // Each report carries the token left by the first sync, so it asks only for what changed
        // since then, which is nothing.
        for (const auto& [adres, token] : {std::pair{u.kalendarz, stan.zdarzenia.token},
                                           std::pair{u.ksiazka, stan.kontakty.token}}) {
          synchro::TZapytanie z{"REPORT",
                                QUrl(adres),
                                {},
                                QByteArray::fromStdString(synchro::dav::SyncCollection(token))};
          z.Naglowek("Authorization", Basic());
          // A sync-collection report requires depth 0; how far it reaches is set in the request's
          // body.
          z.Naglowek("Depth", "0");
          z.Naglowek("Content-Type", "application/xml; charset=utf-8");
          raporty.push_back(std::move(z));
        }
        TCzasy nasze, radicale;
        for (auto _ : s) {
          const double t0 = Teraz();
          // The same stan goes in on each pass, not the one from the previous result, so the sync
          // and the bare reports keep asking from the same tokens.
          const synchro::TWynik w = Synchronizuj(u, stan, zapytan);
          nasze.Dodaj(Teraz() - t0);
          if (!w.Ok() || w.liczniki.wyslane + w.liczniki.pobrane != 0)
            return s.SkipWithError("something changed");
          synchro::TTransportQt t({}, 60000);
          radicale.Dodaj(Bez(t, raporty));
        }
        s.counters["median_ms"] = nasze.Mediana();
        s.counters["radicale_ms"] = radicale.Mediana();
        s.counters["requests"] = zapytan;
      })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10);
}

}  // namespace pomiar
