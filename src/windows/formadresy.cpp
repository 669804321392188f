/*
 * Binds the generic folder window to the address book: a description gives the base class its
 * grid, texts, actions and icons, and the overrides supply the steps that depend on contacts. The
 * ActionAd... methods only forward to the base class. Adding and editing come back through
 * NowyWEdytorze and EdytujWEdytorze, which open the modal contact editor and return whether
 * anything changed.
 */
#include "windows/formadresy.h"

#include "controls/ikonyprogramu.h"
#include "controls/velmargrid.h"
#include "model/kolekcje.h"
#include "storage/ksiazka.h"
#include "windows/formadresedycja.h"
#include "windows/gospodarz.h"

namespace {

// The entries of akcje and napisy correspond by position, contact actions before folder actions:
// the third of each, ActionAdUsun and Usu_osob, belong together. Reorder both lists together.
TFormFolderow::TOpis OpisAdresow() {
  TFormFolderow::TOpis o;
  o.nazwa = "TFormAdresy";
  o.nazwaSiatki = "adresygrid";
  o.siatka = SiatkaAdresow;
  o.szerokosci = {297};
  o.naglowki = {"kol_nazwa"};
  o.nazwaListy = "Ksika_adresowa";
  o.obrazy = &IkonyAdresy();
  o.akcje = {"ActionAdDodaj",    "ActionAdEdytuj",    "ActionAdUsun",
             "ActionAdGrpDodaj", "ActionAdGrpEdytuj", "ActionAdGrpUsun"};
  o.napisy = {"Dodaj_osob", "Edytuj_osob",   "Usu_osob",
              "Add_folder", "Rename_folder", "Delete_folder"};
  o.ikony[TFormFolderow::AkcjaDodaj] = "user-add";
  o.ikony[TFormFolderow::AkcjaEdytuj] = "user-edit";
  o.ikony[TFormFolderow::AkcjaUsun] = "user-remove";
  o.pytanieUsun = "contact_do_you_want_to_remove";
  o.pytanieUsunFolder = "Czy_chcesz_usun_wybran_grup_Osoby_z";
  return o;
}

}  // namespace

// The lambda keeps only a reference, so the editor must outlive this window.
TFormAdresy::TFormAdresy(IGospodarzOkien& gospodarz, TFormAdresEdycja& edytor, QWidget* parent)
    : TFormAdresy(
          gospodarz, [&edytor]() -> TFormAdresEdycja& { return edytor; }, parent) {}

// The function is stored, not called, here; each add or edit calls it, so the editor need not
// exist yet when this window is made.
TFormAdresy::TFormAdresy(IGospodarzOkien& gospodarz, std::function<TFormAdresEdycja&()> edytor,
                         QWidget* parent)
    : TFormFolderow(gospodarz, Kontakty(), OpisAdresow(), parent), edytor_(std::move(edytor)) {}

TFormAdresy::~TFormAdresy() = default;

QAction* TFormAdresy::ActionAdDodaj() const { return Akcja(AkcjaDodaj); }
QAction* TFormAdresy::ActionAdEdytuj() const { return Akcja(AkcjaEdytuj); }
QAction* TFormAdresy::ActionAdUsun() const { return Akcja(AkcjaUsun); }
QAction* TFormAdresy::ActionAdGrpDodaj() const { return Akcja(AkcjaDodajFolder); }
QAction* TFormAdresy::ActionAdGrpEdytuj() const { return Akcja(AkcjaEdytujFolder); }
QAction* TFormAdresy::ActionAdGrpUsun() const { return Akcja(AkcjaUsunFolder); }
TVelmarGrid* TFormAdresy::adresygrid() const { return Grid(); }

void TFormAdresy::ActionAdDodajExecute() { DodajElementExecute(); }
void TFormAdresy::ActionAdEdytujExecute() { EdytujElementExecute(); }
void TFormAdresy::ActionAdUsunExecute() { UsunElementExecute(); }
void TFormAdresy::ActionAdGrpDodajExecute() { DodajFolderExecute(); }
void TFormAdresy::ActionAdGrpEdytujExecute() { EdytujFolderExecute(); }
void TFormAdresy::ActionAdGrpUsunExecute() { UsunFolderExecute(); }

// With five contacts, positions 0 to 4 pass and 5 is ignored. The range test comes first so that
// the editor never opens for a bad position, and a cancelled edit skips the refresh.
void TFormAdresy::EdytujKontakt(int pozycja) {
  if (pozycja >= 0 && pozycja < Kontakty().Count() && EdytujWEdytorze(pozycja))
    PoZmianieElementow();
}

void TFormAdresy::WypelnijWiersz(TVelmarGrid& grid, int row, int glebokosc,
                                 const TElementObj& element) {
  // The cast is unchecked: it relies on the elements coming from the Kontakty() collection given
  // to the base class.
  const auto& k = static_cast<const TAdresObj&>(element);
  // The type is shifted by 2, so contact_type 0 passes 2 and 1 passes 3.
  UstawKomorkeNazwy(grid, row, glebokosc, 2 + k.contact_type,
                    QString::fromStdString(NazwaKontaktu(k)));
}

bool TFormAdresy::Filtruj(const TElementObj& element, const QString& filtr) const {
  // The stored display name, not the one built from the template.
  const auto& k = static_cast<const TAdresObj&>(element);
  // One matching field is enough; the search stops at the first.
  return Zawiera(k.firstname, filtr) || Zawiera(k.lastname, filtr) || Zawiera(k.nickname, filtr) ||
         Zawiera(k.display_name, filtr) || Zawiera(k.organization, filtr) ||
         Zawiera(k.job_title, filtr) || Zawiera(k.postal_code, filtr) || Zawiera(k.region, filtr);
}

bool TFormAdresy::ZapiszListe() { return ZapiszKsiazke(); }

bool TFormAdresy::NowyWEdytorze(int indeksFolderu) {
  // The day is read at the moment of adding, so the new contact starts from the calendar's current
  // selection.
  return edytor_().NowyKontakt(gospodarz_.WybranyDzien(), indeksFolderu);
}

bool TFormAdresy::EdytujWEdytorze(int pozycja) { return edytor_().EdytujKontakt(pozycja); }

void TFormAdresy::ElementyZmienione() { gospodarz_.KontaktyZmienione(); }

std::vector<int32_t> TFormAdresy::SzerokosciProjektu() { return OpisAdresow().szerokosci; }
