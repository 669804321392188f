/*
 * Lists the language files of the language folder by name and loads the one the user picks, and
 * also finds a language for a start without the dialog. A language enters the main configuration
 * only after WczytajJezyk has accepted it, so a file that fails to load never replaces the stored
 * choice. The dialog and its callers share the flag zakonczyc_: it is set when no file exists or
 * none loads, and PokazWyborJezyka then returns false. Until a language is stored, the dialog
 * refuses to be cancelled or closed unless that flag is set.
 */
#include "windows/formjezyk.h"

#include <QCloseEvent>
#include <QCollator>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/modalnie.h"
#include "controls/rysujpozycje.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "platform/oprogramie.h"
#include "storage/konfiguracja.h"

namespace {
constexpr std::size_t kDlugoscNazwyJezyka = 200;  // bytes of UTF-8
}  // namespace

TFormJezyk::TFormJezyk(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFormJezyk"));
  setWindowTitle(QString::fromLatin1(oprogramie::kTytulProgramu));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  jezyki_ = new QListWidget(this);
  jezyki_->setObjectName(QStringLiteral("Jezyki"));
  jezyki_->setSelectionMode(QAbstractItemView::SingleSelection);
  jezyki_->setUniformItemSizes(true);
  QFont f = jezyki_->font();
  f.setPointSize(13);
  f.setBold(true);
  jezyki_->setFont(f);
  auto* delegat = new TDelegatPozycji(&IkonyFlagi(), 22, jezyki_);
  delegat->UstawObraz(0);
  jezyki_->setItemDelegate(delegat);
  jezyki_->setIconSize(IkonyFlagi().Rozmiar());

  ok_ = GuzikDialogu(this, IkonyGuziki().Ikona(0), QStringLiteral("OK"), "ok", true);
  anuluj_ = GuzikDialogu(this, IkonyGuziki().Ikona(1), QString(), "anuluj");
  // Named even on a first start, before any language is loaded.
  const QString anuluj = FrazaLub("Anuluj", QStringLiteral("Cancel"));
  anuluj_->setToolTip(anuluj);
  anuluj_->setAccessibleName(anuluj);
  jezyki_->setAccessibleName(FrazaLub("Zmien_jezyk", QStringLiteral("Language")));

  QHBoxLayout* przyciski = RzadGuzikow({ok_, anuluj_});
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(jezyki_, 1);
  uklad->addLayout(przyciski);
  // Wide enough for the title bar to show the whole program name.
  resize(360, 320);

  connect(ok_, &QPushButton::clicked, this, &TFormJezyk::okClick);
  connect(anuluj_, &QPushButton::clicked, this, &TFormJezyk::reject);
  connect(jezyki_, &QListWidget::itemDoubleClicked, this, &TFormJezyk::okClick);

  const QStringList nazwy = NazwyJezykow();
  jezyki_->addItems(nazwy);
  // The error is shown while the dialog is still being built. PokazWyborJezyka checks the flag
  // right after construction and then does not open the empty dialog.
  if (nazwy.isEmpty()) {
    // Fixed English: there may be no language loaded yet.
    Komunikat(komunikat::Blad, QStringLiteral("No language files found!"));
    zakonczyc_ = true;
    return;
  }
  jezyki_->setCurrentRow(0);
}

// The suffix is matched in any letter case and the rest of the name is kept as it is: "Polski.LNG"
// is listed as "Polski".
QStringList TFormJezyk::NazwyJezykow() {
  const QDir folder(FolderJezykow());
  QStringList nazwy;
  for (const QString& plik : folder.entryList(QDir::Files | QDir::Hidden)) {
    if (!plik.endsWith(QLatin1String(".lng"), Qt::CaseInsensitive)) continue;
    QString nazwa = plik;
    nazwa.remove(nazwa.indexOf(QLatin1String(".lng"), 0, Qt::CaseInsensitive), 4);
    nazwy.append(nazwa);
  }
  QCollator porzadek;
  porzadek.setCaseSensitivity(Qt::CaseInsensitive);
  // Names that differ only in letter case compare as equal; the stable sort leaves them in the
  // order the folder listing gave.
  std::stable_sort(nazwy.begin(), nazwy.end(),
                   [&porzadek](const QString& a, const QString& b) { return porzadek(a, b); });
  return nazwy;
}

bool TFormJezyk::wybierzjezyk() {
  const int ile = jezyki_->count();
  int wybrany = jezyki_->currentRow();
  if (wybrany < 0 || wybrany >= ile) {
    wybrany = 0;
    jezyki_->setCurrentRow(0);
  }
  // Goes round the list once, starting at the selected row: with 4 names and row 2 selected it
  // tries 2, 3, 0, 1. An empty list skips the loop, so the remainder is never taken by zero, and
  // ends in the error below.
  for (int i = 0; i < ile; ++i) {
    const int wiersz = (wybrany + i) % ile;
    const QString nazwa = jezyki_->item(wiersz)->text();
    if (!WczytajJezyk(nazwa)) continue;
    // The selection moves to the language that really loaded, which may not be the row the user
    // picked.
    jezyki_->setCurrentRow(wiersz);
    TKonfiguracjaGlowna& k = KonfiguracjaGlowna();
    k.selected_language = konfiguracja::PrzytnijUtf8(nazwa.toStdString(), kDlugoscNazwyJezyka);
    k.show_language_selection = false;
    return true;
  }
  Komunikat(komunikat::Blad, QStringLiteral("Correct language file not found!"));
  zakonczyc_ = true;
  return false;
}

// Serves both the OK button and a double click. After a failure wybierzjezyk has already shown the
// error and set the flag, so the dialog only has to end.
void TFormJezyk::okClick() {
  if (zakonczyc_) return;
  if (wybierzjezyk()) accept();
  else done(QDialog::Rejected);
}

bool TFormJezyk::MozeZamknac() const {
  return zakonczyc_ || !KonfiguracjaGlowna().selected_language.empty();
}

// Escape arrives here as well as the Cancel button, so disabling the button alone would not keep
// the dialog open.
void TFormJezyk::reject() {
  if (MozeZamknac()) QDialog::reject();
}

void TFormJezyk::closeEvent(QCloseEvent* e) {
  if (MozeZamknac()) QDialog::closeEvent(e);
  else e->ignore();
}

void TFormJezyk::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  WysrodkujNaEkranie(*this);
  const QString wybrany = QString::fromStdString(KonfiguracjaGlowna().selected_language);
  int wiersz = 0;
  for (int i = 0; i < jezyki_->count(); ++i) {
    if (jezyki_->item(i)->text() == wybrany) {
      wiersz = i;
      break;
    }
  }
  // A stored name that matches no row, or no stored name, leaves the first row selected.
  if (jezyki_->count() > 0) jezyki_->setCurrentRow(wiersz);
  anuluj_->setEnabled(!wybrany.isEmpty());
  jezyki_->setFocus();
}

bool PokazWyborJezyka(QWidget* rodzic) {
  TFormJezyk okno(rodzic);
  if (okno.Zakonczyc()) return false;
  PokazModalnie(okno);
  // Cancelling also gives true, because the language already in use stays; only the end flag
  // counts.
  return !okno.Zakonczyc();
}

bool WczytajJezykPrzyStarcie(const QString& wybrany) {
  if (!wybrany.isEmpty() && WczytajJezyk(wybrany)) return true;
  if (WczytajJezyk(JezykDomyslny())) return true;
  // The last resort tries the files in list order. The configuration is not written here, so a
  // fallback does not become the user's choice.
  const QStringList nazwy = TFormJezyk::NazwyJezykow();
  for (const QString& nazwa : nazwy)
    if (WczytajJezyk(nazwa)) return true;
  // Fixed English, as in the chooser: no language is loaded.
  Komunikat(komunikat::Blad, nazwy.isEmpty() ? QStringLiteral("No language files found!")
                                             : QStringLiteral("Correct language file not found!"));
  return false;
}

bool ZmienJezyk(QWidget* rodzic, const std::function<bool()>& zastosuj) {
  // A copy, because the chooser overwrites the setting. Picking the same language again or
  // cancelling leaves both equal, and then neither `zastosuj` nor the message follows.
  const std::string przed = KonfiguracjaGlowna().selected_language;
  if (!PokazWyborJezyka(rodzic)) return false;
  if (KonfiguracjaGlowna().selected_language != przed && !(zastosuj && zastosuj()))
    Komunikat(komunikat::Informacja, Fraza("Zrestartuj"));
  return true;
}
