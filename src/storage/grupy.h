#pragma once
// The folder tree of the address book, the notes and the passwords files:
// one `group` element per folder, nested as the tree, with the attributes
// `id` (for information only), `name` and `folded`. A group holds the
// groups of its child folders first, then one record element per element
// of that folder, in list order, deleted ones too. Each file supplies the
// writer and the reader of its own records.
//
// Reading: only `group` elements count at the tree level; the very first
// top-level group is the collection's root folder and takes the name the
// caller gives (the current translation), any other group must carry
// `name`. Folders get fresh ids; the ids in the file are never read.

#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/foldery.h"
#include "storage/strumien.h"
#include "storage/xmlkonw.h"

namespace grupy {

// Writes the record element of the element at `pozycja`.
using TPiszRekord =
    std::function<void(xmlkonw::TPisarzXml& pisarz, const TElementObj& element, int pozycja)>;
using TPiszRekordChroniony = std::function<void(xmlkonw::TPisarzXmlChroniony& pisarz,
                                                const TElementObj& element, int pozycja)>;

// Every top-level folder in tree order with its subtree, under the element
// the writer has open. Elements whose folder_id names no folder are left out.
void PiszGrupy(xmlkonw::TPisarzXml& pisarz, const TElementObjLista& lista, const TPiszRekord& pisz);
void PiszGrupy(xmlkonw::TPisarzXmlChroniony& pisarz, const TElementObjLista& lista,
               const TPiszRekordChroniony& pisz);

template <typename TPisarz, typename T, typename F>
void PiszGrupy(TPisarz& pisarz, const TListaElementow<T>& lista, F&& pisz) {
  PiszGrupy(pisarz, static_cast<const TElementObjLista&>(lista),
            std::function<void(TPisarz&, const TElementObj&, int)>(
                [&pisz](TPisarz& p, const TElementObj& e, int pozycja) {
                  pisz(p, static_cast<const T&>(e), pozycja);
                }));
}

// Reads one record element of the folder `folderId` and appends it to the
// list (only once it was read completely). Throws xmlkonw::BladOdczytu.
using TCzytajRekord = std::function<void(pugi::xml_node rekord, int32_t folderId)>;

// The whole file into `lista`, records being the `nazwaRekordu` elements
// of the groups (a name of lower-case ASCII letters; the file's letter case
// does not matter). True when the file is missing (the list
// untouched) or read completely; false with the failure's text in `blad`.
// The tree (whose last_id stays) and the list are emptied only once the
// document has loaded; after a failure the folders and records read before
// it stay.
bool Wczytaj(const xmlkonw::TZrodlo& plik, TElementObjLista& lista, const char* nazwaRekordu,
             const std::string& nazwaKorzenia, const TCzytajRekord& czytaj, QString* blad);

// The same, with `czytajPlaski` reading the records of a file in the plain
// form the program writes, in one pass without the whole document (see
// storage/strumien.h); `czytaj` reads any other file. Both must read a
// record alike.
using TCzytajRekordPlaski = std::function<void(xmlkonw::TWezelRekordu rekord, int32_t folderId)>;
bool Wczytaj(const xmlkonw::TZrodlo& plik, TElementObjLista& lista, const char* nazwaRekordu,
             const std::string& nazwaKorzenia, const TCzytajRekord& czytaj,
             const TCzytajRekordPlaski& czytajPlaski, QString* blad);

// A document held in memory (the decrypted contents of the encrypted
// passwords file), parsed in place: its text is changed, and the names and
// texts the records see point into it. The same reading as the whole-file
// reader otherwise; `blad` names the failure.
bool WczytajZPamieci(char* tekst, std::size_t dlugosc, TElementObjLista& lista,
                     const char* nazwaRekordu, const std::string& nazwaKorzenia,
                     const TCzytajRekord& czytaj, QString* blad);

// Only the one-pass reading, into a list whatever it holds (it is emptied
// first), for a reader that keeps just some of the records: `czytaj` adds
// what it keeps. Nothing happens when the file is missing. Throws
// xmlkonw::TNieProsty for a file of another form, and whatever `czytaj`
// throws; the list is then partly filled.
void WczytajStrumieniem(const xmlkonw::TZrodlo& plik, TElementObjLista& lista,
                        const char* nazwaRekordu, const std::string& nazwaKorzenia,
                        const TCzytajRekordPlaski& czytaj);

// Typed form: `wypelnij(element, rekord)` fills a record that starts at its
// defaults with folder_id already set.
template <typename T, typename F>
bool Wczytaj(const xmlkonw::TZrodlo& plik, TListaElementow<T>& lista, const char* nazwaRekordu,
             const std::string& nazwaKorzenia, F&& wypelnij, QString* blad) {
  return Wczytaj(
      plik, static_cast<TElementObjLista&>(lista), nazwaRekordu, nazwaKorzenia,
      [&lista, &wypelnij](pugi::xml_node e, int32_t folderId) {
        auto rekord = std::make_unique<T>();
        rekord->folder_id = folderId;
        wypelnij(e, *rekord);
        lista.Dodaj(std::move(rekord));
      },
      blad);
}

// Typed form for both readers: `wypelnij(element, rekord)` takes either kind
// of element (a generic lambda or a function template).
template <typename T, typename F>
bool WczytajObiema(const xmlkonw::TZrodlo& plik, TListaElementow<T>& lista,
                   const char* nazwaRekordu, const std::string& nazwaKorzenia, F&& wypelnij,
                   QString* blad) {
  const auto dodaj = [&lista, &wypelnij](auto e, int32_t folderId) {
    auto rekord = std::make_unique<T>();
    rekord->folder_id = folderId;
    wypelnij(e, *rekord);
    lista.Dodaj(std::move(rekord));
  };
  return Wczytaj(
      plik, static_cast<TElementObjLista&>(lista), nazwaRekordu, nazwaKorzenia,
      [&dodaj](pugi::xml_node e, int32_t folderId) { dodaj(e, folderId); },
      [&dodaj](xmlkonw::TWezelRekordu e, int32_t folderId) { dodaj(e, folderId); }, blad);
}

}  // namespace grupy
