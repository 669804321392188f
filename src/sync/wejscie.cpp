// The sync module's entry (sync/modul.h): the command line's `sync` and the
// window's runs on the worker thread.
#include <QFileInfo>

#include "model/ikony.h"
#include "sync/lokalne.h"
#include "sync/modul.h"
#include "sync/ustawienia.h"
#include "sync/watek.h"

namespace synchro {

int WykonajPolecenie(TKontekstPolecenia& k);  // app/polecenie_sync.cpp

namespace {

qint64 ZmianaPliku(const QString& plik) {
  const QFileInfo f(plik);
  return f.exists() ? f.lastModified().toSecsSinceEpoch() : 0;
}

class TSynchronizacjaOkna : public ISynchronizacjaOkna {
 public:
  TSynchronizacjaOkna() {
    QObject::connect(&watek_, &TSynchronizacjaWTle::Postep, &watek_, [this](int k, int z, int w) {
      if (postep_) postep_({k, z, w});
    });
    QObject::connect(&watek_, &TSynchronizacjaWTle::Zakonczona, &watek_,
                     [this](std::shared_ptr<TWynik> w) { Koniec(*w); });
  }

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
    z.obraz = lokalne_->Obraz(ZmianaPliku(folder + QStringLiteral("reminders.xml")),
                              ZmianaPliku(folder + QStringLiteral("addressbook.xml")));
    z.stan = WczytajStan(folder);
    z.ikony = &ListaIkon();
    return watek_.Uruchom(std::move(z));
  }
  void Przerwij() override { watek_.Przerwij(); }
  bool Trwa() const override { return watek_.Trwa(); }

 private:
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

class TModul : public IModulSynchronizacji {
 public:
  int Polecenie(TKontekstPolecenia& k) override { return WykonajPolecenie(k); }
  std::unique_ptr<ISynchronizacjaOkna> NowaSynchronizacjaOkna() override {
    return std::make_unique<TSynchronizacjaOkna>();
  }
};

}  // namespace

IModulSynchronizacji* ModulWbudowany() {
  static TModul modul;
  return &modul;
}

}  // namespace synchro

extern "C" Q_DECL_EXPORT synchro::IModulSynchronizacji* organizer_sync_modul() {
  return synchro::ModulWbudowany();
}
