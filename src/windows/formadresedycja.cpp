/*
 * Runs the modal dialog that adds or edits one contact of the address book. NowyKontakt and
 * EdytujKontakt fill the controls, show the window and tell whether it was accepted; okClick
 * checks for a name, and ZapiszKontakt copies the controls into the list returned by Kontakty()
 * and sorts it. pozycja_ ties these steps together: negative means a new contact, otherwise it is
 * the place to overwrite. One window serves many contacts, so a field added to the form has to be
 * handled in WypelnijNowy, WypelnijEdycje and ZapiszKontakt alike, or a value from the last
 * contact stays in it. The sections are addressed by number, in the order they are built.
 */
#include "windows/formadresedycja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "controls/folderygrid.h"
#include "controls/gradientpanel.h"
#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/modalnie.h"
#include "controls/nazwany.h"
#include "controls/rollbutton.h"
#include "controls/rysujpozycje.h"
#include "controls/tekstpola.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "reminders/urodziny.h"
#include "storage/imieniny.h"
#include "storage/ksiazka.h"
#include "windows/formedimienin.h"

namespace {

// The longest early reminder that is stored. TPoleDni limits its arrows by it and ZapiszKontakt
// checks it again, since typing can go past it.
constexpr int kNajwiecejDni = 364;

// An occasion's picture, drawn at the top-left corner of the box.
class TObrazekOkazji : public QWidget {
 public:
  // The list is kept by reference, so it must live as long as the widget may be painted.
  TObrazekOkazji(const TListaObrazow& lista, int indeks, QWidget* parent)
      : QWidget(parent), lista_(lista), indeks_(indeks) {
    setFixedSize(32, 32);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    lista_.Rysuj(p, QRect(0, 0, 32, 32), indeks_);
  }

 private:
  const TListaObrazow& lista_;
  int indeks_;
};

// A count of days before an occasion. The arrows keep within 0 … 364; a
// larger number can still be typed, and is then not stored.
class TPoleDni : public QSpinBox {
 public:
  explicit TPoleDni(QWidget* parent) : QSpinBox(parent) {
    // The range is wider than the limit for the arrows, so that three digits can be typed without
    // the box refusing them.
    setRange(0, 999);
    setAlignment(Qt::AlignRight);
  }
  void stepBy(int kroki) override {
    // The upper bound is the larger of the present value and 364. From 360, ten steps up stop at
    // 364; from a typed 500, one step down gives 499 instead of a jump to 364, and a step up
    // leaves 500.
    setValue(std::clamp(value() + kroki, 0, std::max(value(), kNajwiecejDni)));
    selectAll();
  }

 protected:
  // Greys the arrows to match stepBy: up is off from 364 on, down is off at 0, and a typed 500 can
  // only go down.
  StepEnabled stepEnabled() const override {
    StepEnabled wynik = StepNone;
    if (value() < kNajwiecejDni) wynik |= StepUpEnabled;
    if (value() > 0) wynik |= StepDownEnabled;
    return wynik;
  }
};

// The one way from a control's text to a stored field: the texts pass BezSpacjiNaKoncu and are
// kept as UTF-8, which fromStdString reads back when the form is filled.
std::string Pole(const QString& tekst) { return BezSpacjiNaKoncu(tekst).toStdString(); }

QPlainTextEdit* PoleWieluLinii(QWidget* parent, const char* nazwa) {
  auto* pole = Nazwany(new QPlainTextEdit(parent), nazwa);
  // Tab would otherwise be typed into the text and the keyboard could not move on to the next
  // field.
  pole->setTabChangesFocus(true);
  return pole;
}

// Giving the widget to the constructor installs the grid as its layout, and a widget takes one
// layout, so this is called once per section.
QGridLayout* Siatka(QWidget* w) {
  auto* siatka = new QGridLayout(w);
  siatka->setContentsMargins(8, 6, 8, 8);
  siatka->setHorizontalSpacing(6);
  siatka->setVerticalSpacing(4);
  return siatka;
}

// The field has to exist already; as its buddy it receives the focus when the label's mnemonic is
// pressed.
QLabel* Etykieta(QWidget* parent, const char* nazwa, QWidget* pole) {
  auto* etykieta = Nazwany(new QLabel(parent), nazwa);
  etykieta->setBuddy(pole);
  return etykieta;
}

}  // namespace

TFormAdresEdycja::TFormAdresEdycja(TFormEdImienin& imieniny, QWidget* parent)
    : QDialog(parent), imieniny_(imieniny), ikonyOkazji_(ListaIkonPrzypomnienia()) {
  setObjectName(QStringLiteral("TFormAdresEdycja"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);
  // Kept as a replaceable callable, so the search can be given another way to choose the day;
  // WybierzImieninyClick tests it before the call. By default it asks the name-day window, which
  // is held by reference and must outlive this one.
  WybierzDzienImienin = [this](int indeks, QDate biezacy) {
    return imieniny_.WybierzDzien(indeks, biezacy);
  };

  stos_ = new TStosSekcji(this);
  // Built in the order of the stack, which is also the order of the Tab key.
  ZbudujNazwe();
  ZbudujAdres();
  ZbudujOkazje();
  ZbudujKontakty();
  ZbudujInformacje();
  stos_->UstawWypelniajaca(kInformacje);
  stos_->Zamknij();

  const TStopkaDialogu stopka = StopkaDialogu(this, "anuluj");
  pnlDol_ = stopka.panel;
  ok_ = stopka.ok;
  anuluj_ = stopka.anuluj;
  stos_->UlozOkno(pnlDol_);

  // Connected before the texts and values are set, so the handlers already run during filling and
  // have to cope with half-filled controls.
  PolaczZdarzenia();
  // Needs the sections and the foot complete, as it sets captions on both.
  odswiezwszystkieteksty();
  // Wide enough for the contents with a little air between the columns.
  resize(stos_->minimumWidth() + 40, height());
  UstawPoczatkowyUklad();
}

TFormAdresEdycja::~TFormAdresEdycja() = default;

void TFormAdresEdycja::ZbudujNazwe() {
  QWidget* w = stos_->Dodaj("pnlNazwa", "rollbNazwa", 168).wnetrze;

  cmbFolder_ = Nazwany(new QComboBox(w), "cmbFolder");
  cmbFolder_->setMaxVisibleItems(24);
  // The width follows the minimum length set below and not the longest folder name, so one long
  // name can't widen the window.
  cmbFolder_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cmbFolder_->setMinimumContentsLength(12);
  gGrupa_ = Etykieta(w, "Ggrupa", cmbFolder_);
  typKontaktu_ = Nazwany(new QComboBox(w), "typKontaktu");
  const TListaObrazow& ikony = IkonyAdresy();
  auto* delegat = new TDelegatPozycji(&ikony, 0, typKontaktu_);
  // The pictures for the contact types start at index 2 of the address list. The same offset is
  // used where the items are added, so the open list and the closed box show the same picture.
  delegat->UstawWyborObrazu([](const QModelIndex& i) { return i.row() + 2; });
  typKontaktu_->setItemDelegate(delegat);
  typKontaktu_->setIconSize(ikony.Rozmiar());
  typKontaktu_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Six types, 0 to 5, with pictures 2 to 7. The item's index is what gets stored as contact_type,
  // so the order must not change. The captions are left empty here and set by
  // odswiezwszystkieteksty, which loops over the items present.
  for (int i = 0; i < 6; ++i) typKontaktu_->addItem(ikony.Ikona(i + 2), QString());
  gTypKontaktu_ = Etykieta(w, "GtypKontaktu", typKontaktu_);

  tytuly_ = Nazwany(new QLineEdit(w), "tytuly");
  imie_ = Nazwany(new QLineEdit(w), "imie");
  nazwisko_ = Nazwany(new QLineEdit(w), "nazwisko");
  nick_ = Nazwany(new QLineEdit(w), "nick");
  gTytuly_ = Etykieta(w, "Gtytuly", tytuly_);
  gImie_ = Etykieta(w, "Gimie", imie_);
  gNazwisko_ = Etykieta(w, "Gnazwisko", nazwisko_);
  gPseudonim_ = Etykieta(w, "Gpseudonim", nick_);
  chNazwaWyswietlanaAuto_ = Nazwany(new QCheckBox(w), "chNazwaWyswietlanaAuto");
  edNazwaWyswietlana_ = Nazwany(new QLineEdit(w), "edNazwaWyswietlana");
  lbNazwaWyswietlana_ = Etykieta(w, "lbNazwaWyswietlana", edNazwaWyswietlana_);
  organizacja_ = Nazwany(new QLineEdit(w), "organizacja");
  stanowisko_ = Nazwany(new QLineEdit(w), "stanowisko");
  gOrganizacja_ = Etykieta(w, "gOrganizacja", organizacja_);
  gStanowisko_ = Etykieta(w, "gStanowisko", stanowisko_);

  auto* siatka = Siatka(w);
  auto* gora = new QHBoxLayout;
  gora->setSpacing(6);
  gora->addWidget(gGrupa_);
  gora->addWidget(cmbFolder_, 1);
  gora->addSpacing(12);
  gora->addWidget(gTypKontaktu_);
  gora->addWidget(typKontaktu_);
  siatka->addLayout(gora, 0, 0, 1, 4);
  // An empty row with a minimum height serves as a gap; rows 4 and 7 do the same.
  siatka->setRowMinimumHeight(1, 2);
  const std::pair<QLabel*, QLineEdit*> pola[] = {
      {gTytuly_, tytuly_}, {gImie_, imie_}, {gNazwisko_, nazwisko_}, {gPseudonim_, nick_}};
  // The position in the array is the column: labels go in row 2, their fields under them in row 3.
  for (int i = 0; i < 4; ++i) {
    siatka->addWidget(pola[i].first, 2, i);
    siatka->addWidget(pola[i].second, 3, i);
  }
  siatka->setColumnStretch(0, 2);
  siatka->setColumnStretch(1, 3);
  siatka->setColumnStretch(2, 3);
  siatka->setColumnStretch(3, 3);
  siatka->setRowMinimumHeight(4, 2);
  siatka->addWidget(chNazwaWyswietlanaAuto_, 5, 0, 1, 4);
  auto* nazwa = new QHBoxLayout;
  nazwa->setSpacing(6);
  nazwa->addWidget(lbNazwaWyswietlana_);
  nazwa->addWidget(edNazwaWyswietlana_, 1);
  siatka->addLayout(nazwa, 6, 0, 1, 4);
  // The work place under the names: organisation over two columns.
  siatka->setRowMinimumHeight(7, 2);
  siatka->addWidget(gOrganizacja_, 8, 0, 1, 2);
  siatka->addWidget(organizacja_, 9, 0, 1, 2);
  siatka->addWidget(gStanowisko_, 8, 2, 1, 2);
  siatka->addWidget(stanowisko_, 9, 2, 1, 2);
  // The empty last row takes up spare height, so the fields stay together at the top when the
  // section is taller than they need.
  siatka->setRowStretch(10, 1);
}

void TFormAdresEdycja::ZbudujAdres() {
  QWidget* w = stos_->Dodaj("pnlAdres", "rollbAdres", 113).wnetrze;

  adres_ = Nazwany(new QLineEdit(w), "adres");
  gAdres_ = Etykieta(w, "Gadres", adres_);
  // Both place lists are made alike: the user can type freely, and past entries are offered for
  // completion.
  const auto lista = [w](const char* nazwa) {
    auto* pole = Nazwany(new QComboBox(w), nazwa);
    pole->setEditable(true);
    // The window adds the typed text itself, once regardless of case.
    pole->setInsertPolicy(QComboBox::NoInsert);
    pole->setMaxVisibleItems(16);
    pole->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pole->setMinimumContentsLength(8);
    // The completer comes into being with setEditable(true); before that call completer() would
    // return null.
    pole->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    return pole;
  };
  miasto_ = lista("miasto");
  kraj_ = lista("kraj");
  gMiasto_ = Etykieta(w, "Gmiasto", miasto_);
  gKraj_ = Etykieta(w, "Gkraj", kraj_);
  kodPocztowy_ = Nazwany(new QLineEdit(w), "kodPocztowy");
  region_ = Nazwany(new QLineEdit(w), "region");
  gKodPocztowy_ = Etykieta(w, "gKodPocztowy", kodPocztowy_);
  gRegion_ = Etykieta(w, "gRegion", region_);

  auto* siatka = Siatka(w);
  siatka->addWidget(gAdres_, 0, 0, 1, 5);
  siatka->addWidget(adres_, 1, 0, 1, 5);
  siatka->setRowMinimumHeight(2, 2);
  siatka->addWidget(gMiasto_, 3, 0);
  siatka->addWidget(miasto_, 3, 1);
  siatka->setColumnMinimumWidth(2, 6);
  siatka->addWidget(gKraj_, 3, 3);
  siatka->addWidget(kraj_, 3, 4);
  siatka->setRowMinimumHeight(4, 2);
  siatka->addWidget(gKodPocztowy_, 5, 0);
  siatka->addWidget(kodPocztowy_, 5, 1);
  siatka->addWidget(gRegion_, 5, 3);
  siatka->addWidget(region_, 5, 4);
  siatka->setColumnStretch(1, 3);
  siatka->setColumnStretch(4, 2);
  siatka->setRowStretch(6, 1);
}

void TFormAdresEdycja::ZbudujOkazje() {
  QWidget* w = stos_->Dodaj("pnlOkazje", "rollbOkazje", 151).wnetrze;

  // The birthday uses picture 2 of the occasion icons and the name day picture 3.
  pntIkoUrodziny_ = Nazwany(new TObrazekOkazji(ikonyOkazji_, 2, w), "pntIkoUrodziny");
  chUrodziny_ = Nazwany(new QCheckBox(w), "ChUrodziny");
  urodziny_ = Nazwany(new TPoleDaty(true, w), "urodziny");
  wiek_ = Nazwany(new QLabel(w), "wiek");
  chBezRoku_ = Nazwany(new QCheckBox(w), "chBezRoku");
  // The age and the "year unknown" box share the line under the date.
  auto* podData = new QWidget(w);
  auto* podDataUklad = new QHBoxLayout(podData);
  podDataUklad->setContentsMargins(0, 0, 0, 0);
  podDataUklad->setSpacing(12);
  podDataUklad->addWidget(chBezRoku_);
  podDataUklad->addWidget(wiek_);
  podDataUklad->addStretch(1);
  przurodziny_ = Nazwany(new QCheckBox(w), "przurodziny");
  przwczurodziny_ = Nazwany(new QCheckBox(w), "przwczurodziny");
  przwczurodzinyile_ = Nazwany(new TPoleDni(w), "przwczurodzinyile");
  przwczCodzUrodziny_ = Nazwany(new QCheckBox(w), "przwczCodzUrodziny");

  pntIkoImieniny_ = Nazwany(new TObrazekOkazji(ikonyOkazji_, 3, w), "pntIkoImieniny");
  chImieniny_ = Nazwany(new QCheckBox(w), "ChImieniny");
  // Made with false where the birthday's field has true: a name day has no year, and only its day
  // and month are kept when saving.
  imieninyb_ = Nazwany(new TPoleDaty(false, w), "imieninyb");
  wybierzImieniny_ = Nazwany(new QPushButton(w), "WybierzImieniny");
  // Buttons in a dialog are auto-default and would take Enter for themselves; with this off, Enter
  // isn't diverted to the name search.
  wybierzImieniny_->setAutoDefault(false);
  wybierzImieniny_->setIcon(IkonaUi("search"));
  wybierzImieniny_->setIconSize(QSize(16, 16));
  przimieniny_ = Nazwany(new QCheckBox(w), "przimieniny");
  przwczimieniny_ = Nazwany(new QCheckBox(w), "przwczimieniny");
  przwczimieninyile_ = Nazwany(new TPoleDni(w), "przwczimieninyile");
  przwczCodzImieniny_ = Nazwany(new QCheckBox(w), "przwczCodzImieniny");

  // Two columns: the birthday and the name day, each under its picture.
  auto* siatka = Siatka(w);
  siatka->setHorizontalSpacing(4);
  // Fills one occasion: the picture goes in column k and spans three rows, the controls go in
  // column k + 1 in rows 0 to 4. With k = 0 and k = 3 the occasions use columns 0 to 1 and 3 to 4,
  // which leaves column 2 as the gap.
  const auto kolumna = [siatka](int k, QWidget* obrazek, QCheckBox* wlaczone, QWidget* data,
                                QWidget* dodatek, QCheckBox* wDniu, QCheckBox* wczesniej,
                                QSpinBox* ile, QCheckBox* codziennie) {
    siatka->addWidget(obrazek, 0, k, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    auto* gora = new QHBoxLayout;
    gora->setSpacing(6);
    gora->addWidget(wlaczone);
    gora->addWidget(data);
    gora->addStretch(1);
    siatka->addLayout(gora, 0, k + 1);
    siatka->addWidget(dodatek, 1, k + 1, Qt::AlignLeft);
    siatka->addWidget(wDniu, 2, k + 1);
    auto* dni = new QHBoxLayout;
    dni->setSpacing(6);
    dni->addWidget(wczesniej);
    dni->addWidget(ile);
    dni->addStretch(1);
    siatka->addLayout(dni, 3, k + 1);
    siatka->addWidget(codziennie, 4, k + 1);
  };
  kolumna(0, pntIkoUrodziny_, chUrodziny_, urodziny_, podData, przurodziny_, przwczurodziny_,
          przwczurodzinyile_, przwczCodzUrodziny_);
  siatka->setColumnMinimumWidth(2, 12);
  kolumna(3, pntIkoImieniny_, chImieniny_, imieninyb_, wybierzImieniny_, przimieniny_,
          przwczimieniny_, przwczimieninyile_, przwczCodzImieniny_);
  // Equal stretch on the two control columns keeps both occasions the same width, whatever their
  // captions.
  siatka->setColumnStretch(1, 1);
  siatka->setColumnStretch(4, 1);
  siatka->setRowStretch(5, 1);
}

void TFormAdresEdycja::ZbudujKontakty() {
  QWidget* w = stos_->Dodaj("pnlKontakty", "rollbKontakty", 116).wnetrze;

  telefony_ = PoleWieluLinii(w, "telefony");
  email_ = PoleWieluLinii(w, "email");
  www_ = PoleWieluLinii(w, "www");
  gTelefony_ = Etykieta(w, "Gtelefony", telefony_);
  gEmail_ = Etykieta(w, "Gemail", email_);
  gWww_ = Etykieta(w, "Gwww", www_);
  auto* siatka = Siatka(w);
  int k = 0;
  for (auto [etykieta, pole] : std::initializer_list<std::pair<QLabel*, QPlainTextEdit*>>{
           {gTelefony_, telefony_}, {gEmail_, email_}, {gWww_, www_}}) {
    // Four lines of text and 10 pixels for the frame: with a line spacing of 15 that is 70. The
    // height is fixed, so the three fields stay level and spare height goes to the empty row
    // below.
    pole->setFixedHeight(pole->fontMetrics().lineSpacing() * 4 + 10);
    siatka->addWidget(etykieta, 0, k);
    siatka->addWidget(pole, 1, k);
    siatka->setColumnStretch(k, 1);
    ++k;
  }
  siatka->setRowStretch(2, 1);
}

void TFormAdresEdycja::ZbudujInformacje() {
  QWidget* w = stos_->Dodaj("pnlInformacje", "rollbInformacje", 120).wnetrze;

  info_ = PoleWieluLinii(w, "info");
  // A minimum and not a fixed height, three lines here (55 pixels at a spacing of 15): this field
  // grows with its section, as its row has the stretch.
  info_->setMinimumHeight(info_->fontMetrics().lineSpacing() * 3 + 10);
  gInfo_ = Etykieta(w, "Ginfo", info_);
  auto* siatka = Siatka(w);
  siatka->addWidget(gInfo_, 0, 0);
  siatka->addWidget(info_, 1, 0);
  siatka->setRowStretch(1, 1);
}

void TFormAdresEdycja::PolaczZdarzenia() {
  connect(ok_, &QPushButton::clicked, this, &TFormAdresEdycja::okClick);
  connect(anuluj_, &QPushButton::clicked, this, &TFormAdresEdycja::anulujClick);
  // A change in one of the four name parts rebuilds the displayed name while that is automatic.
  for (QLineEdit* pole : {tytuly_, imie_, nazwisko_, nick_})
    connect(pole, &QLineEdit::textChanged, this, &TFormAdresEdycja::imieIResztaChange);
  connect(chNazwaWyswietlanaAuto_, &QCheckBox::toggled, this, &TFormAdresEdycja::imieIResztaChange);
  connect(urodziny_, &TPoleDaty::dateChanged, this, &TFormAdresEdycja::urodzinyChange);
  connect(chUrodziny_, &QCheckBox::toggled, this, &TFormAdresEdycja::ChUrodzinyClick);
  // The age is refreshed by hand, because switching the year on or off need not change the date
  // and so may emit no dateChanged.
  connect(chBezRoku_, &QCheckBox::toggled, this, [this](bool bezRoku) {
    urodziny_->UstawZRokiem(!bezRoku);
    urodzinyChange();
  });
  connect(chImieniny_, &QCheckBox::toggled, this, &TFormAdresEdycja::ChImieninyClick);
  connect(wybierzImieniny_, &QPushButton::clicked, this, &TFormAdresEdycja::WybierzImieninyClick);
  // Leaving the field or pressing Enter in it.
  for (QComboBox* lista : {miasto_, kraj_})
    connect(lista->lineEdit(), &QLineEdit::editingFinished, this, [lista] { DodajDoListy(lista); });
}

// Sets captions only and leaves the typed data alone, so it can be called again for another
// language while the form is filled.
void TFormAdresEdycja::odswiezwszystkieteksty() {
  setWindowTitle(Fraza("Edycja_kontaktu"));
  anuluj_->setText(Fraza("Anuluj"));
  OdswiezOk();
  gImie_->setText(Fraza("imi_imiona"));
  gNazwisko_->setText(Fraza("nazwisko"));
  gPseudonim_->setText(Fraza("pseudonim"));
  gTytuly_->setText(Fraza("tytuy"));
  gAdres_->setText(Fraza("adres_ulica_numer_kod_pocztowy"));
  gMiasto_->setText(Fraza("miasto"));
  gKraj_->setText(Fraza("kraj"));
  gKodPocztowy_->setText(Fraza("contact_postal_code"));
  gRegion_->setText(Fraza("contact_region"));
  gOrganizacja_->setText(Fraza("contact_organization"));
  gStanowisko_->setText(Fraza("contact_job_title"));
  chBezRoku_->setText(Fraza("contact_birthday_no_year"));
  gTelefony_->setText(Fraza("telefony"));
  gEmail_->setText(Fraza("adresy_email"));
  gWww_->setText(Fraza("strony_www"));
  gGrupa_->setText(Fraza("folder"));
  gInfo_->setText(Fraza("inne_informacje"));
  chUrodziny_->setText(Fraza("urodzinyB"));
  chImieniny_->setText(Fraza("imieninyR"));
  for (QCheckBox* c : {przurodziny_, przimieniny_}) c->setText(Fraza("przypominaj_w_dniu"));
  for (QCheckBox* c : {przwczurodziny_, przwczimieniny_}) c->setText(Fraza("i_dni_wczeniej"));
  for (QCheckBox* c : {przwczCodzUrodziny_, przwczCodzImieniny_})
    c->setText(Fraza("contact_oc_everyday"));
  gTypKontaktu_->setText(Fraza("contact_type"));
  chNazwaWyswietlanaAuto_->setText(Fraza("contact_visible_name_auto"));
  lbNazwaWyswietlana_->setText(Fraza("contact_visible_name"));
  wybierzImieniny_->setText(Fraza("contact_select_nameday"));
  wybierzImieniny_->setToolTip(Fraza("Wyszukaj_imienin_w_bazie"));
  // One caption key per section, in the order in which the constructor builds them; a section
  // added or moved needs the same change here and in UstawPoczatkowyUklad.
  const char* naglowki[] = {"contact_grp_name", "contact_grp_address", "contact_grp_occasions",
                            "contact_grp_contacts", "contact_grp_info"};
  for (int i = 0; i < kSekcji; ++i) stos_->Sekcja(i).guzik->setText(Fraza(naglowki[i]));
  // The items count from 0 and the phrases from 1, so contact type 0 takes number 1.
  for (int i = 0; i < typKontaktu_->count(); ++i)
    typKontaktu_->setItemText(i, FrazaNr("contact_type_", i + 1));
  // A date reads "8 grudnia 1990": the month in the form that follows a
  // day number.
  QStringList miesiace;
  for (int m = 1; m <= 12; ++m) miesiace.append(FrazaNr("miesd_", m));
  urodziny_->UstawMiesiace(miesiace);
  imieninyb_->UstawMiesiace(miesiace);
  // The age line is put together from phrases too, so it has to be rebuilt in the new language.
  urodzinyChange();
  // Comes last, since new captions may need another size.
  stos_->Dopasuj();
}

// Follows the sign of pozycja_ and is therefore called again after each filling.
void TFormAdresEdycja::OdswiezOk() { ok_->setText(Fraza(pozycja_ < 0 ? "Dodaj" : "Popraw")); }

// ---------------------------------------------------------------------------
// Filling

void TFormAdresEdycja::WypelnijPodpowiedzi() {
  // The places read from the address book join what was typed before.
  const TPodpowiedzi& p = PodpowiedziAdresow();
  // DodajDoListy passes over names already present, so running this at every opening adds no
  // duplicates.
  const auto dodaj = [](QComboBox* lista, const std::vector<std::string>& teksty) {
    for (const std::string& t : teksty) DodajDoListy(lista, QString::fromStdString(t));
  };
  dodaj(miasto_, p.Miasta());
  dodaj(kraj_, p.Kraje());
}

// An index outside the list is pulled in: with five folders, -1 gives the first and 9 gives the
// last, index 4. An empty list is skipped, as clamp needs an upper bound that isn't below the
// lower one.
void TFormAdresEdycja::WypelnijFoldery(int indeks) {
  WypelnijListeFolderow(Kontakty(), *cmbFolder_);
  if (cmbFolder_->count() > 0)
    cmbFolder_->setCurrentIndex(std::clamp(indeks, 0, cmbFolder_->count() - 1));
}

void TFormAdresEdycja::WypelnijNowy(QDate dzien, int indeksFolderu) {
  wypelnianie_ = true;
  // Negative makes ZapiszKontakt append a contact and gives OK its "Dodaj" caption.
  pozycja_ = -1;
  poZapisie_ = -1;
  WypelnijPodpowiedzi();
  for (QLineEdit* pole : {imie_, nazwisko_, nick_, tytuly_, edNazwaWyswietlana_, adres_,
                          organizacja_, stanowisko_, kodPocztowy_, region_})
    pole->clear();
  chBezRoku_->setChecked(false);
  chNazwaWyswietlanaAuto_->setChecked(true);
  // Only the typed text is emptied. Calling clear() on these boxes would also remove the places
  // collected in their lists.
  miasto_->setEditText(QString());
  kraj_->setEditText(QString());
  for (QPlainTextEdit* pole : {telefony_, email_, www_, info_}) pole->clear();
  typKontaktu_->setCurrentIndex(0);
  // Without a valid day both dates start from today by the program's clock. They are starting
  // points only, as both occasions are unticked below.
  if (!dzien.isValid()) dzien = Zegar().Dzis();
  urodziny_->setDate(dzien);
  imieninyb_->setDate(dzien);
  for (QCheckBox* c : {chUrodziny_, przurodziny_, przwczurodziny_, przwczCodzUrodziny_, chImieniny_,
                       przimieniny_, przwczimieniny_, przwczCodzImieniny_})
    c->setChecked(false);
  przwczurodzinyile_->setValue(0);
  przwczimieninyile_->setValue(0);
  WypelnijFoldery(indeksFolderu);
  PoWypelnieniu();
}

bool TFormAdresEdycja::WypelnijEdycje(int pozycja) {
  const TListaKontaktow& lista = Kontakty();
  // Refuses a bad position before touching a control, so the form and pozycja_ stay as they were.
  if (pozycja < 0 || pozycja >= lista.Count()) return false;
  const TAdresObj& k = lista[pozycja];
  wypelnianie_ = true;
  pozycja_ = pozycja;
  poZapisie_ = -1;
  WypelnijPodpowiedzi();
  const auto tekst = [](const std::string& s) { return QString::fromStdString(s); };
  tytuly_->setText(tekst(k.titles));
  imie_->setText(tekst(k.firstname));
  nazwisko_->setText(tekst(k.lastname));
  nick_->setText(tekst(k.nickname));
  edNazwaWyswietlana_->setText(tekst(k.display_name));
  // An empty stored name means that it is built automatically. ZapiszKontakt keeps to the same
  // rule, so the automatic choice survives saving and reopening.
  chNazwaWyswietlanaAuto_->setChecked(k.display_name.empty());
  adres_->setText(tekst(k.street));
  organizacja_->setText(tekst(k.organization));
  stanowisko_->setText(tekst(k.job_title));
  kodPocztowy_->setText(tekst(k.postal_code));
  region_->setText(tekst(k.region));
  miasto_->setEditText(tekst(k.city));
  kraj_->setEditText(tekst(k.country));
  telefony_->setPlainText(tekst(k.phonenumbers));
  email_->setPlainText(tekst(k.emails));
  www_->setPlainText(tekst(k.websites));
  info_->setPlainText(tekst(k.info));
  // A stored type beyond the known ones selects the last item: with six items, 9 becomes 5.
  typKontaktu_->setCurrentIndex(std::min<int>(k.contact_type, typKontaktu_->count() - 1));
  chUrodziny_->setChecked(k.birthday_enabled);
  chBezRoku_->setChecked(k.birthday_no_year);
  urodziny_->setDate(dt::Data(k.birthday));
  przurodziny_->setChecked(k.birthday_reminder);
  // The box has no stored field of its own: 0 days stands for no early reminder, any other number
  // ticks it.
  przwczurodziny_->setChecked(k.birthday_early_reminder != 0);
  przwczurodzinyile_->setValue(k.birthday_early_reminder);
  przwczCodzUrodziny_->setChecked(k.birthday_early_daily_reminder);
  chImieniny_->setChecked(k.nameday_enabled);
  imieninyb_->setDate(dt::Data(k.nameday));
  przimieniny_->setChecked(k.nameday_reminder);
  przwczimieniny_->setChecked(k.nameday_early_reminder != 0);
  przwczimieninyile_->setValue(k.nameday_early_reminder);
  przwczCodzImieniny_->setChecked(k.nameday_early_daily_reminder);
  // A result out of range, should the folder not be found, is brought back into the list by
  // WypelnijFoldery.
  WypelnijFoldery(lista.folders.IndeksFolderu(k.folder_id));
  PoWypelnieniu();
  return true;
}

// The states that follow from the filled controls.
void TFormAdresEdycja::PoWypelnieniu() {
  wypelnianie_ = false;
  // The handlers are called outright because a setter emits nothing when the value stays the same.
  // A birthday box that was unticked and remains so sends no toggled, and its date field would
  // keep whatever enabled state it had.
  imieIResztaChange();
  urodzinyChange();
  ChUrodzinyClick();
  ChImieninyClick();
  OdswiezOk();
}

int TFormAdresEdycja::Pozycja() const { return pozycja_; }

// True means that OK was pressed and the contact is already in the list; after a cancel the list
// is unchanged.
bool TFormAdresEdycja::NowyKontakt(QDate dzien, int indeksFolderu) {
  WypelnijNowy(dzien, indeksFolderu);
  return PokazModalnie(*this) == QDialog::Accepted;
}

// False covers both a position that doesn't exist, in which case no window appears, and a
// cancelled edit.
bool TFormAdresEdycja::EdytujKontakt(int pozycja) {
  if (!WypelnijEdycje(pozycja)) return false;
  return PokazModalnie(*this) == QDialog::Accepted;
}

void TFormAdresEdycja::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The height is fitted before centring, which depends on it. The age and the automatic name are
  // then worked out afresh for this showing.
  stos_->Dopasuj();
  WysrodkujNaEkranie(*this);
  urodzinyChange();
  imieIResztaChange();
  imie_->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Handlers

void TFormAdresEdycja::imieIResztaChange() {
  // While the name is automatic its field is locked and overwritten. Turning that off leaves the
  // last built name in place as a start for typing.
  const bool automatyczna = chNazwaWyswietlanaAuto_->isChecked();
  edNazwaWyswietlana_->setEnabled(!automatyczna);
  if (!automatyczna) return;
  // A temporary contact holding only the name parts goes to NazwaKontaktu, the function that also
  // gives the sorting text in ZapiszKontakt, so what is shown here and what the list is ordered by
  // follow one rule.
  TAdresObj k;
  k.titles = tytuly_->text().toStdString();
  k.firstname = imie_->text().toStdString();
  k.lastname = nazwisko_->text().toStdString();
  k.nickname = nick_->text().toStdString();
  edNazwaWyswietlana_->setText(QString::fromStdString(NazwaKontaktu(k)));
}

void TFormAdresEdycja::urodzinyChange() {
  if (chBezRoku_->isChecked()) {
    wiek_->clear();  // no age without the year
    return;
  }
  // Today comes from the program's clock and not straight from the system, as in WypelnijNowy.
  const int lata = LataWDniu(urodziny_->date(), dt::Data(Zegar().Teraz()));
  wiek_->setText(Fraza("Wiek_") + QString::number(lata) + Fraza("_lat"));
}

void TFormAdresEdycja::ChUrodzinyClick() {
  // Only the date and the box for the unknown year are locked. The reminder boxes stay usable, and
  // the date is kept and still saved while the birthday is off.
  urodziny_->setEnabled(chUrodziny_->isChecked());
  chBezRoku_->setEnabled(chUrodziny_->isChecked());
}

void TFormAdresEdycja::ChImieninyClick() { imieninyb_->setEnabled(chImieniny_->isChecked()); }

// Adds a place once, whatever its case: with "Warszawa" in the list, "warszawa" is not added and
// the first spelling stays. Empty text is ignored.
void TFormAdresEdycja::DodajDoListy(QComboBox* lista, const QString& tekst) {
  const QString nowy = BezSpacjiNaKoncu(tekst);
  if (nowy.isEmpty()) return;
  for (int i = 0; i < lista->count(); ++i)
    if (lista->itemText(i).compare(nowy, Qt::CaseInsensitive) == 0) return;
  // Adding to an empty list would make the item current: the text stays as typed.
  const QString wpisany = lista->currentText();
  lista->addItem(nowy);
  lista->setEditText(wpisany);
}

void TFormAdresEdycja::DodajDoListy(QComboBox* lista) { DodajDoListy(lista, lista->currentText()); }

void TFormAdresEdycja::WybierzImieninyClick() {
  const QString tekst = imie_->text();
  // Looks up the whole content of the first-name field as typed; a negative result means that the
  // name isn't in the calendar, and the form is left as it is.
  const int indeks = Imieniny().ZnajdzImie(tekst.toStdString());
  if (indeks < 0) {
    Komunikat(komunikat::Blad, Fraza("Nie_znaleziono_w_bazie_imienia_") + tekst);
    return;
  }
  if (!WybierzDzienImienin) return;
  // The current date goes along as the starting choice. An invalid date back means that no day was
  // chosen, and then neither the date nor the box changes.
  const QDate dzien = WybierzDzienImienin(indeks, imieninyb_->date());
  if (!dzien.isValid()) return;
  imieninyb_->setDate(dzien);
  // Ticking the box also unlocks the date field, through ChImieninyClick.
  chImieniny_->setChecked(true);
}

// The places typed are remembered first, even if the check of the name then keeps the window open.
void TFormAdresEdycja::okClick() {
  DodajDoListy(miasto_);
  DodajDoListy(kraj_);
  // The texts as typed: a name of spaces alone still counts.
  const bool nazwa =
      !imie_->text().isEmpty() || !nazwisko_->text().isEmpty() || !nick_->text().isEmpty() ||
      (!chNazwaWyswietlanaAuto_->isChecked() && !edNazwaWyswietlana_->text().isEmpty());
  // An organisation or an e-mail address alone isn't enough. Returning without accept() keeps the
  // window open with everything typed still there.
  if (!nazwa) {
    Komunikat(komunikat::Blad, Fraza("Musisz_poda_przynajmniej_imi_nazwisko"));
    return;
  }
  // Saving comes before accept(), so the list is up to date by the time NowyKontakt or
  // EdytujKontakt returns true.
  ZapiszKontakt();
  accept();
}

void TFormAdresEdycja::anulujClick() { reject(); }

void TFormAdresEdycja::ZapiszKontakt() {
  TListaKontaktow& lista = Kontakty();
  int i = pozycja_;
  // A position that no longer lies in the list is treated like a new contact, so nothing outside
  // it is written. A new element gets its own identifier and is taken to be the last one.
  if (i < 0 || i >= lista.Count()) {
    lista.Nowy().uid = NowyUidKontaktu();
    i = lista.Count() - 1;
  }
  // Taken after the possible append, when i is certain to name the element to fill.
  TAdresObj& k = lista[i];
  k.titles = Pole(tytuly_->text());
  k.firstname = Pole(imie_->text());
  k.lastname = Pole(nazwisko_->text());
  k.nickname = Pole(nick_->text());
  // The automatic name isn't stored, only the fact that it is automatic, as an empty string; it
  // therefore follows later changes to the name parts.
  k.display_name =
      chNazwaWyswietlanaAuto_->isChecked() ? std::string() : Pole(edNazwaWyswietlana_->text());
  k.street = Pole(adres_->text());
  k.organization = Pole(organizacja_->text());
  k.job_title = Pole(stanowisko_->text());
  k.postal_code = Pole(kodPocztowy_->text());
  k.region = Pole(region_->text());
  k.city = Pole(miasto_->currentText());
  k.country = Pole(kraj_->currentText());
  k.phonenumbers = Pole(telefony_->toPlainText());
  k.emails = Pole(email_->toPlainText());
  k.websites = Pole(www_->toPlainText());
  k.info = Pole(info_->toPlainText());

  k.birthday_enabled = chUrodziny_->isChecked();
  // Stored whether or not the birthday is ticked, so that ticking it again later brings the date
  // back.
  k.birthday = dt::ZDaty(urodziny_->date());
  k.birthday_no_year = chBezRoku_->isChecked();
  k.birthday_reminder = przurodziny_->isChecked();
  k.nameday_enabled = chImieniny_->isChecked();
  const QDate imieniny = imieninyb_->date();
  // The year in the field means nothing for a name day, so it is replaced by one fixed year. That
  // year has to be a leap one for 29 February to give a valid date.
  k.nameday = dt::ZDaty(QDate(TPoleDaty::kRokBezRoku, imieniny.month(), imieniny.day()));
  k.nameday_reminder = przimieniny_->isChecked();
  // An early reminder only with its box ticked and 1 … 364 days.
  const auto wczesniej = [](QCheckBox* wlaczone, QSpinBox* ile, QCheckBox* codziennie,
                            uint16_t& dni, bool& codzienne) {
    // Ticked with 7 stores 7; ticked with 500, or unticked with 7, stores 0, and the daily
    // reminder is then off as well. At the next opening a stored 0 shows as an unticked box.
    const int n = ile->value();
    const bool jest = wlaczone->isChecked() && n >= 1 && n <= kNajwiecejDni;
    dni = jest ? uint16_t(n) : 0;
    codzienne = jest && codziennie->isChecked();
  };
  wczesniej(przwczurodziny_, przwczurodzinyile_, przwczCodzUrodziny_, k.birthday_early_reminder,
            k.birthday_early_daily_reminder);
  wczesniej(przwczimieniny_, przwczimieninyile_, przwczCodzImieniny_, k.nameday_early_reminder,
            k.nameday_early_daily_reminder);

  k.deleted = false;
  // With no folder at that index the contact keeps the folder_id it had. Otherwise the folder is
  // unfolded, so that the saved contact can be seen in it.
  if (TFolderObj* folder = lista.folders.FolderNr(cmbFolder_->currentIndex())) {
    k.folder_id = folder->id;
    folder->folded = false;
  }
  // An index of -1, when nothing is chosen, becomes type 0; cast directly it would turn into 255.
  k.contact_type = uint8_t(std::max(0, typKontaktu_->currentIndex()));

  // Has to be the last step: sorting may move the elements, after which i and k need not mean this
  // contact any more. The new position is kept in poZapisie_, while pozycja_ still holds the old
  // one. The cast relies on the list holding nothing but TAdresObj.
  poZapisie_ = lista.SortujWedlugTekstu(
      [](const TElementObj& e) { return NazwaKontaktu(static_cast<const TAdresObj&>(e)); }, i);
}

// ---------------------------------------------------------------------------
// Sections

void TFormAdresEdycja::UstawPoczatkowyUklad() {
  // One flag per section in building order: name, address and occasions start open, contacts and
  // other information folded. Dopasuj then runs once for the whole set.
  const bool zwiniete[kSekcji] = {false, false, false, true, true};
  for (int i = 0; i < kSekcji; ++i) stos_->Zwin(i, zwiniete[i]);
  stos_->Dopasuj();
}
