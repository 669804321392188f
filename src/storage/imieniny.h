#pragma once
// The name-day database: which first names are celebrated on which days of
// the year. The program carries a built-in copy (the resource ":/core/IMIONA",
// made at build time from data/namedays-pl.tsv); a profile that edited its
// names keeps its own copy in "namedays.xml", which then replaces the
// built-in one for that profile.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "storage/xmlkonw.h"

// A day of the year without the year: a name day recurs every year.
struct TDzienImienin {
  uint8_t dzien = 0;    // 1 … 31
  uint8_t miesiac = 0;  // 1 … 12
  bool operator==(const TDzienImienin&) const = default;
};

struct TImie {
  std::string name;  // UTF-8, as shown
  std::vector<TDzienImienin> dates;
  bool operator==(const TImie&) const = default;
};

// The entries in the order they were read or inserted (not sorted here).
class TImieniny {
 public:
  int Ile() const { return static_cast<int>(wpisy_.size()); }
  bool Poprawny(int i) const { return i >= 0 && i < Ile(); }
  const TImie& operator[](int i) const { return wpisy_[std::size_t(i)]; }
  const std::vector<TImie>& Wpisy() const { return wpisy_; }

  // The names celebrated on that day, in database order; a name that lists
  // the day twice comes twice.
  std::vector<std::string> ImionaDnia(int dzien, int miesiac) const;
  // The first entry whose name equals `imie` regardless of letter case; -1.
  int IndeksImienia(std::string_view imie) const;
  // The best match for a typed name, compared in upper case: the first exact
  // match; otherwise the first name that begins with the longest possible
  // start of the text; -1 when not even the first letter matches.
  int ZnajdzImie(std::string_view tekst) const;

  // Positions outside the list are ignored.
  void UsunImie(int pozycja);  // later entries move up
  void UstawDaty(int pozycja, std::vector<TDzienImienin> daty);
  // Inserts before `pozycja`; at the end when it equals Ile().
  void DodajImie(int pozycja, std::string imie, std::vector<TDzienImienin> daty);

  void Wyczysc() { wpisy_.clear(); }
  void Rezerwuj(int ile) { wpisy_.reserve(std::size_t(ile)); }
  void Dodaj(TImie wpis) { wpisy_.push_back(std::move(wpis)); }

 private:
  std::vector<TImie> wpisy_;
};

namespace imieniny {

// The built-in database, a sequence of binary records up to the end of the
// data: int32 LE name length, the UTF-8 name (0x01 0x02 for an empty one),
// int32 LE count, then count × IEEE double LE (a day of the year 2000, of
// which only the day and month are used). The list is emptied first. A
// damaged record (negative length, a length or count past the end of the
// data) stops the loading: the complete records before it stay and the
// result is false.
bool WczytajWbudowane(const QByteArray& dane, TImieniny& imiona);

// "namedays.xml" as written:
//   <namedays><name id="0" value="Aaron"><date m="7" d="1" />…</name>…</namedays>
std::string Dokument(const TImieniny& imiona);

// True when the file is missing (`imiona` untouched) or read completely.
// Element names are not checked: each child of the root is an entry (one
// without `value` stays as an empty entry), each child of an entry a date
// (one without `m` or `d` is skipped). Day and month keep their low 8 bits;
// a value that is not a number is a failure: false, its text in `blad`, the
// entries read completely before it stay.
bool Wczytaj(const xmlkonw::TZrodlo& plik, TImieniny& imiona, QString* blad);

}  // namespace imieniny

// The program-wide database of the open profile.
TImieniny& Imieniny();

// Fills `imiona` with the built-in database that the program carries; a
// resource that cannot be read leaves the list empty.
void WczytajWbudowaneImieniny(TImieniny& imiona);

// The built-in database, then the open profile's "namedays.xml" when it
// exists. A built-in resource that cannot be read leaves the list empty
// without a message; a damaged profile file is reported.
void WczytajImieniny();
// Writes "namedays.xml" of the open profile; nothing without one.
bool ZapiszImieniny();
