#pragma once
// The program's own picture lists, built once from the built-in resources.

#include <QIcon>

#include "controls/listaobrazow.h"

// A line icon of the interface (":/ui/<nazwa>.svg").
QIcon IkonaUi(const char* nazwa);

// The month calendar's marks, 20 × 20: 0 a note on its own date, 1 a reminder
// on its own date, 2 a birthday, 3 a name day, 4 a repeated note, 5 a
// repeated reminder, 6 an occasion.
const TListaObrazow& IkonyKalend();

// Pictures of the page buttons at 32 or 64 pixels: 0 reminders, 1 address
// book, 2 notepad, 3 passwords, 4 name days, 5 empty trash, 6 full trash.
const TListaObrazow& IkonyPanelLewy32();
const TListaObrazow& IkonyPanelLewy64();

// Dialog buttons, 20 × 20: 0 OK, 1 cancel, 2 play a sound.
const TListaObrazow& IkonyGuziki();

// Folder rows of the list windows, 16 × 16: 0 open folder, 1 folded folder.
const TListaObrazow& IkonyFolderow();

// The address book's rows, 20 × 20: 0 open folder, 1 folded folder, then
// 2 + contact_type for a contact (person, family, friend, work, company,
// other).
const TListaObrazow& IkonyAdresy();
// The notepad's rows, 20 × 20: 0 open folder, 1 folded folder, 2 a note.
const TListaObrazow& IkonyNotatnik();
// The password store's rows, 20 × 20: 0 open folder, 1 folded folder, 2 an
// entry.
const TListaObrazow& IkonyHasla();

// People in the profile window, 24 × 24: 0 a profile, 1 the open profile.
const TListaObrazow& IkonyUzytkownikow();

// The picture drawn before every language name, 20 × 20.
const TListaObrazow& IkonyFlagi();

// The reminder pictures, 48 × 48: one per entry of the icon list (the four
// built-in pictures first). Built from the current icon list.
TListaObrazow ListaIkonPrzypomnienia();

// The small list pictures of the reminder list, 20 × 20: 0 the content
// marker, 1 … 5 the priorities 0 … 4, then from 6 one per entry of the icon
// list (6 "*note*", 7 "*reminder*", 8 "*birthday*", 9 "*nameday*", …).
TListaObrazow ListaIkonPrzypgridMale();
inline constexpr int kPierwszaMalaIkona = 6;
