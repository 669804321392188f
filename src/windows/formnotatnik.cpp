/*
 * Fits the general folder page TFormFolderow to the notes. OpisNotatek supplies the names,
 * columns, phrases and icons, and the base class builds the page from them around the list
 * Notatki(). The public commands pass straight to the base, which comes back through the overrides
 * for what is particular to notes: writing a row, searching, saving and opening the editor.
 */
#include "windows/formnotatnik.h"

#include <QLocale>

#include "controls/ikonyprogramu.h"
#include "controls/velmargrid.h"
#include "model/kolekcje.h"
#include "storage/notatki.h"
#include "windows/formnotkaedycja.h"

namespace {

// The lists are matched by position. The widths and headers both run name, date; the actions and
// their captions both run add, edit, delete for notes and then the same for folders.
TFormFolderow::TOpis OpisNotatek() {
  TFormFolderow::TOpis o;
  o.nazwa = "TFormNotatnik";
  o.nazwaSiatki = "Notatnikgrid";
  o.siatka = SiatkaNotatek;
  o.szerokosci = {288, 143};
  o.naglowki = {"kol_nazwa", "kol_data"};
  o.nazwaListy = "Notatnik";
  // Only the address is stored, so the icon set must outlive every page described here.
  o.obrazy = &IkonyNotatnik();
  o.akcje = {"ActionNDodajNotatke", "ActionNEdytujNotatke", "ActionNUsunNotatke",
             "ActionNDodajKatalog", "ActionNEdytujKatalog", "ActionNUsunKatalog"};
  o.napisy = {"Dodaj_notatk", "Edytuj_notatk", "Usu_notatk",
              "Add_folder",   "Rename_folder", "Delete_folder"};
  o.pytanieUsun = "notes_do_you_want_to_remove";
  o.pytanieUsunFolder = "Czy_chcesz_usun_wybran_grup_Hasa_z";
  return o;
}

}  // namespace

// The lambda holds a reference, so the editor must outlive the page. The written return type
// matters: without it the lambda would return the editor by value.
TFormNotatnik::TFormNotatnik(IGospodarzOkien& gospodarz, TFormNotkaEdycja& edytor, QWidget* parent)
    : TFormNotatnik(
          gospodarz, [&edytor]() -> TFormNotkaEdycja& { return edytor; }, parent) {}

// The base is built before edytor_ is set, so nothing in the base constructor may need the editor.
TFormNotatnik::TFormNotatnik(IGospodarzOkien& gospodarz, std::function<TFormNotkaEdycja&()> edytor,
                             QWidget* parent)
    : TFormFolderow(gospodarz, Notatki(), OpisNotatek(), parent), edytor_(std::move(edytor)) {}

TFormNotatnik::~TFormNotatnik() = default;

QAction* TFormNotatnik::ActionNDodajNotatke() const { return Akcja(AkcjaDodaj); }
QAction* TFormNotatnik::ActionNEdytujNotatke() const { return Akcja(AkcjaEdytuj); }
QAction* TFormNotatnik::ActionNUsunNotatke() const { return Akcja(AkcjaUsun); }
QAction* TFormNotatnik::ActionNDodajKatalog() const { return Akcja(AkcjaDodajFolder); }
QAction* TFormNotatnik::ActionNEdytujKatalog() const { return Akcja(AkcjaEdytujFolder); }
QAction* TFormNotatnik::ActionNUsunKatalog() const { return Akcja(AkcjaUsunFolder); }
TVelmarGrid* TFormNotatnik::Notatnikgrid() const { return Grid(); }

void TFormNotatnik::ActionNDodajNotatkeExecute() { DodajElementExecute(); }
void TFormNotatnik::ActionNEdytujNotatkeExecute() { EdytujElementExecute(); }
void TFormNotatnik::ActionNUsunNotatkeExecute() { UsunElementExecute(); }
void TFormNotatnik::ActionNDodajKatalogExecute() { DodajFolderExecute(); }
void TFormNotatnik::ActionNEdytujKatalogExecute() { EdytujFolderExecute(); }
void TFormNotatnik::ActionNUsunKatalogExecute() { UsunFolderExecute(); }

void TFormNotatnik::WypelnijWiersz(TVelmarGrid& grid, int row, int glebokosc,
                                   const TElementObj& element) {
  // The cast relies on the list given to the base constructor, Notatki(), whose elements are
  // notes.
  const auto& n = static_cast<const TNotkaObj&>(element);
  UstawKomorkeNazwy(grid, row, glebokosc, 2, QString::fromStdString(n.name));
  grid.SetCell(1, row, QLocale::system().toString(dt::DoQDateTime(n.date), QLocale::ShortFormat));
}

bool TFormNotatnik::Filtruj(const TElementObj& element, const QString& filtr) const {
  // The title only: the text in the note's file is not searched.
  return Zawiera(static_cast<const TNotkaObj&>(element).name, filtr);
}

bool TFormNotatnik::ZapiszListe() { return ZapiszNotatki(); }

// The editor is asked for at the moment of use, so one supplied by a builder function need not
// exist earlier. Its answer goes back to the base class unchanged.
bool TFormNotatnik::NowyWEdytorze(int indeksFolderu) {
  return edytor_().NowaNotatka(indeksFolderu);
}

bool TFormNotatnik::EdytujWEdytorze(int pozycja) { return edytor_().EdytujNotatke(pozycja); }

// Taken from the same description the page is built with, so the design widths stand in one place.
std::vector<int32_t> TFormNotatnik::SzerokosciProjektu() { return OpisNotatek().szerokosci; }
