/*
 * Builds the page of stored logins on top of the shared folder page and lays a lock over it.
 * OpisHasel gives the base class its columns, phrases and command names; the base works through
 * the overrides here to fill rows, test the filter, save the list and run the editor. The lock
 * state is read from Skarbiec() each time and kept nowhere here, and PokazStan turns it into what
 * is visible and enabled. Code that changes the lock or the profile therefore has to call
 * PokazStan afterwards.
 */
#include "windows/formhasla.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/ikonyprogramu.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "platform/schowek.h"
#include "storage/hasla.h"
#include "storage/skarbiec.h"
#include "windows/formhaslaedycja.h"
#include "windows/formhasloglowne.h"
#include "windows/gospodarz.h"
#include "windows/panelodblokowania.h"

namespace {

// Used for the cells and for measuring the date column in OpisHasel, so the starting width fits
// the format really shown.
QString TekstDaty(TDateTime data) {
  return QLocale::system().toString(dt::DoQDateTime(data), QLocale::ShortFormat);
}

// Every call builds a fresh description. The date width depends on the application font at that
// moment, so the QApplication must already exist.
TFormFolderow::TOpis OpisHasel() {
  TFormFolderow::TOpis o;
  o.nazwa = "TFormHasla";
  o.nazwaSiatki = "HaslaGrid";
  o.siatka = SiatkaHasel;
  // The date column starts wide enough for a date with its time in the
  // system's format.
  const int data = QFontMetrics(QApplication::font())
                       .horizontalAdvance(TekstDaty(dt::ZCzesci(2026, 12, 28, 23, 58))) +
                   12;
  // One width per column, in the order of the headers below. A sample date 130 pixels wide gives
  // 130 + 12 = 142; one of 40 would give 52 and is raised to 64.
  o.szerokosci = {368, 142, std::max(64, data)};
  o.naglowki = {"kol_nazwa", "kol_login", "kol_data"};
  o.nazwaListy = "Hasa";
  o.obrazy = &IkonyHasla();
  // These names and the phrases below are indexed by TAkcja, so their order must follow that enum.
  o.akcje = {"ActionHDodaj",    "ActionHEdytuj",    "ActionHUsun",
             "ActionHGrpDodaj", "ActionHGrpEdytuj", "ActionHGrpUsun"};
  o.napisy = {"Dodaj_haso", "Edytuj_haso",   "Usu_haso",
              "Add_folder", "Rename_folder", "Delete_folder"};
  o.pytanieUsun = "passwd_do_you_want_to_remove";
  o.pytanieUsunFolder = "Czy_chcesz_usun_wybran_grup_Hasa_z";
  return o;
}

}  // namespace

// The lambda holds only a reference, so the editor must outlive the page.
TFormHasla::TFormHasla(IGospodarzOkien& gospodarz, TFormHaslaEdycja& edytor, QWidget* parent)
    : TFormHasla(
          gospodarz, [&edytor]() -> TFormHaslaEdycja& { return edytor; }, parent) {}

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

  // The lock and the master password, at the tool bar's end and in the
  // popup menu.
  actZablokuj_ = new QAction(IkonaUi("lock"), QString(), this);
  actZablokuj_->setObjectName(QStringLiteral("ActionHZablokuj"));
  actZablokuj_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  // Ctrl+L answers only while the focus is on this page or inside it. Qt judges that by the
  // widgets holding the action, hence the addAction on the page itself.
  actZablokuj_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(actZablokuj_);
  connect(actZablokuj_, &QAction::triggered, this, &TFormHasla::ActionHZablokujExecute);
  menuHasloGlowne_ = new QMenu(this);
  menuHasloGlowne_->setObjectName(QStringLiteral("MenuHasloGlowne"));
  // The texts stay empty until odswiezwszystkieteksty fills them. The kind is captured by value
  // because the connection outlives this call.
  const auto glowne = [this](const char* nazwa, int rodzaj) {
    QAction* a = menuHasloGlowne_->addAction(QString());
    a->setObjectName(QString::fromLatin1(nazwa));
    connect(a, &QAction::triggered, this, [this, rodzaj] { HasloGlowne(rodzaj); });
    return a;
  };
  actUstawGlowne_ = glowne("ActionHUstawHasloGlowne", TFormHasloGlowne::Ustaw);
  actZmienGlowne_ = glowne("ActionHZmienHasloGlowne", TFormHasloGlowne::Zmien);
  actUsunGlowne_ = glowne("ActionHUsunHasloGlowne", TFormHasloGlowne::Usun);
  actHasloGlowne_ = new QAction(IkonaUi("shield-lock"), QString(), this);
  actHasloGlowne_->setObjectName(QStringLiteral("ActionHHasloGlowne"));
  actHasloGlowne_->setMenu(menuHasloGlowne_);
  // Both inserts go in front of the set command, first the lock, then the separator, so the menu
  // reads: lock, separator, set, change, remove.
  menuHasloGlowne_->insertAction(actUstawGlowne_, actZablokuj_);
  menuHasloGlowne_->insertSeparator(actUstawGlowne_);
  // At the tool bar panel's right end, beside the search: always in sight,
  // however narrow the page (the tool bar folds its last buttons away).
  btnHasloGlowne_ = new QToolButton(this);
  btnHasloGlowne_->setObjectName(QStringLiteral("btnHasloGlowne"));
  // The button takes its icon, hint and enabled state from this action. The action has no handler
  // of its own; InstantPopup makes a click open its menu.
  btnHasloGlowne_->setDefaultAction(actHasloGlowne_);
  btnHasloGlowne_->setPopupMode(QToolButton::InstantPopup);
  btnHasloGlowne_->setAutoRaise(true);
  btnHasloGlowne_->setIconSize(QSize(20, 20));
  btnHasloGlowne_->setFixedSize(34, 28);
  btnHasloGlowne_->setFocusPolicy(Qt::NoFocus);
  // The cast yields null when the panel's layout is not a horizontal box; the button then goes
  // into the tool bar itself.
  if (auto* pasek = qobject_cast<QHBoxLayout*>(Tulbar()->parentWidget()->layout())) {
    pasek->addSpacing(4);
    pasek->addWidget(btnHasloGlowne_, 0, Qt::AlignVCenter);
  } else {
    Tulbar()->addWidget(btnHasloGlowne_);
  }
  Popup()->addSeparator();
  // The same action objects as in the button's menu, so PokazStan switches both places at once.
  Popup()->addAction(actZablokuj_);
  Popup()->addAction(actHasloGlowne_);

  // The unlock field, in the list's place while locked.
  panel_ = new TPanelOdblokowania(this);
  panel_->hide();
  // With a stretch of 1 the panel fills the height that the hidden grid gives up.
  if (auto* uklad = qobject_cast<QVBoxLayout*>(layout())) uklad->addWidget(panel_, 1);
  connect(panel_, &TPanelOdblokowania::odblokowano, this, &TFormHasla::PokazStan);
  odswiezwszystkieteksty();
  // profil_ is still false here, so the page starts with the grid visible and its commands off
  // until UstawDostepnosc reports a profile.
  PokazStan();
}

TFormHasla::~TFormHasla() = default;

void TFormHasla::odswiezwszystkieteksty() {
  TFormFolderow::odswiezwszystkieteksty();
  if (!actKopiujLogin_) return;  // still being made
  // The hint includes the shortcut in the platform's notation, as in "phrase (Ctrl+B)", so an
  // action needs its shortcut set before this runs.
  const auto napisz = [](QAction* a, const char* klucz) {
    a->setText(Fraza(klucz));
    a->setToolTip(QStringLiteral("%1 (%2)").arg(Fraza(klucz),
                                                a->shortcut().toString(QKeySequence::NativeText)));
  };
  napisz(actKopiujLogin_, "passwd_copy_login_to_clipboard");
  napisz(actKopiujHaslo_, "passwd_copy_passwd_to_clipboard");
  // The panel is the last thing the constructor makes; once it exists, so do the lock action and
  // the menu used below.
  if (!panel_) return;
  napisz(actZablokuj_, "passwd_lock_now");
  actHasloGlowne_->setText(Fraza("passwd_master"));
  actHasloGlowne_->setToolTip(Fraza("passwd_master"));
  menuHasloGlowne_->setTitle(Fraza("passwd_master"));
  actUstawGlowne_->setText(Fraza("passwd_master_set"));
  actZmienGlowne_->setText(Fraza("passwd_master_change"));
  actUsunGlowne_->setText(Fraza("passwd_master_remove"));
  panel_->odswiezwszystkieteksty();
}

// This class's profil_ means only that a profile is open. The base receives a narrower value from
// PokazStan: open and not locked. The field must be set first, since PokazStan reads it.
void TFormHasla::UstawDostepnosc(bool profil) {
  profil_ = profil;
  // What was typed or said belongs to the profile that closed.
  if (!profil) panel_->Wyczysc();
  PokazStan();
}

// Without an open profile the page never counts as locked, whatever the store reports.
bool TFormHasla::Zablokowana() const {
  return profil_ && Skarbiec().Stan() == TStanHasel::Zablokowane;
}

// Can be called repeatedly: it derives everything from the current state. With a profile open and
// the passwords locked, the grid is hidden, the panel shown, the page and lock commands are off,
// and the menu still offers change and remove.
void TFormHasla::PokazStan() {
  const TStanHasel stan = Skarbiec().Stan();
  const bool zablokowana = Zablokowana();
  // The previous state is read from the panel itself, before it changes below. isVisibleTo also
  // answers correctly while the whole page is hidden.
  const bool bylaZablokowana = panel_->isVisibleTo(this);
  // What had the focus goes out of sight with the list or the field.
  const bool fokus = isVisible() && isAncestorOf(QApplication::focusWidget());
  Grid()->setVisible(!zablokowana);
  panel_->setVisible(zablokowana);
  // Focus given to the page lands on whichever of the two is showing.
  setFocusProxy(zablokowana ? static_cast<QWidget*>(panel_) : Grid());
  // Calls the base version by name: the override in this class calls PokazStan and would recurse
  // without end.
  TFormFolderow::UstawDostepnosc(profil_ && !zablokowana);
  actZablokuj_->setEnabled(profil_ && stan == TStanHasel::Odblokowane);
  actHasloGlowne_->setEnabled(profil_);
  // Setting is offered only while no master password protects the store; changing and removing are
  // offered in both other states, locked or not.
  actUstawGlowne_->setVisible(stan == TStanHasel::Jawne);
  actZmienGlowne_->setVisible(stan != TStanHasel::Jawne);
  actUsunGlowne_->setVisible(stan != TStanHasel::Jawne);
  // Moves the focus only when the lock really flipped, and only if it was on this page or nowhere,
  // so a field elsewhere is not interrupted.
  if (zablokowana != bylaZablokowana && (fokus || (isVisible() && !QApplication::focusWidget())))
    setFocus(Qt::OtherFocusReason);
}

void TFormHasla::ActionHZablokujExecute() {
  Skarbiec().Zablokuj();
  PokazStan();
}

// The dialog's outcome is not examined: the state, the rows and the main window are refreshed even
// after a cancel. The scroll position and selection are kept.
void TFormHasla::HasloGlowne(int rodzaj) {
  QWidget* rodzic = gospodarz_.OknoGlowne() ? gospodarz_.OknoGlowne() : window();
  TFormHasloGlowne::Wykonaj(TFormHasloGlowne::TRodzaj(rodzaj), rodzic);
  PokazStan();
  odswiez(true);
  gospodarz_.ElementyZmienione();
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

// These forward to the base commands, which reach the editor through NowyWEdytorze and
// EdytujWEdytorze.
void TFormHasla::ActionHDodajExecute() { DodajElementExecute(); }
void TFormHasla::ActionHEdytujExecute() { EdytujElementExecute(); }
void TFormHasla::ActionHUsunExecute() { UsunElementExecute(); }
void TFormHasla::ActionHGrpDodajExecute() { DodajFolderExecute(); }
void TFormHasla::ActionHGrpEdytujExecute() { EdytujFolderExecute(); }
void TFormHasla::ActionHGrpUsunExecute() { UsunFolderExecute(); }

void TFormHasla::ActionHKopiujLoginDoSchowkaExecute() {
  const int pozycja = WybranyElement();
  // A folder row or no selection gives -1 and copies nothing. Otherwise the position indexes
  // Hasla(), the same list the base was built on.
  if (pozycja >= 0) platform::KopiujTekst(QString::fromStdString(Hasla()[pozycja].login));
}

void TFormHasla::ActionHKopiujHasloDoSchowkaExecute() {
  const int pozycja = WybranyElement();
  // Goes through KopiujSekret instead of KopiujTekst, since this text should not stay on the
  // clipboard.
  if (pozycja >= 0) platform::KopiujSekret(QString::fromStdString(Hasla()[pozycja].pass));
}

void TFormHasla::WypelnijWiersz(TVelmarGrid& grid, int row, int glebokosc,
                                const TElementObj& element) {
  // The cast holds because the base was given Hasla(), whose elements are THasloObj. The column
  // numbers must match the headers in OpisHasel.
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

// The editor is requested at each use, so a supplier that builds it lazily does so on the first
// add or edit.
bool TFormHasla::NowyWEdytorze(int indeksFolderu) { return edytor_().NoweHaslo(indeksFolderu); }

bool TFormHasla::EdytujWEdytorze(int pozycja) { return edytor_().EdytujHaslo(pozycja); }

std::vector<int32_t> TFormHasla::SzerokosciProjektu() { return OpisHasel().szerokosci; }
