#pragma once
// Copying texts from the password store to the clipboard.

#include <QString>

namespace platform {

// Puts a plain text on the clipboard.
void KopiujTekst(const QString& tekst);

// Puts a secret on the clipboard, marked so that clipboard managers keep no
// history of it, and takes it off again after `sekundy` when the clipboard
// still holds it then (a negative count keeps it). A newer secret replaces
// the pending removal of an older one.
void KopiujSekret(const QString& tekst, int sekundy = 30);

// Empties the clipboard when it holds exactly `tekst`; true when it did.
bool WyczyscJesliTrzyma(const QString& tekst);

// Takes the last secret KopiujSekret put there off the clipboard now, when
// the clipboard still holds it (the passwords were locked); true when it did.
bool WyczyscSekret();

}  // namespace platform
