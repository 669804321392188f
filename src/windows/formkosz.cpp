/*
 * Shows the entries of the trash in a grid and restores the selected ones or empties it whole.
 * TKosz collects the entries into wpisy_, and each entry carries its kind and its position in the
 * collection of that kind. Those positions hold only until the collections change, so both
 * commands end with odswiezkosz, which reads the list anew. In between they tell the main window
 * and the collections concerned, so that other views follow. While the page is hidden only the
 * commands and the count are kept up to date, and the rows are written when it is shown.
 */
#include "windows/formkosz.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

#include "controls/guziktulbara.h"
#include "controls/ikonyprogramu.h"
#include "controls/obrazy.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "storage/hasla.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"
#include "windows/gospodarz.h"
#include "windows/stronalisty.h"
#include "windows/szerokoscikolumn.h"

namespace {

constexpr int kKolumny = 2;
constexpr int kKolumnaNazwy = 1;
// Kind first, then name; the array bound ties the number of widths to the number of columns.
constexpr int kSzerokosciProjektu[kKolumny] = {106, 264};
constexpr int kWysokoscTulbara = 40;
constexpr int kWysokoscWiersza = 25;

}  // namespace

TFormKosz::TFormKosz(IGospodarzOkien& gospodarz, QWidget* parent)
    : QWidget(parent), gospodarz_(gospodarz) {
  setObjectName(QStringLiteral("TFormKosz"));

  // The two commands of the trash; the main window puts them into its menus.
  actKPrzywroc_ = new QAction(IkonaUi("restore"), QString(), this);
  actKPrzywroc_->setObjectName(QStringLiteral("ActionKPrzywroc"));
  connect(actKPrzywroc_, &QAction::triggered, this, &TFormKosz::ActionKPrzywrocExecute);
  actWyrzucSmieci_ = new QAction(IkonaUi("empty-trash"), QString(), this);
  actWyrzucSmieci_->setObjectName(QStringLiteral("ActionWyrzucSmieci"));
  connect(actWyrzucSmieci_, &QAction::triggered, this, &TFormKosz::ActionWyrzucSmieciExecute);

  panelTulbar_ = PanelTulbaraStrony(*this, kWysokoscTulbara);
  przywroc_ = GuzikTulbara(panelTulbar_, "przywroc");
  przywroc_->setDefaultAction(actKPrzywroc_);
  wyrzuc_ = GuzikTulbara(panelTulbar_, "wyrzuc", 34, 24, Qt::ToolButtonTextBesideIcon);
  wyrzuc_->setDefaultAction(actWyrzucSmieci_);
  auto* ukladTulbara = new QHBoxLayout(panelTulbar_);
  ukladTulbara->setContentsMargins(2, 3, 2, 0);
  ukladTulbara->setSpacing(1);
  ukladTulbara->addWidget(przywroc_, 0, Qt::AlignVCenter);
  ukladTulbara->addWidget(wyrzuc_, 0, Qt::AlignVCenter);
  ukladTulbara->addStretch(1);

  koszgrid_ = new TVelmarGrid(this);
  PrzygotujSiatkeStrony(*koszgrid_, "koszgrid", kKolumny, *this);
  koszgrid_->SetDefaultRowHeight(kWysokoscWiersza);
  koszgrid_->SetRangeSelect(true);

  // Must exist before the grid callbacks below are set, since both the resize and the header
  // callback use it without a check.
  szerokosci_ = std::make_unique<TSzerokosciKolumn>(*koszgrid_, SiatkaKosza, SzerokosciProjektu(),
                                                    kKolumnaNazwy);

  koszgrid_->OnMouseDown = [this](Qt::MouseButton guzik, Qt::KeyboardModifiers klawisze, int x,
                                  int y) { koszgridMouseDown(guzik, klawisze, x, y); };
  koszgrid_->OnResize = [this] { szerokosci_->Rozciagnij(); };
  koszgrid_->OnHeaderSized = [this](int) { szerokosci_->Zapamietaj(); };

  // Przywr2 (restore), N1, Przywr1 (empty the trash).
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupMenuKosz"));
  // The menu shares its actions with the tool bar buttons, so texts and availability set on an
  // action reach both places.
  popup_->addAction(actKPrzywroc_);
  popup_->addSeparator()->setObjectName(QStringLiteral("N1"));
  popup_->addAction(actWyrzucSmieci_);
  PodlaczMenuSiatki(*koszgrid_, *popup_);
  UlozStrone(*this, *panelTulbar_, *koszgrid_);

  odswiezwszystkieteksty();
  // Nothing is listed yet; the first odswiezkosz decides what is available.
  actKPrzywroc_->setEnabled(false);
  actWyrzucSmieci_->setEnabled(false);
}

TFormKosz::~TFormKosz() = default;

QAction* TFormKosz::ActionKPrzywroc() const { return actKPrzywroc_; }
QAction* TFormKosz::ActionWyrzucSmieci() const { return actWyrzucSmieci_; }
TVelmarGrid* TFormKosz::koszgrid() const { return koszgrid_; }

// ---------------------------------------------------------------------------
// The rows

QString TFormKosz::TekstRodzaju(uint8_t rodzaj) const {
  // An unknown kind gives an empty cell, not an error.
  switch (rodzaj) {
    case KoszPrzypomnienie: return Fraza("Przypomnienia");
    case KoszKontakt: return Fraza("Adresy");
    case KoszNotatka: return Fraza("Notatnik");
    case KoszHaslo: return Fraza("Hasa");
    default: return QString();
  }
}

// The position is an index into the collection named by the kind, so an entry must be no older
// than the last change of that collection. A reminder also shows its date in the system's short
// format, as in "Dentist (date)"; the other kinds show the name alone.
QString TFormKosz::TekstWpisu(const TWpisKosza& wpis) const {
  switch (wpis.rodzaj) {
    case KoszPrzypomnienie: {
      const TPrzypomnienie& p = Przypomnienia()[wpis.pozycja];
      const QString kiedy =
          QLocale::system().toString(dt::DoQDateTime(p.fromdate), QLocale::ShortFormat);
      return QString::fromStdString(p.name) + QStringLiteral(" (") + kiedy + QLatin1Char(')');
    }
    case KoszKontakt: return QString::fromStdString(NazwaKontaktu(Kontakty()[wpis.pozycja]));
    case KoszNotatka: return QString::fromStdString(Notatki()[wpis.pozycja].name);
    case KoszHaslo: return QString::fromStdString(Hasla()[wpis.pozycja].name);
    default: return QString();
  }
}

void TFormKosz::odswiezkosz() {
  TVelmarGrid& g = *koszgrid_;
  // Read before the rows are dropped below, because the grid then has only its header left and the
  // selected row is gone.
  const int pamietany = g.Row();
  szerokosci_->Zastosuj();

  // Rows go before the entries, so no data row is left standing while wpisy_ is empty.
  g.SetRowCount(1);
  wpisy_.clear();
  g.SetRowHeight(0, kWysokoscNaglowkaStrony);
  wpisy_ = TKosz().Wpisy();
  const int ile = int(wpisy_.size());
  // Out of sight only the commands and the count follow; the rows are
  // written when the page is shown.
  if (!wypelnianie_.Teraz()) {
    // Taken from the number of entries and not from the grid, which has only its header here.
    actWyrzucSmieci_->setEnabled(ile > 0);
    actKPrzywroc_->setEnabled(false);  // no row to restore yet
    if (OnZmiana) OnZmiana(ile);
    return;
  }
  // Row 0 is the header, so entry i goes to row i + 1: three entries make four rows.
  g.SetRowCount(1 + ile);
  for (int i = 0; i < ile; ++i) {
    g.SetCell(0, i + 1, TekstRodzaju(wpisy_[std::size_t(i)].rodzaj));
    g.SetCell(1, i + 1, TekstWpisu(wpisy_[std::size_t(i)]));
  }

  // Also guards the clamp below, whose upper bound must not fall under 1. With 3 entries left, a
  // remembered row 5 becomes 3 and a remembered 0 becomes 1; with none left the row is not set.
  const bool cos = g.RowCount() > 1;
  actWyrzucSmieci_->setEnabled(cos);
  actKPrzywroc_->setEnabled(cos);
  // The selection stays where it was, or on the nearest row that is left.
  if (cos) g.SetRow(std::clamp(pamietany, 1, ile));
  g.viewport()->update();

  if (OnZmiana) OnZmiana(ile);
}

void TFormKosz::UstawKolorRamki(const QColor& kolor) {
  // Starts again from the tool bar's palette, so that the button shade set for an earlier frame
  // with white text does not stay on under a frame with black text.
  wyrzuc_->setPalette(panelTulbar_->palette());
  UstawTekstNaRamce(*wyrzuc_, kolor, QPalette::ButtonText);
  UstawIkonyNaRamce(*panelTulbar_, kolor);
  // Under white text the pointed-at button keeps a dark shade of the frame.
  if (KolorTekstuNaRamce(kolor) == QColor(Qt::white)) {
    // Changes a copy of the current palette and not a fresh one, which would lose the caption
    // colour set above.
    QPalette p = wyrzuc_->palette();
    p.setColor(QPalette::Button, kolor.lighter(140));
    wyrzuc_->setPalette(p);
  }
}

void TFormKosz::odswiezwszystkieteksty() {
  koszgrid_->setAccessibleName(Fraza("Kosz"));
  koszgrid_->SetColumnHeader(0, Fraza("kol_rodzaj"));
  koszgrid_->SetColumnHeader(kKolumnaNazwy, Fraza("kol_nazwa"));
  actKPrzywroc_->setText(Fraza("Przywr_wybrany_element"));
  actKPrzywroc_->setToolTip(Fraza("Przywr_wybrany_element"));
  actWyrzucSmieci_->setText(Fraza("Oprnij_kosz"));
  actWyrzucSmieci_->setToolTip(Fraza("Oprnij_kosz"));
  // The kind column carries phrases; the rows themselves stay as they are.
  for (std::size_t i = 0; i < wpisy_.size(); ++i)
    koszgrid_->SetCell(0, int(i) + 1, TekstRodzaju(wpisy_[i].rodzaj));
}

// ---------------------------------------------------------------------------
// Restoring and emptying

void TFormKosz::ActionKPrzywrocExecute() {
  // The entries first: the refreshes below rebuild the row list.
  std::vector<TWpisKosza> wybrane;
  // Without a selection the current row is taken. Row numbers are turned into copies of the
  // entries, and the range check drops the header and any row without an entry.
  std::vector<int> wiersze = koszgrid_->SelectedRows();
  if (wiersze.empty() && koszgrid_->Row() >= 1) wiersze.push_back(koszgrid_->Row());
  for (int row : wiersze)
    if (row >= 1 && row <= int(wpisy_.size())) wybrane.push_back(wpisy_[std::size_t(row - 1)]);

  // The result counts the restored elements by kind, and only kinds with a count above zero are
  // announced. Two notes and no contact, for example, leave the contacts and the main window's
  // contact views alone.
  const TLicznikKosza przywrocone = TKosz().Przywroc(wybrane);
  if (przywrocone[KoszPrzypomnienie] > 0) gospodarz_.PrzypomnieniaZmienione(false);
  if (przywrocone[KoszKontakt] > 0) {
    Kontakty().Zmieniono(1);
    // A contact back from the trash brings its birthday and name day back.
    gospodarz_.KontaktyZmienione();
  }
  if (przywrocone[KoszNotatka] > 0) Notatki().Zmieniono(1);
  if (przywrocone[KoszHaslo] > 0) Hasla().Zmieniono(1);
  // Comes last, since the restored entries must leave the list and the positions must be read
  // again.
  odswiezkosz();
}

void TFormKosz::ActionWyrzucSmieciExecute() {
  if (Komunikat(komunikat::Pytanie, Fraza("Czy_chcesz_usun_wszystkie_elementy_z_k")) ==
      komunikat::Tak) {
    // Nothing is removed before the user has answered yes. UsunPlikNotatki is handed over because
    // the text of a note lives in a file of its own.
    const TLicznikKosza usuniete = TKosz().Oproznij(UsunPlikNotatki);
    // Alarms of the last batch may be gone: "show last" must not find them.
    gospodarz_.ZapomnijOstatnie();
    // Announced whatever the count of reminders, unlike the other three kinds.
    gospodarz_.PrzypomnieniaZmienione(false);
    // Element positions moved: every holder of one rebuilds.
    if (usuniete[KoszKontakt] > 0) {
      Kontakty().Zmieniono(1);
      gospodarz_.KontaktyZmienione();
    }
    if (usuniete[KoszNotatka] > 0) Notatki().Zmieniono(1);
    if (usuniete[KoszHaslo] > 0) Hasla().Zmieniono(1);
  }
  // The refresh and the four saves run after either answer, so declining the question also writes
  // the lists.
  odswiezkosz();
  ZapiszPrzypomnienia();
  ZapiszKsiazke();
  ZapiszNotatki();
  ZapiszHasla();
}

// ---------------------------------------------------------------------------
// Handlers

void TFormKosz::koszgridMouseDown(Qt::MouseButton guzik, Qt::KeyboardModifiers klawisze, int x,
                                  int y) {
  // Shift and Ctrl pick ranges as the grid does; a right press on a row of
  // the selection keeps it, so that the menu restores them all.
  if (klawisze & (Qt::ShiftModifier | Qt::ControlModifier)) return;
  if (guzik != Qt::LeftButton && guzik != Qt::RightButton) return;
  // Stays -1 when the grid finds no cell at that point; the test below then leaves the selection
  // alone, as it does for the header.
  int col = -1, row = -1;
  koszgrid_->MouseToCell(x, y, col, row);
  if (row < 1 || row >= koszgrid_->RowCount()) return;
  if (guzik == Qt::RightButton) {
    // With rows 2 to 4 selected, a right press on 3 keeps all three for the menu, while one on 6
    // selects 6 alone.
    const std::vector<int> wybrane = koszgrid_->SelectedRows();
    if (std::find(wybrane.begin(), wybrane.end(), row) != wybrane.end()) return;
  }
  koszgrid_->SelectRows(row, 1);
}

bool TFormKosz::eventFilter(QObject* obiekt, QEvent* e) {
  // Qt asks with ShortcutOverride before it tries the shortcuts. Accepting that event for Delete
  // makes the key come back as an ordinary key press, which is then swallowed here too.
  if (obiekt == koszgrid_ &&
      (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Combinations with Ctrl, Shift or Alt are left to the grid. The keypad flag is masked out,
    // otherwise Enter on the numeric keypad would not restore.
    if (k->modifiers() & ~Qt::KeypadModifier) return false;
    // Delete never empties or deletes anything here: the grid keeps the key
    // from the window's shortcuts.
    if (k->key() == Qt::Key_Delete) {
      e->accept();
      return true;
    }
    // Enter restores the selected rows.
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (e->type() == QEvent::KeyPress && enter) {
      // The handler is called directly, past the action, so its availability has to be checked
      // here. The key is consumed even when there is nothing to restore.
      if (actKPrzywroc_->isEnabled()) ActionKPrzywrocExecute();
      return true;
    }
  }
  return QWidget::eventFilter(obiekt, e);
}

void TFormKosz::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  koszgrid_->viewport()->update();
}

void TFormKosz::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The same width adjustment as on a grid resize, repeated here for a page that comes on screen.
  szerokosci_->Rozciagnij();
}

std::vector<int32_t> TFormKosz::SzerokosciProjektu() {
  return {std::begin(kSzerokosciProjektu), std::end(kSzerokosciProjektu)};
}
