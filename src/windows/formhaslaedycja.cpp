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
#include <QTextDocument>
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
#include "controls/rollbutton.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "platform/adresy.h"
#include "platform/schowek.h"
#include "platform/zegar.h"

namespace {

constexpr int kSzerokosc = 460;
constexpr int kWysokoscGlownej = 400;  // the main section when the window opens first
constexpr int kWysokoscZwinietej = 19;
constexpr int kWysokoscDodatkowej = 64;
constexpr int kOdstepSekcji = 1;

template <typename T>
T* Nazwany(T* w, const char* nazwa) {
  w->setObjectName(QString::fromLatin1(nazwa));
  return w;
}

QToolButton* MalyGuzik(QWidget* parent, const char* nazwa, const char* ikona) {
  auto* g = Nazwany(new QToolButton(parent), nazwa);
  g->setIcon(IkonaUi(ikona));
  g->setIconSize(QSize(16, 16));
  return g;
}

// Date and time in the system's short format, with the year in full: a
// picker cannot tell the century from two digits.
QString FormatDatyICzasu() {
  const QLocale l = QLocale::system();
  QString data = l.dateFormat(QLocale::ShortFormat);
  if (!data.contains(QStringLiteral("yyyy")))
    data.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return data + QLatin1Char(' ') + l.timeFormat(QLocale::ShortFormat);
}

std::string Przyciety(const QString& s) { return s.trimmed().toStdString(); }

// The edit's text exactly as typed (no-break spaces stay), lines ending "\n".
QString TekstEdytora(const QPlainTextEdit& edycja) {
  QString s = edycja.document()->toRawText();
  for (QChar& c : s)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.unicode() == 0xFDD0 ||
        c.unicode() == 0xFDD1)
      c = QLatin1Char('\n');
  return s;
}

}  // namespace

TFormHaslaEdycja::TFormHaslaEdycja(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormHaslaEdycja"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  ZbudujGlowne();
  ZbudujDodatkowe();

  pnlDol_ = Nazwany(new TGradientPanel(this), "pnlDol");
  ok_ = GuzikDialogu(pnlDol_, IkonyGuziki().Ikona(0), QString(), "ok", true);
  anuluj_ = GuzikDialogu(pnlDol_, IkonyGuziki().Ikona(1), QString(), "anuluj");
  auto* dol = new QHBoxLayout(pnlDol_);
  dol->setContentsMargins(8, 7, 8, 7);
  dol->addStretch(1);
  dol->addWidget(ok_);
  dol->addWidget(anuluj_);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(kOdstepSekcji);
  uklad->addWidget(pnlGlowne_, 1);
  uklad->addWidget(pnlDodatkowe_);
  uklad->addWidget(pnlDol_);

  connect(ok_, &QPushButton::clicked, this, &TFormHaslaEdycja::ok1Click);
  connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);
  connect(kopiuj1_, &QToolButton::clicked, this, &TFormHaslaEdycja::kopiuj1Click);
  connect(kopiuj2_, &QToolButton::clicked, this, &TFormHaslaEdycja::kopiuj2Click);
  connect(odslonhaslo_, &QToolButton::clicked, this, &TFormHaslaEdycja::odslonhasloClick);
  connect(btnOtworz_, &QToolButton::clicked, this, &TFormHaslaEdycja::btnOtworzClick);
  connect(url_, &QLineEdit::textChanged, this, &TFormHaslaEdycja::OdswiezOtworz);
  connect(cbAutoDataAktualizacji_, &QCheckBox::toggled, this,
          &TFormHaslaEdycja::cbAutoDataAktualizacjiChange);
  connect(rollbDodatkowe_, &TRollButton::OnBeforeRolledChange, this, [this](TRollButton* g) {
    staraDodatkowa_ = g->Rolled() ? g->RCRolledSize() : g->RCUnRolledSize();
  });
  connect(rollbDodatkowe_, &TRollButton::OnRolledChange, this,
          &TFormHaslaEdycja::rollbuttonsRolledChange);

  odswiezwszystkieteksty();
  // As wide as the unrolled additional section needs.
  resize(std::max(kSzerokosc, wnetrzeDodatkowe_->minimumSizeHint().width()),
         kWysokoscGlownej + kOdstepSekcji + pnlDodatkowe_->maximumHeight() + kOdstepSekcji +
             pnlDol_->sizeHint().height());
  UstawPoczatkowyUklad();
  przelaczwidokhasla(true);
  cbAutoDataAktualizacjiChange();
  OdswiezOtworz();
}

TFormHaslaEdycja::~TFormHaslaEdycja() = default;

void TFormHaslaEdycja::ZbudujGlowne() {
  pnlGlowne_ = Nazwany(new TGradientPanel(this), "pnlGlowne");
  auto* uklad = new QVBoxLayout(pnlGlowne_);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  // Always open: its header is a caption only.
  rollbGlowne_ = Nazwany(new TRollButton(pnlGlowne_), "rollbGlowne");
  rollbGlowne_->SetRollingEnabled(false);
  rollbGlowne_->setFocusPolicy(Qt::NoFocus);
  rollbGlowne_->setAutoDefault(false);
  uklad->addWidget(rollbGlowne_);
  auto* w = new QWidget(pnlGlowne_);
  uklad->addWidget(w, 1);

  gkatalog_ = Nazwany(new QLabel(w), "Gkatalog");
  cmbFolder_ = Nazwany(new QComboBox(w), "cmbFolder");
  cmbFolder_->setMaxVisibleItems(24);
  cmbFolder_->setIconSize(IkonyFolderow().Rozmiar());
  gnazwa_ = Nazwany(new QLabel(w), "Gnazwa");
  nazwa_ = Nazwany(new QLineEdit(w), "nazwa");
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
  info_->setTabChangesFocus(true);
  info_->setMinimumHeight(info_->fontMetrics().lineSpacing() * 3 + 12);
  gkatalog_->setBuddy(cmbFolder_);
  gnazwa_->setBuddy(nazwa_);
  glogin_->setBuddy(login_);
  ghaslo_->setBuddy(haslo_);
  gurl_->setBuddy(url_);
  ginfo_->setBuddy(info_);

  auto* siatka = new QVBoxLayout(w);
  siatka->setContentsMargins(8, 6, 8, 8);
  siatka->setSpacing(2);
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

void TFormHaslaEdycja::ZbudujDodatkowe() {
  pnlDodatkowe_ = Nazwany(new TGradientPanel(this), "pnlDodatkowe");
  auto* uklad = new QVBoxLayout(pnlDodatkowe_);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  rollbDodatkowe_ = Nazwany(new TRollButton(pnlDodatkowe_), "rollbDodatkowe");
  rollbDodatkowe_->setAutoDefault(false);
  uklad->addWidget(rollbDodatkowe_);
  wnetrzeDodatkowe_ = new QWidget(pnlDodatkowe_);
  uklad->addWidget(wnetrzeDodatkowe_, 1);
  rollbDodatkowe_->SetRolledControl(pnlDodatkowe_);
  rollbDodatkowe_->SetRCRolledSize(kWysokoscZwinietej);
  rollbDodatkowe_->SetRCUnRolledSize(kWysokoscDodatkowej);
  rollbDodatkowe_->SetRolled(false);
  QWidget* w = wnetrzeDodatkowe_;

  cbAutoDataAktualizacji_ = Nazwany(new QCheckBox(w), "cbAutoDataAktualizacji");
  cbAutoDataAktualizacji_->setChecked(true);
  lbDataAktualizacji_ = Nazwany(new QLabel(w), "lbDataAktualizacji");
  dtDataAktualizacji_ = Nazwany(new QDateTimeEdit(w), "dtDataAktualizacji");
  dtDataAktualizacji_->setCalendarPopup(true);
  dtDataAktualizacji_->setDisplayFormat(FormatDatyICzasu());
  dtDataAktualizacji_->setDateTimeRange(QDateTime(QDate(100, 1, 1), QTime(0, 0)),
                                        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
  lbDataAktualizacji_->setBuddy(dtDataAktualizacji_);

  auto* siatka = new QGridLayout(w);
  siatka->setContentsMargins(8, 4, 8, 6);
  siatka->setHorizontalSpacing(6);
  siatka->setVerticalSpacing(4);
  siatka->addWidget(cbAutoDataAktualizacji_, 0, 0, 1, 3);
  siatka->addWidget(lbDataAktualizacji_, 1, 0);
  siatka->addWidget(dtDataAktualizacji_, 1, 1);
  siatka->setColumnStretch(2, 1);
  siatka->setRowStretch(2, 1);
}

int TFormHaslaEdycja::Pozycja() const { return pozycja_; }

void TFormHaslaEdycja::odswiezwszystkieteksty() {
  setWindowTitle(Fraza("Edycja_hasla"));
  gnazwa_->setText(Fraza("nazwatytu"));
  gkatalog_->setText(Fraza("folder"));
  glogin_->setText(Fraza("loginimietc"));
  ghaslo_->setText(Fraza("haso"));
  gurl_->setText(Fraza("passwd_url"));
  ginfo_->setText(Fraza("info"));
  kopiuj1_->setToolTip(Fraza("passwd_copy_login_to_clipboard"));
  kopiuj2_->setToolTip(Fraza("passwd_copy_passwd_to_clipboard"));
  odslonhaslo_->setToolTip(Fraza("Pokaukryj_haso"));
  btnOtworz_->setText(Fraza("Otwrz_w_przegldarce"));
  btnOtworz_->setToolTip(Fraza("Otwrz_w_przegldarce"));
  rollbGlowne_->setText(Fraza("passwd_grp_main"));
  rollbDodatkowe_->setText(Fraza("passwd_grp_additional"));
  lbDataAktualizacji_->setText(Fraza("last_updated"));
  cbAutoDataAktualizacji_->setText(Fraza("last_updated_auto"));
  anuluj_->setText(Fraza("Anuluj"));
  OdswiezOk();
  // Another language may need another height.
  const int dodatkowa = pnlDodatkowe_->maximumHeight();
  ZmierzDodatkowe();
  if (pnlDodatkowe_->maximumHeight() != dodatkowa) DopasujWysokosc(WysokoscGlownej(dodatkowa));
}

void TFormHaslaEdycja::OdswiezOk() {
  ok_->setText(wypelnione_ ? Fraza(pozycja_ < 0 ? "Dodaj" : "Popraw") : Fraza("OK"));
}

// ---------------------------------------------------------------------------
// Sections

void TFormHaslaEdycja::ZmierzDodatkowe() {
  // The designed height, or more when the contents need it.
  const int tresc = wnetrzeDodatkowe_->layout()->totalSizeHint().height();
  rollbDodatkowe_->SetRCUnRolledSize(std::max(kWysokoscDodatkowej, kWysokoscZwinietej + tresc));
}

void TFormHaslaEdycja::UstawPoczatkowyUklad() {
  ZmierzDodatkowe();
  if (!rollbDodatkowe_->Rolled()) {
    rollbDodatkowe_->SetRolled(true);
  } else {
    wnetrzeDodatkowe_->hide();
    rollbDodatkowe_->setIcon(IkonaUi("fold"));
  }
}

void TFormHaslaEdycja::rollbuttonsRolledChange() {
  const bool zwiniete = rollbDodatkowe_->Rolled();
  wnetrzeDodatkowe_->setVisible(!zwiniete);
  // A folded section points down (it opens downwards), an open one up.
  rollbDodatkowe_->setIcon(IkonaUi(zwiniete ? "fold" : "unfold"));
  DopasujWysokosc(WysokoscGlownej(staraDodatkowa_));
}

int TFormHaslaEdycja::WysokoscGlownej(int wysokoscDodatkowej) const {
  return height() - pnlDol_->sizeHint().height() - 2 * kOdstepSekcji - wysokoscDodatkowej;
}

void TFormHaslaEdycja::DopasujWysokosc(int wysokoscGlownej) {
  const TRollButton& g = *rollbDodatkowe_;
  const int dodatkowa = g.Rolled() ? g.RCRolledSize() : g.RCUnRolledSize();
  int klient = std::max(wysokoscGlownej, 0) + kOdstepSekcji + dodatkowa + kOdstepSekcji +
               pnlDol_->sizeHint().height();
  const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
  if (ekran) {
    const QRect obszar = ekran->availableGeometry();
    const int ramka = isVisible() ? frameGeometry().height() - geometry().height() : 0;
    klient = std::min(klient, obszar.height() - ramka);
  }
  resize(width(), klient);
  if (ekran && isVisible()) {
    const QRect obszar = ekran->availableGeometry();
    const QRect f = frameGeometry();
    if (f.bottom() > obszar.bottom()) move(pos().x(), pos().y() - (f.bottom() - obszar.bottom()));
  }
}

// ---------------------------------------------------------------------------
// Filling and showing

void TFormHaslaEdycja::UstawFolder(int indeksFolderu) {
  WypelnijListeFolderow(Hasla(), *cmbFolder_);
  for (int i = 0; i < cmbFolder_->count(); ++i)
    cmbFolder_->setItemIcon(i, IkonyFolderow().Ikona(0));
  const bool jest = indeksFolderu >= 0 && indeksFolderu < cmbFolder_->count();
  cmbFolder_->setCurrentIndex(jest ? indeksFolderu : 0);
}

void TFormHaslaEdycja::WypelnijNowe(int indeksFolderu) {
  pozycja_ = -1;
  for (QLineEdit* e : {nazwa_, login_, haslo_, url_}) e->clear();
  info_->clear();
  dtDataAktualizacji_->setDateTime(dt::DoQDateTime(Zegar().Teraz()));
  UstawFolder(indeksFolderu);
  przelaczwidokhasla(true);
  wypelnione_ = true;
  OdswiezOk();
}

bool TFormHaslaEdycja::WypelnijEdycje(int pozycja) {
  const TListaHasel& lista = Hasla();
  if (pozycja < 0 || pozycja >= lista.Count()) return false;
  const THasloObj& h = lista[pozycja];
  pozycja_ = pozycja;
  przelaczwidokhasla(true);
  nazwa_->setText(QString::fromStdString(h.name));
  login_->setText(QString::fromStdString(h.login));
  haslo_->setText(QString::fromStdString(h.pass));
  url_->setText(QString::fromStdString(h.url));
  info_->setPlainText(QString::fromStdString(h.info));
  dtDataAktualizacji_->setDateTime(dt::DoQDateTime(h.date));
  UstawFolder(lista.folders.IndeksFolderu(h.folder_id));
  // Every field from its start, not scrolled to its end.
  for (QLineEdit* e : {nazwa_, login_, haslo_, url_}) e->setCursorPosition(0);
  wypelnione_ = true;
  OdswiezOk();
  return true;
}

bool TFormHaslaEdycja::NoweHaslo(int indeksFolderu) {
  WypelnijNowe(indeksFolderu);
  return exec() == QDialog::Accepted;
}

bool TFormHaslaEdycja::EdytujHaslo(int pozycja) {
  if (!WypelnijEdycje(pozycja)) return false;
  return exec() == QDialog::Accepted;
}

void TFormHaslaEdycja::showEvent(QShowEvent* e) {
  przelaczwidokhasla(true);
  QDialog::showEvent(e);
  cbAutoDataAktualizacji_->setChecked(true);
  cbAutoDataAktualizacjiChange();
  OdswiezOk();
  DopasujWysokosc(WysokoscGlownej(pnlDodatkowe_->maximumHeight()));
  WysrodkujNaEkranie(*this);
  nazwa_->setFocus(Qt::OtherFocusReason);
}

void TFormHaslaEdycja::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // Nothing readable is left behind in the hidden window.
  przelaczwidokhasla(true);
  wypelnione_ = false;
  OdswiezOk();
}

void TFormHaslaEdycja::cbAutoDataAktualizacjiChange() {
  dtDataAktualizacji_->setEnabled(!cbAutoDataAktualizacji_->isChecked());
}

void TFormHaslaEdycja::OdswiezOtworz() {
  btnOtworz_->setEnabled(platform::AdresDoOtwarcia(url_->text()).isValid());
}

// ---------------------------------------------------------------------------
// The password, the clipboard and the browser

bool TFormHaslaEdycja::HasloUkryte() const { return haslo_->echoMode() != QLineEdit::Normal; }

void TFormHaslaEdycja::przelaczwidokhasla(bool ukryj) {
  haslo_->setEchoMode(ukryj ? QLineEdit::Password : QLineEdit::Normal);
  // The eye shows what a click does: reveal a hidden password, hide a shown one.
  odslonhaslo_->setIcon(IkonaUi(ukryj ? "eye" : "eye-off"));
}

void TFormHaslaEdycja::odslonhasloClick() { przelaczwidokhasla(!HasloUkryte()); }

void TFormHaslaEdycja::kopiuj1Click() { platform::KopiujTekst(login_->text()); }

void TFormHaslaEdycja::kopiuj2Click() {
  // Straight from the edit's text: a masked edit never shows it, and the
  // clipboard forgets it again after a while.
  platform::KopiujSekret(haslo_->text());
}

platform::IOtwieraczAdresow& TFormHaslaEdycja::Otwieracz() {
  static platform::TOtwieraczSystemowy systemowy;
  return otwieracz_ ? *otwieracz_ : systemowy;
}

void TFormHaslaEdycja::btnOtworzClick() {
  // Nothing for an empty address or one that must not be opened.
  const QString adres = url_->text().trimmed();
  if (!platform::AdresDoOtwarcia(adres).isValid()) return;
  if (!Otwieracz().Otworz(adres)) QApplication::beep();
}

// ---------------------------------------------------------------------------
// OK

void TFormHaslaEdycja::ok1Click() {
  // The name is stored trimmed: one of spaces alone is no name either.
  if (nazwa_->text().trimmed().isEmpty()) {
    Komunikat(komunikat::Ostrzezenie, Fraza("Musisz_poda_nazw_hasa"));
    nazwa_->setFocus(Qt::OtherFocusReason);
    return;
  }
  wstawdanedotablicy();
  accept();
}

void TFormHaslaEdycja::wstawdanedotablicy() {
  TListaHasel& lista = Hasla();
  if (pozycja_ >= lista.Count()) return;
  THasloObj& h = pozycja_ < 0 ? lista.Nowy() : lista[pozycja_];
  h.name = Przyciety(nazwa_->text());
  h.login = Przyciety(login_->text());
  h.pass = Przyciety(haslo_->text());
  h.url = Przyciety(url_->text());
  h.info = Przyciety(TekstEdytora(*info_));
  h.deleted = false;
  TFolderObj* folder = lista.folders.FolderNr(cmbFolder_->currentIndex());
  if (!folder) folder = lista.folders.FolderNr(0);
  if (folder) {
    h.folder_id = folder->id;
    folder->folded = false;
  }
  h.date = cbAutoDataAktualizacji_->isChecked() ? Zegar().Teraz()
                                                : dt::ZQDateTime(dtDataAktualizacji_->dateTime());
  lista.SortujWedlugTekstu(
      [](const TElementObj& e) { return static_cast<const THasloObj&>(e).name; });
}
