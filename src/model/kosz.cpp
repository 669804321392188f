/*
 * Treats four collections as one trash through references, so restoring changes the records in
 * place. Wpisy names entries by kind and position, and the same pairs come back to Przywroc, which
 * changes only fields; a whole batch therefore keeps its positions. Oproznij removes records and
 * so can make earlier lists of entries stale.
 */
#include "model/kosz.h"

#include "model/kolekcje.h"

TKosz::TKosz(TTabelaPrzypomnien& przypomnienia, TListaKontaktow& kontakty, TListaNotatek& notatki,
             TListaHasel& hasla)
    : przypomnienia_(przypomnienia), kontakty_(kontakty), notatki_(notatki), hasla_(hasla) {}

TKosz::TKosz() : TKosz(Przypomnienia(), Kontakty(), Notatki(), Hasla()) {}

TElementObjLista* TKosz::Lista(uint8_t rodzaj) const {
  switch (rodzaj) {
    case KoszKontakt: return &kontakty_;
    case KoszNotatka: return &notatki_;
    case KoszHaslo: return &hasla_;
    default: return nullptr;
  }
}

std::vector<TWpisKosza> TKosz::Wpisy() const {
  std::vector<TWpisKosza> wpisy;
  for (int i = 0; i < przypomnienia_.LiczbaWpisow(); ++i)
    if (przypomnienia_[i].deleted) wpisy.push_back({KoszPrzypomnienie, i});
  for (uint8_t rodzaj : {KoszKontakt, KoszNotatka, KoszHaslo}) {
    const TElementObjLista& lista = *Lista(rodzaj);
    for (int i = 0; i < lista.Count(); ++i)
      if (lista.Element(i)->deleted) wpisy.push_back({rodzaj, i});
  }
  return wpisy;
}

bool TKosz::Przywroc(const TWpisKosza& wpis) {
  if (wpis.rodzaj == KoszPrzypomnienie) {
    if (!przypomnienia_.Poprawny(wpis.pozycja)) return false;
    przypomnienia_[wpis.pozycja].deleted = false;
    return true;
  }
  TElementObjLista* lista = Lista(wpis.rodzaj);
  if (!lista || wpis.pozycja < 0 || wpis.pozycja >= lista->Count()) return false;
  TElementObj& e = *lista->Element(wpis.pozycja);
  e.deleted = false;
  const auto& korzenie = lista->folders.Korzenie();
  // With no folder at all there is nothing to move to, and folder_id stays as it was.
  if (!lista->folders.ZnajdzFolder(e.folder_id) && !korzenie.empty())
    e.folder_id = korzenie.front()->folder.id;
  return true;
}

TLicznikKosza TKosz::Przywroc(const std::vector<TWpisKosza>& wpisy) {
  TLicznikKosza licznik;
  // Przywroc returns true only for kinds 1 to 4, so the kind is a valid index into the five
  // counters.
  for (const TWpisKosza& w : wpisy)
    if (Przywroc(w)) ++licznik.ile[w.rodzaj];
  return licznik;
}

TLicznikKosza TKosz::Oproznij(const std::function<void(const TNotkaObj&)>& usunPlikNotatki) {
  TLicznikKosza licznik;
  licznik.ile[KoszPrzypomnienie] = UsunSkasowanePrzypomnienia(przypomnienia_);
  licznik.ile[KoszKontakt] = UsunSkasowaneElementy(kontakty_);
  licznik.ile[KoszNotatka] = UsunSkasowaneElementy(notatki_, [&](const TElementObj& e) {
    if (usunPlikNotatki) usunPlikNotatki(static_cast<const TNotkaObj&>(e));
  });
  licznik.ile[KoszHaslo] = UsunSkasowaneElementy(hasla_);
  return licznik;
}

int UsunSkasowanePrzypomnienia(TTabelaPrzypomnien& tabela) {
  int usunietych = 0;
  int i = 0;
  // With A and C deleted in A, B, C: C moves to 0 and is removed next, then B moves to 0 and
  // stays; the result is 2.
  while (i < tabela.LiczbaWpisow()) {
    if (tabela[i].deleted) {
      // The last record moves here and is examined next.
      tabela.UsunWpis(i);
      ++usunietych;
    } else {
      ++i;
    }
  }
  return usunietych;
}

int UsunSkasowaneElementy(TElementObjLista& lista,
                          const std::function<void(const TElementObj&)>& przed) {
  int usunietych = 0;
  int i = 0;
  // The index stands still after a removal, because the next element moves into it; of two deleted
  // neighbours the second would otherwise be skipped.
  while (i < lista.Count()) {
    if (lista.Element(i)->deleted) {
      if (przed) przed(*lista.Element(i));
      lista.Usun(i);
      ++usunietych;
    } else {
      ++i;
    }
  }
  return usunietych;
}
