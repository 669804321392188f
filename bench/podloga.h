#pragma once
// The floor the organizer's readers and writers are measured against: a
// bare pugixml parse of the same file that reads every field into plain
// values (exact names, direct children, no checks beyond the conversion),
// and a bare pugixml write of the same values.

#include <string>
#include <vector>

#include "generator.h"

namespace podloga {

// Each returns a checksum-like count so that the work cannot be dropped.
long ParsujPrzypomnienia(const char* plik);
long ParsujKsiazke(const char* plik);
long ParsujNotatki(const char* plik);
long ParsujHasla(const char* plik, const std::string& klucz);

// Build the document with pugixml and save it to `plik`. Logins and
// passwords are scrambled as the program does.
void PiszPrzypomnienia(const TTabelaPrzypomnien& t, const char* plik);
void PiszKsiazke(const TListaKontaktow& l, const char* plik);
void PiszNotatki(const TListaNotatek& l, const char* plik);
void PiszHasla(const TListaHasel& l, const std::string& klucz, const char* plik);

}  // namespace podloga
