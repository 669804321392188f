#include "storage/grupy.h"


#include <unordered_map>
#include <utility>
#include <vector>

using namespace xmlkonw;

namespace grupy {

namespace {

constexpr const char* kGrupa = "group";

// Deeper nesting fails the read: the folder tree is walked and freed
// recursively, and no one nests folders this deep by hand.
constexpr std::size_t kNajglebiej = 1000;

// The elements of each folder, in list order: positions sorted by the
// folder's pre-order index, so that the writer walks the list once and not
// once per folder.
class TElementyFolderow {
 public:
  explicit TElementyFolderow(const TElementObjLista& lista) {
    std::unordered_map<int32_t, int> indeksy;
    indeksy.reserve(std::size_t(lista.folders.Count()) * 2);
    int ile = 0;
    lista.folders.PoKolei([&](TWezelFolderu* w) {
      indeksy.emplace(w->folder.id, ile++);
      return true;
    });
    // Counting sort: the folder index of every element, then the start of
    // each folder's run.
    const int n = lista.Count();
    std::vector<int> folderElementu(std::size_t(n), -1);
    poczatki_.assign(std::size_t(ile) + 1, 0);
    int32_t ostatniId = 0;
    int ostatniIndeks = -1;
    bool jestOstatni = false;
    for (int i = 0; i < n; ++i) {
      const int32_t id = lista.Element(i)->folder_id;
      if (!jestOstatni || id != ostatniId) {
        const auto it = indeksy.find(id);
        ostatniIndeks = it == indeksy.end() ? -1 : it->second;
        ostatniId = id;
        jestOstatni = true;
      }
      folderElementu[std::size_t(i)] = ostatniIndeks;
      if (ostatniIndeks >= 0) ++poczatki_[std::size_t(ostatniIndeks) + 1];
    }
    for (std::size_t f = 1; f < poczatki_.size(); ++f) poczatki_[f] += poczatki_[f - 1];
    pozycje_.resize(std::size_t(poczatki_.back()));
    std::vector<int> wolne(poczatki_.begin(), poczatki_.end() - 1);
    for (int i = 0; i < n; ++i) {
      const int f = folderElementu[std::size_t(i)];
      if (f >= 0) pozycje_[std::size_t(wolne[std::size_t(f)]++)] = i;
    }
  }

  // Positions of the elements of the folder with this pre-order index.
  const int* Od(int indeks) const { return pozycje_.data() + poczatki_[std::size_t(indeks)]; }
  const int* Do(int indeks) const { return pozycje_.data() + poczatki_[std::size_t(indeks) + 1]; }

 private:
  std::vector<int> poczatki_;
  std::vector<int> pozycje_;
};

void OtworzGrupe(TPisarzXml& pisarz, const TFolderObj& folder) {
  pisarz.Otworz(kGrupa);
  pisarz.Atrybut("id", int64_t(folder.id));
  pisarz.Atrybut("name", folder.name);
  pisarz.Atrybut("folded", folder.folded ? std::string_view("true") : std::string_view("false"));
}

bool Folded(pugi::xml_attribute a) {
  try {
    return LogicznaZTekstu(a.value());
  } catch (const BladOdczytu& e) {
    throw BladOdczytu(std::string(e.what()) + " in <group folded>");
  }
}

// The groups under the root element, in document order. Iterative, so that
// a deeply nested file cannot exhaust the stack. For each group: its folder
// is created, then its child groups are read, then its `folded` flag and
// its records.
void CzytajDrzewo(pugi::xml_node korzen, TElementObjLista& lista, const char* nazwaRekordu,
                  const std::string& nazwaKorzenia, const TCzytajRekord& czytaj) {
  struct TRamka {
    pugi::xml_node grupa;
    TWezelFolderu* wezel;    // none for the document's root element
    pugi::xml_node nastepne; // the next child to look at
  };
  std::vector<TRamka> stos;
  stos.push_back({korzen, nullptr, korzen.first_child()});
  bool pierwsza = true;
  while (!stos.empty()) {
    TRamka& ramka = stos.back();
    pugi::xml_node g = ramka.nastepne;
    while (g && !JestElementem(g, kGrupa)) g = g.next_sibling();
    if (g) {
      ramka.nastepne = g.next_sibling();
      std::string nazwa;
      if (pierwsza) {
        nazwa = nazwaKorzenia;  // the stored name of the root folder is not used
        pierwsza = false;
      } else {
        const pugi::xml_attribute a = g.attribute("name");
        if (!a) throw BladOdczytu("Missing folder name in <group>");
        nazwa = a.value();
      }
      if (stos.size() > kNajglebiej) throw BladOdczytu("Folders nested too deeply in <group>");
      TWezelFolderu* wezel = lista.folders.DodajFolder(nazwa, ramka.wezel);
      stos.push_back({g, wezel, g.first_child()});  // `ramka` is not used after this
      continue;
    }
    if (TWezelFolderu* wezel = ramka.wezel) {
      const pugi::xml_node grupa = ramka.grupa;
      if (const pugi::xml_attribute a = grupa.attribute("folded")) wezel->folder.folded = Folded(a);
      const int32_t id = wezel->folder.id;
      for (pugi::xml_node r = grupa.first_child(); r; r = r.next_sibling())
        if (JestElementem(r, nazwaRekordu)) czytaj(r, id);
    }
    stos.pop_back();
  }
}

}  // namespace

void PiszGrupy(TPisarzXml& pisarz, const TElementObjLista& lista, const TPiszRekord& pisz) {
  const TElementyFolderow elementy(lista);
  // Pre-order with an explicit stack; folder indexes follow the same order
  // as in TElementyFolderow.
  struct TRamka {
    const TWezelFolderu* wezel;
    int indeks;            // pre-order index of the folder
    std::size_t dziecko;   // the next child to write
  };
  std::vector<TRamka> stos;
  int nastepnyIndeks = 0;
  for (const auto& korzen : lista.folders.Korzenie()) {
    OtworzGrupe(pisarz, korzen->folder);
    stos.push_back({korzen.get(), nastepnyIndeks++, 0});
    while (!stos.empty()) {
      TRamka& r = stos.back();
      if (r.dziecko < r.wezel->dzieci.size()) {
        const TWezelFolderu* d = r.wezel->dzieci[r.dziecko++].get();
        OtworzGrupe(pisarz, d->folder);
        stos.push_back({d, nastepnyIndeks++, 0});
        continue;
      }
      for (const int* p = elementy.Od(r.indeks); p != elementy.Do(r.indeks); ++p)
        pisz(pisarz, *lista.Element(*p), *p);
      pisarz.Zamknij();
      stos.pop_back();
    }
  }
}

bool Wczytaj(const QString& plik, TElementObjLista& lista, const char* nazwaRekordu,
             const std::string& nazwaKorzenia, const TCzytajRekord& czytaj, QString* blad) {
  return CzytajPlik(plik, blad, [&](pugi::xml_node korzen) {
    lista.folders.Wyczysc();
    lista.UsunElementy();
    CzytajDrzewo(korzen, lista, nazwaRekordu, nazwaKorzenia, czytaj);
  });
}

}  // namespace grupy
