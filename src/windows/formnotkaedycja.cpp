/*
 * Edits one note in a modal window: the fields are filled first, the window is shown, and OK
 * writes them back to the shared note list. A new note is filled with position -1 and an existing
 * one with its place in the list; on saving, pozycja_ decides between adding and overwriting. The
 * body text lives in a file of its own, written before the list is touched. Export is a side path
 * that takes the text as it stands in the edit and leaves the note list alone.
 */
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
#include "platform/zegar.h"
#include "storage/notatki.h"

namespace {

constexpr TEdytorElementu::TWymiary kWymiary{500, 360, 96, QMargins(8, 6, 8, 8)};

// A stored text with its line breaks as the edit expects them.
QString ZwykleKonceLinii(QString s) {
  // Pairs go first: were the lone "\r" replaced before them, "a\r\nb" would turn into "a\n\nb" and
  // gain an empty line.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QString DomyslnyWyborPliku(QWidget* rodzic, const QString& tytul, const QString& nazwa) {
  // The folder of the last export of this run, else documents or home.
  static QString folder;
  // Checked on each call, since the remembered folder may have been removed or unmounted in the
  // meantime.
  if (folder.isEmpty() || !QDir(folder).exists()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  }
  QFileDialog dialog(rodzic, tytul, folder, QStringLiteral("*.txt"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.selectFile(nazwa);
  // An empty result means cancelled to Exportuj. The folder is remembered only past this point, so
  // a cancelled dialog does not change it.
  if (PokazModalnie(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString plik = dialog.selectedFiles().constFirst();
  folder = QFileInfo(plik).absolutePath();
  return plik;
}

// Hands out a reference to one function-local object, made on first use, so that UstawWyborPliku
// can replace what Exportuj calls.
TFormNotkaEdycja::TWyborPliku& WyborPliku() {
  static TFormNotkaEdycja::TWyborPliku wybor = DomyslnyWyborPliku;
  return wybor;
}

}  // namespace

TFormNotkaEdycja::TFormNotkaEdycja(QWidget* parent)
    : TEdytorElementu(Notatki(), kWymiary, "TFormNotkaEdycja", parent) {
  actionNExportuj_ = Nazwany(new QAction(IkonaUi("export"), QString(), this), "ActionNExportuj");
  // The action belongs to the window and is also handed out by ActionNExportuj, so a trigger while
  // the editor is hidden is ignored.
  connect(actionNExportuj_, &QAction::triggered, this, [this] {
    if (isVisible()) Exportuj();
  });
  actionNExportuj_->setEnabled(false);
  addAction(actionNExportuj_);

  // The widgets must exist before odswiezwszystkieteksty below, which writes into gtekst_ without
  // a null check.
  ZbudujGlowne();
  speedButton1_ = Nazwany(new QToolButton(wnetrzeDodatkowe_), "SpeedButton1");
  // The button takes text, icon, tool tip and enabled state from the action, so later changes are
  // made on the action alone.
  speedButton1_->setDefaultAction(actionNExportuj_);
  speedButton1_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  speedButton1_->setIconSize(QSize(16, 16));
  siatkaDodatkowa_->addWidget(speedButton1_, 1, 3);
  connect(ok_, &QPushButton::clicked, this, &TFormNotkaEdycja::okClick);
  odswiezwszystkieteksty();
  Uloz();
}

TFormNotkaEdycja::~TFormNotkaEdycja() = default;

void TFormNotkaEdycja::ZbudujGlowne() {
  QWidget* w = wnetrzeGlowne_;
  gtekst_ = Nazwany(new QLabel(w), "Gtekst");
  tekst_ = Nazwany(new QPlainTextEdit(w), "tekst");
  tekst_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab is typed into the text; Ctrl+Tab leaves it.
  tekst_->setTabChangesFocus(false);
  // Room for four lines of text and 12 pixels around them: a line spacing of 15 gives 72.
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
  // Row 2 holds no widget; it is a small gap between the title and the text, while row 4 takes the
  // spare height.
  siatka->setRowMinimumHeight(2, 2);
  siatka->addWidget(gtekst_, 3, 0, 1, 2);
  siatka->addWidget(tekst_, 4, 0, 1, 2);
  siatka->setColumnStretch(1, 1);
  siatka->setRowStretch(4, 1);
}

QAction* TFormNotkaEdycja::ActionNExportuj() const { return actionNExportuj_; }

void TFormNotkaEdycja::UstawWyborPliku(TWyborPliku wybor) {
  // An empty function would throw when Exportuj calls it, so it is exchanged for the default
  // dialog.
  WyborPliku() = wybor ? std::move(wybor) : TWyborPliku(DomyslnyWyborPliku);
}

void TFormNotkaEdycja::odswiezwszystkieteksty() {
  setWindowTitle(Fraza("Edycja_notatki"));
  gnazwa_->setText(Fraza("tytunazwa"));
  gtekst_->setText(Fraza("tekst_notatki"));
  const QString eksport = Fraza("Eksportuj_notatk_do_pliku_tekstowego");
  actionNExportuj_->setText(eksport);
  actionNExportuj_->setToolTip(eksport);
  OdswiezTekstyRamki("notes_grp_main", "notes_grp_additional");
}

// ---------------------------------------------------------------------------
// Filling and showing

void TFormNotkaEdycja::WypelnijNowa(int indeksFolderu) {
  nazwa_->clear();
  tekst_->clear();
  Wypelnij(-1, indeksFolderu, Zegar().Teraz());
}

bool TFormNotkaEdycja::WypelnijEdycje(int pozycja) {
  const TListaNotatek& lista = Notatki();
  // Tested before any field is touched, so a refused position leaves the window as it was.
  if (pozycja < 0 || pozycja >= lista.Count()) return false;
  const TNotkaObj& n = lista[pozycja];
  nazwa_->setText(QString::fromStdString(n.name));
  tekst_->setPlainText(ZwykleKonceLinii(QString::fromStdString(CzytajTekstNotatki(n.filename))));
  // The note stores a folder id, but Wypelnij takes an index, the same kind of value NowaNotatka
  // is given.
  Wypelnij(pozycja, lista.folders.IndeksFolderu(n.folder_id), n.date);
  return true;
}

bool TFormNotkaEdycja::NowaNotatka(int indeksFolderu) {
  WypelnijNowa(indeksFolderu);
  return PokazModalnie(*this) == QDialog::Accepted;
}

bool TFormNotkaEdycja::EdytujNotatke(int pozycja) {
  if (!WypelnijEdycje(pozycja)) return false;
  return PokazModalnie(*this) == QDialog::Accepted;
}

void TFormNotkaEdycja::showEvent(QShowEvent* e) {
  TEdytorElementu::showEvent(e);
  actionNExportuj_->setEnabled(true);
}

void TFormNotkaEdycja::hideEvent(QHideEvent* e) {
  TEdytorElementu::hideEvent(e);
  actionNExportuj_->setEnabled(false);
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
    // The position is tested again here because the list may have become shorter since filling;
    // nothing has been written yet.
    if (pozycja_ >= lista.Count()) return false;
    edytowana = &lista[pozycja_];
  }
  // A body file is never renamed: an edited note keeps its own.
  const std::string nazwaPliku = edytowana ? edytowana->filename : NowaNazwaNotatki();
  // The same trimmed name is used for the file and for the record, so the two agree.
  const std::string plik = QString::fromStdString(nazwaPliku).trimmed().toStdString();
  // Written before the list changes: when this fails, no new entry has been added and an edited
  // one keeps its old title and date.
  if (!ZapiszTekstNotatki(plik, TekstEdytora(*tekst_).toStdString())) return false;

  TNotkaObj& n = edytowana ? *edytowana : lista.Nowy();
  n.name = nazwa_->text().trimmed().toStdString();
  n.filename = plik;
  n.date = DataAktualizacji();
  // Saving a note that was marked deleted brings it back.
  n.deleted = false;
  UmiescWFolderze(n);
  // Sorting comes last, when the title is final. It can move the notes, so neither n nor pozycja_
  // may be counted on afterwards.
  lista.SortujWedlugTekstu(
      [](const TElementObj& e) { return static_cast<const TNotkaObj&>(e).name; });
  return true;
}

void TFormNotkaEdycja::Exportuj() {
  // The title as the file name; a slash would name a folder.
  QString nazwa = nazwa_->text() + QStringLiteral(".txt");
  // A title "Plan 3/4" suggests the file name "Plan 3-4.txt".
  nazwa.replace(QLatin1Char('/'), QLatin1Char('-'));
  const QString plik = WyborPliku()(this, Fraza("Eksport_do_pliku_tekstowego"), nazwa);
  if (plik.isEmpty()) return;

  QString tekst = TekstEdytora(*tekst_);
  // The edit separates lines with "\n", the file with "\r\n": "a\nb" becomes four bytes.
  tekst.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const QByteArray dane = tekst.toUtf8();
  QSaveFile f(plik);
  // QSaveFile puts the data in a temporary file and replaces the target in commit, so a failure at
  // any of the three steps leaves an existing file intact and leads to the message below.
  if (f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size() && f.commit()) return;
  BladZapisuPliku(QDir::toNativeSeparators(plik) + QStringLiteral("\r\n") + f.errorString());
}
