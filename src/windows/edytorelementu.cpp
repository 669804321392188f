/*
 * Builds the common frame of an element editor: a main section, a folding section with the update
 * date, and a foot with the buttons. The constructor only makes the widgets; Uloz lays them out
 * and connects them once the main section's fields exist, and Wypelnij is to be called before each
 * showing. The height is always the sum of main section, folding section, foot and two gaps, so
 * WysokoscGlownej takes it apart and DopasujWysokosc puts it together again, keeping the main
 * section's height when the other one changes.
 */
#include "windows/edytorelementu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "controls/folderygrid.h"
#include "controls/gradientpanel.h"
#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/rollbutton.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "model/foldery.h"
#include "platform/zegar.h"

namespace {

constexpr int kOdstepSekcji = 1;

// Date and time in the system's short format, with the year in full: a
// picker cannot tell the century from two digits.
QString FormatDatyICzasu() {
  const QLocale l = QLocale::system();
  QString data = l.dateFormat(QLocale::ShortFormat);
  // "dd.MM.yy" becomes "dd.MM.yyyy". A pattern with four already is left alone, as the replacement
  // would double each pair.
  if (!data.contains(QStringLiteral("yyyy")))
    data.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return data + QLatin1Char(' ') + l.timeFormat(QLocale::ShortFormat);
}

}  // namespace

TEdytorElementu::TEdytorElementu(TElementObjLista& lista, const TWymiary& wymiary,
                                 const char* nazwaOkna, QWidget* parent)
    : QDialog(parent), lista_(lista), wymiary_(wymiary) {
  setObjectName(QString::fromLatin1(nazwaOkna));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  // The main section takes what the window gives and never folds.
  glowna_ = TSekcja::Nowa(this, "pnlGlowne", "rollbGlowne");
  glowna_.ZawszeOtwarta();
  wnetrzeGlowne_ = glowna_.wnetrze;
  QWidget* w = wnetrzeGlowne_;
  gkatalog_ = Nazwany(new QLabel(w), "Gkatalog");
  cmbFolder_ = Nazwany(new QComboBox(w), "cmbFolder");
  cmbFolder_->setMaxVisibleItems(24);
  cmbFolder_->setIconSize(IkonyFolderow().Rozmiar());
  gkatalog_->setBuddy(cmbFolder_);
  gnazwa_ = Nazwany(new QLabel(w), "Gnazwa");
  nazwa_ = Nazwany(new QLineEdit(w), "nazwa");
  gnazwa_->setBuddy(nazwa_);

  dodatkowa_ =
      TSekcja::Skladana(this, "pnlDodatkowe", "rollbDodatkowe", wymiary_.wysokoscDodatkowej);
  wnetrzeDodatkowe_ = dodatkowa_.wnetrze;
  w = wnetrzeDodatkowe_;
  cbAutoDataAktualizacji_ = Nazwany(new QCheckBox(w), "cbAutoDataAktualizacji");
  cbAutoDataAktualizacji_->setChecked(true);
  lbDataAktualizacji_ = Nazwany(new QLabel(w), "lbDataAktualizacji");
  dtDataAktualizacji_ = Nazwany(new QDateTimeEdit(w), "dtDataAktualizacji");
  dtDataAktualizacji_->setCalendarPopup(true);
  dtDataAktualizacji_->setDisplayFormat(FormatDatyICzasu());
  // The widget's own earliest date lies in 1752, so older dates could not be shown or entered
  // without this range.
  dtDataAktualizacji_->setDateTimeRange(QDateTime(QDate(100, 1, 1), QTime(0, 0)),
                                        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
  lbDataAktualizacji_->setBuddy(dtDataAktualizacji_);
  siatkaDodatkowa_ = new QGridLayout(w);
  siatkaDodatkowa_->setContentsMargins(wymiary_.marginesyDodatkowej);
  siatkaDodatkowa_->setHorizontalSpacing(6);
  siatkaDodatkowa_->setVerticalSpacing(4);
  siatkaDodatkowa_->addWidget(cbAutoDataAktualizacji_, 0, 0, 1, 4);
  siatkaDodatkowa_->addWidget(lbDataAktualizacji_, 1, 0);
  siatkaDodatkowa_->addWidget(dtDataAktualizacji_, 1, 1);
  // The empty column and row take the spare space, so the picker keeps its natural width and the
  // fields stay at the top.
  siatkaDodatkowa_->setColumnStretch(2, 1);
  siatkaDodatkowa_->setRowStretch(2, 1);

  const TStopkaDialogu stopka = StopkaDialogu(this, "anuluj");
  pnlDol_ = stopka.panel;
  ok_ = stopka.ok;
  anuluj_ = stopka.anuluj;
}

TEdytorElementu::~TEdytorElementu() = default;

// To be called once, after the main section has its fields: the tab order is taken from the
// widgets that exist by then.
void TEdytorElementu::Uloz() {
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(kOdstepSekcji);
  uklad->addWidget(glowna_.panel, 1);
  uklad->addWidget(dodatkowa_.panel);
  uklad->addWidget(pnlDol_);

  connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);
  connect(cbAutoDataAktualizacji_, &QCheckBox::toggled, this,
          &TEdytorElementu::cbAutoDataAktualizacjiChange);
  // The height has to be noted while the old state still holds, because rollbuttonsRolledChange
  // needs it to work out how tall the main section was.
  connect(dodatkowa_.guzik, &TRollButton::OnBeforeRolledChange, this,
          [this] { staraDodatkowa_ = dodatkowa_.Wysokosc(); });
  connect(dodatkowa_.guzik, &TRollButton::OnRolledChange, this,
          &TEdytorElementu::rollbuttonsRolledChange);

  // Measured before the resize, which reads the panel's maximumHeight.
  dodatkowa_.Zmierz(width());
  // As wide as the unrolled additional section needs.
  resize(std::max(wymiary_.szerokosc, wnetrzeDodatkowe_->minimumSizeHint().width()),
         wymiary_.wysokoscGlownej + kOdstepSekcji + dodatkowa_.panel->maximumHeight() +
             kOdstepSekcji + pnlDol_->sizeHint().height());
  UstawPoczatkowyUklad();
  // The box was checked before its signal was connected, so the picker's state is set by hand
  // here.
  cbAutoDataAktualizacjiChange();
  UstawKolejnoscTab();
}

void TEdytorElementu::UstawKolejnoscTab() {
  // The editor's own fields are made after the frame's folding section and
  // foot, so the order they were made in would send Tab from the name to
  // the foot. It goes down the window as it is seen instead.
  std::vector<QWidget*> kolejnosc;
  // findChildren follows the order of the child lists, so fields of a section should be made in
  // the order in which they are seen.
  const auto pola = [&kolejnosc](QWidget* wnetrze) {
    for (QWidget* w : wnetrze->findChildren<QWidget*>()) {
      if (!(w->focusPolicy() & Qt::TabFocus)) continue;
      // The parts of a compound control (a spin box's edit) go with it.
      bool czesc = false;
      for (QWidget* p = w->parentWidget(); p && p != wnetrze; p = p->parentWidget())
        czesc = czesc || (p->focusPolicy() & Qt::TabFocus);
      if (!czesc) kolejnosc.push_back(w);
    }
  };
  pola(wnetrzeGlowne_);
  kolejnosc.push_back(dodatkowa_.guzik);
  pola(wnetrzeDodatkowe_);
  kolejnosc.push_back(ok_);
  kolejnosc.push_back(anuluj_);
  // setTabOrder only links two widgets, so the whole order is a chain of neighbouring pairs.
  for (size_t i = 1; i < kolejnosc.size(); ++i) setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
}

void TEdytorElementu::OdswiezTekstyRamki(const char* naglowekGlownej,
                                         const char* naglowekDodatkowej) {
  gkatalog_->setText(Fraza("folder"));
  glowna_.guzik->setText(Fraza(naglowekGlownej));
  dodatkowa_.guzik->setText(Fraza(naglowekDodatkowej));
  lbDataAktualizacji_->setText(Fraza("last_updated"));
  cbAutoDataAktualizacji_->setText(Fraza("last_updated_auto"));
  anuluj_->setText(Fraza("Anuluj"));
  OdswiezOk();
  // Another language may need another height.
  const int dodatkowa = dodatkowa_.panel->maximumHeight();
  dodatkowa_.Zmierz(width());
  if (dodatkowa_.panel->maximumHeight() != dodatkowa) DopasujWysokosc(WysokoscGlownej(dodatkowa));
}

void TEdytorElementu::OdswiezOk() {
  // "OK" stands until the editor is filled; after that a negative pozycja_ means a new element and
  // any other an existing one.
  ok_->setText(wypelnione_ ? Fraza(pozycja_ < 0 ? "Dodaj" : "Popraw") : Fraza("OK"));
}

// ---------------------------------------------------------------------------
// Sections

void TEdytorElementu::UstawPoczatkowyUklad() {
  dodatkowa_.Zmierz(width());
  // A button that is already rolled has nothing to change, so its state is shown directly.
  if (!dodatkowa_.guzik->Rolled()) dodatkowa_.guzik->SetRolled(true);
  else dodatkowa_.PokazStan();
}

void TEdytorElementu::rollbuttonsRolledChange() {
  dodatkowa_.PokazStan();
  // With a foot of 40 and a folding section going from 20 to 120, a window of 400 has a main
  // section of 400 - 40 - 2 - 20 = 338 and grows to 338 + 1 + 120 + 1 + 40 = 500.
  DopasujWysokosc(WysokoscGlownej(staraDodatkowa_));
}

int TEdytorElementu::WysokoscGlownej(int wysokoscDodatkowej) const {
  return height() - pnlDol_->sizeHint().height() - 2 * kOdstepSekcji - wysokoscDodatkowej;
}

void TEdytorElementu::DopasujWysokosc(int wysokoscGlownej) {
  // A window smaller than its other parts would give a negative main height, which is taken as 0.
  UstawWysokoscNaEkranie(*this, std::max(wysokoscGlownej, 0) + kOdstepSekcji +
                                    dodatkowa_.Wysokosc() + kOdstepSekcji +
                                    pnlDol_->sizeHint().height());
}

// ---------------------------------------------------------------------------
// Filling and showing

void TEdytorElementu::Wypelnij(int pozycja, int indeksFolderu, TDateTime data) {
  pozycja_ = pozycja;
  WypelnijListeFolderow(lista_, *cmbFolder_);
  for (int i = 0; i < cmbFolder_->count(); ++i)
    cmbFolder_->setItemIcon(i, IkonyFolderow().Ikona(0));
  // An index outside the list falls back to the first folder: 5 among three folders selects 0.
  const bool jest = indeksFolderu >= 0 && indeksFolderu < cmbFolder_->count();
  cmbFolder_->setCurrentIndex(jest ? indeksFolderu : 0);
  dtDataAktualizacji_->setDateTime(dt::DoQDateTime(data));
  wypelnione_ = true;
  OdswiezOk();
}

// In automatic mode this is the time of the call, not of the opening, so call it when the element
// is saved.
TDateTime TEdytorElementu::DataAktualizacji() const {
  return cbAutoDataAktualizacji_->isChecked() ? Zegar().Teraz()
                                              : dt::ZQDateTime(dtDataAktualizacji_->dateTime());
}

void TEdytorElementu::UmiescWFolderze(TElementObj& element) {
  // The combo's index serves as the folder's number, so its entries must stay in the order of the
  // folders. Without any folder the element keeps its folder_id.
  TFolderObj* folder = lista_.folders.FolderNr(cmbFolder_->currentIndex());
  if (!folder) folder = lista_.folders.FolderNr(0);
  if (folder) {
    element.folder_id = folder->id;
    // Unfolded so that the element put there is visible in the list.
    folder->folded = false;
  }
}

void TEdytorElementu::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Every showing goes back to the automatic date. A box that is already checked sends no toggled
  // signal, hence the direct call after it.
  cbAutoDataAktualizacji_->setChecked(true);
  cbAutoDataAktualizacjiChange();
  OdswiezOk();
  // The height is settled before centring, since the centre depends on the size.
  DopasujWysokosc(WysokoscGlownej(dodatkowa_.panel->maximumHeight()));
  WysrodkujNaEkranie(*this);
  nazwa_->setFocus(Qt::OtherFocusReason);
}

void TEdytorElementu::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // The contents count as stale once hidden, so the next showing needs a new Wypelnij to get its
  // button text back.
  wypelnione_ = false;
  OdswiezOk();
}

void TEdytorElementu::cbAutoDataAktualizacjiChange() {
  dtDataAktualizacji_->setEnabled(!cbAutoDataAktualizacji_->isChecked());
}
