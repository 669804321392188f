#pragma once
// The reminders file "reminders.xml" of a profile: the whole reminder table.
//
//   <calendar><reminders>
//     <reminder id="0"><name>…</name><type>1</type> … <deleted>false</deleted></reminder>
//   </reminders></calendar>
//
// A record's fields are written in a fixed order; the seven look fields
// (sound file, position, animation, size and background) only when the
// record does not use the default look. The `id` holds the index at save
// time and is never read back: a record's index is its place in the file.

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "model/ikony.h"
#include "model/przypomnienia.h"
#include "storage/konfiguracja.h"
#include "storage/xmlkonw.h"

namespace przypomnieniaxml {

// The file's bytes as written.
std::string Dokument(const TTabelaPrzypomnien& tabela);

// True when the file is missing (`tabela` untouched) or read completely.
// Once the document is loaded the table is emptied and refilled; every
// child element of `reminders` is one record, whatever its name. An icon
// that `ikony` does not know becomes "*reminder*" (alarms) or "*note*".
// False on a failure, with its text in `blad`: the records read completely
// before the damaged one stay, the damaged one is dropped.
bool Wczytaj(const xmlkonw::TZrodlo& plik, TTabelaPrzypomnien& tabela, const TListaIkon& ikony,
             QString* blad);

// The icon of a reminder read from outside (a file, a server): an empty one,
// or one whose picture `ikony` does not know, becomes the built-in one of
// its kind, "*reminder*" for alarms, else "*note*".
void NaprawIkone(TPrzypomnienie& p, const TListaIkon& ikony);

// For a reader that needs only some reminders (the command line's agenda):
// a file in the plain form the program writes is read in one pass (a large
// one in two halves at once, on two cores), every record exactly as Wczytaj
// reads it, and `tabela` gets just the records `wybierz` accepts, with
// their indexes in the file in `indeksy`. `wybierz` sees every value of a
// record but its texts (name, content, icon, sound file, uid), which are
// read only for the records chosen, and it may be called from two threads
// at once. A missing file leaves `tabela` untouched. False (and `tabela`
// untouched) when the file is not in that form or any value cannot be
// read: Wczytaj must read it then, and report what is wrong.
bool WczytajWybrane(const xmlkonw::TZrodlo& plik, const TListaIkon& ikony,
                    const std::function<bool(const TPrzypomnienie&)>& wybierz,
                    TTabelaPrzypomnien& tabela, std::vector<int>& indeksy);

}  // namespace przypomnieniaxml

// The program's reminder table and the open profile's "reminders.xml".
// Both do nothing without an open profile; a failure shows its message box.
bool ZapiszPrzypomnienia();
void WczytajPrzypomnienia();
// The reading of WczytajPrzypomnienia alone, for any thread: it touches
// only the reminder table (ZglosOdczyt reports).
TOdczytPliku CzytajPrzypomnienia();
