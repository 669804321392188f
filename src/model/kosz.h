#pragma once
// The trash: the deleted reminders, contacts, notes and passwords of the
// open profile taken together. Nothing is moved anywhere when an entry is
// deleted; it only carries its `deleted` flag. The trash lists such entries,
// clears the flag again (restore) or removes them for good (emptying).

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/przypomnienia.h"
#include "model/rekordy.h"

// What a row of the trash shows.
enum TRodzajKosza : uint8_t {
  KoszPrzypomnienie = 1,
  KoszKontakt = 2,
  KoszNotatka = 3,
  KoszHaslo = 4,
};

// One entry of the trash: its kind and its position in the reminder table
// or in its element list. Positions hold only until the collections change.
struct TWpisKosza {
  uint8_t rodzaj = 0;
  int32_t pozycja = 0;
  bool operator==(const TWpisKosza&) const = default;
};

// How many entries of each kind an operation handled.
struct TLicznikKosza {
  std::array<int, 5> ile{};  // by TRodzajKosza; [0] unused
  int operator[](uint8_t rodzaj) const { return rodzaj < ile.size() ? ile[rodzaj] : 0; }
  int Razem() const { return ile[1] + ile[2] + ile[3] + ile[4]; }
};

class TKosz {
 public:
  TKosz(TTabelaPrzypomnien& przypomnienia, TListaKontaktow& kontakty, TListaNotatek& notatki,
        TListaHasel& hasla);
  // The program's collections.
  TKosz();

  // Every entry in the trash: reminders in table order, then contacts,
  // notes and passwords, each in list order.
  std::vector<TWpisKosza> Wpisy() const;

  // The element list of a contact, note or password entry; null for a
  // reminder or an unknown kind.
  TElementObjLista* Lista(uint8_t rodzaj) const;

  // Takes the entry out of the trash. A contact, note or password whose
  // folder is gone moves to the collection's root folder (the first
  // top-level one). False for an unknown kind or position.
  bool Przywroc(const TWpisKosza& wpis);
  TLicznikKosza Przywroc(const std::vector<TWpisKosza>& wpisy);

  // Removes every entry of the trash for good. Reminders: the last record
  // takes the place of each removed one, so the order of the rest changes.
  // Elements: the others keep their order; before a note goes,
  // `usunPlikNotatki` is called with it (the program passes the storage's
  // UsunPlikNotatki of storage/notatki.h, which deletes its body file).
  TLicznikKosza Oproznij(const std::function<void(const TNotkaObj&)>& usunPlikNotatki);

 private:
  TTabelaPrzypomnien& przypomnienia_;
  TListaKontaktow& kontakty_;
  TListaNotatek& notatki_;
  TListaHasel& hasla_;
};

// Walks the table from the first record: a deleted record is replaced by
// the last one (UsunWpis) and the same index is examined again. Returns the
// number of records removed.
int UsunSkasowanePrzypomnienia(TTabelaPrzypomnien& tabela);

// Removes every deleted element, the others keeping their order; `przed`
// (when given) sees each element just before it goes. Returns the number
// removed.
int UsunSkasowaneElementy(TElementObjLista& lista,
                          const std::function<void(const TElementObj&)>& przed = {});
