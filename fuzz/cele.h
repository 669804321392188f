#pragma once
// Entry points that feed arbitrary bytes to every reader of outside input:
// the data and settings files, the encrypted passwords file, the language
// files, the scrambled blocks and passwords, the built-in name-day records and the calendar and
// card imports. The fuzzers and the regression test call the same functions.
//
// Each returns the empty text when the input was handled soundly, otherwise
// what went wrong. Besides not crashing, a reader that accepted its input
// must be stable: what it read, written and read again, gives the same
// bytes (the data files, the imports, the scrambled texts).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cele {

using TCel = std::string (*)(const uint8_t* dane, std::size_t ile);

struct TOpisCelu {
  const char* nazwa;  // also the folder name of its seeds and regression inputs
  TCel cel;
};

// Every entry point, in a fixed order.
const std::vector<TOpisCelu>& Wszystkie();
// nullptr for an unknown name.
const TOpisCelu* Znajdz(std::string_view nazwa);

}  // namespace cele

std::string Cel_przypomnienia(const uint8_t* dane, std::size_t ile);  // reminders.xml
std::string Cel_ksiazka(const uint8_t* dane, std::size_t ile);        // addressbook.xml
std::string Cel_notatki(const uint8_t* dane, std::size_t ile);        // notes.xml
std::string Cel_hasla(const uint8_t* dane, std::size_t ile);          // passwords.xml
std::string Cel_imieniny(const uint8_t* dane, std::size_t ile);       // namedays.xml
std::string Cel_glowna(const uint8_t* dane, std::size_t ile);         // mainconfig.xml
std::string Cel_ustawienia(const uint8_t* dane, std::size_t ile);     // userconfig.xml
std::string Cel_lokalizacje(const uint8_t* dane, std::size_t ile);    // OrganizerCfg.xml
std::string Cel_frazy(const uint8_t* dane, std::size_t ile);          // Lng/*.lng
std::string Cel_blok(const uint8_t* dane, std::size_t ile);           // note files, user.dat
std::string Cel_odszyfruj(const uint8_t* dane, std::size_t ile);      // stored login or password
std::string Cel_wbudowane(const uint8_t* dane, std::size_t ile);      // built-in name days
std::string Cel_ical(const uint8_t* dane, std::size_t ile);           // iCalendar import
std::string Cel_vcard(const uint8_t* dane, std::size_t ile);          // vCard import
std::string Cel_stare(const uint8_t* dane, std::size_t ile);          // older binary files
std::string Cel_sejf(const uint8_t* dane, std::size_t ile);           // passwords-encrypted.dat
