#pragma once
// Contacts, notes and passwords live in three collections of one shape: an
// element list that owns its elements and a tree of named folders. Every
// element belongs to one folder of its own collection, named by the
// folder's id. An element in the trash is one whose `deleted` flag is set.
//
// Folder index: the position of a folder in pre-order over the whole
// forest (top-level folders in order, each followed depth-first by its
// children). Folder ids are handed out from `last_id` + 1 and are valid
// for the current run only: files never store them.
//
// Errors of the data model are thrown as TBladModelu carrying an English
// text; the desktop's event loop shows it in an error box.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TBladModelu : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TListaFolderow;

// One node of the tree with the folder it carries.
struct TWezelFolderu;

class TFolderObj {
 public:
  TWezelFolderu* node = nullptr;  // the node that carries this folder
  std::string name;
  bool folded = false;  // rows collapsed in the list window (stored)
  int32_t id = -1;
  bool matched = false;  // transient mark of the list windows' filter
  bool root = false;     // created without a parent

  int Poziom() const;          // number of ancestors
  TFolderObj* Rodzic() const;  // none for a top-level folder
  bool WGore();
  bool WDol();
  // Moves the folder to stand right after its parent, among the parent's
  // siblings (a child of a top-level folder becomes top-level); false for a
  // top-level folder.
  bool WLewo();
};

struct TWezelFolderu {
  TListaFolderow* drzewo = nullptr;  // the tree that holds the node
  TWezelFolderu* rodzic = nullptr;
  std::vector<std::unique_ptr<TWezelFolderu>> dzieci;
  TFolderObj folder;
};

class TListaFolderow {
 public:
  TListaFolderow() = default;
  TListaFolderow(const TListaFolderow&) = delete;
  TListaFolderow& operator=(const TListaFolderow&) = delete;

  int32_t last_id = 0;

  // A new folder as the last child of `rodzic`, or the last top-level
  // folder when there is none. It gets id last_id + 1.
  TWezelFolderu* DodajFolder(const std::string& nazwa, TWezelFolderu* rodzic);
  // The parent looked up by id; an unknown id makes the folder top-level.
  TWezelFolderu* DodajFolderDo(const std::string& nazwa, int32_t idRodzica);
  TWezelFolderu* ZnajdzFolder(int32_t id) const;
  TFolderObj* FolderPoId(int32_t id) const;
  // 0 … Count() - 1.
  TFolderObj* FolderNr(int indeks) const;
  int IndeksFolderu(int32_t id) const;  // -1 when missing
  // The folder that takes the elements of folder `id` when it is removed:
  // its parent, or for a top-level folder the first other folder.
  int32_t FolderZastepczy(int32_t id) const;
  // Deletes the folder with its subtree. Throws for an unknown id.
  void UsunFolder(int32_t id);
  int LiczbaKorzeni() const { return static_cast<int>(korzenie_.size()); }
  bool WGore(int32_t id);
  bool WDol(int32_t id);
  // Out of its parent, right after it; never makes a folder top-level and
  // never moves a root folder.
  bool WLewo(int32_t id);
  // B is A's parent or a further ancestor.
  static bool JestPotomkiem(const TWezelFolderu* a, const TWezelFolderu* b);
  bool MoznaPrzeniesc(int32_t a, int32_t b) const;
  // A with its subtree becomes the last child of B.
  bool Przenies(int32_t a, int32_t b);
  void UstawZwiniecie(bool zwiniete);
  bool CzyKorzen(int32_t id) const;  // throws for an unknown id
  // Deletes every folder; last_id stays.
  void Wyczysc() { korzenie_.clear(); }

  int Count() const;
  // Top-level nodes, in order (for walking the tree).
  const std::vector<std::unique_ptr<TWezelFolderu>>& Korzenie() const { return korzenie_; }

  // Visits every node in pre-order; the visitor returns false to stop.
  template <typename F>
  void PoKolei(F&& f) const {
    for (const auto& k : korzenie_)
      if (!PoKolei(k.get(), f)) return;
  }

 private:
  friend class TFolderObj;
  std::vector<std::unique_ptr<TWezelFolderu>>& Rodzenstwo(TWezelFolderu* w);
  std::unique_ptr<TWezelFolderu> Wyjmij(TWezelFolderu* w);
  bool PrzesunWsrodRodzenstwa(TWezelFolderu* w, int krok);
  bool PrzesunZaRodzica(TWezelFolderu* w);

  template <typename F>
  static bool PoKolei(TWezelFolderu* w, F& f) {
    if (!f(w)) return false;
    for (const auto& d : w->dzieci)
      if (!PoKolei(d.get(), f)) return false;
    return true;
  }

  std::vector<std::unique_ptr<TWezelFolderu>> korzenie_;
};

class TElementObj {
 public:
  virtual ~TElementObj() = default;
  bool deleted = false;   // in the trash
  int32_t folder_id = 0;  // the folder that holds the element
};

// What a row of a list window's grid shows: a folder (by id) or an element
// (by position). Kept and used by the list windows only.
struct TWierszSiatki {
  bool folder = false;
  int32_t id = 0;    // folder id, for a folder row
  int element = -1;  // element position, for an element row
};

class TElementObjLista {
 public:
  TElementObjLista() = default;
  TElementObjLista(const TElementObjLista&) = delete;
  TElementObjLista& operator=(const TElementObjLista&) = delete;
  virtual ~TElementObjLista() = default;

  std::function<void(int)> on_change;  // the list window's refresh
  TListaFolderow folders;
  std::vector<TWierszSiatki> rows;

  int Count() const { return static_cast<int>(elementy_.size()); }
  TElementObj* Element(int pozycja) const { return elementy_[std::size_t(pozycja)].get(); }
  // Appends; the list takes the element over. Returns its position.
  int Dodaj(std::unique_ptr<TElementObj> element);
  // Removes and frees; later elements move one position down.
  void Usun(int pozycja);
  // Every element freed, the tree emptied and its ids started again from 1.
  void Wyczysc();
  // Only the elements: the tree stays (the readers rebuild both).
  void UsunElementy() { elementy_.clear(); }
  // Removes the folder and its subtree; their elements, deleted ones too,
  // end in the surviving folder.
  void UsunFolderZElementami(int32_t id);
  bool MoznaUsunacFolder(int32_t id) const;
  // Calls on_change when one is registered.
  void Zmieniono(int co) const {
    if (on_change) on_change(co);
  }
  void Rezerwuj(int ile) { elementy_.reserve(std::size_t(ile)); }
  // Orders the elements by their texts `tekst` gives, lower-cased and then
  // compared byte by byte as UTF-8; equal texts keep their order. Returns
  // where the element at `pozycja` ended up (-1 for -1).
  int SortujWedlugTekstu(const std::function<std::string(const TElementObj&)>& tekst,
                         int pozycja = -1);

 protected:
  std::vector<std::unique_ptr<TElementObj>> elementy_;
};

// A list of one record type, with typed access.
template <typename T>
class TListaElementow : public TElementObjLista {
 public:
  T& operator[](int pozycja) const { return static_cast<T&>(*Element(pozycja)); }
  int Dodaj(std::unique_ptr<T> element) { return TElementObjLista::Dodaj(std::move(element)); }
  T& Nowy() {
    auto e = std::make_unique<T>();
    T& r = *e;
    Dodaj(std::move(e));
    return r;
  }
};
