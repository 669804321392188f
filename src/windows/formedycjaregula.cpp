/*
 * Lets the user set a reminder's alerts and repetition and turns the choices back into a
 * TRegulaPowtarzania. Wypelnij() loads a rule, the start, the kind of repetition and the alarm
 * switch into the controls, and Regula() reads them out again; nothing is written to the reminder
 * here. What the controls offer follows from powt_, start_ and alarm_, so a change to one of these
 * goes through its setter, which redraws the parts that depend on it. User changes end in
 * Zmiana(), which rewords the description and emits Zmieniono, while wypelnianie_ holds the
 * signals back when the code itself fills the controls.
 */
#include "windows/formedycjaregula.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "controls/dnitygodnia.h"
#include "controls/nazwany.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/przypomnienia.h"
#include "reminders/opisreguly.h"
#include "storage/konfiguracja.h"

namespace poleedycji {

// Without autoDefault off, a push button in a dialog can become the one that Enter presses, so
// Enter in some field could add or remove an entry.
QPushButton* Guzik(QWidget* parent, const char* nazwa) {
  auto* g = Nazwany(new QPushButton(parent), nazwa);
  g->setAutoDefault(false);
  return g;
}

// The range is set explicitly because a QDateEdit otherwise starts in 1752 and would move an
// earlier date up to that limit.
QDateEdit* Data(QWidget* parent, const char* nazwa) {
  auto* d = Nazwany(new QDateEdit(parent), nazwa);
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  d->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
  return d;
}

// With wrapping, stepping up from 23 hours or 59 minutes goes on to 0 instead of stopping.
QTimeEdit* Czas(QWidget* parent, const char* nazwa) {
  auto* t = Nazwany(new QTimeEdit(parent), nazwa);
  t->setDisplayFormat(QStringLiteral("HH:mm"));
  t->setWrapping(true);
  return t;
}

QSpinBox* Liczba(QWidget* parent, const char* nazwa, int od, int doo) {
  auto* s = Nazwany(new QSpinBox(parent), nazwa);
  s->setRange(od, doo);
  s->setAlignment(Qt::AlignRight);
  return s;
}

}  // namespace poleedycji

namespace {

using namespace poleedycji;
using R = TRegulaPowtarzania;

// The alert's units, in minutes, and their words.
constexpr std::array<int32_t, 4> kMinutJednostki = {1, 60, 24 * 60, 7 * 24 * 60};
// Parallel to kMinutJednostki: the row chosen in alertJednostka_ indexes both arrays, so a unit
// added or moved in one must be added or moved in the other.
constexpr std::array<const char*, 4> kSlowaJednostek = {"minut", "godzin", "dni", "tygodni"};
// The interval's unit for each repetition (daily … yearly), counted.
constexpr std::array<const char*, 4> kJednostkiInterwalu = {"remd_ile_dni", "remd_ile_tygodni",
                                                            "remd_ile_miesiecy", "remd_ile_lat"};
// A row of powtarzanie_ is used directly as the repetition's value (powt_), so the order here must
// be that of the Powt… constants.
constexpr const char* kPowtarzania[] = {"raz", "codziennie", "co_tydzie", "co_miesic", "co_rok"};

// Also guards the index into kJednostkiInterwalu, which has entries only for the four repeating
// kinds.
bool Powtarza(int powtarzanie) { return powtarzanie >= PowtCodziennie && powtarzanie <= PowtCoRok; }

// A label that names its control for the keyboard and screen readers.
QLabel* Etykieta(QWidget* parent, const char* nazwa, QWidget* pole) {
  auto* l = Nazwany(new QLabel(parent), nazwa);
  l->setBuddy(pole);
  return l;
}

// A list a few rows high: the alerts, the excluded days.
QListWidget* Lista(QWidget* parent, const char* nazwa, int wierszy) {
  auto* l = Nazwany(new QListWidget(parent), nazwa);
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  l->setUniformItemSizes(true);
  // The height is fixed from the font: the rows with 4 pixels of room each, the frame above and
  // below, and 2 pixels to spare. More entries than that scroll.
  const int wiersz = l->fontMetrics().height() + 4;
  l->setFixedHeight(wiersz * wierszy + 2 * l->frameWidth() + 2);
  return l;
}

// The counted word alone, without its number ("tygodnie" of "2 tygodnie"),
// to stand after a spin box that holds the number.
QString SlowoLiczby(const char* prefiks, int n) {
  // The phrase is made with the number first because the form of the word depends on it. Only the
  // first occurrence of the number is cut out; a phrase without digits is returned whole.
  QString s = FrazaLiczby(prefiks, n);
  const QString liczba = QString::number(n);
  const int i = s.indexOf(liczba);
  if (i >= 0) s.remove(i, liczba.size());
  return s.trimmed();
}

// A day of the list of excluded days: "16.12.2026 (śr.)".
QString TekstDnia(int32_t dzien) {
  const TDateTime t = MomentDnia(dzien, 0);
  return dt::Data(t).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") +
         Fraza("remd_dtyg_" + std::to_string(dt::DzienTygodniaISO(t))) + u')';
}

}  // namespace

// Sets the grid before any part is built, since the Zbuduj… methods fetch it through layout(). The
// texts come after all three parts, as OdswiezTeksty() touches controls from each of them, and the
// filling with a default rule leaves the fields in a valid state before the first real one.
TPolaReguly::TPolaReguly(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("polaReguly"));
  auto* siatka = new QGridLayout(this);
  siatka->setContentsMargins(8, 6, 8, 8);
  siatka->setHorizontalSpacing(6);
  siatka->setVerticalSpacing(4);
  siatka->setColumnStretch(1, 1);
  // Built in the order of Tab.
  ZbudujAlerty();
  ZbudujPowtarzanie();
  ZbudujPominiete();
  // An empty row after the last one takes the spare height, so the rows above stay together at the
  // top.
  siatka->setRowStretch(siatka->rowCount(), 1);
  OdswiezTeksty();
  Wypelnij(TRegulaPowtarzania{}, 0, PowtJednorazowo, true);
}

// Fills rows 0 to 2 of the grid, row 2 being only a gap. The row numbers are shared by the three
// building methods: repetition has 3 to 7, and the excluded days and changed occurrences have 8 to
// 10.
void TPolaReguly::ZbudujAlerty() {
  auto* siatka = static_cast<QGridLayout*>(layout());
  alerty_ = Lista(this, "alerty", 3);
  lbAlerty_ = Etykieta(this, "lbAlerty", alerty_);
  alertUsun_ = Guzik(this, "alertUsun");
  alertIle_ = Liczba(this, "alertIle", 0, 999);
  alertIle_->setValue(15);
  // The filter makes Enter add the alert; see eventFilter().
  alertIle_->installEventFilter(this);
  alertJednostka_ = Nazwany(new QComboBox(this), "alertJednostka");
  alertKierunek_ = Nazwany(new QComboBox(this), "alertKierunek");
  for (QComboBox* c : {alertJednostka_, alertKierunek_})
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The rows are added empty and get their words in OdswiezTeksty(). Changing the language then
  // only replaces the text of existing rows, and the chosen row stays chosen.
  for (std::size_t i = 0; i < kSlowaJednostek.size(); ++i) alertJednostka_->addItem(QString());
  alertKierunek_->addItem(QString());
  alertKierunek_->addItem(QString());
  alertDodaj_ = Guzik(this, "alertDodaj");
  alerty_->installEventFilter(this);

  auto* lista = new QHBoxLayout;
  lista->addWidget(alerty_, 1);
  auto* usun = new QVBoxLayout;
  usun->addWidget(alertUsun_);
  usun->addStretch(1);
  lista->addLayout(usun);
  siatka->addWidget(lbAlerty_, 0, 0, Qt::AlignTop);
  siatka->addLayout(lista, 0, 1);
  auto* nowy = new QHBoxLayout;
  nowy->setSpacing(4);
  nowy->addWidget(alertIle_);
  nowy->addWidget(alertJednostka_);
  nowy->addWidget(alertKierunek_);
  nowy->addSpacing(2);
  nowy->addWidget(alertDodaj_);
  nowy->addStretch(1);
  siatka->addLayout(nowy, 1, 1);
  siatka->setRowMinimumHeight(2, 6);

  connect(alertDodaj_, &QPushButton::clicked, this, &TPolaReguly::alertDodajClick);
  connect(alertUsun_, &QPushButton::clicked, this, &TPolaReguly::alertUsunClick);
  // The button that removes alerts is usable only with something selected, so a new selection has
  // to run Stan() again.
  connect(alerty_, &QListWidget::itemSelectionChanged, this, [this] { Stan(); });
}

void TPolaReguly::ZbudujPowtarzanie() {
  auto* siatka = static_cast<QGridLayout*>(layout());
  powtarzanie_ = Nazwany(new QComboBox(this), "powtarzanieReguly");
  powtarzanie_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  for (std::size_t i = 0; i < std::size(kPowtarzania); ++i) powtarzanie_->addItem(QString());
  lbPowtarzanie_ = Etykieta(this, "lbPowtarzanieReguly", powtarzanie_);
  interwal_ = Liczba(this, "interwal", 1, R::kNajwiekszyInterwal);
  lbCo_ = Etykieta(this, "lbCo", interwal_);
  lbJednostka_ = Nazwany(new QLabel(this), "lbJednostka");
  auto* co = new QHBoxLayout;
  co->setSpacing(4);
  co->addWidget(powtarzanie_);
  co->addSpacing(6);
  co->addWidget(lbCo_);
  co->addWidget(interwal_);
  co->addWidget(lbJednostka_);
  co->addStretch(1);
  siatka->addWidget(lbPowtarzanie_, 3, 0);
  siatka->addLayout(co, 3, 1);

  // The row that follows the kind: a hint, the weekdays, the monthly day.
  strony_ = Nazwany(new QStackedWidget(this), "stronyReguly");
  podpowiedz_ = Nazwany(new QLabel(strony_), "podpowiedzReguly");
  podpowiedz_->setForegroundRole(QPalette::PlaceholderText);
  // The pages are numbered in the order they are added: 0 the hint, 1 the weekdays, 2 the monthly
  // day. UstawPowtarzanie() picks them by these numbers.
  strony_->addWidget(podpowiedz_);
  auto* tydzien = new QWidget(strony_);
  dni_ = Nazwany(new TDniTygodnia(tydzien), "dni");
  // Weekdays are counted 1 to 7 from Monday here, so a week_begin of 0 is passed on as 7, Sunday;
  // other values go through unchanged.
  dni_->UstawPierwszyDzien(KonfiguracjaGlowna().week_begin == 0 ? 7
                                                                : KonfiguracjaGlowna().week_begin);
  dniRobocze_ = Guzik(tydzien, "dniRobocze");
  auto* wTygodniu = new QHBoxLayout(tydzien);
  wTygodniu->setContentsMargins(0, 0, 0, 0);
  wTygodniu->setSpacing(6);
  wTygodniu->addWidget(dni_);
  wTygodniu->addWidget(dniRobocze_);
  wTygodniu->addStretch(1);
  strony_->addWidget(tydzien);
  auto* miesiac = new QWidget(strony_);
  dzienMiesiaca_ = Nazwany(new QComboBox(miesiac), "dzienMiesiaca");
  dzienMiesiaca_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* wMiesiacu = new QHBoxLayout(miesiac);
  wMiesiacu->setContentsMargins(0, 0, 0, 0);
  wMiesiacu->addWidget(dzienMiesiaca_);
  wMiesiacu->addStretch(1);
  strony_->addWidget(miesiac);
  lbKiedy_ = Nazwany(new QLabel(this), "lbKiedy");
  siatka->addWidget(lbKiedy_, 4, 0);
  siatka->addWidget(strony_, 4, 1);

  koniecWl_ = Nazwany(new QCheckBox(this), "koniecWl");
  datado_ = Data(this, "datadoReguly");
  czasdo_ = Czas(this, "czasdoReguly");
  lbKoniec_ = Etykieta(this, "lbKoniec", koniecWl_);
  auto* koniec = new QHBoxLayout;
  koniec->addWidget(koniecWl_);
  koniec->addWidget(datado_);
  koniec->addWidget(czasdo_);
  koniec->addStretch(1);
  siatka->addWidget(lbKoniec_, 5, 0);
  siatka->addLayout(koniec, 5, 1);
  liczbaWl_ = Nazwany(new QCheckBox(this), "liczbaWl");
  liczba_ = Liczba(this, "liczba", 1, R::kNajwiecejRazy);
  liczba_->setValue(10);
  auto* razy = new QHBoxLayout;
  razy->addWidget(liczbaWl_);
  razy->addWidget(liczba_);
  razy->addStretch(1);
  siatka->addLayout(razy, 6, 1);

  opis_ = Nazwany(new QLabel(this), "opisReguly");
  opis_->setWordWrap(true);
  QFont gruby = opis_->font();
  gruby.setBold(true);
  opis_->setFont(gruby);
  opis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbOpis_ = Nazwany(new QLabel(this), "lbOpisReguly");
  siatka->addWidget(lbOpis_, 7, 0, Qt::AlignTop);
  siatka->addWidget(opis_, 7, 1);

  // Only a choice made by the user gets past the guard, because UstawPowtarzanie() sets the same
  // box itself. PowtarzanieWybrane is emitted last, when the page, the choices and the description
  // already match the new repetition.
  connect(powtarzanie_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (wypelnianie_) return;
    UstawPowtarzanie(i);
    emit PowtarzanieWybrane(i);
  });
  // The word after the box depends on the number in it, so it is renewed with each new value.
  connect(interwal_, &QSpinBox::valueChanged, this, [this] {
    PokazJednostke();
    Zmiana();
  });
  connect(dni_, &TDniTygodnia::Kliknieto, this, &TPolaReguly::DzienKliknieto);
  connect(dniRobocze_, &QPushButton::clicked, this, [this] {
    dniWlasne_ = R::kDniRobocze;
    PokazDni();
    Zmiana();
  });
  // activated comes only from the user, so rebuilding the list in PokazDniMiesiaca() does not
  // overwrite dzien_. The choice is taken from the item's data and not from its row, because the
  // rows present vary with the start.
  connect(dzienMiesiaca_, &QComboBox::activated, this, [this](int i) {
    dzien_ = int8_t(std::clamp(dzienMiesiaca_->itemData(i).toInt(), -1, 1));
    Zmiana();
  });
  // The end day and time are not part of what Regula() returns, so this switch only enables the
  // two fields. The switch for the number of times below does change the rule and therefore also
  // calls Zmiana().
  connect(koniecWl_, &QCheckBox::toggled, this, [this] { Stan(); });
  connect(liczbaWl_, &QCheckBox::toggled, this, [this] {
    Stan();
    Zmiana();
  });
  connect(liczba_, &QSpinBox::valueChanged, this, &TPolaReguly::Zmiana);
}

void TPolaReguly::ZbudujPominiete() {
  auto* siatka = static_cast<QGridLayout*>(layout());
  pominiete_ = Lista(this, "pominiete", 3);
  pominiete_->installEventFilter(this);
  lbPominiete_ = Etykieta(this, "lbPominiete", pominiete_);
  lbPominiete_->setWordWrap(true);
  przywroc_ = Guzik(this, "przywroc");
  przywrocWszystkie_ = Guzik(this, "przywrocWszystkie");
  auto* lista = new QHBoxLayout;
  lista->addWidget(pominiete_, 1);
  auto* guziki = new QVBoxLayout;
  guziki->addWidget(przywroc_);
  guziki->addWidget(przywrocWszystkie_);
  guziki->addStretch(1);
  lista->addLayout(guziki);
  siatka->setRowMinimumHeight(8, 6);
  siatka->addWidget(lbPominiete_, 9, 0, Qt::AlignTop);
  siatka->addLayout(lista, 9, 1);
  zmienione_ = Nazwany(new QLabel(this), "zmienione");
  zmienione_->setWordWrap(true);
  siatka->addWidget(zmienione_, 10, 0, 1, 2);

  connect(przywroc_, &QPushButton::clicked, this, &TPolaReguly::przywrocClick);
  connect(przywrocWszystkie_, &QPushButton::clicked, this, &TPolaReguly::przywrocWszystkieClick);
  connect(pominiete_, &QListWidget::itemSelectionChanged, this, [this] { Stan(); });
}

// Sets all the words again in the current language while keeping what is chosen. The old value of
// wypelnianie_ is put back, not simply cleared, so that a call made during a filling does not end
// the guard early.
void TPolaReguly::OdswiezTeksty() {
  const bool bylo = std::exchange(wypelnianie_, true);
  lbAlerty_->setText(Fraza("remd_alerty"));
  alertUsun_->setText(Fraza("Usu"));
  alertUsun_->setToolTip(Fraza("remd_alert_usun_hint"));
  alertIle_->setAccessibleName(Fraza("remd_alert_ile"));
  for (int i = 0; i < alertJednostka_->count(); ++i)
    alertJednostka_->setItemText(i, Fraza(kSlowaJednostek[std::size_t(i)]));
  alertJednostka_->setAccessibleName(Fraza("remd_alert_jednostka"));
  alertKierunek_->setItemText(0, Fraza("remd_alert_przed"));
  alertKierunek_->setItemText(1, Fraza("remd_alert_po"));
  alertKierunek_->setAccessibleName(Fraza("remd_alert_kierunek"));
  alertDodaj_->setText(Fraza("remd_alert_dodaj"));
  lbPowtarzanie_->setText(Fraza("powtarzanie"));
  for (int i = 0; i < powtarzanie_->count(); ++i)
    powtarzanie_->setItemText(i, Fraza(kPowtarzania[i]));
  lbCo_->setText(Fraza("remd_co_ile"));
  dniRobocze_->setText(Fraza("remd_tylko_robocze"));
  QStringList krotkie, pelne;
  for (int d = 1; d <= 7; ++d) {
    krotkie << FrazaNr("dtygs_", d);
    pelne << FrazaNr("dtyg_", d);
  }
  dni_->UstawNazwy(krotkie, pelne);
  koniecWl_->setText(Fraza("remd_koniec_w_dniu"));
  lbKoniec_->setText(Fraza("remd_koniec"));
  liczbaWl_->setText(Fraza("remd_koniec_po"));
  liczba_->setAccessibleName(Fraza("remd_koniec_po"));
  lbOpis_->setText(Fraza("remd_opis"));
  przywroc_->setText(Fraza("remd_przywroc"));
  przywrocWszystkie_->setText(Fraza("remd_przywroc_wszystkie"));
  pominiete_->setToolTip(Fraza("remd_pominiete_hint"));
  wypelnianie_ = bylo;
  // The alerts' texts are made of words too, so the list is rebuilt from its minutes. Both
  // arguments are read out before PokazAlerty() clears the list; with no current entry, the alert
  // at the moment (0) is selected if there is one.
  PokazAlerty(Alerty(),
              alerty_->currentItem() ? alerty_->currentItem()->data(Qt::UserRole).toInt() : 0);
  for (int i = 0; i < pominiete_->count(); ++i)
    pominiete_->item(i)->setText(TekstDnia(pominiete_->item(i)->data(Qt::UserRole).toInt()));
  PokazPominiete();
  PokazZmienione();
  PokazJednostke();
  PokazDniMiesiaca();
  Stan();
  // Set directly and not through Zmiana(): a new language is not a change to the rule, so
  // Zmieniono must not be emitted.
  opis_->setText(Opis());
}

// ---------------------------------------------------------------------------
// Filling and reading

void TPolaReguly::Wypelnij(const TRegulaPowtarzania& r, TDateTime start, int powtarzanie,
                           bool alarm) {
  // Setting the controls below fires their handlers, which may describe a half-filled rule. The
  // guard keeps that from being reported, and the description is made afresh at the end by
  // UstawPowtarzanie().
  wypelnianie_ = true;
  poczatkowa_ = r;
  start_ = start;
  alarm_ = alarm;
  // front() requires that the rule's Alerty() gives at least one entry, also for the default rule
  // the constructor passes.
  PokazAlerty(r.Alerty(), r.Alerty().front());
  alertIle_->setValue(15);
  alertJednostka_->setCurrentIndex(0);
  alertKierunek_->setCurrentIndex(0);
  interwal_->setValue(std::clamp(r.repeat_interval, 1, R::kNajwiekszyInterwal));
  // One bit for each of the seven weekdays; the eighth is dropped. Zero means no days of its own,
  // and the start's weekday is shown instead.
  dniWlasne_ = r.weekdays & 0x7F;
  // Only the sort of choice is kept, not the number. A weekday_ordinal of 3 becomes kNtego, and
  // Regula() later takes the number from the start, so moving the start to a second Tuesday gives
  // 2.
  dzien_ = r.weekday_ordinal == 0 ? kDniaMiesiaca : r.weekday_ordinal < 0 ? kOstatniego : kNtego;
  liczbaWl_->setChecked(r.repeat_count > 0);
  // With no limit set, 10 waits in the disabled box as the value offered when the user switches
  // the limit on.
  liczba_->setValue(r.repeat_count > 0 ? r.repeat_count : 10);
  pominieteDni_ = r.excluded_dates;
  przywrocone_.clear();
  pominiete_->clear();
  for (int32_t d : pominieteDni_) {
    // Created with the list as its parent, the item is added to it at once and belongs to it. The
    // day itself is kept in UserRole, from which the text can be made again and the day restored.
    auto* p = new QListWidgetItem(TekstDnia(d), pominiete_);
    p->setData(Qt::UserRole, d);
  }
  // The excluded days and the changed occurrences only where there are any.
  const bool saPominiete = !r.excluded_dates.empty();
  for (QWidget* w :
       std::initializer_list<QWidget*>{lbPominiete_, pominiete_, przywroc_, przywrocWszystkie_})
    w->setVisible(saPominiete);
  // Visibility is decided only in this method, so a list of excluded days emptied by restoring
  // them stays in place until the next filling.
  zmienione_->setVisible(!r.overrides.empty());
  PokazPominiete();
  PokazZmienione();
  // Cleared before UstawPowtarzanie(), whose call to Zmiana() then emits Zmieniono for the
  // finished state.
  wypelnianie_ = false;
  UstawPowtarzanie(powtarzanie);
  // Parts shown or hidden while the section may be folded: laid out at
  // once (the nested rows too), so that the section measures the height
  // they need now, not the one they had.
  layout()->activate();
}

// The weekday shown, the n-th weekday and the description all derive from the start. With no days
// of the user's own, moving the start from a Wednesday to a Friday moves the marked day as well.
void TPolaReguly::UstawStart(TDateTime start) {
  start_ = start;
  PokazDni();
  PokazDniMiesiaca();
  Zmiana();
}

// For changes that come from outside as well as from the box here. Values beyond the list are
// clamped, so -1 becomes 0, no repetition. powt_ is set first because all the steps below read it;
// PowtarzanieWybrane is not emitted from here.
void TPolaReguly::UstawPowtarzanie(int powtarzanie) {
  powt_ = std::clamp(powtarzanie, 0, int(std::size(kPowtarzania)) - 1);
  {
    const bool bylo = std::exchange(wypelnianie_, true);
    powtarzanie_->setCurrentIndex(powt_);
    wypelnianie_ = bylo;
  }
  strony_->setCurrentIndex(powt_ == PowtCoTydzien                           ? 1
                           : (powt_ == PowtCoMiesiac || powt_ == PowtCoRok) ? 2
                                                                            : 0);
  PokazJednostke();
  PokazDni();
  PokazDniMiesiaca();
  Stan();
  Zmiana();
}

// Only enables or disables the alert fields. The alerts stay in the list, and Regula() returns
// them with the alarm off too.
void TPolaReguly::UstawAlarm(bool alarm) {
  alarm_ = alarm;
  Stan();
}

// Builds the rule for `powtarzanie` from the fields. The excluded days and the overrides come from
// `obecna`, not from the rule loaded at filling, so the caller can pass the rule as it is now and
// lose nothing that was added meanwhile. Without repetition, the interval, weekdays, ordinal and
// count keep the defaults of a new rule.
TRegulaPowtarzania TPolaReguly::Regula(int powtarzanie, const TRegulaPowtarzania& obecna) const {
  TRegulaPowtarzania r;
  r.alerts = Alerty();
  if (Powtarza(powtarzanie)) {
    r.repeat_interval = interwal_->value();
    // The start's weekday alone is stored as 0, so it keeps following the start. For a start on
    // Wednesday 16.12.2026, Wednesday alone gives 0, while Wednesday and Friday give both bits.
    // With the n-th weekday chosen, the same start gives the ordinal 3, and 30.12.2026, a fifth
    // Wednesday, gives kOstatni.
    const int dtyg = dt::DzienTygodniaISO(start_);
    if (powtarzanie == PowtCoTydzien)
      r.weekdays = dtyg >= 1 && DniPokazane() == R::Bit(dtyg) ? 0 : DniPokazane();
    // The n-th as the start has it (a fifth is the last).
    if (powtarzanie == PowtCoMiesiac || powtarzanie == PowtCoRok)
      r.weekday_ordinal = dzien_ != kNtego ? dzien_ : Ktory() <= 4 ? int8_t(Ktory()) : R::kOstatni;
    r.repeat_count = liczbaWl_->isChecked() ? liczba_->value() : 0;
  }
  r.excluded_dates = obecna.excluded_dates;
  // The days restored in the list leave the rule only here; until then they are just remembered in
  // przywrocone_.
  std::erase_if(r.excluded_dates, [this](int32_t d) { return przywrocone_.count(d) > 0; });
  r.overrides = obecna.overrides;
  r.Uporzadkuj();
  return r;
}

// Describes the fields through a temporary reminder, so the wording is the one OpisPowtarzania()
// gives for a real one. An empty current rule is passed, which leaves excluded days and overrides
// out of the text.
QString TPolaReguly::Opis() const {
  TPrzypomnienie p;
  p.fromdate = start_;
  p.repeating = powt_;
  p.regula = Regula(powt_, {});
  const QString s = OpisPowtarzania(p);
  return s.isEmpty() ? Fraza("remd_bez_powtarzania") : s;
}

// Joins the repetition and the alerts with "; ", leaving out a part that has no text. Unlike
// Opis(), it gives an empty string when there is nothing to say.
QString TPolaReguly::Podsumowanie() const {
  TPrzypomnienie p;
  p.fromdate = start_;
  p.repeating = powt_;
  p.regula = Regula(powt_, {});
  QStringList czesci;
  if (const QString s = OpisPowtarzania(p); !s.isEmpty()) czesci << s;
  if (const QString a = OpisAlertow(p); !a.isEmpty()) czesci << a;
  return czesci.join(QStringLiteral("; "));
}

// The states that follow from the choices.
void TPolaReguly::Stan() {
  // Everything here is worked out from powt_, alarm_, the two switches, and the lists with their
  // selections, so code that changes one of these has to call this method afterwards.
  const bool powtarza = Powtarza(powt_);
  for (QWidget* w : std::initializer_list<QWidget*>{lbAlerty_, alerty_, alertIle_, alertJednostka_,
                                                    alertKierunek_, alertDodaj_})
    w->setEnabled(alarm_);
  // One alert at the moment is what a reminder always has: nothing to take away.
  const auto wybrane = alerty_->selectedItems();
  const bool tylkoOCzasie =
      alerty_->count() == 1 && alerty_->item(0)->data(Qt::UserRole).toInt() == 0;
  alertUsun_->setEnabled(alarm_ && !wybrane.isEmpty() && !tylkoOCzasie);
  for (QWidget* w : std::initializer_list<QWidget*>{lbCo_, interwal_, lbJednostka_, lbKiedy_,
                                                    strony_, lbKoniec_, koniecWl_, liczbaWl_})
    w->setEnabled(powtarza);
  datado_->setEnabled(powtarza && koniecWl_->isChecked());
  czasdo_->setEnabled(powtarza && koniecWl_->isChecked());
  liczba_->setEnabled(powtarza && liczbaWl_->isChecked());
  // Restoring depends on the list alone, so excluded days can be brought back even while no
  // repetition is chosen.
  przywroc_->setEnabled(!pominiete_->selectedItems().isEmpty());
  przywrocWszystkie_->setEnabled(pominiete_->count() > 0);
  lbKiedy_->setText(powt_ == PowtCoTydzien                           ? Fraza("remd_w_dni")
                    : (powt_ == PowtCoMiesiac || powt_ == PowtCoRok) ? Fraza("remd_kiedy")
                                                                     : QString());
  // The label stands beside whichever page is shown, so its buddy has to change with the page to
  // lead the keyboard to a visible control.
  lbKiedy_->setBuddy(powt_ == PowtCoTydzien ? static_cast<QWidget*>(dni_->Pierwszy())
                                            : dzienMiesiaca_);
  podpowiedz_->setText(powtarza ? Fraza("remd_podpowiedz_dni") : Fraza("remd_podpowiedz_raz"));
}

// The description is refreshed even during a filling; only the signal is withheld.
void TPolaReguly::Zmiana() {
  opis_->setText(Opis());
  if (!wypelnianie_) emit Zmieniono();
}

// ---------------------------------------------------------------------------
// Alerts

void TPolaReguly::PokazAlerty(const std::vector<int32_t>& minuty, int32_t wybrany) {
  // Selecting an entry runs Stan() while the list is still being filled. With alerts 0 and -15 and
  // 0 selected, it sees a single alert at the moment and disables removal; the call after the loop
  // sees both and enables it. If `wybrany` is not in the list, nothing is selected.
  alerty_->clear();
  for (int32_t m : minuty) {
    auto* p = new QListWidgetItem(OpisAlertu(m), alerty_);
    p->setData(Qt::UserRole, m);
    if (m == wybrany) alerty_->setCurrentItem(p);
  }
  Stan();
}

std::vector<int32_t> TPolaReguly::Alerty() const {
  std::vector<int32_t> m;
  for (int i = 0; i < alerty_->count(); ++i)
    m.push_back(alerty_->item(i)->data(Qt::UserRole).toInt());
  return m;
}

void TPolaReguly::alertDodajClick() {
  // Minutes before the start are positive and minutes after it negative: 2 hours before is 2 * 60
  // * 1 = 120, 2 hours after is -120. The product is made in 64 bits so that its range can be
  // checked before it is narrowed.
  const int64_t minut = int64_t(alertIle_->value()) *
                        kMinutJednostki[std::size_t(std::max(0, alertJednostka_->currentIndex()))] *
                        (alertKierunek_->currentIndex() == 1 ? -1 : 1);
  const char* blad =
      minut < INT32_MIN || minut > INT32_MAX ? "remd_err_alert" : SprawdzAlert(int32_t(minut));
  // An alert already in the list is no error, not even when the list is full: it is not added
  // twice, only selected below. The limit is therefore checked just for a new one.
  std::vector<int32_t> alerty = Alerty();
  const bool jest = std::find(alerty.begin(), alerty.end(), int32_t(minut)) != alerty.end();
  if (!blad && !jest && int(alerty.size()) >= R::kNajwiecejAlertow) blad = "remd_err_alerts";
  if (blad) {
    Komunikat(komunikat::Blad, Fraza(blad));
    alertIle_->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!jest) alerty.push_back(int32_t(minut));
  // Earliest first, as the reminder keeps them.
  std::sort(alerty.begin(), alerty.end(), [](int32_t a, int32_t b) { return a > b; });
  // The list is rebuilt and the entry found again by its minutes, since sorting may have put it in
  // any row.
  PokazAlerty(alerty, int32_t(minut));
  Zmiana();
}

void TPolaReguly::alertUsunClick() {
  // The Delete key calls this directly, without the button, so the button's state is checked here
  // to apply the same conditions: alarm on, something selected, and not merely the one alert at
  // the moment.
  if (!alertUsun_->isEnabled()) return;
  std::vector<int32_t> alerty;
  int pierwszy = -1;
  for (int i = 0; i < alerty_->count(); ++i) {
    if (alerty_->item(i)->isSelected()) {
      if (pierwszy < 0) pierwszy = i;
    } else {
      alerty.push_back(alerty_->item(i)->data(Qt::UserRole).toInt());
    }
  }
  // None left is the one alert at the moment.
  if (alerty.empty()) alerty.push_back(0);
  // Selects what has moved into the first removed row, so that Delete can be pressed repeatedly.
  // Removing rows 1 and 2 of four leaves two entries and selects row 1, the former row 3; after
  // removing the last row, the clamp picks the new last one.
  const int32_t nastepny = alerty[std::size_t(std::clamp(pierwszy, 0, int(alerty.size()) - 1))];
  PokazAlerty(alerty, nastepny);
  Zmiana();
}

// ---------------------------------------------------------------------------
// Repetition

int TPolaReguly::Ktory() const { return KtoryDzienTygodnia(start_); }

// The user's own days if there are any, otherwise the start's weekday. The result is 0 only when
// the start has no valid weekday either.
uint8_t TPolaReguly::DniPokazane() const {
  const int dtyg = dt::DzienTygodniaISO(start_);
  return dniWlasne_ ? dniWlasne_ : dtyg >= 1 ? R::Bit(dtyg) : 0;
}

void TPolaReguly::DzienKliknieto(int iso) {
  // The click toggles a day in the set shown, not in dniWlasne_, which may be 0. With a Wednesday
  // start and no own days, clicking Friday gives Wednesday and Friday; clicking Wednesday then
  // leaves Friday alone, which is kept as an own choice. PokazDni() must follow, because clearing
  // the last day brings the start's weekday back.
  const uint8_t dni = DniPokazane() ^ R::Bit(iso);
  // The start's weekday alone is what no weekdays mean; none at all is
  // not a choice and leaves the start's weekday too.
  const int dtyg = dt::DzienTygodniaISO(start_);
  dniWlasne_ = dtyg >= 1 && dni == R::Bit(dtyg) ? 0 : dni;
  PokazDni();
  Zmiana();
}

void TPolaReguly::PokazDni() { dni_->UstawDni(DniPokazane()); }

void TPolaReguly::PokazDniMiesiaca() {
  // Rebuilds the choices from the start. 16.12.2026 offers the 16th day and the third Wednesday;
  // 25.11.2026, both fourth and last, offers all three; 30.12.2026 offers the 30th day and the
  // last Wednesday.
  const int dzien = dt::Dzien(start_);
  const int miesiac = dt::Miesiac(start_);
  const int dtyg = dt::DzienTygodniaISO(start_);
  const bool roczne = powt_ == PowtCoRok;
  const int ktory = Ktory();
  const bool ostatni = OstatniDzienTygodnia(start_);
  // Only the choices the start allows; a choice it no longer allows gives
  // way to the other weekday one (a fifth weekday is always the last).
  if (dzien_ == kNtego && ktory > 4) dzien_ = kOstatniego;
  // dzien_ itself is changed, not just the row shown, so that Regula() returns what the list
  // displays.
  if (dzien_ == kOstatniego && !ostatni) dzien_ = kNtego;
  // `k` is 1 to 4, or 5 for the phrase of the last weekday. A start without a valid weekday uses
  // the words for day 1, so that the key still names one of the seven days. A yearly repetition
  // adds the month.
  const auto nty = [&](int k) {
    const QString s =
        Fraza("remd_nty_" + std::to_string(k) + "_" + std::to_string(std::max(1, dtyg)));
    return roczne ? Fraza("remd_nty_w_miesiacu").arg(s, FrazaNr("miesd_", miesiac)) : s;
  };
  const bool bylo = std::exchange(wypelnianie_, true);
  dzienMiesiaca_->clear();
  dzienMiesiaca_->addItem(roczne ? Fraza("remd_w_dniu_roku").arg(DataDnia(dzien, miesiac))
                                 : Fraza("remd_w_dniu_miesiaca").arg(LiczbaPorzadkowa(dzien)),
                          int(kDniaMiesiaca));
  if (ktory <= 4) dzienMiesiaca_->addItem(nty(ktory), int(kNtego));
  if (ostatni) dzienMiesiaca_->addItem(nty(5), int(kOstatniego));
  // findData() gives -1 for a choice that is not in the list; the day of the month, always row 0,
  // is then shown.
  dzienMiesiaca_->setCurrentIndex(std::max(0, dzienMiesiaca_->findData(int(dzien_))));
  wypelnianie_ = bylo;
}

void TPolaReguly::PokazJednostke() {
  // No repetition has no unit of its own, so the disabled field shows that of days. The units
  // start with the daily kind, hence the index one lower than the repetition.
  const int powt = Powtarza(powt_) ? powt_ : PowtCodziennie;
  lbJednostka_->setText(
      SlowoLiczby(kJednostkiInterwalu[std::size_t(powt - 1)], interwal_->value()));
}

// ---------------------------------------------------------------------------
// Excluded days

void TPolaReguly::PokazPominiete() {
  lbPominiete_->setText(Fraza("remd_pominiete").arg(pominiete_->count()));
}

void TPolaReguly::PokazZmienione() {
  // Counted from the rule given at filling, as the changed occurrences cannot be edited here.
  zmienione_->setText(Fraza("remd_zmienione").arg(poczatkowa_.overrides.size()));
  zmienione_->setToolTip(Fraza("remd_zmienione_hint"));
}

void TPolaReguly::przywrocClick() {
  // selectedItems() returns a list of its own, so items can be deleted during the loop; deleting
  // one also takes it out of the widget.
  for (QListWidgetItem* p : pominiete_->selectedItems()) {
    przywrocone_.insert(p->data(Qt::UserRole).toInt());
    delete p;
  }
  PokazPominiete();
  Stan();
  Zmiana();
}

void TPolaReguly::przywrocWszystkieClick() {
  // Relies on Lista() allowing several entries to be selected at once.
  pominiete_->selectAll();
  przywrocClick();
}

// ---------------------------------------------------------------------------
// Keys and errors

bool TPolaReguly::eventFilter(QObject* o, QEvent* e) {
  // Sees the events of the three controls that installed it: the alert's amount and the two lists.
  // Returning true ends the handling of the key, so Enter does not travel on to the dialog, where
  // it could press the default button. Delete in the amount is left to the spin box.
  if (e->type() == QEvent::KeyPress) {
    const int klawisz = static_cast<QKeyEvent*>(e)->key();
    // Enter in the alert's amount adds it, as the button beside it does.
    if (o == alertIle_ && (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter)) {
      alertDodajClick();
      return true;
    }
    if (klawisz == Qt::Key_Delete) {
      if (o == alerty_) {
        alertUsunClick();
        return true;
      }
      if (o == pominiete_) {
        przywrocClick();
        return true;
      }
    }
  }
  return QWidget::eventFilter(o, e);
}

void TPolaReguly::PokazBlad(const char* klucz) {
  // Leads the focus to the field that an error key is about. A null key, and one not matched
  // below, such as those about alerts, leads to the list of alerts.
  const std::string k = klucz ? klucz : "";
  QWidget* pole = alerty_;
  if (k.starts_with("remd_err_weekdays")) {
    // The weekday fields are separate buttons, so the one of the start's weekday takes the focus,
    // or the first day's when the start has none.
    pole = dni_->Guzik(dt::DzienTygodniaISO(start_) >= 1 ? dt::DzienTygodniaISO(start_) : 1);
  } else if (k.starts_with("remd_err_ordinal")) {
    pole = dzienMiesiaca_;
  } else if (k == "remd_err_interval") {
    pole = interwal_;
  } else if (k == "remd_err_count") {
    pole = liczba_;
  } else if (k == "remd_err_needs_repeat") {
    pole = powtarzanie_;
  }
  pole->setFocus(Qt::OtherFocusReason);
}

QWidget* TPolaReguly::Pierwsza() const {
  // With the alarm off, the alert fields are disabled and cannot take the focus; the repetition
  // box is one that Stan() never disables.
  return alarm_ ? static_cast<QWidget*>(alertIle_) : powtarzanie_;
}
