#pragma once
// How every XML file of the organizer encodes its values, and the helpers
// the readers and writers share.
//
// Writing: a record is an element whose fields are child elements in a fixed
// order; each value is the element's text.
// Reading: fields are found by name (first match of a depth-first search,
// names compared without regard to letter case); a missing field keeps the
// default; a value that cannot be read throws BladOdczytu.
//
// Reading (look-up and values) is in xmlkonw.cpp, the colour names in
// xmlkolory.cpp, both writers in xmlzapis.cpp.

#include <QFileInfo>
#include <QString>
#include <pugixml.hpp>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/dataczas.h"
#include "model/sekret.h"

namespace xmlkonw {

// A value that cannot be read; the message says what and where.
class BladOdczytu : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// --- writing -------------------------------------------------------------
// Every text and attribute value written goes through TekstXml first, so no
// data file ever holds what XML forbids: bytes that are no UTF-8 become
// U+FFFD, control characters other than tab, line feed and carriage return
// (and U+FFFE, U+FFFF) are left out.
bool TekstXmlCzysty(std::string_view tekst);  // nothing for TekstXml to change
std::string TekstXml(std::string_view tekst);

pugi::xml_node DodajElement(pugi::xml_node rodzic, const char* nazwa);
pugi::xml_node DodajTekst(pugi::xml_node rodzic, const char* nazwa, std::string_view tekst);
pugi::xml_node DodajDate(pugi::xml_node rodzic, const char* nazwa, TDateTime wartosc);
pugi::xml_node DodajLiczbe(pugi::xml_node rodzic, const char* nazwa, int64_t wartosc);
pugi::xml_node DodajLogiczna(pugi::xml_node rodzic, const char* nazwa, bool wartosc);
void UstawAtrybut(pugi::xml_node element, const char* nazwa, std::string_view wartosc);

// "2026-03-14T07:30:00Z" (local time, the "Z" is a fixed suffix).
std::string TekstDaty(TDateTime wartosc);

// --- looking up ----------------------------------------------------------
// The first element named `nazwa` under `element`: depth-first, document
// order, a child tested before its own children; letter case ignored.
pugi::xml_node Znajdz(pugi::xml_node element, std::string_view nazwa);
// Among the direct children: the first named `nazwa` whose attribute
// `atrybut` equals `wartosc` (exact comparisons).
pugi::xml_node ElementZAtrybutem(pugi::xml_node element, const char* nazwa, const char* atrybut,
                                 std::string_view wartosc);
bool NazwyRowne(std::string_view a, std::string_view b);  // case-insensitive
// An element (not text or any other node) named `nazwa`, letter case ignored.
bool JestElementem(pugi::xml_node wezel, std::string_view nazwa);

// --- reading values ------------------------------------------------------
// Each parser throws BladOdczytu with a message naming the bad text.
int64_t LiczbaZTekstu(std::string_view tekst);
bool LogicznaZTekstu(std::string_view tekst);
TDateTime DataZTekstu(std::string_view tekst);
// A toolkit colour name (clRed, clWhite, …) or a whole number, decimal or
// hexadecimal after "$". False when it is neither.
bool KolorZTekstu(std::string_view tekst, int64_t& kolor);

// Read field `nazwa` under `element` into `cel` when the field is present.
// Return whether it was present. Whole numbers are range-checked for the
// target type.
bool CzytajTekst(pugi::xml_node element, std::string_view nazwa, std::string& cel);
bool CzytajLiczbe(pugi::xml_node element, std::string_view nazwa, int64_t& cel);
bool CzytajLiczbe(pugi::xml_node element, std::string_view nazwa, int32_t& cel);
bool CzytajLiczbe(pugi::xml_node element, std::string_view nazwa, uint8_t& cel);
bool CzytajLogiczna(pugi::xml_node element, std::string_view nazwa, bool& cel);
bool CzytajDate(pugi::xml_node element, std::string_view nazwa, TDateTime& cel);
// Colour: a name or a number; text that is neither leaves `cel` as it is
// and returns false (callers apply their own default).
bool CzytajKolor(pugi::xml_node element, std::string_view nazwa, int32_t& cel);

// --- reading whole records ----------------------------------------------
// The field names of one kind of record. Numer() tells which field a node
// name stands for (letter case ignored), -1 for none.
class TIndeksPol {
 public:
  static constexpr int kNajwiecej = 64;  // fields of one record at most

  TIndeksPol(std::initializer_list<const char*> nazwy);
  int Numer(const char* nazwaWezla) const;
  int Ile() const { return static_cast<int>(nazwy_.size()); }
  const char* Nazwa(int numer) const { return nazwy_[std::size_t(numer)]; }

 private:
  // Every node name of a file passes through Numer, so the look-up is a
  // hash of the lower-cased name into an open-addressed table.
  static constexpr uint32_t kRozmiarTablicy = 256;  // a power of two, > 2 * kNajwiecej
  std::vector<const char*> nazwy_;
  std::vector<std::string> male_;  // lower-case ASCII forms
  int16_t tablica_[kRozmiarTablicy];
};

// One pre-order walk below `element` finds, for every field of `indeks`, the
// same element Znajdz would: the first one of that name. `wyniki` has
// indeks.Ile() entries; fields not present stay empty nodes.
void ZnajdzPola(pugi::xml_node element, const TIndeksPol& indeks, pugi::xml_node* wyniki);

// Values of a field element found beforehand; an empty node leaves `cel`
// alone and returns false. A value that cannot be read throws BladOdczytu
// naming the field. Whole numbers are range-checked for the target type.
bool TekstPola(pugi::xml_node pole, std::string& cel);
bool LiczbaPola(pugi::xml_node pole, int64_t& cel);
bool LiczbaPola(pugi::xml_node pole, int32_t& cel);
bool LiczbaPola(pugi::xml_node pole, uint16_t& cel);
bool LiczbaPola(pugi::xml_node pole, uint8_t& cel);
// The low 8 bits of any whole number (fields kept "modulo 256").
bool BajtPola(pugi::xml_node pole, uint8_t& cel);
bool LogicznaPola(pugi::xml_node pole, bool& cel);
bool DataPola(pugi::xml_node pole, TDateTime& cel);
// False, `cel` untouched, when the text is neither a colour name nor a number.
bool KolorPola(pugi::xml_node pole, int32_t& cel);

// The same for the elements of a record read in one pass (storage/strumien.h).
class TWezelRekordu;
TWezelRekordu Znajdz(TWezelRekordu element, std::string_view nazwa);
void ZnajdzPola(TWezelRekordu element, const TIndeksPol& indeks, TWezelRekordu* wyniki);
bool TekstPola(TWezelRekordu pole, std::string& cel);
bool LiczbaPola(TWezelRekordu pole, int64_t& cel);
bool LiczbaPola(TWezelRekordu pole, int32_t& cel);
bool LiczbaPola(TWezelRekordu pole, uint16_t& cel);
bool LiczbaPola(TWezelRekordu pole, uint8_t& cel);
bool BajtPola(TWezelRekordu pole, uint8_t& cel);
bool LogicznaPola(TWezelRekordu pole, bool& cel);
bool DataPola(TWezelRekordu pole, TDateTime& cel);
bool KolorPola(TWezelRekordu pole, int32_t& cel);

// Where a reader takes the bytes of a data file from: the file itself (a
// path converts to this, so every reader is called with one as before), or
// a text in memory, for what reads back a document just written without a
// trip through the disk (the fuzzers' checks, the tests). Both go through
// the same reading code.
class TZrodlo {
 public:
  TZrodlo(const QString& plik) : plik_(plik) {}  // NOLINT: a path is a source
  // The text must outlive the source.
  static TZrodlo Tekst(std::string_view dane) {
    TZrodlo z{QString()};
    z.dane_ = dane;
    z.wPamieci_ = true;
    return z;
  }
  bool WPamieci() const { return wPamieci_; }
  const QString& Plik() const { return plik_; }
  std::string_view Dane() const { return dane_; }
  // A text is always there; a file when it exists.
  bool Istnieje() const { return wPamieci_ || QFileInfo::exists(plik_); }
  qint64 Rozmiar() const { return wPamieci_ ? qint64(dane_.size()) : QFileInfo(plik_).size(); }

 private:
  QString plik_;
  std::string_view dane_;
  bool wPamieci_ = false;
};

// Loads a whole file into `dokument`; throws BladOdczytu when the file
// cannot be read or is not a well-formed document. The text of an element
// that starts with text is kept as the element's own value (child_value()
// and the readers above see it as usual), which halves the nodes of a
// record-shaped document.
void WczytajDokument(const TZrodlo& zrodlo, pugi::xml_document& dokument);
// Throws BladOdczytu, with pugixml's description and the offset, for a
// text that did not parse.
void SprawdzWczytanie(const pugi::xml_parse_result& wynik);

// The frame of every reader: a missing file is nothing to read (true);
// otherwise the document is loaded and `wypelnij(korzen)` reads it. A file
// that cannot be loaded, or a value `wypelnij` cannot read, gives false
// with the failure's text in `blad`; what `wypelnij` did before stays.
template <typename F>
bool CzytajPlik(const TZrodlo& plik, QString* blad, F&& wypelnij) {
  if (!plik.Istnieje()) return true;
  try {
    pugi::xml_document dokument;
    WczytajDokument(plik, dokument);
    wypelnij(dokument.document_element());
    return true;
  } catch (const std::exception& e) {
    if (blad) *blad = QString::fromUtf8(e.what());
    return false;
  }
}

// Serialising a document to bytes, with or without indentation.
std::string DoTekstu(const pugi::xml_document& dokument, bool wciecia);

// --- writing data files ---------------------------------------------------
// Writes a document straight into a text, without building it in memory
// first: the data files can hold hundreds of thousands of records. Elements
// are opened and closed in order; attributes go right after Otworz. The
// result is UTF-8 with an XML declaration and no indentation. The text is a
// std::string, or a TTekstChroniony for a document whose every byte is
// secret (the contents of the encrypted passwords file).
template <typename TCel>
class TPisarzXmlDo {
 public:
  explicit TPisarzXmlDo(TCel& cel);
  void Otworz(std::string_view nazwa);
  void Atrybut(std::string_view nazwa, std::string_view wartosc);
  void Atrybut(std::string_view nazwa, int64_t wartosc);
  void Zamknij();  // the element opened last
  // Whole fields: an element holding one value.
  void Tekst(std::string_view nazwa, std::string_view tekst);
  void Liczba(std::string_view nazwa, int64_t wartosc);
  void Logiczna(std::string_view nazwa, bool wartosc);
  void Data(std::string_view nazwa, TDateTime wartosc);

 private:
  void DomknijZnacznik();
  TCel& cel_;
  std::vector<std::string_view> otwarte_;  // names must outlive the writer
  bool znacznikOtwarty_ = false;
};

using TPisarzXml = TPisarzXmlDo<std::string>;
using TPisarzXmlChroniony = TPisarzXmlDo<TTekstChroniony>;
extern template class TPisarzXmlDo<std::string>;
extern template class TPisarzXmlDo<TTekstChroniony>;

}  // namespace xmlkonw
