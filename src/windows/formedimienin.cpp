/*
 * Edits the name-day database by day or by name, or picks one of a name's days, in one modal
 * dialog. Each run begins with a Przygotuj method that sets tryb_, fills the list and shows the
 * matching entry field; adding and deleting then change only the list and daty_. The database is
 * written from okClick, by ZapiszImionaDnia or ZapiszDatyImienia, so a cancel leaves it as it was.
 * In the date modes daty_ and the list rows run in parallel and must change together. The list's
 * signals are blocked while it is refilled or changed, since its row handler reads daty_.
 */
#include "windows/formedimienin.h"

#include <QCollator>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "controls/gradientpanel.h"
#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/modalnie.h"
#include "controls/nazwany.h"
#include "controls/rysujpozycje.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "model/dataczas.h"
#include "storage/imieniny.h"

// The day picker of the editor: a day and a month of the leap year 2004,
// typed or stepped in the day field and chosen by name in the month list.
class TWyborDniaImienin : public QWidget {
 public:
  // The twelve months are added without texts, which UstawMiesiace fills in later by index; the
  // index alone carries the month.
  explicit TWyborDniaImienin(QWidget* parent) : QWidget(parent) {
    dzien_ = new QSpinBox(this);
    dzien_->setObjectName(QStringLiteral("wpisdataDzien"));
    dzien_->setRange(1, 31);
    dzien_->setAlignment(Qt::AlignRight);
    miesiac_ = new QComboBox(this);
    miesiac_->setObjectName(QStringLiteral("wpisdataMiesiac"));
    miesiac_->setMaxVisibleItems(12);
    for (int m = 1; m <= 12; ++m) miesiac_->addItem(QString());
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(4);
    uklad->addWidget(dzien_);
    uklad->addWidget(miesiac_, 1);
    setFocusProxy(dzien_);
    QObject::connect(miesiac_, &QComboBox::currentIndexChanged, this,
                     [this](int) { DopasujDni(); });
    // The first month became current before the signal was connected, so the first limit of the
    // day field is set here directly.
    DopasujDni();
  }

  // The limit kept by DopasujDni makes each pair a real day, 29 February included.
  QDate Data() const { return QDate(2004, miesiac_->currentIndex() + 1, dzien_->value()); }

  // An invalid date falls back to 1 January. The month goes first: with February shown the day
  // field stops at 29, and a 31 set before the change to January would be cut to 29.
  void UstawDate(QDate d) {
    if (!d.isValid()) d = QDate(2004, 1, 1);
    miesiac_->setCurrentIndex(d.month() - 1);
    // No signal comes when the month stays the same, so the limit is renewed here in either case.
    DopasujDni();
    dzien_->setValue(d.day());
    // A day set from outside is not a typed one: no selection left behind.
    if (!dzien_->hasFocus())
      if (auto* pole = dzien_->findChild<QLineEdit*>()) pole->deselect();
  }

  // Extra texts are ignored, and a shorter list leaves the remaining months as they were.
  void UstawMiesiace(const QStringList& nazwy) {
    for (int i = 0; i < 12 && i < nazwy.size(); ++i) miesiac_->setItemText(i, nazwy.at(i));
  }

  QSpinBox* Dzien() const { return dzien_; }
  QComboBox* Miesiac() const { return miesiac_; }

 private:
  // The day field goes as far as the chosen month does (29 in February).
  void DopasujDni() { dzien_->setMaximum(dt::DniWMiesiacu(2004, miesiac_->currentIndex() + 1)); }

  QSpinBox* dzien_;
  QComboBox* miesiac_;
};

namespace {

constexpr int kWysokoscWiersza = 20;

// Names in the order the user's language sorts them, letter case aside.
int PorownajImiona(const QString& a, const QString& b) {
  // Built once, at the first comparison, from the default locale then in force, as sorting calls
  // this many times.
  static const QCollator porzadek;
  return porzadek.compare(a.toLower(), b.toLower());
}

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

// Day order within a year.
bool Wczesniej(const TDzienImienin& a, const TDzienImienin& b) {
  // The month decides first, so 31 January comes before 1 February though its day number is
  // greater.
  return a.miesiac != b.miesiac ? a.miesiac < b.miesiac : a.dzien < b.dzien;
}

QToolButton* GuzikStrzalki(QWidget* rodzic, const char* nazwa, const char* ikona) {
  auto* g = Nazwany(new QToolButton(rodzic), nazwa);
  g->setIcon(IkonaUi(ikona));
  g->setIconSize(QSize(20, 20));
  g->setAutoRaise(true);
  g->setFixedSize(28, 28);
  return g;
}

}  // namespace

TFormEdImienin::TFormEdImienin(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormEdImienin"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  // The title between the previous and next buttons.
  pnlGora_ = new TGradientPanel(this);
  pnlGora_->setObjectName(QStringLiteral("pnlGora"));
  tytul_ = new QLabel(pnlGora_);
  tytul_->setObjectName(QStringLiteral("tytul"));
  tytul_->setTextFormat(Qt::PlainText);
  tytul_->setAlignment(Qt::AlignCenter);
  tytul_->setWordWrap(true);
  QFont gruba = tytul_->font();
  gruba.setBold(true);
  tytul_->setFont(gruba);
  // Room for the two lines that UstawTytul writes, a caption and the day or name below it.
  tytul_->setMinimumHeight(tytul_->fontMetrics().lineSpacing() * 2 + 4);
  wczesniejsze_ = GuzikStrzalki(pnlGora_, "btnWybierzWczesniejsze", "previous");
  pozniejsze_ = GuzikStrzalki(pnlGora_, "btnWybierzPozniejsze", "next");
  auto* gora = new QHBoxLayout(pnlGora_);
  gora->setContentsMargins(6, 8, 6, 8);
  gora->setSpacing(4);
  gora->addWidget(wczesniejsze_, 0, Qt::AlignVCenter);
  gora->addWidget(tytul_, 1);
  gora->addWidget(pozniejsze_, 0, Qt::AlignVCenter);

  // The entry with its two buttons, and the list.
  wpis_ = new QLineEdit(this);
  wpis_->setObjectName(QStringLiteral("wpis"));
  wpisdata_ = new TWyborDniaImienin(this);
  wpisdata_->setObjectName(QStringLiteral("wpisdata"));
  dodaj_ = GuzikDialogu(this, IkonaUi("new"), QString(), "dodaj");
  dodaj_->setIconSize(QSize(16, 16));
  usun_ = GuzikDialogu(this, IkonaUi("delete"), QString(), "usun");
  usun_->setIconSize(QSize(16, 16));
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("Lista"));
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setUniformItemSizes(true);
  lista_->setItemDelegate(new TDelegatPozycji(nullptr, kWysokoscWiersza, lista_));

  auto* wpisy = new QHBoxLayout;
  wpisy->setSpacing(6);
  wpisy->addWidget(wpis_, 1);
  wpisy->addWidget(wpisdata_, 1);
  wpisy->addWidget(dodaj_);
  wpisy->addWidget(usun_);
  auto* srodek = new QVBoxLayout;
  srodek->setContentsMargins(8, 8, 8, 8);
  srodek->setSpacing(6);
  srodek->addLayout(wpisy);
  srodek->addWidget(lista_, 1);

  const TStopkaDialogu stopka = StopkaDialogu(this, "anul");
  pnlDol_ = stopka.panel;
  ok_ = stopka.ok;
  anul_ = stopka.anuluj;

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  uklad->addWidget(pnlGora_);
  uklad->addLayout(srodek, 1);
  uklad->addWidget(pnlDol_);

  setTabOrder(wpis_, wpisdata_);
  setTabOrder(wpisdata_, dodaj_);
  setTabOrder(dodaj_, usun_);
  setTabOrder(usun_, lista_);
  setTabOrder(lista_, ok_);
  setTabOrder(ok_, anul_);

  connect(dodaj_, &QPushButton::clicked, this, &TFormEdImienin::dodajClick);
  connect(usun_, &QPushButton::clicked, this, &TFormEdImienin::usunClick);
  connect(ok_, &QPushButton::clicked, this, &TFormEdImienin::okClick);
  connect(anul_, &QPushButton::clicked, this, &TFormEdImienin::anulClick);
  connect(wczesniejsze_, &QToolButton::clicked, this, &TFormEdImienin::btnWybierzWczesniejszeClick);
  connect(pozniejsze_, &QToolButton::clicked, this, &TFormEdImienin::btnWybierzPozniejszeClick);
  // Runs when the current row changes, by mouse, keys or code, unless the list's signals are
  // blocked. The entry follows the row first, then the buttons.
  connect(lista_, &QListWidget::currentRowChanged, this, [this](int) {
    ListaClick();
    OdswiezPrzyciski();
  });
  // Enter in the entry adds what it holds; Delete in the list removes.
  for (QObject* o : {static_cast<QObject*>(wpis_), static_cast<QObject*>(wpisdata_->Dzien()),
                     static_cast<QObject*>(wpisdata_->Miesiac()), static_cast<QObject*>(lista_)})
    o->installEventFilter(this);

  // The filling leaves the window in a complete mode 0 state for 1 January, so the handlers have a
  // valid day to work with before another Przygotuj method is called.
  odswiezwszystkieteksty();
  PrzygotujImiona(QDate(2004, 1, 1));
  resize(330, 440);
}

TFormEdImienin::~TFormEdImienin() = default;

QWidget* TFormEdImienin::wpisdata() const { return wpisdata_; }

// As 2004 is a leap year, 29 February gives a valid date; 30 February gives an invalid one, which
// WczytajDaty leaves out.
QDate TFormEdImienin::Data2004(int dzien, int miesiac) { return QDate(2004, miesiac, dzien); }

QString TFormEdImienin::TekstDnia(int dzien, int miesiac) {
  return FrazaNr("mies_", miesiac) + u' ' + QString::number(dzien);
}

int TFormEdImienin::Tryb() const { return tryb_; }

QDate TFormEdImienin::DataWpisu() const { return wpisdata_->Data(); }

void TFormEdImienin::UstawDateWpisu(QDate data) { wpisdata_->UstawDate(data); }

QStringList TFormEdImienin::Pozycje() const {
  QStringList wynik;
  for (int i = 0; i < lista_->count(); ++i) wynik.append(lista_->item(i)->text());
  return wynik;
}

void TFormEdImienin::odswiezwszystkieteksty() {
  setWindowTitle(Fraza("Edycja_imienin"));
  dodaj_->setText(Fraza("Dodaj"));
  usun_->setText(Fraza("Usu"));
  ok_->setText(Fraza("OK"));
  anul_->setText(Fraza("Anuluj"));
  wczesniejsze_->setToolTip(Fraza("Poprzednie_imie"));
  pozniejsze_->setToolTip(Fraza("Nastepne_imie"));
  QStringList miesiace;
  for (int m = 1; m <= 12; ++m) miesiace.append(FrazaNr("mies_", m));
  wpisdata_->UstawMiesiace(miesiace);
  // Names are data and stay as they are in mode 0. In the date modes the rows are phrases, rebuilt
  // from daty_ in the same order.
  if (tryb_ != 0)
    for (int i = 0; i < lista_->count() && i < int(daty_.size()); ++i)
      lista_->item(i)->setText(
          TekstDnia(daty_[std::size_t(i)].day(), daty_[std::size_t(i)].month()));
  UstawTytul();
}

// ---------------------------------------------------------------------------
// Filling

void TFormEdImienin::PrzygotujImiona(QDate dzien) {
  // Clears the state of the date modes too, so that nothing of an earlier run is left. The year of
  // the given day is dropped, and an invalid day becomes 1 January.
  tryb_ = 0;
  dzien_ = Data2004(dzien.day(), dzien.month());
  if (!dzien_.isValid()) dzien_ = QDate(2004, 1, 1);
  indeks_ = -1;
  imie_.clear();
  nazwaImienia_.clear();
  daty_.clear();

  // Keeps the row handler quiet during the refill; the entry and the buttons are set directly
  // further down.
  QSignalBlocker cisza(lista_);
  lista_->clear();
  QStringList imiona;
  for (const std::string& n : Imieniny().ImionaDnia(dzien_.day(), dzien_.month()))
    imiona.append(Tekst(n));
  // Names that compare equal keep the order in which they were returned.
  std::stable_sort(imiona.begin(), imiona.end(),
                   [](const QString& a, const QString& b) { return PorownajImiona(a, b) < 0; });
  lista_->addItems(imiona);

  wpis_->setVisible(true);
  wpisdata_->setVisible(false);
  wpis_->setText(imiona.isEmpty() ? QString() : imiona.first());
  if (!imiona.isEmpty()) lista_->setCurrentRow(0);
  UstawTytul();
  OdswiezPrzyciski();
}

// An index outside the database is refused before anything changes, so the window keeps its
// earlier mode and content. Selecting a row and enabling the picker are left to the two callers.
bool TFormEdImienin::WczytajDaty(int indeksImienia, int tryb) {
  const TImieniny& baza = Imieniny();
  if (!baza.Poprawny(indeksImienia)) return false;
  tryb_ = tryb;
  indeks_ = indeksImienia;
  nazwaImienia_ = Tekst(baza[indeksImienia].name);
  // The key by which ZapiszDatyImienia looks the name up again on OK.
  imie_ = nazwaImienia_.toLower();
  daty_.clear();

  QSignalBlocker cisza(lista_);
  lista_->clear();
  for (const TDzienImienin& d : baza[indeksImienia].dates) {
    const QDate data = Data2004(d.dzien, d.miesiac);
    if (!data.isValid()) continue;  // no day of any year
    // Both are added in the same pass, so row n shows daty_[n] even when a day before it was
    // skipped.
    daty_.push_back(data);
    lista_->addItem(TekstDnia(d.dzien, d.miesiac));
  }
  wpis_->setVisible(false);
  wpisdata_->setVisible(true);
  UstawTytul();
  return true;
}

bool TFormEdImienin::PrzygotujDaty(int indeksImienia) {
  if (!WczytajDaty(indeksImienia, 1)) return false;
  // An earlier PrzygotujWybor may have left the picker disabled.
  wpisdata_->setEnabled(true);
  UstawWiersz(daty_.empty() ? -1 : 0);
  // With no row to select ListaClick copies nothing, and the picker would keep the day of an
  // earlier name.
  if (daty_.empty()) UstawDateWpisu(QDate(2004, 1, 1));
  OdswiezPrzyciski();
  return true;
}

bool TFormEdImienin::PrzygotujWybor(int indeksImienia, QDate biezacy) {
  if (!WczytajDaty(indeksImienia, 2)) return false;
  // The given date is moved to 2004 to be comparable with daty_: 12 May 1990 becomes 12 May 2004.
  // An invalid date matches no row, and the first one is selected.
  biezacy_ = biezacy.isValid() ? Data2004(biezacy.day(), biezacy.month()) : QDate();
  // The day is chosen in the list here; the picker only shows the chosen row.
  wpisdata_->setEnabled(false);
  const auto it = std::find(daty_.begin(), daty_.end(), biezacy_);
  const int wiersz = daty_.empty() ? -1 : it != daty_.end() ? int(it - daty_.begin()) : 0;
  UstawWiersz(wiersz);
  if (wiersz < 0) UstawDateWpisu(QDate(2004, 1, 1));
  OdswiezPrzyciski();
  return true;
}

void TFormEdImienin::UstawTytul() {
  if (tryb_ == 0) {
    tytul_->setText(Fraza("Imieniny_w_dniu_") + u'\n' + DataDnia(dzien_.day(), dzien_.month()));
  } else {
    tytul_->setText(Fraza("Daty_imienin_dla_") + u'\n' + nazwaImienia_);
  }
}

// A row outside the list clears the selection and leaves the entry alone, so callers with an empty
// list set the entry themselves.
void TFormEdImienin::UstawWiersz(int row) {
  if (row < 0 || row >= lista_->count()) {
    lista_->setCurrentRow(-1);
    return;
  }
  // The handler must run also when the row stays the same.
  QSignalBlocker cisza(lista_);
  lista_->setCurrentRow(row);
  lista_->scrollToItem(lista_->item(row));
  cisza.unblock();
  ListaClick();
  OdswiezPrzyciski();
}

// Derives the buttons from tryb_, the current row and the index. The arrows show in mode 1 alone
// and are greyed at either end: with 300 names, the next button is off at index 299.
void TFormEdImienin::OdswiezPrzyciski() {
  const bool edycja = tryb_ != 2;
  dodaj_->setEnabled(edycja);
  usun_->setEnabled(edycja && lista_->currentRow() >= 0);
  // A pick needs a day to pick.
  ok_->setEnabled(tryb_ != 2 || lista_->currentRow() >= 0);
  const bool strzalki = tryb_ == 1;
  wczesniejsze_->setVisible(strzalki);
  pozniejsze_->setVisible(strzalki);
  wczesniejsze_->setEnabled(strzalki && indeks_ > 0);
  pozniejsze_->setEnabled(strzalki && indeks_ < Imieniny().Ile() - 1);
}

int TFormEdImienin::WierszImienia(const QString& imie) const {
  for (int i = 0; i < lista_->count(); ++i)
    if (lista_->item(i)->text().toLower() == imie.toLower()) return i;
  return -1;
}

// ---------------------------------------------------------------------------
// Editing

void TFormEdImienin::dodajClick() {
  // The handler can be called directly, so the mode is checked here as well. A name or day already
  // listed is selected instead of being added twice.
  if (tryb_ == 2) return;
  if (tryb_ == 0) {
    const QString imie = wpis_->text().trimmed();
    if (imie.isEmpty()) return;
    int wiersz = WierszImienia(imie);
    if (wiersz < 0) {
      wiersz = 0;
      // Walks past the names that sort before the new one or equal to it, so the list keeps its
      // order.
      while (wiersz < lista_->count() && PorownajImiona(lista_->item(wiersz)->text(), imie) <= 0)
        ++wiersz;
      QSignalBlocker cisza(lista_);
      lista_->insertItem(wiersz, imie);
    }
    UstawWiersz(wiersz);
    return;
  }
  const QDate data = DataWpisu();
  const auto jest = std::find(daty_.begin(), daty_.end(), data);
  if (jest != daty_.end()) {
    UstawWiersz(int(jest - daty_.begin()));
    return;
  }
  // The first later day marks the place: with 3 March and 10 June listed, 1 May gets index 1.
  // Without a later day the search stops at the end and the day is appended.
  const auto pozniejsza =
      std::find_if(daty_.begin(), daty_.end(), [&](const QDate& d) { return d > data; });
  // Taken before the insert, which invalidates the iterator.
  const int wiersz = int(pozniejsza - daty_.begin());
  daty_.insert(pozniejsza, data);
  {
    QSignalBlocker cisza(lista_);
    lista_->insertItem(wiersz, TekstDnia(data.day(), data.month()));
  }
  UstawWiersz(wiersz);
}

void TFormEdImienin::usunClick() {
  if (tryb_ == 2) return;
  const int wiersz = lista_->currentRow();
  if (wiersz < 0 || wiersz >= lista_->count()) return;
  {
    // Taking the row out moves the current row, and the handler would read daty_ before its day is
    // erased below. takeItem gives up ownership, so the item is deleted here.
    QSignalBlocker cisza(lista_);
    delete lista_->takeItem(wiersz);
  }
  if (tryb_ == 1 && wiersz < int(daty_.size())) daty_.erase(daty_.begin() + wiersz);
  // Selects the row that moved up, or the new last one: after deleting row 2 of rows 0 to 2 this
  // is 1, and after deleting the only row it is -1.
  const int nowy = std::min(wiersz, lista_->count() - 1);
  UstawWiersz(nowy);
  // Needed for an emptied list, where UstawWiersz leaves the deleted name or day in the entry.
  if (tryb_ == 0) wpis_->setText(nowy >= 0 ? lista_->item(nowy)->text() : QString());
  else UstawDateWpisu(nowy >= 0 ? daty_[std::size_t(nowy)] : QDate(2004, 1, 1));
  OdswiezPrzyciski();
}

void TFormEdImienin::ListaClick() {
  // Without a current row the entry keeps what it holds.
  const int wiersz = lista_->currentRow();
  if (wiersz < 0 || wiersz >= lista_->count()) return;
  if (tryb_ == 0) wpis_->setText(lista_->item(wiersz)->text());
  else if (wiersz < int(daty_.size())) UstawDateWpisu(daty_[std::size_t(wiersz)]);
}

void TFormEdImienin::btnWybierzWczesniejszeClick() {
  // The neighbour's days are read from the database. indeks_ has moved by the time the callback
  // runs, so it reports the name now shown.
  if (tryb_ != 1 || indeks_ <= 0) return;
  PrzygotujDaty(indeks_ - 1);
  if (OnPokazImie) OnPokazImie(indeks_);
}

void TFormEdImienin::btnWybierzPozniejszeClick() {
  if (tryb_ != 1 || indeks_ >= Imieniny().Ile() - 1) return;
  PrzygotujDaty(indeks_ + 1);
  if (OnPokazImie) OnPokazImie(indeks_);
}

// ---------------------------------------------------------------------------
// Closing

void TFormEdImienin::okClick() {
  // The editing modes write to the database; a pick only stores its day, and without a row it
  // keeps the window open.
  switch (tryb_) {
    case 0: ZapiszImionaDnia(); break;
    case 1: ZapiszDatyImienia(); break;
    default:
      if (lista_->currentRow() < 0) return;
      // The picker is disabled in this mode, so it still holds the day that ListaClick copied from
      // the row.
      wybrany_ = DataWpisu();
      break;
  }
  accept();
}

void TFormEdImienin::anulClick() { reject(); }

void TFormEdImienin::ZapiszImionaDnia() {
  TImieniny& baza = Imieniny();
  const TDzienImienin dzien{uint8_t(dzien_.day()), uint8_t(dzien_.month())};
  const QStringList imiona = Pozycje();

  // Every listed name gets the day: a known name among its days in order, a
  // new one at its alphabetical place.
  QSet<QString> male;
  for (const QString& imie : imiona) {
    // Collects the listed names in lower case, by which the second pass tells who keeps the day.
    male.insert(imie.toLower());
    const std::string utf8 = imie.toStdString();
    const int i = baza.IndeksImienia(utf8);
    if (i >= 0) {
      std::vector<TDzienImienin> daty = baza[i].dates;
      if (std::find(daty.begin(), daty.end(), dzien) != daty.end()) continue;
      // Inserting before the first later day keeps the name's days in order; without one the day
      // goes to the end.
      const auto pozniejszy = std::find_if(
          daty.begin(), daty.end(), [&](const TDzienImienin& d) { return Wczesniej(dzien, d); });
      daty.insert(pozniejszy, dzien);
      baza.UstawDaty(i, std::move(daty));
      continue;
    }
    int miejsce = 0;
    while (miejsce < baza.Ile() && PorownajImiona(Tekst(baza[miejsce].name), imie) < 0) ++miejsce;
    baza.DodajImie(miejsce, utf8, {dzien});
  }

  // Names no longer listed lose the day; one left without days goes.
  for (int i = 0; i < baza.Ile();) {
    // The index moves on only when the name stays. After a removal the same index is looked at
    // again, for the name that follows.
    const TImie& wpis = baza[i];
    const bool maDzien = std::find(wpis.dates.begin(), wpis.dates.end(), dzien) != wpis.dates.end();
    if (!maDzien || male.contains(Tekst(wpis.name).toLower())) {
      ++i;
      continue;
    }
    std::vector<TDzienImienin> daty = wpis.dates;
    std::erase(daty, dzien);
    if (daty.empty()) {
      baza.UsunImie(i);
      continue;
    }
    baza.UstawDaty(i, std::move(daty));
    ++i;
  }
}

// The name is looked up by its text, and if it is not found nothing is written. A name whose days
// were all deleted is removed with them; otherwise daty_ replaces its days, without the year.
void TFormEdImienin::ZapiszDatyImienia() {
  TImieniny& baza = Imieniny();
  const int i = baza.IndeksImienia(imie_.toStdString());
  if (i < 0) return;
  if (daty_.empty()) {
    baza.UsunImie(i);
    return;
  }
  std::vector<TDzienImienin> daty;
  daty.reserve(daty_.size());
  for (const QDate& d : daty_) daty.push_back({uint8_t(d.day()), uint8_t(d.month())});
  baza.UstawDaty(i, std::move(daty));
}

// ---------------------------------------------------------------------------
// Showing

bool TFormEdImienin::EdytujImiona(QDate dzien) {
  PrzygotujImiona(dzien);
  return PokazModalnie(*this) == QDialog::Accepted;
}

// An index outside the database returns false without showing the window.
bool TFormEdImienin::EdytujDaty(int indeksImienia) {
  if (!PrzygotujDaty(indeksImienia)) return false;
  return PokazModalnie(*this) == QDialog::Accepted;
}

QDate TFormEdImienin::WybierzDzien(int indeksImienia, QDate biezacy) {
  if (!PrzygotujWybor(indeksImienia, biezacy)) return {};
  // Cleared before the window opens, so after a cancel no earlier pick is left in it.
  wybrany_ = QDate();
  if (PokazModalnie(*this) != QDialog::Accepted) return {};
  return wybrany_;
}

// The focus goes to where the work starts in each mode: the name, selected so that typing replaces
// it, the day field, or the list to pick from.
void TFormEdImienin::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  WysrodkujNaEkranie(*this);
  OdswiezPrzyciski();
  if (tryb_ == 0) {
    wpis_->setFocus();
    wpis_->selectAll();
  } else if (tryb_ == 1) {
    wpisdata_->Dzien()->setFocus();
  } else {
    lista_->setFocus();
  }
}

// Takes a key only without modifiers; the keypad flag is let through, as the Enter of the numeric
// keypad carries it. Returning true ends the key here, so an Enter that adds does not also reach
// the dialog's default button. When adding is off, as in mode 2, Enter goes on as usual.
bool TFormEdImienin::eventFilter(QObject* obiekt, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(obiekt, e);
  const auto* k = static_cast<QKeyEvent*>(e);
  if (k->modifiers() & ~Qt::KeypadModifier) return QDialog::eventFilter(obiekt, e);
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (enter && obiekt != lista_ && dodaj_->isEnabled()) {
    dodajClick();
    return true;
  }
  if (k->key() == Qt::Key_Delete && obiekt == lista_ && usun_->isEnabled()) {
    usunClick();
    return true;
  }
  return QDialog::eventFilter(obiekt, e);
}
