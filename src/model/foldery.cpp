/*
 * Keeps folders as a forest in which each vector of siblings owns its nodes, while rodzic and
 * drzewo are plain back pointers. Lookups walk the forest in pre-order; moves shift only the
 * owning unique_ptr, so node addresses stay valid. A move to another vector must also set rodzic,
 * since Rodzenstwo uses it to find the vector a node sits in. Elements refer to folders by id
 * alone, so removing a folder with its elements first rewrites those ids and then frees the node.
 */
#include "model/foldery.h"

#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

std::string Sformatuj(const char* wzor, int32_t id) {
  char b[96];
  std::snprintf(b, sizeof b, wzor, static_cast<int>(id));
  return b;
}

// Gives lista.size() when the node is absent. Wyjmij and PrzesunZaRodzica use the result
// unchecked, so they rely on rodzic naming the vector that really holds the node.
std::size_t Pozycja(const std::vector<std::unique_ptr<TWezelFolderu>>& lista,
                    const TWezelFolderu* w) {
  for (std::size_t i = 0; i < lista.size(); ++i)
    if (lista[i].get() == w) return i;
  return lista.size();
}

}  // namespace

// --- moving nodes ----------------------------------------------------------

std::vector<std::unique_ptr<TWezelFolderu>>& TListaFolderow::Rodzenstwo(TWezelFolderu* w) {
  return w->rodzic ? w->rodzic->dzieci : korzenie_;
}

// Leaves rodzic at its old value: a caller that keeps the node must set it before inserting the
// node elsewhere, and one that drops the result frees the whole subtree.
std::unique_ptr<TWezelFolderu> TListaFolderow::Wyjmij(TWezelFolderu* w) {
  auto& lista = Rodzenstwo(w);
  const std::size_t i = Pozycja(lista, w);
  std::unique_ptr<TWezelFolderu> wlasny = std::move(lista[i]);
  lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
  return wlasny;
}

// Only the sign of krok counts; the step is one place. Of three siblings, the one at index 2
// cannot go down, as 2 + 1 >= 3, and the one at 0 cannot go up.
bool TListaFolderow::PrzesunWsrodRodzenstwa(TWezelFolderu* w, int krok) {
  auto& lista = Rodzenstwo(w);
  const std::size_t i = Pozycja(lista, w);
  if (krok < 0 ? i == 0 : i + 1 >= lista.size()) return false;
  std::swap(lista[i], lista[krok < 0 ? i - 1 : i + 1]);
  return true;
}

bool TListaFolderow::PrzesunZaRodzica(TWezelFolderu* w) {
  TWezelFolderu* rodzic = w->rodzic;
  if (!rodzic) return false;
  std::unique_ptr<TWezelFolderu> wlasny = Wyjmij(w);
  auto& docelowa = Rodzenstwo(rodzic);
  // The parent's place is looked up among its own siblings: with the parent at index 1, the folder
  // goes in at 2 and later siblings shift by one.
  const std::size_t i = Pozycja(docelowa, rodzic);
  wlasny->rodzic = rodzic->rodzic;
  docelowa.insert(docelowa.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(wlasny));
  return true;
}

// --- TFolderObj -----------------------------------------------------------

int TFolderObj::Poziom() const {
  int n = 0;
  for (const TWezelFolderu* w = node ? node->rodzic : nullptr; w; w = w->rodzic) ++n;
  return n;
}

TFolderObj* TFolderObj::Rodzic() const {
  return node && node->rodzic ? &node->rodzic->folder : nullptr;
}

bool TFolderObj::WGore() { return node && node->drzewo->PrzesunWsrodRodzenstwa(node, -1); }

bool TFolderObj::WDol() { return node && node->drzewo->PrzesunWsrodRodzenstwa(node, +1); }

bool TFolderObj::WLewo() { return node && node->drzewo->PrzesunZaRodzica(node); }

// --- TListaFolderow -------------------------------------------------------

TWezelFolderu* TListaFolderow::DodajFolder(const std::string& nazwa, TWezelFolderu* rodzic) {
  auto w = std::make_unique<TWezelFolderu>();
  w->drzewo = this;
  w->rodzic = rodzic;
  TFolderObj& f = w->folder;
  f.node = w.get();
  f.name = nazwa;
  f.folded = false;
  f.matched = false;
  f.id = ++last_id;
  f.root = (rodzic == nullptr);
  // Taken before the node is moved into its vector, which leaves w null.
  TWezelFolderu* wynik = w.get();
  (rodzic ? rodzic->dzieci : korzenie_).push_back(std::move(w));
  return wynik;
}

TWezelFolderu* TListaFolderow::DodajFolderDo(const std::string& nazwa, int32_t idRodzica) {
  return DodajFolder(nazwa, ZnajdzFolder(idRodzica));
}

TWezelFolderu* TListaFolderow::ZnajdzFolder(int32_t id) const {
  TWezelFolderu* wynik = nullptr;
  PoKolei([&](TWezelFolderu* w) {
    if (w->folder.id != id) return true;
    wynik = w;
    return false;
  });
  return wynik;
}

TFolderObj* TListaFolderow::FolderPoId(int32_t id) const {
  TWezelFolderu* w = ZnajdzFolder(id);
  return w ? &w->folder : nullptr;
}

// Counts nodes in the same pre-order as IndeksFolderu. With A holding A1, followed by B, index 1
// is A1 and 2 is B; a negative or too large index matches no node and gives null.
TFolderObj* TListaFolderow::FolderNr(int indeks) const {
  TFolderObj* wynik = nullptr;
  int i = 0;
  PoKolei([&](TWezelFolderu* w) {
    if (i++ != indeks) return true;
    wynik = &w->folder;
    return false;
  });
  return wynik;
}

int TListaFolderow::IndeksFolderu(int32_t id) const {
  int i = 0, wynik = -1;
  PoKolei([&](TWezelFolderu* w) {
    if (w->folder.id == id) {
      wynik = i;
      return false;
    }
    ++i;
    return true;
  });
  return wynik;
}

int TListaFolderow::Count() const {
  int n = 0;
  PoKolei([&](TWezelFolderu*) {
    ++n;
    return true;
  });
  return n;
}

int32_t TListaFolderow::FolderZastepczy(int32_t id) const {
  const TFolderObj* inny = nullptr;
  // For a first top-level folder that has children this finds its own child, so the children must
  // be gone before the answer is used; UsunFolderZElementami sees to that.
  PoKolei([&](TWezelFolderu* w) {
    if (w->folder.id == id) return true;
    inny = &w->folder;
    return false;
  });
  if (!inny) throw TBladModelu(Sformatuj("Cannot remove last folder (id = %d)", id));
  const TWezelFolderu* w = ZnajdzFolder(id);
  if (w && w->rodzic) return w->rodzic->folder.id;
  return inny->id;
}

void TListaFolderow::UsunFolder(int32_t id) {
  TWezelFolderu* w = ZnajdzFolder(id);
  if (!w) throw TBladModelu(Sformatuj("Folder ID = %d not found", id));
  Wyjmij(w);  // the node and its subtree are freed here
}

bool TListaFolderow::WGore(int32_t id) {
  TWezelFolderu* w = ZnajdzFolder(id);
  return w && PrzesunWsrodRodzenstwa(w, -1);
}

bool TListaFolderow::WDol(int32_t id) {
  TWezelFolderu* w = ZnajdzFolder(id);
  return w && PrzesunWsrodRodzenstwa(w, +1);
}

// Stricter than TFolderObj::WLewo: the folder needs a grandparent, so PrzesunZaRodzica finds it a
// new parent instead of putting it into korzenie_.
bool TListaFolderow::WLewo(int32_t id) {
  TWezelFolderu* w = ZnajdzFolder(id);
  if (!w || w->folder.root) return false;
  // A folder never becomes top-level this way.
  if (!w->rodzic || !w->rodzic->rodzic) return false;
  return PrzesunZaRodzica(w);
}

bool TListaFolderow::JestPotomkiem(const TWezelFolderu* a, const TWezelFolderu* b) {
  if (!a || !b) return false;
  for (const TWezelFolderu* w = a->rodzic; w; w = w->rodzic)
    if (w == b) return true;
  return false;
}

bool TListaFolderow::MoznaPrzeniesc(int32_t a, int32_t b) const {
  if (a == b) return false;
  const TWezelFolderu* wa = ZnajdzFolder(a);
  const TWezelFolderu* wb = ZnajdzFolder(b);
  if (!wa || !wb) return false;
  // Moving A into its own subtree would cut the branch off from korzenie_ and make its nodes own
  // one another in a ring.
  if (JestPotomkiem(wb, wa)) return false;  // B inside A's subtree
  return wa->rodzic != wb;                  // B already A's parent
}

bool TListaFolderow::Przenies(int32_t a, int32_t b) {
  if (!MoznaPrzeniesc(a, b)) return false;
  TWezelFolderu* wa = ZnajdzFolder(a);
  TWezelFolderu* wb = ZnajdzFolder(b);
  std::unique_ptr<TWezelFolderu> wlasny = Wyjmij(wa);
  wlasny->rodzic = wb;
  wb->dzieci.push_back(std::move(wlasny));
  return true;
}

void TListaFolderow::UstawZwiniecie(bool zwiniete) {
  PoKolei([&](TWezelFolderu* w) {
    w->folder.folded = zwiniete;
    return true;
  });
}

bool TListaFolderow::CzyKorzen(int32_t id) const {
  const TFolderObj* f = FolderPoId(id);
  if (!f) throw TBladModelu(Sformatuj("Folder id = %d not found", id));
  return f->root;
}

// --- TElementObjLista -----------------------------------------------------

int TElementObjLista::Dodaj(std::unique_ptr<TElementObj> element) {
  elementy_.push_back(std::move(element));
  return Count() - 1;
}

void TElementObjLista::Usun(int pozycja) { elementy_.erase(elementy_.begin() + pozycja); }

// Each text is asked for once and sorted as a key beside its old index; then the owning pointers
// move over in key order, so elements keep their addresses. Texts "b", "A", "a" give keys b, a, a
// and the order 1, 2, 0, so pozycja 0 returns 2.
int TElementObjLista::SortujWedlugTekstu(
    const std::function<std::string(const TElementObj&)>& tekst, int pozycja) {
  std::vector<std::pair<std::string, std::size_t>> klucze;
  klucze.reserve(elementy_.size());
  for (std::size_t i = 0; i < elementy_.size(); ++i)
    klucze.emplace_back(QString::fromStdString(tekst(*elementy_[i])).toLower().toStdString(), i);
  std::stable_sort(klucze.begin(), klucze.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::unique_ptr<TElementObj>> ulozone;
  ulozone.reserve(elementy_.size());
  int nowa = -1;
  for (const auto& [klucz, skad] : klucze) {
    if (int(skad) == pozycja) nowa = int(ulozone.size());
    ulozone.push_back(std::move(elementy_[skad]));
  }
  elementy_ = std::move(ulozone);
  return nowa;
}

void TElementObjLista::Wyczysc() {
  elementy_.clear();
  folders.Wyczysc();
  // Ids can start again only because the tree has just been emptied; otherwise new folders could
  // repeat ids in use.
  folders.last_id = 0;
}

void TElementObjLista::UsunFolderZElementami(int32_t id) {
  if (!elementy_.empty()) {
    // Children first, depth-first: each one's elements move up into the
    // folder being removed, and from there with it.
    while (TWezelFolderu* w = folders.ZnajdzFolder(id)) {
      // The recursion frees the child, so the loop looks the folder up again and takes the new
      // front child until none is left.
      if (w->dzieci.empty()) break;
      UsunFolderZElementami(w->dzieci.front()->folder.id);
    }
    const int32_t zastepczy = folders.FolderZastepczy(id);
    for (const auto& e : elementy_)
      if (e->folder_id == id) e->folder_id = zastepczy;
  }
  folders.UsunFolder(id);
}

// A folder with a parent can go, as the parent takes its elements; a top-level one needs another
// top-level folder beside it, even if it has children.
bool TElementObjLista::MoznaUsunacFolder(int32_t id) const {
  const TWezelFolderu* w = folders.ZnajdzFolder(id);
  return w && (w->rodzic || folders.LiczbaKorzeni() > 1);
}
