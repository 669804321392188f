#include "windows/formhasla.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLocale>

#include <algorithm>

#include "controls/ikonyprogramu.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/schowek.h"
#include "storage/hasla.h"
#include "windows/formhaslaedycja.h"

namespace {

QString TekstDaty(TDateTime data) {
  return QLocale::system().toString(dt::DoQDateTime(data), QLocale::ShortFormat);
}

TFormFolderow::TOpis OpisHasel() {
  TFormFolderow::TOpis o;
  o.nazwa = "TFormHasla";
  o.nazwaSiatki = "HaslaGrid";
  o.siatka = SiatkaHasel;
  // The date column starts wide enough for a date with its time in the
  // system's format.
  const int data = QFontMetrics(QApplication::font())
                       .horizontalAdvance(TekstDaty(dt::ZCzesci(2026, 12, 28, 23, 58))) + 12;
  o.szerokosci = {368, 142, std::max(64, data)};
  o.naglowki = {"kol_nazwa", "kol_login", "kol_data"};
  o.nazwaListy = "Hasa";
  o.obrazy = &IkonyHasla();
  o.akcje = {"ActionHDodaj",    "ActionHEdytuj",    "ActionHUsun",
             "ActionHGrpDodaj", "ActionHGrpEdytuj", "ActionHGrpUsun"};
  o.napisy = {"Dodaj_haso", "Edytuj_haso",   "Usu_haso",
              "Add_folder", "Rename_folder", "Delete_folder"};
  o.pytanieUsun = "passwd_do_you_want_to_remove";
  o.pytanieUsunFolder = "Czy_chcesz_usun_wybran_grup_Hasa_z";
  return o;
}

}  // namespace

TFormHasla::TFormHasla(IGospodarzOkien& gospodarz, TFormHaslaEdycja& edytor, QWidget* parent)
    : TFormHasla(gospodarz, [&edytor]() -> TFormHaslaEdycja& { return edytor; }, parent) {}

TFormHasla::TFormHasla(IGospodarzOkien& gospodarz, std::function<TFormHaslaEdycja&()> edytor,
                         QWidget* parent)
    : TFormFolderow(gospodarz, Hasla(), OpisHasel(), parent), edytor_(std::move(edytor)) {
  // Copying from the selected entry: Ctrl+B the login, Ctrl+C the password.
  actKopiujLogin_ = new QAction(IkonaUi("copy"), QString(), this);
  actKopiujLogin_->setObjectName(QStringLiteral("ActionHKopiujLoginDoSchowka"));
  actKopiujLogin_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  actKopiujHaslo_ = new QAction(IkonaUi("key"), QString(), this);
  actKopiujHaslo_->setObjectName(QStringLiteral("ActionHKopiujHasloDoSchowka"));
  actKopiujHaslo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  connect(actKopiujLogin_, &QAction::triggered, this,
          &TFormHasla::ActionHKopiujLoginDoSchowkaExecute);
  connect(actKopiujHaslo_, &QAction::triggered, this,
          &TFormHasla::ActionHKopiujHasloDoSchowkaExecute);
  DodajAkcjeElementu(actKopiujLogin_);
  DodajAkcjeElementu(actKopiujHaslo_);
  odswiezwszystkieteksty();
}

TFormHasla::~TFormHasla() = default;

void TFormHasla::odswiezwszystkieteksty() {
  TFormFolderow::odswiezwszystkieteksty();
  if (!actKopiujLogin_) return;  // still being made
  const auto napisz = [](QAction* a, const char* klucz) {
    a->setText(Fraza(klucz));
    a->setToolTip(QStringLiteral("%1 (%2)").arg(
        Fraza(klucz), a->shortcut().toString(QKeySequence::NativeText)));
  };
  napisz(actKopiujLogin_, "passwd_copy_login_to_clipboard");
  napisz(actKopiujHaslo_, "passwd_copy_passwd_to_clipboard");
}

QAction* TFormHasla::ActionHDodaj() const { return Akcja(AkcjaDodaj); }
QAction* TFormHasla::ActionHEdytuj() const { return Akcja(AkcjaEdytuj); }
QAction* TFormHasla::ActionHUsun() const { return Akcja(AkcjaUsun); }
QAction* TFormHasla::ActionHGrpDodaj() const { return Akcja(AkcjaDodajFolder); }
QAction* TFormHasla::ActionHGrpEdytuj() const { return Akcja(AkcjaEdytujFolder); }
QAction* TFormHasla::ActionHGrpUsun() const { return Akcja(AkcjaUsunFolder); }
QAction* TFormHasla::ActionHKopiujLoginDoSchowka() const { return actKopiujLogin_; }
QAction* TFormHasla::ActionHKopiujHasloDoSchowka() const { return actKopiujHaslo_; }
TVelmarGrid* TFormHasla::HaslaGrid() const { return Grid(); }

void TFormHasla::ActionHDodajExecute() { DodajElementExecute(); }
void TFormHasla::ActionHEdytujExecute() { EdytujElementExecute(); }
void TFormHasla::ActionHUsunExecute() { UsunElementExecute(); }
void TFormHasla::ActionHGrpDodajExecute() { DodajFolderExecute(); }
void TFormHasla::ActionHGrpEdytujExecute() { EdytujFolderExecute(); }
void TFormHasla::ActionHGrpUsunExecute() { UsunFolderExecute(); }

void TFormHasla::ActionHKopiujLoginDoSchowkaExecute() {
  const int pozycja = WybranyElement();
  if (pozycja >= 0) platform::KopiujTekst(QString::fromStdString(Hasla()[pozycja].login));
}

void TFormHasla::ActionHKopiujHasloDoSchowkaExecute() {
  const int pozycja = WybranyElement();
  if (pozycja >= 0) platform::KopiujSekret(QString::fromStdString(Hasla()[pozycja].pass));
}

void TFormHasla::WypelnijWiersz(TVelmarGrid& grid, int row, int glebokosc,
                                const TElementObj& element) {
  const auto& h = static_cast<const THasloObj&>(element);
  UstawKomorkeNazwy(grid, row, glebokosc, 2, QString::fromStdString(h.name));
  grid.SetCell(1, row, QString::fromStdString(h.login));
  grid.SetCell(2, row, TekstDaty(h.date));
}

bool TFormHasla::Filtruj(const TElementObj& element, const QString& filtr) const {
  // Never the password or the notes.
  const auto& h = static_cast<const THasloObj&>(element);
  return Zawiera(h.name, filtr) || Zawiera(h.login, filtr);
}

bool TFormHasla::ZapiszListe() { return ZapiszHasla(); }

bool TFormHasla::NowyWEdytorze(int indeksFolderu) { return edytor_().NoweHaslo(indeksFolderu); }

bool TFormHasla::EdytujWEdytorze(int pozycja) { return edytor_().EdytujHaslo(pozycja); }

std::vector<int32_t> TFormHasla::SzerokosciProjektu() { return OpisHasel().szerokosci; }
