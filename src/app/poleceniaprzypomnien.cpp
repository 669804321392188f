/*
 * Carries out the reminder commands by handing each to the page, window or scheduler that does the
 * work; it keeps nothing but references to them. Commands that need no row first check that a
 * profile is open. Those of a row start from the list's selected row and do nothing when there is
 * none. After a duplicate or a completed delete, the host is told that the reminders changed.
 */
#include "app/poleceniaprzypomnien.h"

#include "app/sesja.h"
#include "app/stronyokna.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "reminders/harmonogram.h"
#include "reminders/widokdnia.h"
#include "windows/formadresy.h"
#include "windows/formedycja.h"
#include "windows/formprzoczysc.h"
#include "windows/formprzypomnienia.h"
#include "windows/gospodarz.h"

TPoleceniaPrzypomnien::TPoleceniaPrzypomnien(const TSesja& sesja, const TStronyOkna& strony,
                                             THarmonogram& harmonogram, IGospodarzOkien& gospodarz)
    : sesja_(sesja), strony_(strony), harmonogram_(harmonogram), gospodarz_(gospodarz) {}

// The kind is checked first, because a contact row's index does not count in the reminder table.
int TPoleceniaPrzypomnien::Wybrane() const {
  const TWierszDnia* w = strony_.Przypomnienia()->WybranyWiersz();
  if (w == nullptr || w->rodzaj != WierszPrzypomnienia || !Przypomnienia().Poprawny(w->indeks))
    return -1;
  return w->indeks;
}

// The arguments choose the start (-1: the calendar's day, 0: now) and whether the quick editor
// opens.
void TPoleceniaPrzypomnien::Nowe() {
  if (sesja_.Otwarta()) strony_.Edycja()->NowePrzypomnienie(-1, false);
}

void TPoleceniaPrzypomnien::NoweSzybkie() {
  if (sesja_.Otwarta()) strony_.Edycja()->NowePrzypomnienie(0, true);
}

void TPoleceniaPrzypomnien::NoweZZasobnika() {
  if (sesja_.Otwarta()) strony_.Edycja()->NowePrzypomnienie(0, false);
}

// Reads the row itself, since Wybrane() would give -1 for a contact's row.
void TPoleceniaPrzypomnien::Edytuj() {
  const TWierszDnia* w = strony_.Przypomnienia()->WybranyWiersz();
  if (w == nullptr) return;
  if (w->rodzaj == WierszPrzypomnienia && Przypomnienia().Poprawny(w->indeks))
    strony_.Edycja()->EdytujPrzypomnienie(w->indeks);
  else if (w->rodzaj == WierszKontaktu) strony_.Adresy()->EdytujKontakt(w->indeks);
}

void TPoleceniaPrzypomnien::Zduplikuj() {
  const int i = Wybrane();
  if (i < 0) return;
  Przypomnienia().Zduplikuj(i);
  gospodarz_.PrzypomnieniaZmienione(true);
}

void TPoleceniaPrzypomnien::Usun() {
  // The list asks (for a series: this occurrence or all) and deletes.
  if (strony_.Przypomnienia()->UsunWybrany()) gospodarz_.PrzypomnieniaZmienione(true);
}

void TPoleceniaPrzypomnien::Wywolaj() {
  const int i = Wybrane();
  if (i >= 0) harmonogram_.ActionPWywolajExecute(i, gospodarz_.WybranyDzien());
}

void TPoleceniaPrzypomnien::PokazOstatnie() {
  if (sesja_.Otwarta()) harmonogram_.ActionPPokazOstatnieExecute();
}

void TPoleceniaPrzypomnien::Oczysc() {
  if (sesja_.Otwarta()) strony_.PrzOczysc()->PokazNormalnie();
}
