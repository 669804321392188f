#include "windows/formnotkaedycja.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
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
#include "platform/zegar.h"
#include "storage/notatki.h"

namespace {

constexpr int kSzerokosc = 500;
constexpr int kWysokoscGlownej = 360;  // the main section when the window opens first
constexpr int kWysokoscZwinietej = 19;
constexpr int kWysokoscDodatkowej = 96;
constexpr int kOdstepSekcji = 1;

template <typename T>
T* Nazwany(T* w, const char* nazwa) {
  w->setObjectName(QString::fromLatin1(nazwa));
  return w;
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

// The edit's text exactly as typed (no-break spaces stay), lines ending "\n".
QString TekstEdytora(const QPlainTextEdit& edycja) {
  QString s = edycja.document()->toRawText();
  for (QChar& c : s)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.unicode() == 0xFDD0 ||
        c.unicode() == 0xFDD1)
      c = QLatin1Char('\n');
  return s;
}

// A stored text with its line breaks as the edit expects them.
QString ZwykleKonceLinii(QString s) {
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QString DomyslnyWyborPliku(QWidget* rodzic, const QString& tytul, const QString& nazwa) {
  // The folder of the last export of this run, else documents or home.
  static QString folder;
  if (folder.isEmpty() || !QDir(folder).exists()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  }
  QFileDialog dialog(rodzic, tytul, folder, QStringLiteral("*.txt"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.selectFile(nazwa);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString plik = dialog.selectedFiles().constFirst();
  folder = QFileInfo(plik).absolutePath();
  return plik;
}

TFormNotkaEdycja::TWyborPliku& WyborPliku() {
  static TFormNotkaEdycja::TWyborPliku wybor = DomyslnyWyborPliku;
  return wybor;
}

}  // namespace

TFormNotkaEdycja::TFormNotkaEdycja(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormNotkaEdycja"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  actionNExportuj_ = Nazwany(new QAction(IkonaUi("export"), QString(), this), "ActionNExportuj");
  connect(actionNExportuj_, &QAction::triggered, this, [this] {
    if (isVisible()) Exportuj();
  });
  actionNExportuj_->setEnabled(false);
  addAction(actionNExportuj_);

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

  connect(ok_, &QPushButton::clicked, this, &TFormNotkaEdycja::okClick);
  connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);
  connect(cbAutoDataAktualizacji_, &QCheckBox::toggled, this,
          &TFormNotkaEdycja::cbAutoDataAktualizacjiChange);
  connect(rollbDodatkowe_, &TRollButton::OnBeforeRolledChange, this, [this](TRollButton* g) {
    staraDodatkowa_ = g->Rolled() ? g->RCRolledSize() : g->RCUnRolledSize();
  });
  connect(rollbDodatkowe_, &TRollButton::OnRolledChange, this,
          &TFormNotkaEdycja::rollbuttonsRolledChange);

  odswiezwszystkieteksty();
  // As wide as the unrolled additional section needs.
  resize(std::max(kSzerokosc, wnetrzeDodatkowe_->minimumSizeHint().width()),
         kWysokoscGlownej + kOdstepSekcji + pnlDodatkowe_->maximumHeight() + kOdstepSekcji +
             pnlDol_->sizeHint().height());
  UstawPoczatkowyUklad();
  cbAutoDataAktualizacjiChange();
}

TFormNotkaEdycja::~TFormNotkaEdycja() = default;

void TFormNotkaEdycja::ZbudujGlowne() {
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
  gkatalog_->setBuddy(cmbFolder_);
  gnazwa_ = Nazwany(new QLabel(w), "Gnazwa");
  nazwa_ = Nazwany(new QLineEdit(w), "nazwa");
  gnazwa_->setBuddy(nazwa_);
  gtekst_ = Nazwany(new QLabel(w), "Gtekst");
  tekst_ = Nazwany(new QPlainTextEdit(w), "tekst");
  tekst_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab is typed into the text; Ctrl+Tab leaves it.
  tekst_->setTabChangesFocus(false);
  tekst_->setMinimumHeight(tekst_->fontMetrics().lineSpacing() * 4 + 12);
  gtekst_->setBuddy(tekst_);

  auto* siatka = new QGridLayout(w);
  siatka->setContentsMargins(8, 6, 8, 8);
  siatka->setHorizontalSpacing(6);
  siatka->setVerticalSpacing(4);
  siatka->addWidget(gkatalog_, 0, 0);
  siatka->addWidget(cmbFolder_, 0, 1);
  siatka->addWidget(gnazwa_, 1, 0);
  siatka->addWidget(nazwa_, 1, 1);
  siatka->setRowMinimumHeight(2, 2);
  siatka->addWidget(gtekst_, 3, 0, 1, 2);
  siatka->addWidget(tekst_, 4, 0, 1, 2);
  siatka->setColumnStretch(1, 1);
  siatka->setRowStretch(4, 1);
}

void TFormNotkaEdycja::ZbudujDodatkowe() {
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
  speedButton1_ = Nazwany(new QToolButton(w), "SpeedButton1");
  speedButton1_->setDefaultAction(actionNExportuj_);
  speedButton1_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  speedButton1_->setIconSize(QSize(16, 16));

  auto* siatka = new QGridLayout(w);
  siatka->setContentsMargins(8, 6, 8, 8);
  siatka->setHorizontalSpacing(6);
  siatka->setVerticalSpacing(4);
  siatka->addWidget(cbAutoDataAktualizacji_, 0, 0, 1, 4);
  siatka->addWidget(lbDataAktualizacji_, 1, 0);
  siatka->addWidget(dtDataAktualizacji_, 1, 1);
  siatka->addWidget(speedButton1_, 1, 3);
  siatka->setColumnStretch(2, 1);
  siatka->setRowStretch(2, 1);
}

QAction* TFormNotkaEdycja::ActionNExportuj() const { return actionNExportuj_; }

int TFormNotkaEdycja::Pozycja() const { return pozycja_; }

void TFormNotkaEdycja::UstawWyborPliku(TWyborPliku wybor) {
  WyborPliku() = wybor ? std::move(wybor) : TWyborPliku(DomyslnyWyborPliku);
}

void TFormNotkaEdycja::odswiezwszystkieteksty() {
  setWindowTitle(Fraza("Edycja_notatki"));
  gnazwa_->setText(Fraza("tytunazwa"));
  gkatalog_->setText(Fraza("folder"));
  gtekst_->setText(Fraza("tekst_notatki"));
  lbDataAktualizacji_->setText(Fraza("last_updated"));
  cbAutoDataAktualizacji_->setText(Fraza("last_updated_auto"));
  rollbGlowne_->setText(Fraza("notes_grp_main"));
  rollbDodatkowe_->setText(Fraza("notes_grp_additional"));
  const QString eksport = Fraza("Eksportuj_notatk_do_pliku_tekstowego");
  actionNExportuj_->setText(eksport);
  actionNExportuj_->setToolTip(eksport);
  anuluj_->setText(Fraza("Anuluj"));
  OdswiezOk();
  // Another language may need another height.
  const int dodatkowa = pnlDodatkowe_->maximumHeight();
  ZmierzDodatkowe();
  if (pnlDodatkowe_->maximumHeight() != dodatkowa) DopasujWysokosc(WysokoscGlownej(dodatkowa));
}

void TFormNotkaEdycja::OdswiezOk() {
  ok_->setText(wypelniona_ ? Fraza(pozycja_ < 0 ? "Dodaj" : "Popraw") : Fraza("OK"));
}

// ---------------------------------------------------------------------------
// Sections

void TFormNotkaEdycja::ZmierzDodatkowe() {
  // The designed height, or more when the contents need it.
  const int tresc = wnetrzeDodatkowe_->layout()->totalSizeHint().height();
  rollbDodatkowe_->SetRCUnRolledSize(std::max(kWysokoscDodatkowej, kWysokoscZwinietej + tresc));
}

void TFormNotkaEdycja::UstawPoczatkowyUklad() {
  ZmierzDodatkowe();
  if (!rollbDodatkowe_->Rolled()) {
    rollbDodatkowe_->SetRolled(true);
  } else {
    wnetrzeDodatkowe_->hide();
    rollbDodatkowe_->setIcon(IkonaUi("fold"));
  }
}

void TFormNotkaEdycja::rollbuttonsRolledChange() {
  const bool zwiniete = rollbDodatkowe_->Rolled();
  wnetrzeDodatkowe_->setVisible(!zwiniete);
  // A folded section points down (it opens downwards), an open one up.
  rollbDodatkowe_->setIcon(IkonaUi(zwiniete ? "fold" : "unfold"));
  DopasujWysokosc(WysokoscGlownej(staraDodatkowa_));
}

int TFormNotkaEdycja::WysokoscGlownej(int wysokoscDodatkowej) const {
  return height() - pnlDol_->sizeHint().height() - 2 * kOdstepSekcji - wysokoscDodatkowej;
}

void TFormNotkaEdycja::DopasujWysokosc(int wysokoscGlownej) {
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

void TFormNotkaEdycja::UstawFolder(int indeksFolderu) {
  WypelnijListeFolderow(Notatki(), *cmbFolder_);
  for (int i = 0; i < cmbFolder_->count(); ++i)
    cmbFolder_->setItemIcon(i, IkonyFolderow().Ikona(0));
  const bool jest = indeksFolderu >= 0 && indeksFolderu < cmbFolder_->count();
  cmbFolder_->setCurrentIndex(jest ? indeksFolderu : 0);
}

void TFormNotkaEdycja::WypelnijNowa(int indeksFolderu) {
  pozycja_ = -1;
  nazwa_->clear();
  tekst_->clear();
  dtDataAktualizacji_->setDateTime(dt::DoQDateTime(Zegar().Teraz()));
  UstawFolder(indeksFolderu);
  wypelniona_ = true;
  OdswiezOk();
}

bool TFormNotkaEdycja::WypelnijEdycje(int pozycja) {
  const TListaNotatek& lista = Notatki();
  if (pozycja < 0 || pozycja >= lista.Count()) return false;
  const TNotkaObj& n = lista[pozycja];
  pozycja_ = pozycja;
  nazwa_->setText(QString::fromStdString(n.name));
  tekst_->setPlainText(ZwykleKonceLinii(QString::fromStdString(CzytajTekstNotatki(n.filename))));
  dtDataAktualizacji_->setDateTime(dt::DoQDateTime(n.date));
  UstawFolder(lista.folders.IndeksFolderu(n.folder_id));
  wypelniona_ = true;
  OdswiezOk();
  return true;
}

bool TFormNotkaEdycja::NowaNotatka(int indeksFolderu) {
  WypelnijNowa(indeksFolderu);
  return exec() == QDialog::Accepted;
}

bool TFormNotkaEdycja::EdytujNotatke(int pozycja) {
  if (!WypelnijEdycje(pozycja)) return false;
  return exec() == QDialog::Accepted;
}

void TFormNotkaEdycja::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  cbAutoDataAktualizacji_->setChecked(true);
  cbAutoDataAktualizacjiChange();
  actionNExportuj_->setEnabled(true);
  OdswiezOk();
  DopasujWysokosc(WysokoscGlownej(pnlDodatkowe_->maximumHeight()));
  WysrodkujNaEkranie(*this);
  nazwa_->setFocus(Qt::OtherFocusReason);
}

void TFormNotkaEdycja::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  actionNExportuj_->setEnabled(false);
  wypelniona_ = false;
  OdswiezOk();
}

void TFormNotkaEdycja::cbAutoDataAktualizacjiChange() {
  dtDataAktualizacji_->setEnabled(!cbAutoDataAktualizacji_->isChecked());
}

// ---------------------------------------------------------------------------
// OK and export

void TFormNotkaEdycja::okClick() {
  // The title is stored trimmed: one of spaces alone is no title either.
  if (nazwa_->text().trimmed().isEmpty()) {
    Komunikat(komunikat::Blad, Fraza("Musisz_poda_nazw_notatki"));
    nazwa_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // A text that could not be written keeps the window open with its input.
  if (!wstawdanedotablicy()) return;
  accept();
}

bool TFormNotkaEdycja::wstawdanedotablicy() {
  TListaNotatek& lista = Notatki();
  TNotkaObj* edytowana = nullptr;
  if (pozycja_ >= 0) {
    if (pozycja_ >= lista.Count()) return false;
    edytowana = &lista[pozycja_];
  }
  // A body file is never renamed: an edited note keeps its own.
  const std::string nazwaPliku = edytowana ? edytowana->filename : NowaNazwaNotatki();
  const std::string plik = QString::fromStdString(nazwaPliku).trimmed().toStdString();
  if (!ZapiszTekstNotatki(plik, TekstEdytora(*tekst_).toStdString())) return false;

  TNotkaObj& n = edytowana ? *edytowana : lista.Nowy();
  n.name = nazwa_->text().trimmed().toStdString();
  n.filename = plik;
  n.date = cbAutoDataAktualizacji_->isChecked() ? Zegar().Teraz()
                                                : dt::ZQDateTime(dtDataAktualizacji_->dateTime());
  n.deleted = false;
  TFolderObj* folder = lista.folders.FolderNr(cmbFolder_->currentIndex());
  if (!folder) folder = lista.folders.FolderNr(0);
  if (folder) {
    n.folder_id = folder->id;
    folder->folded = false;
  }
  lista.SortujWedlugTekstu(
      [](const TElementObj& e) { return static_cast<const TNotkaObj&>(e).name; });
  return true;
}

void TFormNotkaEdycja::Exportuj() {
  // The title as the file name; a slash would name a folder.
  QString nazwa = nazwa_->text() + QStringLiteral(".txt");
  nazwa.replace(QLatin1Char('/'), QLatin1Char('-'));
  const QString plik = WyborPliku()(this, Fraza("Eksport_do_pliku_tekstowego"), nazwa);
  if (plik.isEmpty()) return;

  QString tekst = TekstEdytora(*tekst_);
  tekst.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const QByteArray dane = tekst.toUtf8();
  QSaveFile f(plik);
  if (f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size() && f.commit()) return;
  BladZapisuPliku(QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") + f.errorString());
}
