// Pictures of the address-book, notepad and password pages with the sample
// profile: folders with one folded, a selected row, a filter, the popup menu.

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

#include "app/formglowny.h"
#include "controls/velmargrid.h"
#include "model/kolekcje.h"
#include "windows/formadresy.h"
#include "windows/formhasla.h"
#include "windows/formnotatnik.h"
#include "zrzuty.h"

namespace {

// Shows the folder pages one after another, selects a row by its text and photographs the result,
// adding the address book's menu and narrow form and a filtered password list. Each page is sized,
// enabled, shown and refreshed, and pending events are processed before a picture. Selecting comes
// after the refresh, because it searches the rows of the grid.
void Pokaz(TFormFolderow& strona) {
  strona.resize(700, 500);
  strona.move(200, 150);
  strona.UstawDostepnosc(true);
  strona.show();
  strona.odswiez(false);
  QCoreApplication::processEvents();
}

// Starts at row 1 and does not stop at a match, so of several equal texts the last one stays
// selected; without a match the selection is left alone.
void Zaznacz(TFormFolderow& strona, const char* tekst) {
  TVelmarGrid& g = *strona.Grid();
  for (int r = 1; r < g.RowCount(); ++r)
    if (g.Cell(0, r) == QString::fromUtf8(tekst)) g.SetRow(r);
}

TFolderObj* Folder(TElementObjLista& lista, const char* nazwa) {
  for (int i = 0; i < lista.folders.Count(); ++i)
    if (lista.folders.FolderNr(i)->name == nazwa) return lista.folders.FolderNr(i);
  return nullptr;
}

void Strony(TFormGlowny& okno) {
  {
    TFormAdresy adresy(okno, *okno.FormAdresEdycja());
    TFolderObj* praca = Folder(Kontakty(), "Praca");
    // Folded before the page is first refreshed, and unfolded again before the refresh for the
    // narrow picture, which therefore shows the folder open.
    if (praca) praca->folded = true;
    Pokaz(adresy);
    Zaznacz(adresy, "Nowak, Anna");
    Zapisz(adresy, QStringLiteral("addressbook"));

    // The popup menu over a sub-folder.
    Zaznacz(adresy, "Rodzina");
    // popup() returns at once, unlike exec(), so the menu can be photographed while open; it
    // expects global coordinates.
    adresy.Popup()->popup(adresy.mapToGlobal(QPoint(160, 120)));
    QCoreApplication::processEvents();
    Zapisz(*adresy.Popup(), QStringLiteral("addressbook-popup"));
    adresy.Popup()->hide();
    if (praca) praca->folded = false;

    adresy.resize(420, 360);
    adresy.odswiez(false);
    QCoreApplication::processEvents();
    Zapisz(adresy, QStringLiteral("addressbook-narrow"));
  }
  {
    TFormNotatnik notatnik(okno, *okno.FormNotkaEdycja());
    Pokaz(notatnik);
    Zaznacz(notatnik, "Pierniki");
    Zapisz(notatnik, QStringLiteral("notepad"));
  }
  {
    TFormHasla hasla(okno, *okno.FormHaslaEdycja());
    Pokaz(hasla);
    Zaznacz(hasla, "Poczta domowa");
    Zapisz(hasla, QStringLiteral("passwords"));

    hasla.edFiltr()->setText(QStringLiteral("bank"));
    hasla.btnFiltrujClick();
    QCoreApplication::processEvents();
    Zapisz(hasla, QStringLiteral("passwords-filtered"));
    hasla.btnFiltrCzyscClick();
  }
}

TRejestrZrzutow r("strony", &Strony);

}  // namespace
