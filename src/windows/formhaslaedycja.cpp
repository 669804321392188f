/*
 * Runs the dialog that creates or edits one login entry. WypelnijNowe or WypelnijEdycje loads the
 * fields, the dialog is shown modally, and OK checks the name and writes the fields into Hasla().
 * The position pozycja_ links these steps: negative means a new entry, otherwise an index into the
 * list. The password is masked again whenever the window is filled, shown or hidden. Saving to
 * disk is not done here; the caller learns from the true result that something was accepted.
 */
#include "windows/formhaslaedycja.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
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
#include "controls/rollbutton.h"
#include "controls/tekstpola.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "platform/adresy.h"
#include "platform/schowek.h"
#include "platform/zegar.h"

namespace {

constexpr TEdytorElementu::TWymiary kWymiary{460, 400, 64, QMargins(8, 4, 8, 6)};

QToolButton* MalyGuzik(QWidget* parent, const char* nazwa, const char* ikona) {
  auto* g = Nazwany(new QToolButton(parent), nazwa);
  g->setIcon(IkonaUi(ikona));
  g->setIconSize(QSize(16, 16));
  return g;
}

// Cuts white space at both ends only and converts to UTF-8: "  my bank " becomes "my bank".
std::string Przyciety(const QString& s) { return s.trimmed().toStdString(); }

}  // namespace

TFormHaslaEdycja::TFormHaslaEdycja(QWidget* parent)
    : TEdytorElementu(Hasla(), kWymiary, "TFormHaslaEdycja", parent) {
  // Must come first: the connections below need the widgets it creates.
  ZbudujGlowne();
  connect(ok_, &QPushButton::clicked, this, &TFormHaslaEdycja::ok1Click);
  connect(kopiuj1_, &QToolButton::clicked, this, &TFormHaslaEdycja::kopiuj1Click);
  connect(kopiuj2_, &QToolButton::clicked, this, &TFormHaslaEdycja::kopiuj2Click);
  connect(odslonhaslo_, &QToolButton::clicked, this, &TFormHaslaEdycja::odslonhasloClick);
  connect(btnOtworz_, &QToolButton::clicked, this, &TFormHaslaEdycja::btnOtworzClick);
  // textChanged also fires when code sets the text, so the open button follows a newly loaded
  // entry as well as typing.
  connect(url_, &QLineEdit::textChanged, this, &TFormHaslaEdycja::OdswiezOtworz);
  odswiezwszystkieteksty();
  Uloz();
  przelaczwidokhasla(true);
  // The empty address field has sent no signal yet, so the button's first state is set by hand.
  OdswiezOtworz();
}

TFormHaslaEdycja::~TFormHaslaEdycja() = default;

// Makes this editor's own fields and lays them out together with the folder box and the name
// field, which the base class supplies along with their labels.
void TFormHaslaEdycja::ZbudujGlowne() {
  QWidget* w = wnetrzeGlowne_;
  glogin_ = Nazwany(new QLabel(w), "Glogin");
  login_ = Nazwany(new QLineEdit(w), "login");
  kopiuj1_ = MalyGuzik(w, "kopiuj1", "copy");
  ghaslo_ = Nazwany(new QLabel(w), "Ghaslo");
  haslo_ = Nazwany(new QLineEdit(w), "haslo");
  odslonhaslo_ = MalyGuzik(w, "odslonhaslo", "eye");
  kopiuj2_ = MalyGuzik(w, "kopiuj2", "copy");
  gurl_ = Nazwany(new QLabel(w), "Gurl");
  url_ = Nazwany(new QLineEdit(w), "url");
  btnOtworz_ = MalyGuzik(w, "btnOtworz", "open-in-browser");
  btnOtworz_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  ginfo_ = Nazwany(new QLabel(w), "Ginfo");
  info_ = Nazwany(new QPlainTextEdit(w), "info");
  info_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to the next field instead of typing a tab into the notes.
  info_->setTabChangesFocus(true);
  // Room for about three lines: a line spacing of 16 gives 16 * 3 + 12 = 60 pixels.
  info_->setMinimumHeight(info_->fontMetrics().lineSpacing() * 3 + 12);
  // A mnemonic in a label's text moves the focus to its buddy field.
  glogin_->setBuddy(login_);
  ghaslo_->setBuddy(haslo_);
  gurl_->setBuddy(url_);
  ginfo_->setBuddy(info_);

  auto* siatka = new QVBoxLayout(w);
  siatka->setContentsMargins(8, 6, 8, 8);
  siatka->setSpacing(2);
  // Adds a caption with its fields beneath. The first field takes the spare width and the buttons
  // after it keep their own size; only the last row takes spare height, so the notes grow with the
  // window.
  const auto wiersz = [siatka](QLabel* opis, std::initializer_list<QWidget*> pola, bool ostatni) {
    siatka->addWidget(opis);
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    bool pierwsze = true;
    for (QWidget* p : pola) {
      h->addWidget(p, pierwsze ? 1 : 0);
      pierwsze = false;
    }
    siatka->addLayout(h, ostatni ? 1 : 0);
    if (!ostatni) siatka->addSpacing(5);
  };
  wiersz(gkatalog_, {cmbFolder_}, false);
  wiersz(gnazwa_, {nazwa_}, false);
  wiersz(glogin_, {login_, kopiuj1_}, false);
  wiersz(ghaslo_, {haslo_, odslonhaslo_, kopiuj2_}, false);
  wiersz(gurl_, {url_, btnOtworz_}, false);
  wiersz(ginfo_, {info_}, true);

  // The small buttons as high as the edits beside them.
  const int wysokosc = login_->sizeHint().height();
  for (QToolButton* g : {kopiuj1_, odslonhaslo_, kopiuj2_}) g->setFixedSize(wysokosc, wysokosc);
  btnOtworz_->setFixedHeight(wysokosc);
}

void TFormHaslaEdycja::odswiezwszystkieteksty() {
  setWindowTitle(Fraza("Edycja_hasla"));
  gnazwa_->setText(Fraza("nazwatytu"));
  glogin_->setText(Fraza("loginimietc"));
  ghaslo_->setText(Fraza("haso"));
  gurl_->setText(Fraza("passwd_url"));
  ginfo_->setText(Fraza("info"));
  kopiuj1_->setToolTip(Fraza("passwd_copy_login_to_clipboard"));
  kopiuj2_->setToolTip(Fraza("passwd_copy_passwd_to_clipboard"));
  odslonhaslo_->setToolTip(Fraza("Pokaukryj_haso"));
  btnOtworz_->setText(Fraza("Otwrz_w_przegldarce"));
  btnOtworz_->setToolTip(Fraza("Otwrz_w_przegldarce"));
  OdswiezTekstyRamki("passwd_grp_main", "passwd_grp_additional");
}

// ---------------------------------------------------------------------------
// Filling and showing

void TFormHaslaEdycja::WyczyscPola() {
  // The folder box is left alone here; WypelnijNowe passes the folder on to Wypelnij.
  for (QLineEdit* e : {nazwa_, login_, haslo_, url_}) e->clear();
  info_->clear();
  przelaczwidokhasla(true);
}

// A new entry counts as changed once any field holds text; a chosen folder alone does not count.
// An existing one is compared field by field with the list, folder included.
bool TFormHaslaEdycja::Zmieniony() const {
  const TListaHasel& lista = Hasla();
  if (pozycja_ < 0) {
    for (const QLineEdit* e : {nazwa_, login_, haslo_, url_})
      if (!e->text().isEmpty()) return true;
    return !TekstEdytora(*info_).isEmpty();
  }
  // The entry is no longer at that position, so there is nothing to compare with and the contents
  // count as changed.
  if (pozycja_ >= lista.Count()) return true;
  const THasloObj& h = lista[pozycja_];
  const auto inne = [](const QLineEdit* e, const std::string& pole) {
    return e->text() != QString::fromStdString(pole);
  };
  // The raw text is compared, not the trimmed one: a space typed after a stored "bank" already
  // counts as a change.
  return inne(nazwa_, h.name) || inne(login_, h.login) || inne(haslo_, h.pass) ||
         inne(url_, h.url) || TekstEdytora(*info_) != QString::fromStdString(h.info) ||
         cmbFolder_->currentIndex() != lista.folders.IndeksFolderu(h.folder_id);
}

// A new entry has position -1 and takes the current time as its date.
void TFormHaslaEdycja::WypelnijNowe(int indeksFolderu) {
  WyczyscPola();
  Wypelnij(-1, indeksFolderu, Zegar().Teraz());
}

bool TFormHaslaEdycja::WypelnijEdycje(int pozycja) {
  const TListaHasel& lista = Hasla();
  // Checked before any field is touched, so a bad position leaves the dialog's contents as they
  // were.
  if (pozycja < 0 || pozycja >= lista.Count()) return false;
  const THasloObj& h = lista[pozycja];
  // Masked before the password is loaded, so it never appears in a field left revealed.
  przelaczwidokhasla(true);
  nazwa_->setText(QString::fromStdString(h.name));
  login_->setText(QString::fromStdString(h.login));
  haslo_->setText(QString::fromStdString(h.pass));
  url_->setText(QString::fromStdString(h.url));
  info_->setPlainText(QString::fromStdString(h.info));
  // Every field from its start, not scrolled to its end.
  for (QLineEdit* e : {nazwa_, login_, haslo_, url_}) e->setCursorPosition(0);
  // The folder is stored by id, but the box works by index, hence the conversion.
  Wypelnij(pozycja, lista.folders.IndeksFolderu(h.folder_id), h.date);
  return true;
}

// True only when the dialog was accepted, which ok1Click does after storing the entry; closing it
// any other way gives false.
bool TFormHaslaEdycja::NoweHaslo(int indeksFolderu) {
  WypelnijNowe(indeksFolderu);
  return PokazModalnie(*this) == QDialog::Accepted;
}

bool TFormHaslaEdycja::EdytujHaslo(int pozycja) {
  // A position outside the list returns false without showing the dialog.
  if (!WypelnijEdycje(pozycja)) return false;
  return PokazModalnie(*this) == QDialog::Accepted;
}

void TFormHaslaEdycja::showEvent(QShowEvent* e) {
  // Masks before the base handles the event, so each showing starts hidden even if the fields were
  // filled earlier.
  przelaczwidokhasla(true);
  TEdytorElementu::showEvent(e);
}

void TFormHaslaEdycja::hideEvent(QHideEvent* e) {
  TEdytorElementu::hideEvent(e);
  // Nothing readable is left behind in the hidden window.
  przelaczwidokhasla(true);
}

void TFormHaslaEdycja::OdswiezOtworz() {
  // Uses the same check as btnOtworzClick, so the button is enabled only for an address that the
  // click would accept.
  btnOtworz_->setEnabled(platform::AdresDoOtwarcia(url_->text()).isValid());
}

// ---------------------------------------------------------------------------
// The password, the clipboard and the browser

bool TFormHaslaEdycja::HasloUkryte() const { return haslo_->echoMode() != QLineEdit::Normal; }

// The one place that changes the echo mode, which keeps the icon in step. HasloUkryte reads the
// mode back from the field, so there is no separate flag to maintain.
void TFormHaslaEdycja::przelaczwidokhasla(bool ukryj) {
  haslo_->setEchoMode(ukryj ? QLineEdit::Password : QLineEdit::Normal);
  // The eye shows what a click does: reveal a hidden password, hide a shown one.
  odslonhaslo_->setIcon(IkonaUi(ukryj ? "eye" : "eye-off"));
}

void TFormHaslaEdycja::odslonhasloClick() { przelaczwidokhasla(!HasloUkryte()); }

// Copies what the field holds now, including edits not yet confirmed with OK.
void TFormHaslaEdycja::kopiuj1Click() { platform::KopiujTekst(login_->text()); }

void TFormHaslaEdycja::kopiuj2Click() {
  // Straight from the edit's text: a masked edit never shows it, and the
  // clipboard forgets it again after a while.
  platform::KopiujSekret(haslo_->text());
}

// An opener set in otwieracz_ takes precedence. The system one is a single static object, built on
// the first call and shared by all editors.
platform::IOtwieraczAdresow& TFormHaslaEdycja::Otwieracz() {
  static platform::TOtwieraczSystemowy systemowy;
  return otwieracz_ ? *otwieracz_ : systemowy;
}

void TFormHaslaEdycja::btnOtworzClick() {
  // Nothing for an empty address or one that must not be opened.
  const QString adres = url_->text().trimmed();
  if (!platform::AdresDoOtwarcia(adres).isValid()) return;
  // The beep is the only sign that the address could not be opened.
  if (!Otwieracz().Otworz(adres)) QApplication::beep();
}

// ---------------------------------------------------------------------------
// OK

void TFormHaslaEdycja::ok1Click() {
  // The name is stored trimmed: one of spaces alone is no name either.
  if (nazwa_->text().trimmed().isEmpty()) {
    Komunikat(komunikat::Ostrzezenie, Fraza("Musisz_poda_nazw_hasa"));
    // The dialog stays open with the focus on the missing name, and nothing has been stored.
    nazwa_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Stores before accepting, because the caller goes on with the list as soon as the modal call
  // returns.
  wstawdanedotablicy();
  accept();
}

void TFormHaslaEdycja::wstawdanedotablicy() {
  TListaHasel& lista = Hasla();
  // With 5 entries, position 5 is past the end and nothing is written; 4 is the last valid one. A
  // negative position passes and gets a new entry below.
  if (pozycja_ >= lista.Count()) return;
  THasloObj& h = pozycja_ < 0 ? lista.Nowy() : lista[pozycja_];
  h.name = Przyciety(nazwa_->text());
  h.login = Przyciety(login_->text());
  h.pass = Przyciety(haslo_->text());
  h.url = Przyciety(url_->text());
  h.info = Przyciety(TekstEdytora(*info_));
  h.deleted = false;
  UmiescWFolderze(h);
  h.date = DataAktualizacji();
  // Sorting comes last: it can move entries, so neither h nor pozycja_ should be relied on to mean
  // this entry afterwards.
  lista.SortujWedlugTekstu(
      [](const TElementObj& e) { return static_cast<const THasloObj&>(e).name; });
}
