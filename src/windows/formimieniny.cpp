#include "windows/formimieniny.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <string>

#include "controls/guziktulbara.h"
#include "controls/ikonyprogramu.h"
#include "controls/obrazy.h"
#include "controls/rysujpozycje.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "windows/formedimienin.h"
#include "windows/gospodarz.h"
#include "windows/stronalisty.h"
#include "windows/szerokoscikolumn.h"

namespace {

constexpr int kKolumny = 2;
constexpr int kKolumnaImion = 1;
constexpr int kSzerokosciProjektu[kKolumny] = {130, 330};
constexpr int kWysokoscTulbara = 33;
constexpr int kDniRoku = 366;  // of the leap year 2004

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TFormImieniny::TFormImieniny(IGospodarzOkien& gospodarz, TFormEdImienin& edytor, QWidget* parent)
    : TFormImieniny(
          gospodarz, [&edytor]() -> TFormEdImienin& { return edytor; }, parent) {
  PodlaczEdytor(edytor);
}

TFormImieniny::TFormImieniny(IGospodarzOkien& gospodarz, std::function<TFormEdImienin&()> edytor,
                             QWidget* parent)
    : QWidget(parent), gospodarz_(gospodarz), edytor_(std::move(edytor)) {
  setObjectName(QStringLiteral("TFormImieniny"));

  actNoweImie_ = new QAction(IkonaUi("users"), QString(), this);
  actNoweImie_->setObjectName(QStringLiteral("ActionImNoweImie"));
  connect(actNoweImie_, &QAction::triggered, this, &TFormImieniny::EdytujImiona);
  actNowaData_ = new QAction(IkonaUi("calendar-today"), QString(), this);
  actNowaData_->setObjectName(QStringLiteral("ActionImNowaData"));
  connect(actNowaData_, &QAction::triggered, this, &TFormImieniny::EdytujDaty);

  // The tool bar: the order, the two commands, and the search at the right.
  panelTulbar_ = PanelTulbaraStrony(*this, kWysokoscTulbara);
  cmbSortWedlug_ = new QComboBox(panelTulbar_);
  cmbSortWedlug_->setObjectName(QStringLiteral("cmbSortWedlug"));
  cmbSortWedlug_->setItemDelegate(new TDelegatPozycji(nullptr, 0, cmbSortWedlug_));
  cmbSortWedlug_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  cmbSortWedlug_->addItem(QString());
  cmbSortWedlug_->addItem(QString());
  connect(cmbSortWedlug_, &QComboBox::activated, this, &TFormImieniny::cmbSortWedlugChange);
  edimiona_ = GuzikTulbara(panelTulbar_, "edimiona", 30);
  edimiona_->setDefaultAction(actNoweImie_);
  eddaty_ = GuzikTulbara(panelTulbar_, "eddaty", 30);
  eddaty_->setDefaultAction(actNowaData_);
  lbSzukaj_ = new QLabel(panelTulbar_);
  lbSzukaj_->setObjectName(QStringLiteral("lbSzukaj"));
  szuk_ = new QLineEdit(panelTulbar_);
  szuk_->setObjectName(QStringLiteral("szuk"));
  szuk_->setMinimumWidth(80);
  szuk_->setMaximumWidth(180);
  szuk_->setClearButtonEnabled(true);
  lbSzukaj_->setBuddy(szuk_);
  szukguz_ = GuzikTulbara(panelTulbar_, "szukguz", 30, 20);
  szukguz_->setIcon(IkonaUi("search"));
  connect(szukguz_, &QToolButton::clicked, this, &TFormImieniny::szukguzClick);
  connect(szuk_, &QLineEdit::returnPressed, this, &TFormImieniny::szukguzClick);
  auto* tulbar = new QHBoxLayout(panelTulbar_);
  tulbar->setContentsMargins(2, 0, 2, 3);
  tulbar->setSpacing(1);
  tulbar->addWidget(cmbSortWedlug_, 0, Qt::AlignVCenter);
  tulbar->addSpacing(6);
  tulbar->addWidget(edimiona_, 0, Qt::AlignVCenter);
  tulbar->addWidget(eddaty_, 0, Qt::AlignVCenter);
  tulbar->addStretch(1);
  tulbar->addWidget(lbSzukaj_, 0, Qt::AlignVCenter);
  tulbar->addSpacing(4);
  tulbar->addWidget(szuk_, 1, Qt::AlignVCenter);
  tulbar->addWidget(szukguz_, 0, Qt::AlignVCenter);

  imiegrid_ = new TVelmarGrid(this);
  PrzygotujSiatkeStrony(*imiegrid_, "imiegrid", kKolumny, *this);
  imiegrid_->OnDblClick = [this](int, int row) { imiegridDblClick(row); };
  imiegrid_->OnRightClickCell = [this](int, int row) { imiegridRightClickCell(row); };
  imiegrid_->OnResize = [this] { szerokosci_->Rozciagnij(); };
  imiegrid_->OnHeaderSized = [this](int) { szerokosci_->Zapamietaj(); };
  szerokosci_ = std::make_unique<TSzerokosciKolumn>(*imiegrid_, SiatkaImion, SzerokosciProjektu(),
                                                    kKolumnaImion);

  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupImieniny"));
  popup_->addAction(actNoweImie_);
  popup_->addAction(actNowaData_);
  PodlaczMenuSiatki(*imiegrid_, *popup_);
  UlozStrone(*this, *panelTulbar_, *imiegrid_);

  odswiezwszystkieteksty();
}

// The callback in the editor captures this page and must not outlive it. edytorJest_ is a
// QPointer, which turns null by itself if the editor was destroyed first.
TFormImieniny::~TFormImieniny() {
  if (edytorJest_) edytorJest_->OnPokazImie = nullptr;
}

// The index is a position in the name database, so it matches a row in the name order alone; by
// date the callback does nothing. Index 4 selects row 5, as row 0 is the heading.
void TFormImieniny::PodlaczEdytor(TFormEdImienin& edytor) {
  edytorJest_ = &edytor;
  edytor.OnPokazImie = [this](int indeks) {
    if (Sortowanie() == 1) PokazWiersz(indeks + 1);
  };
}

QAction* TFormImieniny::ActionImNoweImie() const { return actNoweImie_; }
QAction* TFormImieniny::ActionImNowaData() const { return actNowaData_; }
TVelmarGrid* TFormImieniny::imiegrid() const { return imiegrid_; }

// Any stored value other than 1 counts as the date order, so callers can rely on getting 0 or 1.
int TFormImieniny::Sortowanie() const { return Ustawienia().namedays_sortby == 1 ? 1 : 0; }

void TFormImieniny::UstawSortowanie(int tryb) {
  Ustawienia().namedays_sortby = uint8_t(tryb == 1 ? 1 : 0);
  odswiezimieninygrid();
}

void TFormImieniny::UstawKolorRamki(const QColor& kolor) {
  UstawTekstNaRamce(*lbSzukaj_, kolor);
  UstawIkonyNaRamce(*panelTulbar_, kolor);
}

void TFormImieniny::UstawDostepnosc(bool profil) {
  profil_ = profil;
  UstawAkcje();
}

// At most one of the two commands is enabled: by date a row is a day whose names can be edited, by
// name a row is a name whose days can be. Run this again whenever the profile state or the order
// changes.
void TFormImieniny::UstawAkcje() {
  const bool poDatach = Sortowanie() == 0;
  actNoweImie_->setEnabled(profil_ && poDatach);
  actNowaData_->setEnabled(profil_ && !poDatach);
}

void TFormImieniny::odswiezwszystkieteksty() {
  cmbSortWedlug_->setItemText(0, Fraza("Sortuj_wedug_dat"));
  cmbSortWedlug_->setItemText(1, Fraza("Sortuj_wedug_imion"));
  for (QAction* a : {actNoweImie_, actNowaData_}) {
    const char* klucz =
        a == actNoweImie_ ? "Edytuj_imiona_dla_wybranej_daty" : "Edytuj_daty_dla_wybranego_imienia";
    a->setText(Fraza(klucz));
    a->setToolTip(Fraza(klucz));
    a->setStatusTip(Fraza(klucz));
  }
  lbSzukaj_->setText(Fraza("Szukaj"));
  szukguz_->setToolTip(Fraza("Szukaj"));
  szukguz_->setAccessibleName(Fraza("Szukaj"));
  imiegrid_->setAccessibleName(Fraza("Baza_imienin"));
  UstawNaglowki(Sortowanie());
  // The day texts carry the month names.
  if (pokazany_ >= 0) odswiezimieninygrid();
}

// ---------------------------------------------------------------------------
// The grid

void TFormImieniny::OdswiezGdyWidoczna() {
  if (wypelnianie_.Teraz()) odswiezimieninygrid();
  else imiegrid_->SetRowCount(1);  // nothing of the previous contents to act on
}

void TFormImieniny::odswiezimieninygrid() {
  wypelnianie_.Wypelniona();
  const int tryb = Sortowanie();
  const bool tenSam = tryb == pokazany_;
  const int wybrany = imiegrid_->Row();
  const int gora = imiegrid_->TopRow();
  szerokosci_->Zastosuj();

  // Filled out of sight, in one go.
  imiegrid_->setUpdatesEnabled(false);
  imiegrid_->SetRowCount(1);
  imiegrid_->SetRowHeight(0, kWysokoscNaglowkaStrony);
  {
    const QSignalBlocker cisza(cmbSortWedlug_);
    cmbSortWedlug_->setCurrentIndex(tryb);
  }
  const int linia = QFontMetrics(imiegrid_->font()).height();
  UstawNaglowki(tryb);
  if (tryb == 0) WypelnijPoDatach(linia);
  else WypelnijPoImionach(linia);
  pokazany_ = tryb;
  UstawAkcje();

  // An edit keeps the place; another order starts at the top.
  const int ostatni = imiegrid_->RowCount() - 1;
  if (ostatni >= 1) {
    if (tenSam && wybrany >= 1) {
      imiegrid_->SetTopRow(std::min(gora, ostatni));
      imiegrid_->SetRow(std::min(wybrany, ostatni));
    } else {
      imiegrid_->SetTopRow(1);
      imiegrid_->SetRow(1);
    }
  }
  imiegrid_->setUpdatesEnabled(true);
  imiegrid_->viewport()->update();
}

void TFormImieniny::UstawNaglowki(int tryb) {
  // By dates: the day and its names; by names: the name and its days.
  imiegrid_->SetColumnHeader(0, Fraza(tryb == 0 ? "kol_dzien" : "kol_imie"));
  imiegrid_->SetColumnHeader(1, Fraza(tryb == 0 ? "kol_imiona" : "kol_dni"));
}

void TFormImieniny::WypelnijPoDatach(int wysokoscLinii) {
  TVelmarGrid& g = *imiegrid_;
  const TImieniny& baza = Imieniny();
  g.SetRowCount(1 + kDniRoku);
  // The leap year gives 29 February a row of its own: 31 days of January plus 29 make it row 60,
  // and row 366 is 31 December. EdytujImiona turns a row back into a date with the same
  // arithmetic, so the two must change together.
  const QDate poczatek(2004, 1, 1);
  for (int row = 1; row <= kDniRoku; ++row) {
    const QDate d = poczatek.addDays(row - 1);
    g.SetCell(0, row, TFormEdImienin::TekstDnia(d.day(), d.month()));
    QStringList imiona;
    for (const std::string& n : baza.ImionaDnia(d.day(), d.month())) imiona.append(Tekst(n));
    g.SetCell(1, row, imiona.join(u'\n'));
    // One line per name and one spare, so a day without names still has a visible row. With a line
    // of 16 pixels and two names the row is 48 pixels high.
    g.SetRowHeight(row, wysokoscLinii * (int(imiona.size()) + 1));
  }
}

// Rows follow the database order with nothing sorted here, since EdytujDaty and the editor's
// callback take row - 1 as the database index.
void TFormImieniny::WypelnijPoImionach(int wysokoscLinii) {
  TVelmarGrid& g = *imiegrid_;
  const TImieniny& baza = Imieniny();
  g.SetRowCount(1 + baza.Ile());
  for (int i = 0; i < baza.Ile(); ++i) {
    const int row = i + 1;
    g.SetCell(0, row, Tekst(baza[i].name));
    QStringList dni;
    for (const TDzienImienin& d : baza[i].dates)
      dni.append(TFormEdImienin::TekstDnia(d.dzien, d.miesiac));
    g.SetCell(1, row, dni.join(u'\n'));
    g.SetRowHeight(row, wysokoscLinii * (int(dni.size()) + 1));
  }
}

// Rows outside the data are ignored. The model does not count the heading, so grid row 1 is model
// row 0, hence row - 1 in the index.
void TFormImieniny::PokazWiersz(int row) {
  if (row < 1 || row >= imiegrid_->RowCount()) return;
  imiegrid_->SetRow(row);
  imiegrid_->scrollTo(imiegrid_->model()->index(row - 1, 0));
}

// ---------------------------------------------------------------------------
// Commands

void TFormImieniny::EdytujImiona() {
  // The conditions of the action are checked again because this can also be called directly. The
  // editor is asked for after them, as edytor_ may have to build it first.
  const int row = imiegrid_->Row();
  if (!profil_ || Sortowanie() != 0 || row < 1 || row > kDniRoku) return;
  if (edytor_().EdytujImiona(QDate(2004, 1, 1).addDays(row - 1))) ImieninyZmienione();
}

void TFormImieniny::EdytujDaty() {
  const int row = imiegrid_->Row();
  // Without the heading the row number is the database index, and Poprawny decides whether such an
  // entry exists.
  if (!profil_ || Sortowanie() != 1 || !Imieniny().Poprawny(row - 1)) return;
  if (edytor_().EdytujDaty(row - 1)) ImieninyZmienione();
}

void TFormImieniny::ImieninyZmienione() {
  odswiezimieninygrid();
  gospodarz_.ImieninyZmienione();
  ZapiszImieniny();
}

void TFormImieniny::szukguzClick() {
  const QString szukany = szuk_->text().toLower();
  const int wierszy = imiegrid_->RowCount() - 1;
  // An empty text is contained in every string and would match the first row tried, so it is
  // turned away here.
  if (szukany.isEmpty() || wierszy < 1) return;
  const int od = std::clamp(imiegrid_->Row(), 0, wierszy);
  // Every other data row once, from the one after the selection, wrapping
  // from the last to the first.
  for (int krok = 1; krok <= wierszy; ++krok) {
    // With 5 data rows and row 3 selected this gives 4, 5, 1, 2 and then 3, where the loop stops.
    // With nothing selected od is 0 and the rows run from 1 to 5.
    const int row = (od - 1 + krok) % wierszy + 1;
    if (od >= 1 && row == od) break;
    if (imiegrid_->Cell(0, row).toLower().contains(szukany) ||
        imiegrid_->Cell(1, row).toLower().contains(szukany)) {
      PokazWiersz(row);
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Handlers

void TFormImieniny::cmbSortWedlugChange(int indeks) { UstawSortowanie(indeks); }

// The row passed in decides whether a data row was hit; the command itself works on the grid's
// selected row.
void TFormImieniny::imiegridDblClick(int row) {
  if (row < 1 || row >= imiegrid_->RowCount()) return;
  QAction* akcja = Sortowanie() == 0 ? actNoweImie_ : actNowaData_;
  if (akcja->isEnabled()) akcja->trigger();
}

// Selects the row under the pointer, so that the commands of the popup menu act on it and not on
// the earlier selection.
void TFormImieniny::imiegridRightClickCell(int row) {
  if (row >= 1 && row < imiegrid_->RowCount()) imiegrid_->SetRow(row);
}

bool TFormImieniny::eventFilter(QObject* obiekt, QEvent* e) {
  if (obiekt == imiegrid_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Enter opens the row as a double click does.
    if (!(k->modifiers() & ~Qt::KeypadModifier) &&
        (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      // The Enter of the numeric keypad carries KeypadModifier, which is why the test above leaves
      // it out. The key is consumed even when the command is disabled.
      imiegridDblClick(imiegrid_->Row());
      return true;
    }
  }
  return QWidget::eventFilter(obiekt, e);
}

void TFormImieniny::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  szerokosci_->Rozciagnij();
}

std::vector<int32_t> TFormImieniny::SzerokosciProjektu() {
  return {std::begin(kSzerokosciProjektu), std::end(kSzerokosciProjektu)};
}
