#pragma once
// The sync engine: brings one collection of the server and the matching
// collection of the profile to the same content, and says what must change
// on the profile's side. It talks to the server through IKolekcjaDav and
// never touches the profile's collections itself: it is given what they
// hold (TStronaLokalna, made on the window's thread) and returns the
// changes (TZmianaLokalna) for that thread to make (sync/lokalne.h).
//
// The rules, per item (H0: the hash both sides last agreed on):
// - changed on one side only: the change goes to the other side;
// - changed on both sides (or new on both with other contents): the later
//   change stays in place, the other version becomes a copy of its own in
//   the profile's trash, restorable; a local change counts from the time
//   the profile's file was last written, a server change from the server's
//   last-modified time (a server that gives none wins);
// - deleted on the server: the entry goes to the profile's trash (unless
//   it was changed here since, then it goes back to the server);
// - removed here for good (the trash emptied): deleted on the server, with
//   If-Match, so that a change another device made meanwhile is not lost;
// - in the profile's trash only: nothing happens on the server.
// Writes are conditional (If-None-Match: * for new items, If-Match for
// changed ones); a 412 fetches the server's version and decides again.

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/ikony.h"
#include "sync/kolekcjadav.h"
#include "sync/mapowanie.h"
#include "sync/stan.h"

namespace synchro {

struct TElementLokalny {
  std::string uid;
  std::string skrot;  // Skrot(tresc)
  std::string tresc;  // the event or card a PUT sends
  bool wKoszu = false;
};

struct TStronaLokalna {
  TRodzajKolekcji rodzaj = TRodzajKolekcji::Zdarzenia;
  std::vector<TElementLokalny> elementy;
  qint64 zmieniona = 0;               // last local change, seconds since 1970 UTC
  std::vector<std::string> foldery;   // contacts: the folders' names, the root aside
  const TListaIkon* ikony = nullptr;  // reminders: the icons an entry may name
};

using TRekord = std::variant<TPrzypomnienie, TKontaktWFolderze>;

struct TZmianaLokalna {
  enum TRodzaj {
    Nowy,         // a new entry (from the server)
    Zastap,       // the entry `uid` takes the server's version
    DoKosza,      // the entry `uid` goes to the trash (deleted on the server)
    KopiaWKoszu,  // a copy of the server's version goes to the trash (it lost a conflict)
  };
  TRodzaj rodzaj = Nowy;
  TRodzajKolekcji kolekcja = TRodzajKolekcji::Zdarzenia;
  std::string uid;
  // Zastap, DoKosza: the entry's hash as the sync read it. When it differs
  // by the time the change is made (edited meanwhile), nothing is changed
  // and `wpisPrzed` goes back into the state, so that the next run sees
  // both changes.
  std::string skrotPrzed;
  bool kopiaDoKosza = false;  // Zastap: the version replaced is first copied to the trash
  TRekord rekord;
  std::optional<TWpisStanu> wpisPrzed;
};

struct TLiczniki {
  int wyslane = 0;    // sent to the server (new or changed)
  int pobrane = 0;    // taken from the server (new or changed)
  int doKosza = 0;    // moved to the trash, deleted on the server
  int usuniete = 0;   // deleted on the server (removed here for good)
  int konflikty = 0;  // changed on both sides: one version kept in the trash
  int pominiete = 0;  // server items the organizer cannot hold
  TLiczniki& operator+=(const TLiczniki& o);
};

struct TWynik {
  TStan stan;  // the state to keep once the changes are made
  std::vector<TZmianaLokalna> zmiany;
  TLiczniki liczniki;
  TStatus blad;       // the first failure that stopped a collection
  QStringList uwagi;  // items that could not be handled this time
  bool Ok() const { return blad.Ok(); }
};

struct TPostep {
  TRodzajKolekcji kolekcja = TRodzajKolekcji::Zdarzenia;
  int zrobione = 0;
  int wszystkie = 0;
};

class TSilnik {
 public:
  using TFunkcjaPostepu = std::function<void(const TPostep&)>;
  explicit TSilnik(const std::atomic<bool>* przerwij = nullptr, TFunkcjaPostepu postep = {})
      : przerwij_(przerwij), postep_(std::move(postep)) {}

  // One collection: `wynik.stan`'s collection of that kind is brought up
  // to date (a collection at another path starts afresh), the changes and
  // counts are added to `wynik`.
  void Synchronizuj(IKolekcjaDav& kolekcja, const TStronaLokalna& lokalna, TWynik& wynik) const;

 private:
  const std::atomic<bool>* przerwij_;
  TFunkcjaPostepu postep_;
};

}  // namespace synchro
