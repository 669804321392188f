// The sync module's entry (sync/modul.h): the command line's `sync` and the
// window's runs on the worker thread.
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>

#include <atomic>

#include "model/ikony.h"
#include "platform/sejfhasel.h"
#include "sync/klientdav.h"
#include "sync/lokalne.h"
#include "sync/modul.h"
#include "sync/przebieg.h"
#include "sync/transportqt.h"
#include "sync/ustawienia.h"
#include "sync/watek.h"

namespace synchro {

int WykonajPolecenie(TKontekstPolecenia& k);  // app/polecenie_sync.cpp

namespace {

// Seconds since the epoch; 0 stands for a file that does not exist.
qint64 ZmianaPliku(const QString& plik) {
  const QFileInfo f(plik);
  return f.exists() ? f.lastModified().toSecsSinceEpoch() : 0;
}

// Carries one run from the live collections to the worker and back. lokalne_ is built over the
// caller's tables in Uruchom and used again in Koniec, so those tables must stay alive until the
// run has ended.
class TSynchronizacjaOkna : public ISynchronizacjaOkna {
 public:
  TSynchronizacjaOkna() {
    // The signals are emitted on the thread that owns watek_, so the callbacks run there and may
    // touch the window's data.
    QObject::connect(&watek_, &TSynchronizacjaWTle::Postep, &watek_, [this](int k, int z, int w) {
      if (postep_) postep_({k, z, w});
    });
    QObject::connect(&watek_, &TSynchronizacjaWTle::Zakonczona, &watek_,
                     [this](std::shared_ptr<TWynik> w) { Koniec(*w); });
  }

  // False when a run is going on, the settings cannot be read or are not configured, or the new
  // UIDs could not be saved. koniec is not called in these cases, so the caller must look at the
  // result.
  bool Uruchom(const QString& folder, TTabelaPrzypomnien& przypomnienia, TListaKontaktow& kontakty,
               const QByteArray& haslo, std::function<bool(const TZapisKolekcji&)> zapisz,
               std::function<void(const TPostepOkna&)> postep,
               std::function<void(const TOstatniWynik&)> koniec) override {
    if (watek_.Trwa()) return false;
    TZadanie z;
    if (!WczytajUstawieniaSynchronizacji(folder, z.ustawienia, nullptr) ||
        !z.ustawienia.Skonfigurowana())
      return false;
    lokalne_ = std::make_unique<TKolekcjeLokalne>(przypomnienia, kontakty);
    const TZmienioneKolekcje uidy = lokalne_->NadajUidy();
    // The UIDs are on the disk before any entry goes to the server.
    if ((uidy.przypomnienia || uidy.kontakty) && !zapisz({uidy.przypomnienia, uidy.kontakty}))
      return false;
    folder_ = folder;
    zapisz_ = std::move(zapisz);
    postep_ = std::move(postep);
    koniec_ = std::move(koniec);
    z.haslo = haslo;
    // Taken after NadajUidy, so that the image has the new UIDs and the file times are those left
    // by the save above.
    z.obraz = lokalne_->Obraz(ZmianaPliku(folder + QStringLiteral("reminders.xml")),
                              ZmianaPliku(folder + QStringLiteral("addressbook.xml")));
    z.stan = WczytajStan(folder);
    z.ikony = &ListaIkon();
    return watek_.Uruchom(std::move(z));
  }
  bool Trwa() const override { return watek_.Trwa(); }

 private:
  // Without changed collections there is nothing to save and the state is written straight away.
  // When zapisz_ fails, the state on the disk stays the old one, so it does not describe entries
  // that the files lack. koniec_ hears the run's result in either case.
  void Koniec(TWynik& w) {
    const TZmienioneKolekcje zmienione = lokalne_->Zastosuj(w.zmiany, w.stan);
    // The state only once the files it describes are saved.
    const bool zapisane = !(zmienione.przypomnienia || zmienione.kontakty) ||
                          zapisz_({zmienione.przypomnienia, zmienione.kontakty});
    if (zapisane) {
      try {
        ZapiszStan(folder_, w.stan);
      } catch (const std::exception&) {
        // The next run compares everything again; nothing is lost.
      }
    }
    if (koniec_) koniec_(w.stan.ostatni);
  }

  TSynchronizacjaWTle watek_;
  std::unique_ptr<TKolekcjeLokalne> lokalne_;
  QString folder_;
  std::function<bool(const TZapisKolekcji&)> zapisz_;
  std::function<void(const TPostepOkna&)> postep_;
  std::function<void(const TOstatniWynik&)> koniec_;
};

// The search of the options window: discovery, then a collection of its
// own for a kind the account has none of.
TOdkrycieKonta Odkrycie(const TUstawieniaSynchronizacji& u, QByteArray haslo,
                        const QString& nazwaNowych, const std::atomic<bool>* przerwij) {
  // Each request may take up to 30000 ms, and setting przerwij stops one in flight.
  TTransportQt transport(u.odciski, 30000, przerwij);
  TPolaczenie polaczenie(transport, {QUrl(u.serwer), u.uzytkownik, haslo, u.zgodaNaHttp});
  haslo.fill('\0');
  TKlientDav klient(polaczenie);
  TKonto konto;
  TStatus s = klient.Odkryj(konto);
  TOdkrycieKonta o;
  // s is shared by both rounds: when discovery or the making of a calendar fails, no address book
  // is made and that error becomes the result. The collections already found are still listed.
  for (bool kalendarz : {true, false}) {
    std::vector<TKolekcjaNaSerwerze>& lista = kalendarz ? konto.kalendarze : konto.ksiazki;
    const QUrl dom = kalendarz ? konto.domKalendarzy : konto.domKsiazek;
    bool nowa = false;
    // Made only when the account has no collection of this kind, its home is known and a name was
    // given. An empty nazwaNowych therefore only searches.
    if (s.Ok() && lista.empty() && !dom.isEmpty() && !nazwaNowych.isEmpty()) {
      TKolekcjaNaSerwerze k;
      s = klient.Utworz(kalendarz, dom, nazwaNowych, k);
      if (s.Ok()) lista.push_back(k);
      nowa = s.Ok();
    }
    std::vector<TKolekcjaKonta>& wynik = kalendarz ? o.kalendarze : o.ksiazki;
    for (const TKolekcjaNaSerwerze& k : lista) wynik.push_back({k.adres.toString(), k.nazwa, nowa});
    // z points into lista, so the difference is its index, which also fits wynik, filled in the
    // same order. With three calendars and the last one chosen it is 2; with none chosen it is 0,
    // and -1 when the list is empty.
    const TKolekcjaNaSerwerze* z = WybierzKolekcje(lista, nazwaNowych);
    (kalendarz ? o.kalendarz : o.ksiazka) = z ? int(z - lista.data()) : lista.empty() ? -1 : 0;
  }
  o.ok = s.Ok();
  if (!o.ok) {
    o.blad = OpisBledu(s);
    o.zleHaslo = s.kod == TKod::Autoryzacja;
    // The fingerprint is passed on only for a refused certificate, for the user to accept or not.
    if (s.kod == TKod::Certyfikat) o.odcisk = s.odcisk;
  }
  return o;
}

// A search that lives as long as this object: the constructor starts it and the destructor cancels
// it. The thread gets its own copies of the settings, password and name, since the caller's may be
// gone before it ends. koniec runs on the constructing thread, which needs an event loop.
class TOdkrywanie : public IPracaWTle {
 public:
  TOdkrywanie(const TUstawieniaSynchronizacji& u, const QByteArray& haslo, const QString& nazwa,
              std::function<void(const TOdkrycieKonta&)> koniec) {
    QObject* odbiorca = &odbiorca_;
    watek_ = QThread::create([this, odbiorca, u, haslo = QByteArray(haslo), nazwa,
                              koniec = std::move(koniec)]() mutable {
      const TOdkrycieKonta o = Odkrycie(u, haslo, nazwa, &przerwij_);
      haslo.fill('\0');
      // Queued to the object of the calling thread: dropped when it is gone.
      QMetaObject::invokeMethod(
          odbiorca, [o, koniec] { koniec(o); }, Qt::QueuedConnection);
    });
    watek_->setObjectName(QStringLiteral("odkrywanie"));
    watek_->start(QThread::LowPriority);
  }
  ~TOdkrywanie() override {
    // The flag comes before the wait, so that a request in flight ends early. The wait must be
    // over before the members go, because the worker reads przerwij_ and posts to odbiorca_.
    przerwij_ = true;
    watek_->wait();
    delete watek_;
  }

 private:
  QObject odbiorca_;
  std::atomic<bool> przerwij_{false};
  QThread* watek_ = nullptr;
};

// Holds no state of its own, so one instance can serve every caller; each run or search gets a
// separate object.
class TModul : public IModulSynchronizacji {
 public:
  int Polecenie(TKontekstPolecenia& k) override { return WykonajPolecenie(k); }
  std::unique_ptr<ISynchronizacjaOkna> NowaSynchronizacjaOkna() override {
    return std::make_unique<TSynchronizacjaOkna>();
  }
  std::unique_ptr<IPracaWTle> Odkryj(const TUstawieniaSynchronizacji& u, const QByteArray& haslo,
                                     const QString& nazwaNowych,
                                     std::function<void(const TOdkrycieKonta&)> koniec) override {
    return std::make_unique<TOdkrywanie>(u, haslo, nazwaNowych, std::move(koniec));
  }
  void CzytajHaslo(const QString& profil, const TUstawieniaSynchronizacji& u, QObject* kontekst,
                   TPoOdczycieHasla koniec) override {
    if (u.plikHasla.isEmpty()) {
      // The key is made of the profile, user and server, as in ZapiszHaslo, so the password is
      // looked up anew when the user or server changes.
      platform::SejfHasel().CzytajPozniej(
          platform::KluczHaslaSynchronizacji(profil, u.uzytkownik, u.serwer), kontekst,
          std::move(koniec));
      return;
    }
    // A local file, read at once; answered from the event loop all the same.
    QByteArray haslo;
    QString blad;
    const bool ok = platform::CzytajPlikHasla(u.plikHasla, haslo, &blad);
    QMetaObject::invokeMethod(
        kontekst,
        [ok, haslo, blad, koniec = std::move(koniec)]() mutable {
          koniec(ok, haslo, blad);
          haslo.fill('\0');
        },
        Qt::QueuedConnection);
  }
  // Writes to the secret store whatever plikHasla holds; CzytajHaslo looks there only when
  // plikHasla is empty.
  void ZapiszHaslo(const QString& profil, const TUstawieniaSynchronizacji& u,
                   const QByteArray& haslo, QObject* kontekst, TPoZapisieHasla koniec) override {
    platform::SejfHasel().ZapiszPozniej(
        platform::KluczHaslaSynchronizacji(profil, u.uzytkownik, u.serwer), haslo, kontekst,
        std::move(koniec));
  }
  bool AdresLokalny(const QUrl& adres) override { return synchro::AdresLokalny(adres); }
  bool TenSamSerwer(const QUrl& a, const QUrl& b) override { return synchro::TenSamSerwer(a, b); }
};

}  // namespace

// Made at the first call and kept until the program ends. The pointer stays the module's, so
// callers must not delete it.
IModulSynchronizacji* ModulWbudowany() {
  static TModul modul;
  return &modul;
}

}  // namespace synchro

// C linkage keeps the exported name unmangled, so it can be looked up by that plain name in a
// shared library.
extern "C" Q_DECL_EXPORT synchro::IModulSynchronizacji* organizer_sync_modul() {
  return synchro::ModulWbudowany();
}
