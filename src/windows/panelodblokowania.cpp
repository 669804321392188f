/*
 * Takes the typed master password and tries to open the password store with it. A try begins on
 * the window thread, does its slow part through praca_ on another thread and finishes on the
 * window thread again, where Pokaz turns the result into messages or the odblokowano signal. The
 * wait after wrong tries is asked of Skarbiec() each time and not kept here; the timer just has it
 * shown anew. Odliczaj rebuilds the message line from that wait, zleHaslo_ and bladPliku_, so
 * whoever changes those two calls it afterwards.
 */
#include "windows/panelodblokowania.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <utility>

#include "controls/ikonyprogramu.h"
#include "controls/obrazikony.h"
#include "lang/frazy.h"
#include "storage/skarbiec.h"
#include "windows/pracawtle.h"

namespace {

constexpr int kSzerokosc = 420;  // of the field's column
constexpr int kObraz = 48;
constexpr QRgb kKolorBledu = 0xB3261E;
constexpr QRgb kKolorUwagi = 0x455A64;

// A colour of 0 leaves the label in its inherited text colour. The colours passed here carry no
// alpha bits; QColor::fromRgb ignores alpha and makes them opaque.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, QRgb kolor = 0) {
  auto* l = new QLabel(rodzic);
  l->setObjectName(QString::fromLatin1(nazwa));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  if (kolor) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(kolor));
    l->setPalette(p);
  }
  return l;
}

QString TekstCzekania(int sekund) {
  return Fraza("passwd_vault_wait").replace(QStringLiteral("%s"), QString::number(sekund));
}

}  // namespace

TPanelOdblokowania::TPanelOdblokowania(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PanelOdblokowania"));
  // The worker and the timer come first because OdswiezGuzik and Odliczaj use them. Both are
  // children of the panel; deleting the worker waits for its thread and drops the ending, so the
  // captured panel is not used after its end.
  praca_ = new TPracaWTle(this);
  odliczanie_ = new QTimer(this);
  odliczanie_->setInterval(1000);
  connect(odliczanie_, &QTimer::timeout, this, &TPanelOdblokowania::Odliczaj);

  auto* kolumna = new QWidget(this);
  kolumna->setMaximumWidth(kSzerokosc);
  obraz_ = new TObrazIkony(IkonaUi("lock"), kObraz, kolumna);

  lbTytul_ = Etykieta(kolumna, "lbTytul");
  QFont f = lbTytul_->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.25);
  lbTytul_->setFont(f);
  lbOpis_ = Etykieta(kolumna, "lbOpis");
  lbHaslo_ = new QLabel(kolumna);
  lbHaslo_->setObjectName(QStringLiteral("lbHaslo"));
  edHaslo_ = new QLineEdit(kolumna);
  edHaslo_->setObjectName(QStringLiteral("edHaslo"));
  edHaslo_->setEchoMode(QLineEdit::Password);
  edHaslo_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
  lbHaslo_->setBuddy(edHaslo_);
  btnOdblokuj_ = new QPushButton(IkonaUi("lock-open"), QString(), kolumna);
  btnOdblokuj_->setObjectName(QStringLiteral("btnOdblokuj"));
  // In a dialog an auto-default button would answer Enter too, while the edit's returnPressed
  // already starts the try.
  btnOdblokuj_->setAutoDefault(false);
  pasek_ = new QProgressBar(kolumna);
  pasek_->setObjectName(QStringLiteral("pasek"));
  pasek_->setRange(0, 0);  // busy: no share of the work is known
  pasek_->setTextVisible(false);
  pasek_->setFixedHeight(6);
  // Kept in the layout while hidden, so that nothing jumps when it shows.
  QSizePolicy zasada = pasek_->sizePolicy();
  zasada.setRetainSizeWhenHidden(true);
  pasek_->setSizePolicy(zasada);
  pasek_->hide();
  lbKomunikat_ = Etykieta(kolumna, "lbKomunikat", kKolorBledu);
  lbUwaga_ = Etykieta(kolumna, "lbUwaga", kKolorUwagi);
  lbKomunikat_->hide();
  lbUwaga_->hide();

  auto* wiersz = new QHBoxLayout;
  wiersz->setSpacing(6);
  wiersz->addWidget(edHaslo_, 1);
  wiersz->addWidget(btnOdblokuj_, 0);
  auto* uklad = new QVBoxLayout(kolumna);
  uklad->setContentsMargins(16, 16, 16, 16);
  uklad->setSpacing(6);
  uklad->addWidget(obraz_, 0, Qt::AlignHCenter);
  uklad->addSpacing(4);
  uklad->addWidget(lbTytul_);
  uklad->addWidget(lbOpis_);
  uklad->addSpacing(10);
  uklad->addWidget(lbHaslo_);
  uklad->addLayout(wiersz);
  uklad->addWidget(pasek_);
  uklad->addWidget(lbKomunikat_);
  uklad->addWidget(lbUwaga_);

  // Centred where there is room; where there is not (a small window, a
  // long note), the column keeps its lines whole and scrolls.
  auto* tresc = new QWidget;
  auto* srodek = new QHBoxLayout;
  srodek->addStretch(1);
  // With 100 parts against 1 on each side the column gets nearly the whole width until it reaches
  // kSzerokosc; what is left then goes to the sides.
  srodek->addWidget(kolumna, 100);
  srodek->addStretch(1);
  auto* zewnetrzny = new QVBoxLayout(tresc);
  // Spare height is shared 2 to 3: of 100 free pixels 40 go above and 60 below, so the column sits
  // a little over the middle.
  zewnetrzny->addStretch(2);
  zewnetrzny->addLayout(srodek);
  zewnetrzny->addStretch(3);
  przewijanie_ = new QScrollArea(this);
  przewijanie_->setObjectName(QStringLiteral("przewijanie"));
  przewijanie_->setFrameShape(QFrame::NoFrame);
  przewijanie_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  przewijanie_->setWidgetResizable(true);
  przewijanie_->setWidget(tresc);
  // The page's own background shows through.
  przewijanie_->viewport()->setAutoFillBackground(false);
  // Has to follow setWidget, which turns this property on for the widget it is given.
  tresc->setAutoFillBackground(false);
  auto* calosc = new QVBoxLayout(this);
  calosc->setContentsMargins(0, 0, 0, 0);
  calosc->addWidget(przewijanie_);
  setFocusProxy(edHaslo_);
  // The field in sight whenever it takes the focus.
  edHaslo_->installEventFilter(this);

  // Enter arrives even while the button is disabled, which is why btnOdblokujClick checks the
  // conditions again itself.
  connect(edHaslo_, &QLineEdit::returnPressed, this, &TPanelOdblokowania::btnOdblokujClick);
  connect(edHaslo_, &QLineEdit::textChanged, this, &TPanelOdblokowania::OdswiezGuzik);
  connect(btnOdblokuj_, &QPushButton::clicked, this, &TPanelOdblokowania::btnOdblokujClick);
  odswiezwszystkieteksty();
  OdswiezGuzik();
}

TPanelOdblokowania::~TPanelOdblokowania() = default;

bool TPanelOdblokowania::eventFilter(QObject* o, QEvent* e) {
  if (o == edHaslo_ && e->type() == QEvent::FocusIn) przewijanie_->ensureWidgetVisible(edHaslo_);
  return QWidget::eventFilter(o, e);
}

// Can be called at any moment, also during a wait: the message line is made again from the kept
// state. A file error keeps the wording it came with.
void TPanelOdblokowania::odswiezwszystkieteksty() {
  lbTytul_->setText(Fraza("passwd_lock_title"));
  lbOpis_->setText(Fraza("passwd_lock_prompt"));
  lbHaslo_->setText(Fraza("passwd_lock_field"));
  edHaslo_->setAccessibleName(QString(Fraza("passwd_lock_field")).remove(QLatin1Char('&')));
  btnOdblokuj_->setText(Fraza("passwd_lock_unlock"));
  pasek_->setAccessibleName(Fraza("passwd_lock_opening"));
  // The function is moved into the parameter and stored back from there; the point is to call it
  // again for the new language.
  UstawUwage(std::move(uwaga_));
  Odliczaj();
}

// Calling an empty std::function throws, so none is treated as an empty text, which hides the
// label.
void TPanelOdblokowania::UstawUwage(std::function<QString()> tekst) {
  uwaga_ = std::move(tekst);
  const QString t = uwaga_ ? uwaga_() : QString();
  lbUwaga_->setText(t);
  lbUwaga_->setVisible(!t.isEmpty());
}

void TPanelOdblokowania::Wyczysc() {
  // An unlocking under way finds the store locked again and is dropped.
  UstawZajety(false);
  edHaslo_->clear();
  zleHaslo_ = false;
  bladPliku_.clear();
  UstawUwage(nullptr);
  // With the flags cleared just the wait can remain in the message line: a wait still running in
  // the store outlives the clearing here.
  Odliczaj();
}

void TPanelOdblokowania::btnOdblokujClick() {
  if (praca_->Trwa() || edHaslo_->text().isEmpty() || Skarbiec().CzekajSekund() > 0) return;
  TWynikOdblokowania w;
  // No value means that the try could not start and `w` says why. The password made from the text
  // is a temporary that ends with this statement, so its view must not be used later.
  std::optional<TSkarbiec::TOdblokowanie> o =
      Skarbiec().ZacznijOdblokowanie(HasloZTekstu(edHaslo_->text()).Widok(), w);
  if (!o) {
    Pokaz(w);
    return;
  }
  // std::function needs lambdas that can be copied, so both share the one object by pointer. It
  // needs no lock: the second lambda runs after the thread has ended.
  auto odblokowanie = std::make_shared<TSkarbiec::TOdblokowanie>(std::move(*o));
  // Trwa() is still false here; the read-only field is what turns the button off already.
  UstawZajety(true);
  praca_->Uruchom([odblokowanie] { odblokowanie->Otworz(); },
                  [this, odblokowanie] {
                    UstawZajety(false);
                    Pokaz(Skarbiec().DokonczOdblokowanie(std::move(*odblokowanie)));
                  });
}

void TPanelOdblokowania::Pokaz(const TWynikOdblokowania& w) {
  zleHaslo_ = false;
  bladPliku_.clear();
  switch (w.rodzaj) {
    case TWynikOdblokowania::Odblokowano:
      edHaslo_->clear();
      UstawUwage(nullptr);
      Odliczaj();
      emit odblokowano();
      return;
    case TWynikOdblokowania::ZleHaslo: zleHaslo_ = true; break;
    case TWynikOdblokowania::BladPliku: bladPliku_ = w.komunikat; break;
    // These set no flag: a wait is shown by Odliczaj, the other two add no message.
    case TWynikOdblokowania::Czekaj:
    case TWynikOdblokowania::Niezaszyfrowane:
    case TWynikOdblokowania::Porzucono: break;
  }
  Odliczaj();
  // What was typed stays, selected: the next try types over it.
  edHaslo_->selectAll();
  // A result that comes while another page is shown must not pull the focus away.
  if (isVisible()) edHaslo_->setFocus(Qt::OtherFocusReason);
}

// After a wrong password with 5 seconds to wait there are two lines, the second counting 5, 4, 3;
// at 0 the first stays, the timer stops and the button can come back.
void TPanelOdblokowania::Odliczaj() {
  const int sekund = Skarbiec().CzekajSekund();
  QStringList linie;
  if (zleHaslo_) linie << Fraza("passwd_vault_wrong");
  if (!bladPliku_.isEmpty()) linie << bladPliku_;
  if (sekund > 0) linie << TekstCzekania(sekund);
  lbKomunikat_->setText(linie.join(QLatin1Char('\n')));
  lbKomunikat_->setVisible(!linie.isEmpty());
  // Starting a running timer would begin its second anew, so calls from elsewhere would delay the
  // tick.
  if (sekund > 0 && !odliczanie_->isActive()) odliczanie_->start();
  if (sekund <= 0) odliczanie_->stop();
  OdswiezGuzik();
}

// Read-only instead of disabled, since a disabled edit would lose the focus.
void TPanelOdblokowania::UstawZajety(bool zajety) {
  edHaslo_->setReadOnly(zajety);
  pasek_->setVisible(zajety);
  pasek_->setToolTip(zajety ? Fraza("passwd_lock_opening") : QString());
  OdswiezGuzik();
}

void TPanelOdblokowania::OdswiezGuzik() {
  btnOdblokuj_->setEnabled(!praca_->Trwa() && !edHaslo_->isReadOnly() &&
                           !edHaslo_->text().isEmpty() && Skarbiec().CzekajSekund() <= 0);
}
