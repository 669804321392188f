#pragma once
// The passwords file "passwords.xml": the password entries with their
// folder tree (see storage/grupy.h), root element `passwords`, one
// `password` element per entry. Logins and passwords are stored scrambled
// with a keyed cipher whose key text is the profile's name.
//
// Stored form of a login or password: Base64 of the uppercase hexadecimal
// pairs of the cipher bytes. The plain bytes are the text's bytes taken as
// Windows-1250 characters and written as UTF-8 (so for ASCII text they are
// the text's own bytes).

#include <QString>

#include <cstdint>
#include <string>

#include "model/dataczas.h"
#include "model/rekordy.h"
#include "storage/konfiguracja.h"
#include "storage/xmlkonw.h"

namespace hasla {

// The 16-bit key of a key text: the sum of every byte and its 1-based
// position, modulo 65536.
uint16_t Klucz(const std::string& tekstKlucza);

// The file's bytes as written, logins and passwords scrambled with the key
// text `klucz`.
std::string Dokument(const TListaHasel& hasla, const std::string& klucz);

// The contents of the encrypted passwords file (storage/sejf.h): the same
// document with logins and passwords in clear, built in secret memory.
TTekstChroniony DokumentJawny(const TListaHasel& hasla);
// Reads such a document, parsed in place (the text is changed). The same
// rules as Wczytaj otherwise.
bool WczytajJawny(char* tekst, std::size_t dlugosc, TListaHasel& hasla,
                  const std::string& nazwaKorzenia, TDateTime teraz, QString* blad);
// The entries a document holds: those whose folder exists.
int LiczbaZapisywanych(const TListaHasel& hasla);

// True when the file is missing (`hasla` untouched) or read completely;
// false with the failure's text in `blad`, keeping what was read before it.
// An entry without a date gets `teraz`. A scrambled text that is not
// well-formed Base64 fails the read at that entry.
bool Wczytaj(const xmlkonw::TZrodlo& plik, TListaHasel& hasla, const std::string& nazwaKorzenia,
             const std::string& klucz, TDateTime teraz, QString* blad);

}  // namespace hasla

// The stored form of a login or password; empty for an empty text.
std::string Zaszyfruj(const std::string& tekst, const std::string& klucz);
// The clear text of a stored form. Spaces, tabs and line breaks are
// ignored. Throws xmlkonw::BladOdczytu when the rest is not well-formed
// Base64 (length not a multiple of 4, or a character outside the alphabet);
// gives the empty text when the decoded text is not hexadecimal pairs.
std::string Odszyfruj(const std::string& tekst, const std::string& klucz);

// "passwords.xml" of the profile `profil` (empty: the open one) scrambled
// with the key text `klucz` (empty: that profile's name), from and into the
// program-wide passwords. Nothing happens without a profile; a profile
// name that is not a plain folder name is refused. Failures are shown in
// the file-error boxes.
// A profile with a master password (storage/skarbiec.h) has no such file:
// saving the open profile's passwords writes its encrypted file while they
// are unlocked and nothing while they are locked (an entry added meanwhile
// is refused with the write-error box, not lost silently); reading leaves
// them locked. Another profile's encrypted passwords cannot be written or
// read here.
bool ZapiszHasla(const QString& profil = QString(), const QString& klucz = QString());
void WczytajHasla(const QString& profil = QString(), const QString& klucz = QString());
// The reading of WczytajHasla() alone, for any thread, for the open profile
// once its name is known to be safe: it touches only the passwords
// (ZglosOdczyt reports).
TOdczytPliku CzytajHasla(TDateTime teraz);

// After the profile `stary` (not the open one) was renamed to `nowy`: its
// passwords file is scrambled again with the new name (an encrypted one
// does not depend on the name and is left alone). The open profile's
// passwords are not touched. False (with the box) when the file could not
// be read or written; the file is then left as it was.
bool ZmienKluczHasel(const QString& stary, const QString& nowy);
