#pragma once
// The sync lives in a module of its own beside the program
// ("organizer-sync"), loaded when it is first needed: Qt Network, the secret
// store's D-Bus and Kerberos cost the start of every window otherwise. The
// module binds to the program's own core; this header is all the program
// sees of it (virtual interfaces only, so nothing of the module is linked
// into the program).
//
// The window's part (ISynchronizacjaOkna), on the window's thread:
//   Uruchom(...) takes a copy of the collections (giving entries without a
//   UID one first; the files it changed are saved through `zapisz`), runs
//   the sync on a worker thread, calls `postep` on the window's thread as
//   it goes, and at the end makes the changes in the live collections
//   (entries edited meanwhile are left for the next run), calls `zapisz`
//   for the collections it changed and, when they were saved, keeps the
//   sync state; then `koniec` with the result to show.
//
// The options window's part, each answer on the calling thread: the
// account's calendars and address books (Odkryj, on a thread of its own),
// the password (from the settings' password file or the desktop's secret
// store, without waiting for the store) and the address rules.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

#include "model/przypomnienia.h"
#include "model/rekordy.h"
#include "sync/stan.h"
#include "sync/ustawienia.h"

class QObject;

namespace synchro {

// What the command line gives the `sync` command.
struct TKontekstPolecenia {
  std::map<QString, QString> opcje;  // option → value ("" for a switch)
  QStringList slowa;
  QTextStream* wyjscie = nullptr;
  QTextStream* bledy = nullptr;
  QIODevice* wejscie = nullptr;  // null: standard input
  int limitMs = 30000;
  std::function<int(bool wymagany)> otworzProfil;  // an exit code, 0 when open
  std::function<int()> zajmijDoZmiany;             // 3 while the window has it
  std::function<void()> wczytajDane;               // the reminders (with icons) and contacts
  std::function<bool()> bezBledow;                 // no file error shown so far
  std::function<QString()> uzycie;
};

struct TPostepOkna {
  int kolekcja = 0;  // TRodzajKolekcji
  int zrobione = 0, wszystkie = 0;
};

struct TZapisKolekcji {
  bool przypomnienia = false, kontakty = false;
};

class ISynchronizacjaOkna {
 public:
  virtual ~ISynchronizacjaOkna() = default;
  // False when a run is going on or the profile has no sync set up.
  // `zapisz` saves the collections named and says whether it could.
  virtual bool Uruchom(const QString& folderProfilu, TTabelaPrzypomnien& przypomnienia,
                       TListaKontaktow& kontakty, const QByteArray& haslo,
                       std::function<bool(const TZapisKolekcji&)> zapisz,
                       std::function<void(const TPostepOkna&)> postep,
                       std::function<void(const TOstatniWynik&)> koniec) = 0;
  virtual bool Trwa() const = 0;
};

// One calendar or address book of the account, as the options list it.
struct TKolekcjaKonta {
  QString adres, nazwa;
  bool nowa = false;  // made just now: the account had none of its kind
};

// What a search of the account found.
struct TOdkrycieKonta {
  bool ok = false;
  QString blad;           // translated, when not ok
  bool zleHaslo = false;  // the server refused the user or the password
  QString odcisk;         // an untrusted certificate's SHA-256 fingerprint, to ask about
  std::vector<TKolekcjaKonta> kalendarze, ksiazki;
  // The ones to take when none was chosen: the profile's name, else the first.
  int kalendarz = -1, ksiazka = -1;
};

// Work on a thread of its own: going, it stops the work and waits for the
// thread (which a stopped request ends at once); no answer comes after.
class IPracaWTle {
 public:
  virtual ~IPracaWTle() = default;
};

class IModulSynchronizacji {
 public:
  using TPoOdczycieHasla =
      std::function<void(bool ok, const QByteArray& haslo, const QString& blad)>;
  using TPoZapisieHasla = std::function<void(bool ok, const QString& blad)>;

  virtual ~IModulSynchronizacji() = default;
  virtual int Polecenie(TKontekstPolecenia& kontekst) = 0;
  virtual std::unique_ptr<ISynchronizacjaOkna> NowaSynchronizacjaOkna() = 0;

  // Finds the account's calendars (those that take events) and address
  // books with these settings; a kind the account has none of is made,
  // named `nazwaNowych`, when that is given. `koniec` on the calling thread.
  virtual std::unique_ptr<IPracaWTle> Odkryj(const TUstawieniaSynchronizacji& u,
                                             const QByteArray& haslo, const QString& nazwaNowych,
                                             std::function<void(const TOdkrycieKonta&)> koniec) = 0;
  // The profile's sync password: from the settings' password file, else
  // from the secret store; `koniec` later, never once `kontekst` is gone.
  virtual void CzytajHaslo(const QString& profil, const TUstawieniaSynchronizacji& u,
                           QObject* kontekst, TPoOdczycieHasla koniec) = 0;
  // Into the secret store.
  virtual void ZapiszHaslo(const QString& profil, const TUstawieniaSynchronizacji& u,
                           const QByteArray& haslo, QObject* kontekst, TPoZapisieHasla koniec) = 0;
  // The rules of sync/http.h.
  virtual bool AdresLokalny(const QUrl& adres) = 0;
  virtual bool TenSamSerwer(const QUrl& a, const QUrl& b) = 0;
};

// The module, loaded once (beside the program, else where it is installed);
// null when it is missing.
IModulSynchronizacji* ModulSynchronizacji();
// Tests and the benchmark, which link the sync in, give it directly.
void UstawModulSynchronizacji(IModulSynchronizacji* modul);

// The module's own interface, for a binary that links the sync in.
IModulSynchronizacji* ModulWbudowany();

inline constexpr const char* kWejscieModulu = "organizer_sync_modul";
using TWejscieModulu = IModulSynchronizacji* (*)();

}  // namespace synchro
