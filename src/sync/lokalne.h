#pragma once
// The profile's side of the sync: its reminder table and contacts, read
// into a copy (TObrazLokalny) on the thread that owns them, turned into
// what the engine compares (TStronaLokalna) on the sync's thread, and
// changed by the engine's result back on the owning thread.
//
// Entries are found by UID, never by position, so the user may go on
// working while the sync runs: an entry changed meanwhile is not touched,
// and its state goes back to what it was, so that the next run sees both
// changes and keeps both versions.

#include <string>
#include <vector>

#include "model/przypomnienia.h"
#include "model/rekordy.h"
#include "sync/silnik.h"

namespace synchro {

struct TObrazLokalny {
  std::vector<TPrzypomnienie> przypomnienia;
  std::vector<TKontaktWFolderze> kontakty;  // with `deleted` in the contact
  std::vector<std::string> foldery;         // the contacts' folder names, the root aside
  qint64 zmianaPrzypomnien = 0;             // last change of each, seconds since 1970 UTC
  qint64 zmianaKontaktow = 0;
};

// What the engine compares; the costly part (every entry written as an
// event or card), so it is made on the sync's thread.
TStronaLokalna StronaZdarzen(const TObrazLokalny& obraz, const TListaIkon* ikony);
TStronaLokalna StronaKontaktow(const TObrazLokalny& obraz);

struct TZmienioneKolekcje {
  bool przypomnienia = false;
  bool kontakty = false;
};

class TKolekcjeLokalne {
 public:
  TKolekcjeLokalne(TTabelaPrzypomnien& przypomnienia, TListaKontaktow& kontakty)
      : p_(przypomnienia), k_(kontakty) {}

  // Every entry gets a UID of its own: reminders without one (or with one
  // another reminder has) a new one (the one an export gives, unless that
  // is taken), contacts likewise. Before the first copy of a run.
  TZmienioneKolekcje NadajUidy();
  TObrazLokalny Obraz(qint64 zmianaPrzypomnien, qint64 zmianaKontaktow) const;
  // Makes the changes; `stan` gets the old entries back for those that
  // could not be made.
  TZmienioneKolekcje Zastosuj(const std::vector<TZmianaLokalna>& zmiany, TStan& stan);

 private:
  std::string FolderKontaktu(const TAdresObj& k) const;
  int32_t Folder(const std::string& nazwa);

  TTabelaPrzypomnien& p_;
  TListaKontaktow& k_;
};

}  // namespace synchro
