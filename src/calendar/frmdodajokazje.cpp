/*
 * Builds a dialog that lists the occasions of one year in a grid and hands the ticked ones to
 * TDodawanieOkazji for a span of years. The grid's check boxes are the only place where the
 * current choices live: WypelnijGrid reads them before it swaps lista_ for another year's list,
 * and btnDodajTerazClick reads them again when adding. Row 0 is a hidden header, so grid row r
 * always belongs to lista_[r - 1]. The note and reminder boxes of a row act as opposites, and the
 * add button is enabled while some row is ticked.
 */
#include "calendar/frmdodajokazje.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/ikony.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "windows/gospodarz.h"

namespace {

constexpr int kRokMin = 1900;
constexpr int kRokMax = 2100;
constexpr int kRokDoPoczatkowo = 2050;
// Widths in column order, kDodaj to kPrzypomnienie. FormShow indexes this array by grid column, so
// it needs an entry for each of the columns set in the constructor.
constexpr int kSzerokosci[] = {26, 32, 400, 42, 42};

// Used for all three year fields, so they share one range. Setting the range also lifts a new
// field's value from 0 to 1900, and a later setValue outside the range is clamped to it.
QSpinBox* PoleRoku(QWidget* rodzic, const char* nazwa) {
  auto* pole = new QSpinBox(rodzic);
  pole->setObjectName(QLatin1String(nazwa));
  pole->setRange(kRokMin, kRokMax);
  pole->setAlignment(Qt::AlignRight);
  return pole;
}

QToolButton* Guzik(QWidget* rodzic, const char* nazwa, const char* obraz, const char* podpowiedz) {
  auto* guzik = new QToolButton(rodzic);
  guzik->setObjectName(QLatin1String(nazwa));
  guzik->setIcon(IkonaUi(obraz));
  guzik->setIconSize(QSize(20, 20));
  guzik->setAutoRaise(true);
  guzik->setToolTip(Fraza(podpowiedz));
  return guzik;
}

// The small list picture of an icon-list entry; -1 when the list lacks it.
int MalyObrazek(const std::string& ikona) {
  // The small pictures follow the order of the icon list, so index 3 gives kPierwszaMalaIkona + 3.
  const int i = ListaIkon().IndeksIkony(ikona);
  return i < 0 ? -1 : kPierwszaMalaIkona + i;
}

}  // namespace

// Qt's default Tab order follows the creation of the widgets, so moving a block here also changes
// the keyboard order. FormShow comes last because it needs the finished grid, the year fields and
// the handlers.
TfrmDodajOkazje::TfrmDodajOkazje(IGospodarzOkien& gospodarz, QWidget* parent)
    : QDialog(parent),
      gospodarz_(gospodarz),
      obrazki_(ListaIkonPrzypgridMale()),
      pytanie_(&ZapytajOOkazje) {
  setObjectName(QStringLiteral("frmDodajOkazje"));
  setWindowTitle(Fraza("Swieta_Tytul"));
  setWindowIcon(IkonaUi("add-occasions"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  lbWybierzSwietaDoDodania_ = new QLabel(Fraza("Swieta_WybierzSwieta"), this);
  lbWybierzSwietaDoDodania_->setObjectName(QStringLiteral("lbWybierzSwietaDoDodania"));
  lbPokazRok_ = new QLabel(Fraza("Swieta_PokazRok"), this);
  lbPokazRok_->setObjectName(QStringLiteral("lbPokazRok"));
  edPokazRok_ = PoleRoku(this, "edPokazRok");
  lbPokazRok_->setBuddy(edPokazRok_);

  grLista_ = new TVelmarGrid(this);
  grLista_->setObjectName(QStringLiteral("grLista"));
  // The grid gets a pointer to the dialog's own list of pictures.
  grLista_->GridImages = &obrazki_;
  grLista_->SetColCount(5);
  grLista_->SetRowHeight(0, 0);
  grLista_->SetDefaultRowHeight(24);
  grLista_->SetGridLines(true, false);
  grLista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A list is not named by its label as other controls are.
  grLista_->setAccessibleName(lbWybierzSwietaDoDodania_->text());
  // The header is hidden; a screen reader reads the columns by these names.
  grLista_->SetColumnHeader(kDodaj, QString(), Fraza("Dodaj"));
  grLista_->SetColumnHeader(kIkona, QString(), Fraza("kol_ikona"));
  grLista_->SetColumnHeader(kTekst, QString(), Fraza("kol_okazja"));
  grLista_->SetColumnHeader(kNotka, QString(), Fraza("Zwyka_notka_bez_alarmu"));
  grLista_->SetColumnHeader(kPrzypomnienie, QString(), Fraza("Przypomnienie_z_alarmem"));
  lbWybierzSwietaDoDodania_->setBuddy(grLista_);

  btnZaznaczWszystkie_ =
      Guzik(this, "btnZaznaczWszystkie", "status-complete", "Swieta_ZaznaczWszystkie");
  btnOdznaczWszystkie_ = Guzik(this, "btnOdznaczWszystkie", "cancel", "Swieta_OdznaczWszystkie");
  btnWszystkieNotki_ = Guzik(this, "btnWszystkieNotki", "note-page", "Swieta_WszystkieNotki");
  btnWszystkiePrzypomnienia_ =
      Guzik(this, "btnWszystkiePrzypomnienia", "quick-reminder", "Swieta_WszystkiePrzypomnienia");

  lbDodajWZakresieDat_ = new QLabel(Fraza("Swieta_DodajWZakresieLat"), this);
  lbDodajWZakresieDat_->setObjectName(QStringLiteral("lbDodajWZakresieDat"));
  edRokOd_ = PoleRoku(this, "edRokOd");
  lbDodajWZakresieDat_->setBuddy(edRokOd_);
  lbDo_ = new QLabel(Fraza("do"), this);
  lbDo_->setObjectName(QStringLiteral("lbDo"));
  edRokDo_ = PoleRoku(this, "edRokDo");
  edRokDo_->setValue(kRokDoPoczatkowo);
  lbDo_->setBuddy(edRokDo_);

  btnDodajTeraz_ =
      GuzikDialogu(this, IkonaUi("add-occasions"), Fraza("Swieta_btnDodaj"), "btnDodajTeraz");
  btnZamknij_ =
      GuzikDialogu(this, IkonyGuziki().Ikona(1), Fraza("Swieta_btnZamknij"), "btnZamknij");

  // Layout: the prompt and the shown year above the grid; under it the
  // marking buttons and the span of years; the actions at the bottom.
  auto* gora = new QHBoxLayout;
  gora->addWidget(lbWybierzSwietaDoDodania_, 1);
  gora->addWidget(lbPokazRok_);
  gora->addWidget(edPokazRok_);

  auto* zakres = new QHBoxLayout;
  zakres->setSpacing(2);
  zakres->addWidget(btnZaznaczWszystkie_);
  zakres->addWidget(btnOdznaczWszystkie_);
  zakres->addSpacing(10);
  zakres->addWidget(btnWszystkieNotki_);
  zakres->addWidget(btnWszystkiePrzypomnienia_);
  zakres->addStretch(1);
  zakres->addWidget(lbDodajWZakresieDat_);
  zakres->addSpacing(4);
  zakres->addWidget(edRokOd_);
  zakres->addSpacing(4);
  zakres->addWidget(lbDo_);
  zakres->addSpacing(4);
  zakres->addWidget(edRokDo_);

  auto* dol = new QHBoxLayout;
  dol->addStretch(1);
  dol->addWidget(btnDodajTeraz_);
  dol->addWidget(btnZamknij_);

  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(gora);
  uklad->addWidget(grLista_, 1);
  uklad->addLayout(zakres);
  uklad->addSpacing(4);
  uklad->addLayout(dol);

  // The horizontal scroll bar is off, so the columns must fit: 26 + 32 + 400 + 42 + 42 = 542
  // pixels, plus both frame edges and room for the vertical scroll bar.
  int szerokosc = 0;
  for (int w : kSzerokosci) szerokosc += w;
  grLista_->setMinimumWidth(szerokosc + grLista_->frameWidth() * 2 +
                            grLista_->verticalScrollBar()->sizeHint().width());
  resize(sizeHint().width(), 600);

  // A click carries the note and reminder rule to the other box, while OnCheckedChange below only
  // refreshes the add button.
  grLista_->OnCheckboxClick = [this](int col, int row, bool z) {
    grListaCheckboxClick(col, row, z);
  };
  grLista_->OnCheckedChange = [this](int, int, bool) { UstawDodajTeraz(); };
  grLista_->OnGetCellColor = [this](int row, int, TGridDrawState stan, QBrush&, TGridFont& f) {
    grListaGetCellColor(row, stan, f);
  };
  grLista_->OnResize = [this] { RozciagnijKolumne(*grLista_, kTekst); };
  connect(edPokazRok_, &QSpinBox::valueChanged, this, [this] { WypelnijGrid(); });
  connect(btnZaznaczWszystkie_, &QToolButton::clicked, this,
          [this] { UstawKolumne(kDodaj, true); });
  connect(btnOdznaczWszystkie_, &QToolButton::clicked, this,
          [this] { UstawKolumne(kDodaj, false); });
  // Both columns are set because the boxes must stay opposite; adding reads just the note column.
  connect(btnWszystkieNotki_, &QToolButton::clicked, this, [this] {
    UstawKolumne(kNotka, true);
    UstawKolumne(kPrzypomnienie, false);
  });
  connect(btnWszystkiePrzypomnienia_, &QToolButton::clicked, this, [this] {
    UstawKolumne(kPrzypomnienie, true);
    UstawKolumne(kNotka, false);
  });
  connect(btnDodajTeraz_, &QPushButton::clicked, this, &TfrmDodajOkazje::btnDodajTerazClick);
  connect(btnZamknij_, &QPushButton::clicked, this, &TfrmDodajOkazje::reject);

  FormShow();
}

TfrmDodajOkazje::~TfrmDodajOkazje() = default;

// Called once, from the constructor, to set the widths and start both the shown year and the first
// year of the span at today's year.
void TfrmDodajOkazje::FormShow() {
  for (int col = 0; col < grLista_->ColCount(); ++col) grLista_->SetColWidth(col, kSzerokosci[col]);
  const int rok = Zegar().Dzis().year();
  // Without the blocker, setValue could fill the grid through valueChanged, and the call below
  // would then fill it a second time.
  const QSignalBlocker blokada(edPokazRok_);
  edPokazRok_->setValue(rok);
  edRokOd_->setValue(rok);
  WypelnijGrid();
  grLista_->setFocus();
}

// Rebuilds the rows for the shown year and carries the user's choices over to the entries that are
// still listed.
void TfrmDodajOkazje::WypelnijGrid() {
  const int rok = edPokazRok_->value();

  // Choices are keyed by Numer, not by row, since an entry may stand in row 3 one year and row 5
  // the next. This must run while lista_ and the grid still hold the same year. The map is built
  // anew on each call, so an entry absent from one shown year comes back with the defaults.
  QHash<int32_t, TWybor> zapamietane;
  if (jestLista_) {
    for (int i = 0; i < lista_.Ile(); ++i)
      zapamietane.insert(lista_[i].Numer, {grLista_->GetCellChecked(kDodaj, i + 1),
                                           !grLista_->GetCellChecked(kNotka, i + 1)});
  }

  // The field's range of 1900 to 2100 keeps the cast from losing anything.
  lista_ = ListaNaRok(static_cast<uint16_t>(rok));
  jestLista_ = true;
  // The odd event from a check box set below must not see half a grid.
  const auto zmiana = std::exchange(grLista_->OnCheckedChange, nullptr);
  grLista_->SetRowCount(1);
  // One row more than the entries, for the header: 12 entries give 13 rows.
  grLista_->SetRowCount(lista_.Ile() + 1);
  for (int i = 0; i < lista_.Ile(); ++i) {
    const TSwietoElem& e = lista_[i];
    const int row = i + 1;
    grLista_->SetCellCheckbox(kDodaj, row, true);
    if (!e.Ikona.empty()) grLista_->SetCellImage(kIkona, row, MalyObrazek(e.Ikona), 1, 1);
    grLista_->SetCell(
        kTekst, row,
        dt::Data(e.Data).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("   ") +
            QString::fromStdString(WstawRocznice(e.Nazwa, rok, e.RokPoczatku, e.Data)));
    grLista_->SetCellCheckbox(kNotka, row, true);
    grLista_->SetCellImage(kNotka, row, MalyObrazek("*note*"), 1, 1);
    grLista_->SetCellCheckbox(kPrzypomnienie, row, true);
    grLista_->SetCellImage(kPrzypomnienie, row, MalyObrazek("*reminder*"), 1, 1);

    // An entry with no remembered choice starts unticked and as a reminder.
    TWybor wybor;
    if (auto it = zapamietane.constFind(e.Numer); it != zapamietane.constEnd()) wybor = *it;
    grLista_->SetCellChecked(kDodaj, row, wybor.dodaj);
    grLista_->SetCellChecked(kPrzypomnienie, row, wybor.przypomnienie);
    grLista_->SetCellChecked(kNotka, row, !wybor.przypomnienie);
  }
  grLista_->OnCheckedChange = zmiana;
  // Makes up for the change events silenced during the fill.
  UstawDodajTeraz();
}

void TfrmDodajOkazje::UstawKolumne(int col, bool zaznaczone) {
  for (int row = 1; row < grLista_->RowCount(); ++row)
    grLista_->SetCellChecked(col, row, zaznaczone);
}

// The search stops at the first ticked row; a grid with only the header leaves the button
// disabled.
void TfrmDodajOkazje::UstawDodajTeraz() {
  bool jest = false;
  for (int row = 1; row < grLista_->RowCount() && !jest; ++row)
    jest = grLista_->GetCellChecked(kDodaj, row);
  btnDodajTeraz_->setEnabled(jest);
}

// Clearing one of the two boxes sets the other, so a row never ends up with neither. Touching
// either also ticks the row for adding, even when the click cleared a box.
void TfrmDodajOkazje::grListaCheckboxClick(int col, int row, bool zaznaczone) {
  if (row < 1) return;
  if (col == kNotka) grLista_->SetCellChecked(kPrzypomnienie, row, !zaznaczone);
  else if (col == kPrzypomnienie) grLista_->SetCellChecked(kNotka, row, !zaznaczone);
  else return;
  grLista_->SetCellChecked(kDodaj, row, true);
}

void TfrmDodajOkazje::grListaGetCellColor(int row, TGridDrawState stan, TGridFont& czcionka) const {
  // The upper bound matters because lista_ is replaced before the row count changes, so a row of
  // the old grid may have no entry.
  if (row < 1 || row > lista_.Ile()) return;
  // Red goes first, so an unticked day off fades from red rather than from the plain text colour.
  if (lista_[row - 1].DzienWolny) czcionka.color = QColor(0xFF, 0x00, 0x00);
  // A faded text would be lost on the selection band.
  if (!(stan & gdSelected) && !grLista_->GetCellChecked(kDodaj, row))
    czcionka.color = MieszajKolory(czcionka.color, QColor(0xD0, 0xD0, 0xD0), 60);
}

// Each ticked entry is passed on once; the span of years goes to the helper's constructor. The
// loop ends early when the helper reports that it was stopped.
void TfrmDodajOkazje::btnDodajTerazClick() {
  TDodawanieOkazji dodawanie(Przypomnienia(), edRokOd_->value(), edRokDo_->value(), pytanie_);
  for (int row = 1; row < grLista_->RowCount() && !dodawanie.Zatrzymane(); ++row) {
    if (grLista_->GetCellChecked(kDodaj, row))
      dodawanie.DodajSwieto(lista_[row - 1], !grLista_->GetCellChecked(kNotka, row));
  }
  // Told before the check for a stop, since entries may already have been added by then.
  gospodarz_.PrzypomnieniaZmienione(true);
  // After a stop the ticks stay as they were and no message appears.
  if (dodawanie.Zatrzymane()) return;
  Komunikat(komunikat::Informacja, Fraza("Swieta_DodanoOkazje"));
  // Clears only the add column, so a second press does not repeat the same entries, and the note
  // or reminder choices remain.
  UstawKolumne(kDodaj, false);
}
