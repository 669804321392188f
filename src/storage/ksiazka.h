#pragma once
// The address book file "addressbook.xml": the contacts with their folder
// tree (see storage/grupy.h), root element `addressbook`, one `contact`
// element per contact.

#include <QString>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/rekordy.h"
#include "storage/konfiguracja.h"
#include "storage/xmlkonw.h"

// What the contact editor offers in its city and country lists: the texts
// met in the contacts read so far, each once, in the order first met.
class TPodpowiedzi {
 public:
  void DodajMiasto(const std::string& miasto) { Dodaj(miasta_, znaneMiasta_, miasto); }
  void DodajKraj(const std::string& kraj) { Dodaj(kraje_, znaneKraje_, kraj); }
  const std::vector<std::string>& Miasta() const { return miasta_; }
  const std::vector<std::string>& Kraje() const { return kraje_; }
  void Wyczysc() { *this = TPodpowiedzi(); }

 private:
  // Empty texts and texts already held are not added.
  static void Dodaj(std::vector<std::string>& lista, std::unordered_set<std::string>& znane,
                    const std::string& tekst) {
    if (!tekst.empty() && znane.insert(tekst).second) lista.push_back(tekst);
  }
  std::vector<std::string> miasta_, kraje_;
  std::unordered_set<std::string> znaneMiasta_, znaneKraje_;
};

namespace ksiazka {

// The file's bytes as written.
std::string Dokument(const TListaKontaktow& kontakty);

// True when the file is missing (`kontakty` untouched) or read completely;
// false with the failure's text in `blad`, keeping what was read before it.
// The first top-level folder is named `nazwaKorzenia`. The city and country
// of every contact that has an address are offered to `podpowiedzi` (when
// given).
bool Wczytaj(const xmlkonw::TZrodlo& plik, TListaKontaktow& kontakty,
             const std::string& nazwaKorzenia, TPodpowiedzi* podpowiedzi, QString* blad);

// For a reader that needs only some contacts (the command line's agenda):
// a file in the plain form the program writes is read in one pass, every
// contact exactly as Wczytaj reads it, and only those `wybierz` accepts are
// added to `kontakty` (emptied first), with their positions in the file in
// `pozycje`. `wybierz` sees every value of a contact but its texts (names,
// address, phones, …, uid), which are read only for the contacts chosen. A missing file adds
// nothing. False when the file is not in that form or any value cannot be read: Wczytaj must read
// it then (and report what is wrong); `kontakty` is left partly filled.
bool WczytajWybrane(const xmlkonw::TZrodlo& plik, TListaKontaktow& kontakty,
                    const std::string& nazwaKorzenia,
                    const std::function<bool(const TAdresObj&)>& wybierz,
                    std::vector<int>& pozycje);

}  // namespace ksiazka

// The program-wide city and country suggestions of the contact editor.
TPodpowiedzi& PodpowiedziAdresow();

// The open profile's file and the program-wide contacts; nothing happens
// without an open profile. Failures are shown in the file-error boxes.
bool ZapiszKsiazke();
void WczytajKsiazke();
// The reading of WczytajKsiazke alone, for any thread: it touches only the
// contacts and their hints (ZglosOdczyt reports).
TOdczytPliku CzytajKsiazke();
