/*
 * Cleans up old reminders after the user has picked an age and an action and confirmed a question.
 * The dialog is shown in two ways that differ in the information text and in what follows: the
 * automatic one also records the moment it was closed and saves the settings. Each way prepares
 * its text first and then runs modally. The last way and its number of days are kept in
 * automatycznie_ and dni_, so that refreshing the phrases rebuilds the same text.
 */
#include "windows/formprzoczysc.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/guzikdialogu.h"
#include "controls/ikonyprogramu.h"
#include "controls/modalnie.h"
#include "controls/wysrodkuj.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "reminders/czyszczenie.h"
#include "storage/konfiguracja.h"
#include "windows/gospodarz.h"

namespace {

// The place in this table is also the button id that Jakstare() returns and okClick passes on, so
// moving a phrase would put a label on the wrong age.
constexpr const char* kKluczeJakstare[8] = {
    "starsze_ni_1_dzie",    "starsze_ni_1_tydzie",  "starsze_ni_2_tygodnie", "starsze_ni_1_miesic",
    "starsze_ni_2_miesice", "starsze_ni_3_miesice", "starsze_ni_p_roku",     "starsze_ni_1_rok"};
constexpr const char* kKluczeDzialanie[2] = {"przenie_do_kosza", "skasuj_od_razu"};

// A phrase for a label: line breaks as the label shows them.
QString DoEtykiety(QString tekst) {
  return tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TFormPrzOczysc::TFormPrzOczysc(IGospodarzOkien& gospodarz, QWidget* parent)
    : QDialog(parent), gospodarz_(gospodarz) {
  setObjectName(QStringLiteral("TFormPrzOczysc"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  lbInformacja_ = new QLabel(this);
  lbInformacja_->setObjectName(QStringLiteral("lbInformacja"));
  // Plain text keeps the label from guessing at rich text, where a "\n" would not break the line.
  lbInformacja_->setTextFormat(Qt::PlainText);
  lbInformacja_->setWordWrap(true);

  // Two columns, filled one after the other as in a radio group.
  jakstare_ = new QGroupBox(this);
  jakstare_->setObjectName(QStringLiteral("jakstare"));
  grupaJakstare_ = new QButtonGroup(this);
  auto* siatka = new QGridLayout(jakstare_);
  siatka->setHorizontalSpacing(16);
  for (int i = 0; i < 8; ++i) {
    pozycjeJakstare_[i] = new QRadioButton(jakstare_);
    grupaJakstare_->addButton(pozycjeJakstare_[i], i);
    // Four rows to a column: item 5 lands in row 5 % 4 = 1 and column 5 / 4 = 1.
    siatka->addWidget(pozycjeJakstare_[i], i % 4, i / 4);
  }
  // One item is checked from the start, so the group has an answer even if the user picks nothing.
  pozycjeJakstare_[0]->setChecked(true);

  dzialanie_ = new QGroupBox(this);
  dzialanie_->setObjectName(QStringLiteral("dzialanie"));
  grupaDzialanie_ = new QButtonGroup(this);
  auto* lista = new QVBoxLayout(dzialanie_);
  for (int i = 0; i < 2; ++i) {
    pozycjeDzialanie_[i] = new QRadioButton(dzialanie_);
    grupaDzialanie_->addButton(pozycjeDzialanie_[i], i);
    lista->addWidget(pozycjeDzialanie_[i]);
  }
  pozycjeDzialanie_[0]->setChecked(true);

  ok_ = GuzikDialogu(this, IkonyGuziki().Ikona(0), QString(), "ok", true);
  anuluj_ = GuzikDialogu(this, IkonyGuziki().Ikona(1), QString(), "anuluj");
  connect(ok_, &QPushButton::clicked, this, &TFormPrzOczysc::okClick);
  connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);

  QHBoxLayout* przyciski = RzadGuzikow({ok_, anuluj_});
  auto* uklad = new QVBoxLayout(this);
  uklad->setSpacing(10);
  // A dialog of fixed size that follows its texts (the information wraps).
  uklad->setSizeConstraint(QLayout::SetFixedSize);
  uklad->addWidget(lbInformacja_);
  uklad->addWidget(jakstare_);
  uklad->addWidget(dzialanie_);
  uklad->addLayout(przyciski);

  odswiezwszystkieteksty();
  PrzygotujNormalnie();
}

TFormPrzOczysc::~TFormPrzOczysc() = default;

void TFormPrzOczysc::odswiezwszystkieteksty() {
  setWindowTitle(Fraza("Oczyszczanie"));
  jakstare_->setTitle(Fraza("Skasuj_przypomnienia"));
  for (int i = 0; i < 8; ++i) pozycjeJakstare_[i]->setText(Fraza(kKluczeJakstare[i]));
  dzialanie_->setTitle(Fraza("Dziaanie"));
  for (int i = 0; i < 2; ++i) pozycjeDzialanie_[i]->setText(Fraza(kKluczeDzialanie[i]));
  ok_->setText(Fraza("OK"));
  anuluj_->setText(Fraza("Anuluj"));
  // The information text depends on the way of showing, so the current way is prepared again in
  // place of a plain reset.
  if (automatycznie_) PrzygotujAutomatycznie(dni_);
  else PrzygotujNormalnie();
  // Wide enough for the information to wrap into a few lines.
  lbInformacja_->setMinimumWidth(std::max(360, jakstare_->sizeHint().width()));
}

void TFormPrzOczysc::PrzygotujNormalnie() {
  automatycznie_ = false;
  lbInformacja_->setText(DoEtykiety(Fraza("oczysc_info_normalne")));
}

void TFormPrzOczysc::PrzygotujAutomatycznie(int dni) {
  automatycznie_ = true;
  dni_ = dni;
  // The language files write the number as "%d".
  QString wstep = Fraza("oczysc_info_automatycznie");
  wstep.replace(QStringLiteral("%d"), QString::number(dni));
  // A phrase may carry the number as "%1" instead; a marker that does not occur changes nothing.
  wstep.replace(QStringLiteral("%1"), QString::number(dni));
  lbInformacja_->setText(
      DoEtykiety(wstep + QStringLiteral("\n\n") + Fraza("oczysc_info_normalne")));
}

void TFormPrzOczysc::PokazNormalnie() {
  PrzygotujNormalnie();
  PokazModalnie(*this);
}

void TFormPrzOczysc::PokazAutomatycznie(int dni) {
  PrzygotujAutomatycznie(dni);
  // Returns when the dialog closes, by OK or by cancelling, so the moment stored below is that of
  // closing and not of opening.
  PokazModalnie(*this);
  // Whatever the user chose, the next offer counts from now.
  Ustawienia().last_datetime = Zegar().Teraz();
  gospodarz_.ZapiszUstawienia();
}

void TFormPrzOczysc::okClick() {
  // Any answer other than Tak leaves the dialog open and the reminders untouched.
  if (Komunikat(komunikat::Pytanie, Fraza("Czy_na_pewno_chcesz_usun_stare_przypom")) !=
      komunikat::Tak)
    return;
  // Id 1 alone removes for good; anything else goes to the trash.
  const auto dzialanie =
      Dzialanie() == 1 ? TDzialanieCzyszczenia::Usun : TDzialanieCzyszczenia::DoKosza;
  WyczyscStarePrzypomnienia(Przypomnienia(), Jakstare(), dzialanie);
  // Table indexes may have changed: everything that holds them is rebuilt,
  // and the reminders file is saved.
  gospodarz_.PrzypomnieniaZmienione(true);
  accept();
}

// checkedId() is -1 when nothing is checked; that is raised to 0, the first age.
int TFormPrzOczysc::Jakstare() const { return std::max(grupaJakstare_->checkedId(), 0); }

void TFormPrzOczysc::UstawJakstare(int i) {
  // An index outside 0 to 7 is ignored and the choice stays. Checking one button unchecks the
  // others, since a button group is exclusive by default.
  if (i >= 0 && i < 8) pozycjeJakstare_[i]->setChecked(true);
}

// As with the age, no checked button counts as 0, the trash.
int TFormPrzOczysc::Dzialanie() const { return std::max(grupaDzialanie_->checkedId(), 0); }

void TFormPrzOczysc::UstawDzialanie(int i) {
  if (i >= 0 && i < 2) pozycjeDzialanie_[i]->setChecked(true);
}

void TFormPrzOczysc::showEvent(QShowEvent* e) {
  // The dialog is centred again at each showing, after the base class has handled the event.
  QDialog::showEvent(e);
  WysrodkujNaEkranie(*this);
}
