#include "storage/grupy.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "storage/strumien.h"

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

template <typename TPisarz>
void OtworzGrupe(TPisarz& pisarz, const TFolderObj& folder) {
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
// its records. The list is emptied first.
void CzytajDrzewo(pugi::xml_node korzen, TElementObjLista& lista, const char* nazwaRekordu,
                  const std::string& nazwaKorzenia, const TCzytajRekord& czytaj) {
  lista.folders.Wyczysc();
  lista.UsunElementy();
  struct TRamka {
    pugi::xml_node grupa;
    TWezelFolderu* wezel;     // none for the document's root element
    pugi::xml_node nastepne;  // the next child to look at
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

// The file as the program writes it, record by record in one pass (see
// storage/strumien.h): groups hold their child groups first, then records
// named `nazwaRekordu`, nothing else. `rekord(strumien, folderId)` reads
// each record. Throws TNieProsty for a file of another form, and whatever
// the records throw; the list is then partly filled.
template <typename F>
void CzytajStrumieniem(const xmlkonw::TZrodlo& plik, TElementObjLista& lista,
                       const char* nazwaRekordu, const std::string& nazwaKorzenia, F&& rekord) {
  TStrumienXml s(plik);
  const TStrumienXml::TZnacznik korzen = s.Nastepny();
  if (korzen.rodzaj != TStrumienXml::Start && korzen.rodzaj != TStrumienXml::Pusty)
    throw TNieProsty{};
  lista.folders.Wyczysc();
  lista.UsunElementy();
  if (korzen.rodzaj == TStrumienXml::Pusty) return;
  struct TPoziom {
    TWezelFolderu* wezel;  // none for the root element
    bool rekordy;          // records came already: no more groups here
  };
  std::vector<TPoziom> stos{{nullptr, false}};
  bool pierwsza = true;
  for (;;) {
    const TStrumienXml::TZnacznik z = s.Nastepny();
    if (z.rodzaj == TStrumienXml::Koniec) {
      stos.pop_back();
      if (stos.empty()) return;  // the root's end, nothing after it
      continue;
    }
    TPoziom& poziom = stos.back();
    if (z.nazwa == kGrupa && !poziom.rekordy) {
      std::string nazwa = nazwaKorzenia;
      if (!pierwsza) {
        std::optional<std::string> a = s.Atrybut("name");
        if (!a) throw TNieProsty{};
        nazwa = std::move(*a);
      }
      pierwsza = false;
      if (stos.size() > kNajglebiej) throw TNieProsty{};
      TWezelFolderu* wezel = lista.folders.DodajFolder(nazwa, poziom.wezel);
      if (const std::optional<std::string> f = s.Atrybut("folded"))
        wezel->folder.folded = LogicznaZTekstu(*f);
      if (z.rodzaj == TStrumienXml::Start) stos.push_back({wezel, false});
    } else if (z.nazwa == nazwaRekordu && poziom.wezel) {
      poziom.rekordy = true;
      rekord(s, poziom.wezel->folder.id);
    } else {
      throw TNieProsty{};
    }
  }
}

// Reads the file in one pass when the list holds what a profile start
// leaves there (no elements, at most one folder without children), which is
// put back exactly should the file turn out to need the whole-document
// reader. False when that reader has to read it.
template <typename F>
bool SprobujStrumieniem(const xmlkonw::TZrodlo& plik, TElementObjLista& lista,
                        const char* nazwaRekordu, const std::string& nazwaKorzenia, F&& rekord) {
  const TListaFolderow& drzewo = lista.folders;
  if (lista.Count() != 0 || drzewo.Count() > 1 ||
      (drzewo.Count() == 1 && !drzewo.Korzenie().front()->dzieci.empty()))
    return false;
  const int32_t ostatnieId = drzewo.last_id;
  std::optional<TFolderObj> korzen;
  if (drzewo.Count() == 1) korzen = drzewo.Korzenie().front()->folder;
  try {
    CzytajStrumieniem(plik, lista, nazwaRekordu, nazwaKorzenia, rekord);
    return true;
  } catch (const TNieProsty&) {
  } catch (const std::exception&) {
  }
  lista.UsunElementy();
  lista.folders.Wyczysc();
  if (korzen) {
    lista.folders.last_id = korzen->id - 1;
    TFolderObj& f = lista.folders.DodajFolder(korzen->name, nullptr)->folder;
    f.folded = korzen->folded;
    f.matched = korzen->matched;
    f.root = korzen->root;
  }
  lista.folders.last_id = ostatnieId;
  return false;
}

}  // namespace

namespace {

template <typename TPisarz>
void PiszGrupyDo(TPisarz& pisarz, const TElementObjLista& lista,
                 const std::function<void(TPisarz&, const TElementObj&, int)>& pisz) {
  const TElementyFolderow elementy(lista);
  // Pre-order with an explicit stack; folder indexes follow the same order
  // as in TElementyFolderow.
  struct TRamka {
    const TWezelFolderu* wezel;
    int indeks;           // pre-order index of the folder
    std::size_t dziecko;  // the next child to write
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

}  // namespace

void PiszGrupy(TPisarzXml& pisarz, const TElementObjLista& lista, const TPiszRekord& pisz) {
  PiszGrupyDo(pisarz, lista, pisz);
}

void PiszGrupy(TPisarzXmlChroniony& pisarz, const TElementObjLista& lista,
               const TPiszRekordChroniony& pisz) {
  PiszGrupyDo(pisarz, lista, pisz);
}

bool WczytajZPamieci(char* tekst, std::size_t dlugosc, TElementObjLista& lista,
                     const char* nazwaRekordu, const std::string& nazwaKorzenia,
                     const TCzytajRekord& czytaj, QString* blad) {
  try {
    pugi::xml_document dokument;
    const pugi::xml_parse_result wynik = dokument.load_buffer_inplace(
        tekst, dlugosc, pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_utf8);
    SprawdzWczytanie(wynik);
    CzytajDrzewo(dokument.document_element(), lista, nazwaRekordu, nazwaKorzenia, czytaj);
    return true;
  } catch (const std::exception& e) {
    if (blad) *blad = QString::fromUtf8(e.what());
    return false;
  }
}

bool Wczytaj(const xmlkonw::TZrodlo& plik, TElementObjLista& lista, const char* nazwaRekordu,
             const std::string& nazwaKorzenia, const TCzytajRekord& czytaj, QString* blad) {
  if (!plik.Istnieje()) return true;
  pugi::xml_document dokument;
  if (SprobujStrumieniem(
          plik, lista, nazwaRekordu, nazwaKorzenia,
          [&](TStrumienXml& s, int32_t folder) { czytaj(s.Element(dokument), folder); }))
    return true;
  return CzytajPlik(plik, blad, [&](pugi::xml_node korzen) {
    CzytajDrzewo(korzen, lista, nazwaRekordu, nazwaKorzenia, czytaj);
  });
}

bool Wczytaj(const xmlkonw::TZrodlo& plik, TElementObjLista& lista, const char* nazwaRekordu,
             const std::string& nazwaKorzenia, const TCzytajRekord& czytaj,
             const TCzytajRekordPlaski& czytajPlaski, QString* blad) {
  if (!plik.Istnieje()) return true;
  TRekordPlaski rekord;
  if (SprobujStrumieniem(
          plik, lista, nazwaRekordu, nazwaKorzenia,
          [&](TStrumienXml& s, int32_t folder) { czytajPlaski(s.Rekord(rekord), folder); }))
    return true;
  return CzytajPlik(plik, blad, [&](pugi::xml_node korzen) {
    CzytajDrzewo(korzen, lista, nazwaRekordu, nazwaKorzenia, czytaj);
  });
}

void WczytajStrumieniem(const xmlkonw::TZrodlo& plik, TElementObjLista& lista,
                        const char* nazwaRekordu, const std::string& nazwaKorzenia,
                        const TCzytajRekordPlaski& czytaj) {
  if (!plik.Istnieje()) return;
  TRekordPlaski rekord;
  CzytajStrumieniem(plik, lista, nazwaRekordu, nazwaKorzenia,
                    [&](TStrumienXml& s, int32_t folder) { czytaj(s.Rekord(rekord), folder); });
}

}  // namespace grupy
