/*
 * Shows elements kept in a tree of folders as one grid page, with a tool bar, a popup menu and a
 * search field. Filling runs one way: odswiez passes the list through the filter into the grid,
 * where row n stands for lista_.rows[n - 1] and row 0 is the header. Commands find their target
 * through that row map, change the list, then refill and save. UstawAkcjeWiersza must follow
 * changes of row or profile, because the shortcuts and the double click rely on disabled actions
 * doing nothing. The page also takes over the list's on_change until its destructor gives it back.
 */
#include "windows/formfolderow.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <initializer_list>
#include <utility>

#include "controls/guziktulbara.h"
#include "controls/ikonyprogramu.h"
#include "controls/obrazy.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "windows/frmpodajnazwe.h"
#include "windows/gospodarz.h"
#include "windows/stronalisty.h"
#include "windows/szerokoscikolumn.h"

namespace {

constexpr int kWysokoscTulbara = 33;  // the frame band above the page's grid
constexpr int kWysokoscWiersza = 25;
constexpr int kWciecie = 24;  // indent of one tree level
constexpr int kMinSzerokoscFiltru = 80;
constexpr int kSzerokoscFiltru = 150;

// Colours as Windows values (0xBBGGRR).
constexpr int32_t kTloElementu = 0xFFF8F8;
// Read as 0xBBGGRR: blue 255, green and red 227, so folder rows are a deeper light blue than
// element rows, whose green and red are 248.
constexpr int32_t kTloFolderu = 0xFFE3E3;

// The collection's on_change while a page shows it; known again by its page
// when the page goes.
struct TOdswiezenieStrony {
  // Not owned. The functor is a named type, not a lambda, so that the destructor can ask on_change
  // for it with target() and read whose page it holds.
  TFormFolderow* strona;
  // The argument is ignored: whatever changed, the whole page is refilled and the position kept.
  void operator()(int) const { strona->odswiez(true); }
};

}  // namespace

// The list must outlive the page, because the destructor still reads and writes its on_change. The
// description is moved into opis_, so the body must read opis_ and not the emptied parameter.
TFormFolderow::TFormFolderow(IGospodarzOkien& gospodarz, TElementObjLista& lista, TOpis opis,
                             QWidget* parent)
    : QWidget(parent), gospodarz_(gospodarz), lista_(lista), opis_(std::move(opis)) {
  setObjectName(QString::fromLatin1(opis_.nazwa));

  // The commands. Their shortcuts work while the focus is on this page, so
  // that the three pages can share keys.
  const QKeySequence skroty[LiczbaAkcji] = {
      QKeySequence(Qt::Key_Insert), QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Delete),
      QKeySequence(Qt::Key_F7),     QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Delete)};
  // The shortcuts, names and icons are matched by index, element commands first and folder
  // commands after. F2 and Delete each occur twice, once per group. Qt treats two enabled actions
  // with one shortcut in the same place as ambiguous and triggers neither, so the element and
  // folder commands must not be enabled together.
  for (int i = 0; i < LiczbaAkcji; ++i)
    akcje_[i] = NowaAkcja(opis_.akcje[i], opis_.ikony[i], skroty[i]);
  connect(akcje_[AkcjaDodaj], &QAction::triggered, this, &TFormFolderow::DodajElementExecute);
  connect(akcje_[AkcjaEdytuj], &QAction::triggered, this, &TFormFolderow::EdytujElementExecute);
  connect(akcje_[AkcjaUsun], &QAction::triggered, this, &TFormFolderow::UsunElementExecute);
  connect(akcje_[AkcjaDodajFolder], &QAction::triggered, this, &TFormFolderow::DodajFolderExecute);
  connect(akcje_[AkcjaEdytujFolder], &QAction::triggered, this,
          &TFormFolderow::EdytujFolderExecute);
  connect(akcje_[AkcjaUsunFolder], &QAction::triggered, this, &TFormFolderow::UsunFolderExecute);

  actWGore_ = NowaAkcja("ActionHGrpWGore", "move-up", QKeySequence(Qt::CTRL | Qt::Key_Up));
  actWDol_ = NowaAkcja("ActionHGrpWDol", "move-down", QKeySequence(Qt::CTRL | Qt::Key_Down));
  actWLewo_ = NowaAkcja("ActionHGrpWLewo", "move-to-parent", QKeySequence(Qt::CTRL | Qt::Key_Left));
  actZwinRozwin_ = NowaAkcja("ActionHGrpZwinRozwin", "expand", QKeySequence());
  actZwinWszystkie_ = NowaAkcja("ActionHZwinWszystkie", "collapse-all", QKeySequence());
  actRozwinWszystkie_ = NowaAkcja("ActionHRozwinWszystkie", "expand-all", QKeySequence());
  // In neither the tool bar nor the popup menu: it is there for its shortcut, which works because
  // NowaAkcja adds the action to the page itself.
  actSzukaj_ = NowaAkcja("ActionSzukaj", "search", QKeySequence::Find);
  connect(actWGore_, &QAction::triggered, this, &TFormFolderow::ActionHGrpWGoreExecute);
  connect(actWDol_, &QAction::triggered, this, &TFormFolderow::ActionHGrpWDolExecute);
  connect(actWLewo_, &QAction::triggered, this, &TFormFolderow::ActionHGrpWLewoExecute);
  connect(actZwinRozwin_, &QAction::triggered, this, &TFormFolderow::ActionHGrpZwinRozwinExecute);
  connect(actZwinWszystkie_, &QAction::triggered, this,
          &TFormFolderow::ActionHZwinWszystkieExecute);
  connect(actRozwinWszystkie_, &QAction::triggered, this,
          &TFormFolderow::ActionHRozwinWszystkieExecute);

  // Made first, the grid is first in the focus chain: the rows take the
  // focus, Tab goes on to the search field.
  grid_ = new TVelmarGrid(this);

  // The tool bar: the commands at the left, the search field at the right.
  panelTulbar_ = PanelTulbaraStrony(*this, kWysokoscTulbara);
  tulbar_ = new QToolBar(panelTulbar_);
  tulbar_->setObjectName(QStringLiteral("Tulbar"));
  tulbar_->setIconSize(QSize(20, 20));
  tulbar_->setMovable(false);
  tulbar_->setFloatable(false);
  tulbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Transparent, so that the panel behind the tool bar shows through.
  tulbar_->setStyleSheet(QStringLiteral("QToolBar { background: transparent; border: none; }"));
  tulbar_->addAction(akcje_[AkcjaDodaj]);
  tulbar_->addAction(akcje_[AkcjaEdytuj]);
  tulbar_->addAction(akcje_[AkcjaUsun]);
  // Kept as the insertion point for DodajAkcjeElementu, which puts further element commands before
  // it; koniecPopupuElementu_ does the same in the popup menu.
  koniecAkcjiElementu_ = tulbar_->addSeparator();
  for (QAction* a : {akcje_[AkcjaDodajFolder], akcje_[AkcjaEdytujFolder], akcje_[AkcjaUsunFolder]})
    tulbar_->addAction(a);
  tulbar_->addSeparator();
  for (QAction* a : {actWGore_, actWDol_, actWLewo_}) tulbar_->addAction(a);
  tulbar_->addSeparator();
  for (QAction* a : {actZwinRozwin_, actZwinWszystkie_, actRozwinWszystkie_}) tulbar_->addAction(a);
  // The tool bar's buttons never take the focus from the grid.
  for (QAction* a : tulbar_->actions())
    if (QWidget* w = tulbar_->widgetForAction(a)) w->setFocusPolicy(Qt::NoFocus);

  lbSzukaj_ = new QLabel(panelTulbar_);
  lbSzukaj_->setObjectName(QStringLiteral("lbSzukaj"));
  edFiltr_ = new QLineEdit(panelTulbar_);
  edFiltr_->setObjectName(QStringLiteral("edFiltr"));
  edFiltr_->setMinimumWidth(kMinSzerokoscFiltru);
  edFiltr_->setMaximumWidth(kSzerokoscFiltru);
  // Lets eventFilter handle Escape and Down before the field does.
  edFiltr_->installEventFilter(this);
  lbSzukaj_->setBuddy(edFiltr_);
  btnFiltruj_ = GuzikTulbara(panelTulbar_, "btnFiltruj", 28, 20);
  btnFiltruj_->setIcon(IkonaUi("search"));
  btnFiltrCzysc_ = GuzikTulbara(panelTulbar_, "btnFiltrCzysc", 28, 20);
  btnFiltrCzysc_->setIcon(IkonaUi("clear-filter"));
  connect(edFiltr_, &QLineEdit::returnPressed, this, &TFormFolderow::btnFiltrujClick);
  connect(btnFiltruj_, &QToolButton::clicked, this, &TFormFolderow::btnFiltrujClick);
  connect(btnFiltrCzysc_, &QToolButton::clicked, this, &TFormFolderow::btnFiltrCzyscClick);
  connect(actSzukaj_, &QAction::triggered, this, [this] {
    edFiltr_->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it.
    edFiltr_->selectAll();
  });

  auto* ukladTulbara = new QHBoxLayout(panelTulbar_);
  ukladTulbara->setContentsMargins(2, 2, 4, 1);
  ukladTulbara->setSpacing(0);
  // The only item with a stretch, so the tool bar takes the spare width and the search field stays
  // at the right edge, between 80 and 150 pixels wide.
  ukladTulbara->addWidget(tulbar_, 1, Qt::AlignVCenter);
  ukladTulbara->addSpacing(8);
  ukladTulbara->addWidget(lbSzukaj_, 0, Qt::AlignVCenter);
  ukladTulbara->addSpacing(4);
  ukladTulbara->addWidget(edFiltr_, 0, Qt::AlignVCenter);
  ukladTulbara->addSpacing(1);
  ukladTulbara->addWidget(btnFiltruj_, 0, Qt::AlignVCenter);
  ukladTulbara->addWidget(btnFiltrCzysc_, 0, Qt::AlignVCenter);

  // The grid.
  PrzygotujSiatkeStrony(*grid_, opis_.nazwaSiatki, int(opis_.szerokosci.size()), *this);
  grid_->SetDefaultRowHeight(kWysokoscWiersza);
  grid_->GridImages = opis_.obrazy;
  // Mouse events of a header arrive at its viewport, not at the header, so the filter has to sit
  // there for eventFilter to notice a drag of a column border.
  grid_->horizontalHeader()->viewport()->installEventFilter(this);

  // Made before OnResize is set below, since RozciagnijSiatke uses it without a null check.
  szerokosci_ = std::make_unique<TSzerokosciKolumn>(*grid_, opis_.siatka, opis_.szerokosci, 0);

  grid_->OnGetCellColor = [this](int row, int, TGridDrawState, QBrush& pedzel,
                                 TGridFont& czcionka) {
    // Row 0 is the header, so the valid rows run from 1 to the size of the map: row 3 reads
    // rows[2]. A row beyond the map keeps its default colours.
    if (row < 1 || row > int(lista_.rows.size())) return;
    if (lista_.rows[std::size_t(row - 1)].folder) {
      czcionka.font.setBold(true);
      pedzel = KolorZWindows(kTloFolderu);
    } else {
      pedzel = KolorZWindows(kTloElementu);
    }
  };
  grid_->OnAfterDrawCell = [this](QPainter& p, int col, int row, const QRect& r, TGridDrawState) {
    // A row map older than the list (elements removed meanwhile) draws no lines.
    if (lista_.Count() == ileElementow_) RysujGalezie(lista_, *grid_, p, col, row, r);
  };
  grid_->OnSelectCell = [this](int, int row) { gridSelectCell(row); };
  grid_->OnDblClick = [this](int, int row) { gridDblClick(row); };
  grid_->OnRightClickCell = [this](int, int row) { gridRightClickCell(row); };
  grid_->OnResize = [this] { RozciagnijSiatke(); };
  grid_->OnHeaderSized = [this](int) { szerokosci_->Zapamietaj(); };
  PodlaczPrzeciaganie(lista_, *grid_, stan_);

  // The popup menu: the element commands, the folder commands, moving and
  // folding.
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupMenu"));
  popup_->addAction(akcje_[AkcjaDodaj]);
  popup_->addAction(akcje_[AkcjaEdytuj]);
  popup_->addAction(akcje_[AkcjaUsun]);
  koniecPopupuElementu_ = popup_->addSeparator();
  for (QAction* a : {akcje_[AkcjaDodajFolder], akcje_[AkcjaEdytujFolder], akcje_[AkcjaUsunFolder]})
    popup_->addAction(a);
  popup_->addSeparator();
  for (QAction* a : {actWGore_, actWDol_, actWLewo_}) popup_->addAction(a);
  popup_->addSeparator();
  for (QAction* a : {actZwinRozwin_, actZwinWszystkie_, actRozwinWszystkie_}) popup_->addAction(a);
  PodlaczMenuSiatki(*grid_, *popup_);
  UlozStrone(*this, *panelTulbar_, *grid_);

  // The earlier handler is set aside, not chained: while this page's functor is in place, a change
  // to the list refreshes this page and does not call the earlier one.
  poprzedniOnChange_ = std::move(lista_.on_change);
  lista_.on_change = TOdswiezenieStrony{this};

  odswiezwszystkieteksty();
  // Row 0 is the header, so the commands that edit, delete or move a folder start disabled.
  UstawAkcjeWiersza(0);
}

TFormFolderow::~TFormFolderow() {
  // The collection goes back to whoever refreshed it before, unless another
  // page has taken it over since.
  const auto* wlasne = lista_.on_change.target<TOdswiezenieStrony>();
  // target() gives null when on_change is empty or holds another type. The type alone does not
  // settle it, since other pages install the same functor, so the page pointer is compared too.
  if (wlasne && wlasne->strona == this) lista_.on_change = std::move(poprzedniOnChange_);
}

// The action gets no text here; odswiezwszystkieteksty sets it, so that a change of language can
// go the same way. The page owns the action as its parent.
QAction* TFormFolderow::NowaAkcja(const char* nazwa, const char* ikona, const QKeySequence& skrot) {
  auto* a = new QAction(IkonaUi(ikona), QString(), this);
  a->setObjectName(QString::fromLatin1(nazwa));
  a->setShortcut(skrot);
  a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The shortcut's context is counted from the widgets an action is added to. Without this it
  // would not answer while the focus is in the grid.
  addAction(a);
  return a;
}

// Adds a command that needs a selected element, from then on enabled and disabled with Edit and
// Delete. Each one goes in before the separator, so several keep the order of the calls.
// Ownership, text and tool tip stay with the caller.
void TFormFolderow::DodajAkcjeElementu(QAction* akcja) {
  akcja->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(akcja);
  tulbar_->insertAction(koniecAkcjiElementu_, akcja);
  // The button exists only once the action is inserted, and the constructor's loop over the
  // buttons has already run, so the focus policy is set here again.
  if (QWidget* w = tulbar_->widgetForAction(akcja)) w->setFocusPolicy(Qt::NoFocus);
  popup_->insertAction(koniecPopupuElementu_, akcja);
  akcjeElementu_.push_back(akcja);
  UstawAkcjeWiersza(grid_->Row());
}

void TFormFolderow::UstawPodpowiedz(QAction* a, const char* klucz) {
  const QString tekst = Fraza(klucz);
  a->setText(tekst);
  // A phrase "X" with the shortcut F2 gives "X (F2)"; without a shortcut the phrase stands alone.
  // Both values go into one arg call, so a "%2" inside the phrase would not be replaced.
  a->setToolTip(
      a->shortcut().isEmpty()
          ? tekst
          : QStringLiteral("%1 (%2)").arg(tekst, a->shortcut().toString(QKeySequence::NativeText)));
}

void TFormFolderow::odswiezwszystkieteksty() {
  for (std::size_t k = 0; k < opis_.naglowki.size(); ++k)
    grid_->SetColumnHeader(int(k), Fraza(opis_.naglowki[k]));
  for (int i = 0; i < LiczbaAkcji; ++i) UstawPodpowiedz(akcje_[i], opis_.napisy[i]);
  UstawPodpowiedz(actWGore_, "Move_folder_up");
  UstawPodpowiedz(actWDol_, "Move_folder_down");
  UstawPodpowiedz(actWLewo_, "Move_to_parent_folder");
  UstawPodpowiedz(actZwinRozwin_, "Expand_collapse");
  UstawPodpowiedz(actZwinWszystkie_, "Collapse_all");
  UstawPodpowiedz(actRozwinWszystkie_, "Expand_all");
  UstawPodpowiedz(actSzukaj_, "Szukaj");
  lbSzukaj_->setText(Fraza("Szukaj"));
  btnFiltruj_->setToolTip(Fraza("Szukaj"));
  btnFiltruj_->setAccessibleName(Fraza("Szukaj"));
  btnFiltrCzysc_->setToolTip(Fraza("Clear_filter"));
  btnFiltrCzysc_->setAccessibleName(Fraza("Clear_filter"));
  grid_->setAccessibleName(Fraza(opis_.nazwaListy));
}

void TFormFolderow::UstawKolorRamki(const QColor& kolor) {
  UstawTekstNaRamce(*lbSzukaj_, kolor);
  UstawIkonyNaRamce(*panelTulbar_, kolor);
}

void TFormFolderow::UstawDostepnosc(bool profil) {
  // Stored before UstawAkcjeWiersza runs below, which combines it with the row. Without a profile
  // the commands are disabled whatever row is selected.
  profil_ = profil;
  for (QWidget* w : std::initializer_list<QWidget*>{edFiltr_, btnFiltruj_, btnFiltrCzysc_})
    w->setEnabled(profil);
  actSzukaj_->setEnabled(profil);
  UstawAkcjeWiersza(grid_->Row());
}

// ---------------------------------------------------------------------------
// Filling

void TFormFolderow::OdswiezGdyWidoczna() {
  if (wypelnianie_.Teraz()) {
    odswiez(false);
    return;
  }
  // Nothing of the previous contents stays for a command to act on (the
  // list may be another profile's by now): no rows until the page is filled.
  lista_.rows.clear();
  // Only the header row is left. The map is cleared first, so any handler that runs while the
  // count changes finds no old row.
  grid_->SetRowCount(1);
  UstawAkcjeWiersza(grid_->Row());
}

void TFormFolderow::odswiez(bool zachowajPozycje) {
  wypelnianie_.Wypelniona();
  szerokosci_->Zastosuj();
  // Remembers the list's size for which the rows are made. If 10 elements were shown and one is
  // then removed, the drawing handler sees 9 against 10 and draws no tree lines until the next
  // refill.
  ileElementow_ = lista_.Count();
  const int ile = WypelnijGrid(
      lista_, *grid_,
      [this](const TElementObj& e, const QString& f) { return f.isEmpty() || Filtruj(e, f); },
      zachowajPozycje,
      [this](TVelmarGrid& g, int row, int glebokosc, const TElementObj& e) {
        WypelnijWiersz(g, row, glebokosc, e);
      },
      filtr_.toLower());
  // The refill can put another kind of row, or none, under the selection, so the commands are
  // worked out anew.
  UstawAkcjeWiersza(grid_->Row());
  grid_->viewport()->update();
  if (OnLicznik) OnLicznik(ile);
}

void TFormFolderow::UstawKomorkeNazwy(TVelmarGrid& grid, int row, int glebokosc, int obraz,
                                      const QString& tekst) {
  grid.SetCell(0, row, tekst);
  grid.SetCellImage(0, row, obraz, 3, 1);
  // The indent is 24 times one more than the depth: 24 at depth 0, 72 at depth 2. Even the top
  // level leaves room for one level at the left.
  grid.SetCellIndent(0, row, kWciecie * (glebokosc + 1));
}

bool TFormFolderow::Zawiera(const std::string& pole, const QString& filtr) {
  // Only the field is put into lower case here; the filter must come in lower case already, as
  // odswiez passes it, or a capital in it would never match. An empty filter matches any field.
  return QString::fromStdString(pole).toLower().contains(filtr);
}

// ---------------------------------------------------------------------------
// Selection

int TFormFolderow::WybranyElement() const {
  // Gives the element's position in the list, or -1 for the header, a folder row or an empty grid.
  const int row = grid_->Row();
  if (row < 1 || row > int(lista_.rows.size())) return -1;
  const TWierszSiatki& w = lista_.rows[std::size_t(row - 1)];
  // The row map can be older than the list, so the stored position is checked against the present
  // count before anyone indexes with it.
  if (w.folder || w.element < 0 || w.element >= lista_.Count()) return -1;
  return w.element;
}

int32_t TFormFolderow::WybranyFolder() const {
  const int row = grid_->Row();
  if (row < 1 || row > int(lista_.rows.size())) return -1;
  const TWierszSiatki& w = lista_.rows[std::size_t(row - 1)];
  // An id, not a position as in WybranyElement; -1 also when the row is an element.
  return w.folder ? w.id : -1;
}

// Searches the rows as last filled, so after a change to the folders odswiez has to come first. A
// folder without a row, such as one filtered out, leaves the selection as it is.
void TFormFolderow::ZaznaczFolder(int32_t id) {
  for (std::size_t i = 0; i < lista_.rows.size(); ++i) {
    if (lista_.rows[i].folder && lista_.rows[i].id == id) {
      grid_->SetRow(int(i) + 1);
      UstawAkcjeWiersza(int(i) + 1);
      return;
    }
  }
}

void TFormFolderow::UstawAkcjeWiersza(int row) {
  // The global function of the same name decides from the row which group applies; the callback
  // only narrows its answer, by the profile and by what the row really holds.
  const bool wiersz = row >= 1 && row <= int(lista_.rows.size());
  ::UstawAkcjeWiersza(lista_, row, [&](bool folderowe, bool elementowe) {
    // Without a row there is no folder to act on.
    folderowe = folderowe && profil_ && wiersz;
    elementowe = elementowe && profil_ && WybranyElement() >= 0;
    akcje_[AkcjaEdytuj]->setEnabled(elementowe);
    akcje_[AkcjaUsun]->setEnabled(elementowe);
    for (QAction* a : akcjeElementu_) a->setEnabled(elementowe);
    for (QAction* a :
         {akcje_[AkcjaEdytujFolder], akcje_[AkcjaUsunFolder], actWGore_, actWDol_, actWLewo_})
      a->setEnabled(folderowe);
  });
  actZwinRozwin_->setEnabled(profil_ && WybranyFolder() >= 0);
  // These need no row, so they depend on the profile alone and work on an empty grid too.
  for (QAction* a :
       {akcje_[AkcjaDodaj], akcje_[AkcjaDodajFolder], actZwinWszystkie_, actRozwinWszystkie_})
    a->setEnabled(profil_);
}

void TFormFolderow::gridSelectCell(int row) { UstawAkcjeWiersza(row); }

void TFormFolderow::gridRightClickCell(int row) {
  if (row < 1 || row > int(lista_.rows.size())) return;
  // The row is selected first, so that the popup menu's commands act on the row clicked and not on
  // the one selected before.
  grid_->SetRow(row);
  UstawAkcjeWiersza(row);
}

void TFormFolderow::gridDblClick(int row) {
  if (row < 1 || row > int(lista_.rows.size())) return;
  if (grid_->Row() != row) grid_->SetRow(row);
  // Goes through the action and not straight to the method: trigger() does nothing on a disabled
  // action, so the rules of UstawAkcjeWiersza hold for the double click and Enter as well.
  if (lista_.rows[std::size_t(row - 1)].folder) actZwinRozwin_->trigger();
  else akcje_[AkcjaEdytuj]->trigger();
}

// ---------------------------------------------------------------------------
// Filter

void TFormFolderow::btnFiltrujClick() {
  // filtr_ is the filter in force, edFiltr_ only what is typed; the two differ until Enter or the
  // button brings the program here. Blanks at the ends are dropped.
  filtr_ = edFiltr_->text().trimmed();
  odswiez(false);
}

void TFormFolderow::btnFiltrCzyscClick() {
  edFiltr_->clear();
  // Runs after the field is cleared, so it reads an empty text and shows the whole list again.
  btnFiltrujClick();
}

// ---------------------------------------------------------------------------
// Element commands

void TFormFolderow::DodajElementExecute() {
  // Without a row (a filter that leaves none) the new element goes to the
  // root folder.
  const int indeks = IndeksFolderuWiersza(lista_, grid_->Row());
  if (NowyWEdytorze(indeks < 0 ? 0 : indeks)) PoZmianieElementow();
}

void TFormFolderow::EdytujElementExecute() {
  const int pozycja = WybranyElement();
  // The position is tested first, so the editor is not opened for -1. Nothing is refilled or saved
  // when it returns false.
  if (pozycja >= 0 && EdytujWEdytorze(pozycja)) PoZmianieElementow();
}

void TFormFolderow::UsunElementExecute() {
  const int pozycja = WybranyElement();
  if (pozycja < 0) return;
  if (Komunikat(komunikat::Pytanie, Fraza(opis_.pytanieUsun)) != komunikat::Tak) return;
  // The list may have been emptied while the question waited (the
  // passwords locked).
  if (pozycja >= lista_.Count()) return;
  // The element is only flagged here, not taken out, so the positions held by the rows do not
  // shift before the refill.
  lista_.Element(pozycja)->deleted = true;
  PoZmianieElementow();
}

// The common end of adding, editing and deleting an element. The two calls named ElementyZmienione
// are different functions: the first tells the host, the second is the page's own. Saving comes
// last.
void TFormFolderow::PoZmianieElementow() {
  odswiez(true);
  gospodarz_.ElementyZmienione();
  ElementyZmienione();
  ZapiszListe();
}

// ---------------------------------------------------------------------------
// Folder commands

QWidget* TFormFolderow::Wlasciciel() {
  QWidget* glowne = gospodarz_.OknoGlowne();
  // Without a main window the dialog is owned by the window this page is in.
  return glowne ? glowne : window();
}

bool TFormFolderow::PodajNazweFolderu(const QString& poczatkowa, const char* napisOk, int indeks,
                                      int32_t rodzic) {
  const auto sprawdz = [this](const QString& nazwa, int folder) {
    return SprawdzNazweFolderu(lista_, nazwa, folder);
  };
  const auto zapisz = [this](const QString& nazwa, int folder, int32_t idRodzica) {
    ZapiszFolder(lista_, nazwa, folder, idRodzica);
  };
  // The dialog gets the check and the storing as callbacks, so callers write nothing themselves
  // and only refill and save after a true result. An index of -1 stands for a new folder, a parent
  // of -1 for none.
  return PodajNazwe(Wlasciciel(), poczatkowa, QString::fromLatin1(napisOk), sprawdz, zapisz, indeks,
                    rodzic);
}

void TFormFolderow::DodajFolderExecute() {
  // Without a row (a filter that leaves none) the new folder goes into the
  // root folder, as a new element does: a second top-level folder could be
  // neither renamed nor deleted.
  int32_t rodzic = IdFolderuWiersza(lista_, grid_->Row());
  if (rodzic < 0 && !lista_.folders.Korzenie().empty())
    rodzic = lista_.folders.Korzenie().front()->folder.id;
  // Tells whether a folder was really added: if last_id goes from 7 to 8, folder 8 is selected; if
  // it stays 7, the selection is left alone. The refill comes before the selection, which needs
  // the new row.
  const int32_t ostatni = lista_.folders.last_id;
  if (!PodajNazweFolderu(QString(), "Dodaj", -1, rodzic)) return;
  odswiez(true);
  if (lista_.folders.last_id != ostatni) ZaznaczFolder(lista_.folders.last_id);
  ZapiszListe();
}

void TFormFolderow::EdytujFolderExecute() {
  const int32_t id = WybranyFolder();
  const TFolderObj* f = lista_.folders.FolderPoId(id);
  // Null when the selected row is not a folder, as WybranyFolder then gives -1.
  if (!f) return;
  const TFolderObj* rodzic = f->Rodzic();
  if (!PodajNazweFolderu(QString::fromStdString(f->name), "Popraw",
                         lista_.folders.IndeksFolderu(id), rodzic ? rodzic->id : -1))
    return;
  odswiez(true);
  ZapiszListe();
}

void TFormFolderow::UsunFolderExecute() {
  const int32_t id = WybranyFolder();
  if (id < 0) return;
  // Tested before the question, so that the user is not asked to confirm a deletion that is then
  // refused.
  if (!lista_.MoznaUsunacFolder(id)) {
    Komunikat(komunikat::Ostrzezenie, Fraza("You_cant_remove_last_folder"));
    return;
  }
  if (Komunikat(komunikat::Pytanie, Fraza(opis_.pytanieUsunFolder)) != komunikat::Tak) return;
  // An error is reported and the method goes on, so the rows are refilled from whatever the list
  // holds after the attempt.
  try {
    lista_.UsunFolderZElementami(id);
  } catch (const TBladModelu& e) {
    Komunikat(komunikat::Blad, QString::fromStdString(e.what()));
  }
  odswiez(true);
  // Elements in the trash may have moved with the others.
  gospodarz_.ElementyZmienione();
  ZapiszListe();
}

void TFormFolderow::PrzesunFolder(bool (TListaFolderow::*ruch)(int32_t)) {
  const int32_t id = WybranyFolder();
  // The move is one of TListaFolderow's methods, called through a member pointer. When it returns
  // false nothing has moved, and the refill and the save are skipped.
  if (id < 0 || !(lista_.folders.*ruch)(id)) return;
  odswiez(true);
  // The selection goes with the folder, so that it can be moved again.
  ZaznaczFolder(id);
  ZapiszListe();
}

void TFormFolderow::ActionHGrpWGoreExecute() { PrzesunFolder(&TListaFolderow::WGore); }
void TFormFolderow::ActionHGrpWDolExecute() { PrzesunFolder(&TListaFolderow::WDol); }
void TFormFolderow::ActionHGrpWLewoExecute() { PrzesunFolder(&TListaFolderow::WLewo); }

void TFormFolderow::ActionHGrpZwinRozwinExecute() { ZwinRozwinWybrany(lista_, *grid_); }

// Folding is followed by a refill only; unlike adding, renaming or moving a folder, it does not
// call ZapiszListe here.
void TFormFolderow::ActionHZwinWszystkieExecute() {
  lista_.folders.UstawZwiniecie(true);
  odswiez(true);
}

void TFormFolderow::ActionHRozwinWszystkieExecute() {
  lista_.folders.UstawZwiniecie(false);
  odswiez(true);
}

// ---------------------------------------------------------------------------
// Keys, header and size

bool TFormFolderow::eventFilter(QObject* obiekt, QEvent* e) {
  if (obiekt == grid_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Keys with Ctrl, Shift or Alt are left to the grid and the shortcuts, so Ctrl+Left still
    // moves a folder instead of folding it. The keypad flag is let through because the keypad's
    // Enter carries it.
    if (k->modifiers() & ~Qt::KeypadModifier) return false;
    const int row = grid_->Row();
    // Enter opens the row as a double click does.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      gridDblClick(row);
      return true;
    }
    // Left folds an open folder, Right unfolds a folded one.
    const TFolderObj* f = lista_.folders.FolderPoId(WybranyFolder());
    // The command called below is a toggle, so the direction is checked first: Left on a folder
    // already folded goes on to the grid instead of opening it. The profile is tested because the
    // method is called directly, past its action's enabled state.
    if (f && profil_ &&
        ((k->key() == Qt::Key_Left && !f->folded) || (k->key() == Qt::Key_Right && f->folded))) {
      ActionHGrpZwinRozwinExecute();
      return true;
    }
    return false;
  }
  if (obiekt == edFiltr_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Escape drops the filter; Down goes on to the rows.
    if (k->key() == Qt::Key_Escape && (!edFiltr_->text().isEmpty() || !filtr_.isEmpty())) {
      btnFiltrCzyscClick();
      return true;
    }
    if (k->key() == Qt::Key_Down && k->modifiers() == Qt::NoModifier) {
      grid_->setFocus(Qt::TabFocusReason);
      return true;
    }
    return false;
  }
  if (obiekt == grid_->horizontalHeader()->viewport()) {
    // While a column border is dragged the grid leaves the widths to the user.
    if (e->type() == QEvent::MouseButtonPress) {
      // Set by any press on the header, on a border or not, and cleared on release; meanwhile
      // RozciagnijSiatke leaves the widths alone. Neither event is consumed, so the header still
      // does its own work.
      zmianaNaglowka_ = true;
    } else if (e->type() == QEvent::MouseButtonRelease && zmianaNaglowka_) {
      zmianaNaglowka_ = false;
      szerokosci_->Zapamietaj();
    }
  }
  return QWidget::eventFilter(obiekt, e);
}

void TFormFolderow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The widths are fitted at each showing too, not only when the grid is resized.
  RozciagnijSiatke();
}

void TFormFolderow::RozciagnijSiatke() {
  // Not while the user drags a column border: the widths are the user's.
  if (!zmianaNaglowka_) szerokosci_->Rozciagnij();
}
