#pragma once
// The collections of the open profile, one of each for the whole run. A
// session start empties them and reads them from the profile's files.

#include "model/przypomnienia.h"
#include "model/rekordy.h"

TTabelaPrzypomnien& Przypomnienia();
TListaKontaktow& Kontakty();
TListaNotatek& Notatki();
TListaHasel& Hasla();
