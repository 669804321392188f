#pragma once
// How every XML file of the organizer encodes its values, and the helpers
// the readers and writers share.
//
// Writing: a record is an element whose fields are child elements in a fixed
// order; each value is the element's text.
// Reading: fields are found by name (first match of a depth-first search,
// names compared without regard to letter case); a missing field keeps the
// default; a value that cannot be read throws BladOdczytu.

#include <QString>
#include <pugixml.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/dataczas.h"

namespace xmlkonw {

// A value that cannot be read; the message says what and where.
class BladOdczytu : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// --- writing -------------------------------------------------------------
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

// Loads a whole file into `dokument`; throws BladOdczytu when the file
// cannot be read or is not a well-formed document.
void WczytajDokument(const QString& plik, pugi::xml_document& dokument);

// Serialising a document to bytes, with or without indentation.
std::string DoTekstu(const pugi::xml_document& dokument, bool wciecia);

}  // namespace xmlkonw
