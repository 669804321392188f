#pragma once
// The notes file "notes.xml" (the notes with their folder tree, see
// storage/grupy.h; root element `notes`, one `note` element per note) and
// the note texts: one body file per note in the profile's "notes" folder,
// holding the text as one scrambled text block (storage/blok.h).

#include <QRandomGenerator>
#include <QString>

#include <string>

#include "model/dataczas.h"
#include "model/rekordy.h"
#include "storage/konfiguracja.h"
#include "storage/xmlkonw.h"

namespace notatki {

// The file's bytes as written.
std::string Dokument(const TListaNotatek& notatki);

// True when the file is missing (`notatki` untouched) or read completely;
// false with the failure's text in `blad`, keeping what was read before it.
// A note without a date gets `teraz`.
bool Wczytaj(const xmlkonw::TZrodlo& plik, TListaNotatek& notatki, const std::string& nazwaKorzenia,
             TDateTime teraz, QString* blad);

// 15 random letters, each upper or lower case, and ".dat"; drawn again
// while `folder` (ending with "/") holds a file of that name.
std::string NowaNazwa(const QString& folder, QRandomGenerator& los);

// A body-file name taken from a file anyone may edit must be a plain file
// name: not empty, not "." or "..", not absolute, without "/", "\" or NUL.
bool BezpiecznaNazwaNotatki(const std::string& nazwa);

}  // namespace notatki

// The path of a note's body file in the open profile's "notes" folder.
// False (and nothing to open, write or delete) without an open profile or
// for a name that is not a plain file name (notatki::BezpiecznaNazwaNotatki).
bool SciezkaNotatki(const std::string& nazwa, QString& sciezka);

// Deletes a note's body file in the open profile's "notes" folder; a file
// that cannot be deleted is left where it is. What emptying the trash
// (model/kosz.h) does with each note it removes.
void UsunPlikNotatki(const TNotkaObj& notatka);

// The open profile's "notes.xml" and the program-wide notes; nothing happens
// without an open profile. Failures are shown in the file-error boxes.
bool ZapiszNotatki();
void WczytajNotatki();
// The reading of WczytajNotatki alone, for any thread, at the moment
// `teraz`: it touches only the notes (ZglosOdczyt reports).
TOdczytPliku CzytajNotatki(TDateTime teraz);

// A body-file name not yet present in the open profile's "notes" folder.
std::string NowaNazwaNotatki();

// Writes a note's body file (never half-written, readable by its owner
// only). False without an open profile; false with the write-error box for
// a refused name or a failed write.
bool ZapiszTekstNotatki(const std::string& nazwa, const std::string& tekst);

// A note's text; the empty text with the read-error box when the name is
// refused or the file is missing or damaged. Empty without an open profile.
std::string CzytajTekstNotatki(const std::string& nazwa);
