/*
 * Lets the user pick a date through a row of fields, a clickable month grid and the keyboard, all
 * working on one calendar model, k_. A change usually runs the same way: ZapewnijDate makes the
 * model's date valid, the handler alters it, the counts are redone if the month or year moved, and
 * odswiezkalendarz repaints the grid and writes the date back into the fields. The grid widget
 * hands painting, resizing, clicks and keys to callbacks that the panel's constructor sets.
 */
#include "calendar/panelkalendarza.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "calendar/dostepnosc.h"
#include "calendar/kalendarz.h"
#include "calendar/rysujkalendarz.h"
#include "controls/ikonyprogramu.h"
#include "lang/frazy.h"

// ---------------------------------------------------------------------------
// TPoleKroku

TPoleKroku::TPoleKroku(int cyfry, QWidget* parent) : QAbstractSpinBox(parent), cyfry_(cyfry) {
  // Each round appends a 9, so from 0 a two-digit field gets 9, then 99.
  for (int i = 0; i < cyfry; ++i) do_ = do_ * 10 + 9;
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setInputMethodHints(Qt::ImhDigitsOnly);
  lineEdit()->setMaxLength(cyfry);
}

QString TPoleKroku::Tekst() const { return lineEdit()->text(); }

void TPoleKroku::UstawTekst(const QString& tekst) {
  // setText clears the modified flag itself, so both branches leave the field counted as
  // untouched. Equal text is not set again, because that would move the cursor and drop the
  // selection.
  if (lineEdit()->text() != tekst) lineEdit()->setText(tekst);
  else lineEdit()->setModified(false);
}

bool TPoleKroku::Zmieniony() const { return lineEdit()->isModified(); }

// A step leaves the text alone and is only announced; the owner changes the date and writes the
// new number back.
void TPoleKroku::stepBy(int kroki) { emit krok(kroki); }

// Judges only length and digits. Empty text passes, so the field can be cleared while typing, and
// so does a number out of range: 45 as a day is accepted here and then disregarded by
// wybdzienExit.
QValidator::State TPoleKroku::validate(QString& tekst, int&) const {
  if (tekst.size() > cyfry_) return QValidator::Invalid;
  for (const QChar z : tekst)
    if (!z.isDigit()) return QValidator::Invalid;
  return QValidator::Acceptable;
}

QSize TPoleKroku::sizeHint() const {
  // The final font and style must be in place before the text is measured.
  ensurePolished();
  // Room for the widest number and the cursor, as a spin box measures it.
  const int w = fontMetrics().horizontalAdvance(QString(cyfry_, QLatin1Char('0'))) + 2;
  const int h = lineEdit()->sizeHint().height();
  QStyleOptionSpinBox opcje;
  initStyleOption(&opcje);
  return style()->sizeFromContents(QStyle::CT_SpinBox, &opcje, QSize(w, h), this);
}

QSize TPoleKroku::minimumSizeHint() const { return sizeHint(); }

// ---------------------------------------------------------------------------
// TPoleKalendarza

TPoleKalendarza::TPoleKalendarza(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pntKalendarz"));
  // Focus by click and by Tab; without it the grid would get no keys.
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  PopupMenuKalend = new QMenu(this);
  PopupMenuKalend->setObjectName(QStringLiteral("PopupMenuKalend"));
}

void TPoleKalendarza::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (malowanie) malowanie(p);
}

void TPoleKalendarza::resizeEvent(QResizeEvent*) {
  if (zmianaRozmiaru) zmianaRozmiaru(size());
}

void TPoleKalendarza::mousePressEvent(QMouseEvent* e) {
  // The grid takes its presses: one passed on would reach the panel behind,
  // which moves the window.
  e->accept();
}

void TPoleKalendarza::mouseReleaseEvent(QMouseEvent* e) {
  if (puszczony) puszczony(e->button(), e->position().toPoint());
}

void TPoleKalendarza::keyPressEvent(QKeyEvent* e) {
  // Combinations with Ctrl, Alt or Meta and keys the callback does not take go to the base class,
  // which leaves them unaccepted so that the parent can have them. Shift alone does not hold a key
  // back.
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || !klawisz ||
      !klawisz(e->key()))
    QWidget::keyPressEvent(e);
}

void TPoleKalendarza::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  ZglosFokusDnia(this);
}

void TPoleKalendarza::contextMenuEvent(QContextMenuEvent* e) {
  // The menu is created empty, so nothing opens until an action has been added.
  if (PopupMenuKalend && !PopupMenuKalend->actions().isEmpty())
    PopupMenuKalend->exec(e->globalPos());
}

// ---------------------------------------------------------------------------
// TPanelKalendarza

namespace {

// The chooser row's arrows are slim: the row must leave the month list room
// for its longest name in the left panel's default width.
constexpr int kIkonaStrzalki = 12;
// Used both as the row's spacing and in SzerokoscWyborow, which must agree on it.
constexpr int kOdstepWyborow = 1;

QToolButton* GuzikStrzalki(const char* nazwa, const char* ikona, QWidget* rodzic) {
  auto* b = new QToolButton(rodzic);
  b->setObjectName(QString::fromLatin1(nazwa));
  b->setIcon(IkonaUi(ikona));
  b->setIconSize(QSize(kIkonaStrzalki, kIkonaStrzalki));
  b->setFixedWidth(kIkonaStrzalki + 2);
  b->setAutoRaise(true);
  // While held down, the button keeps emitting clicked, so the months run on.
  b->setAutoRepeat(true);
  return b;
}

QToolButton* GuzikPodKalendarzem(const char* nazwa, QWidget* rodzic) {
  auto* b = new QToolButton(rodzic);
  b->setObjectName(QString::fromLatin1(nazwa));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return b;
}

}  // namespace

TPanelKalendarza::TPanelKalendarza(TKalendarz& kalendarz, QWidget* parent)
    : QWidget(parent), k_(kalendarz) {
  setObjectName(QStringLiteral("PanelKalendarza"));

  // The chooser row.
  auto* panelData = new QWidget(this);
  panelData->setObjectName(QStringLiteral("PanelData"));
  button1_ = GuzikStrzalki("Button1", "previous", panelData);
  wybdzien_ = new TPoleKroku(2, panelData);
  // 31 is only the starting limit: PokazDate sets it to the length of the shown month, for example
  // 30 in April.
  wybdzien_->UstawZakres(1, 31);
  wybdzien_->setObjectName(QStringLiteral("wybdzien"));
  wybmies_ = new QComboBox(panelData);
  wybmies_->setObjectName(QStringLiteral("wybmies"));
  // As wide as its longest month name in the current language, never
  // narrower: the row (and with it the left panel) is at least that wide.
  wybmies_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  wybmies_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  wybrok_ = new TPoleKroku(4, panelData);
  wybrok_->UstawZakres(1, 9999);
  wybrok_->setObjectName(QStringLiteral("wybrok"));
  button2_ = GuzikStrzalki("Button2", "next", panelData);
  auto* wiersz = new QHBoxLayout(panelData);
  wiersz->setContentsMargins(0, 0, 0, 0);
  wiersz->setSpacing(kOdstepWyborow);
  wiersz->addWidget(button1_);
  wiersz->addWidget(wybdzien_);
  wiersz->addWidget(wybmies_, 1);
  wiersz->addWidget(wybrok_);
  wiersz->addWidget(button2_);

  pntKalendarz_ = new TPoleKalendarza(this);
  pntKalendarz_->model = &k_;

  pnlPodKalendarzem_ = new QWidget(this);
  pnlPodKalendarzem_->setObjectName(QStringLiteral("pnlPodKalendarzem"));
  btnPokazDzisiaj_ = GuzikPodKalendarzem("btnPokazDzisiaj", pnlPodKalendarzem_);
  btnCalyRok_ = GuzikPodKalendarzem("btnCalyRok", pnlPodKalendarzem_);
  btnCalyRok_->setIcon(IkonaUi("year-view"));
  auto* dol = new QHBoxLayout(pnlPodKalendarzem_);
  dol->setContentsMargins(0, 0, 0, 0);
  dol->setSpacing(4);
  dol->addWidget(btnPokazDzisiaj_);
  dol->addWidget(btnCalyRok_);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(4);
  uklad->addWidget(panelData);
  uklad->addWidget(pntKalendarz_, 1);
  uklad->addWidget(pnlPodKalendarzem_);

  connect(button1_, &QToolButton::clicked, this, &TPanelKalendarza::Button1Click);
  connect(button2_, &QToolButton::clicked, this, &TPanelKalendarza::Button2Click);
  // activated comes from the user's choice only, not from setCurrentIndex, so writing the date
  // back does not start another change.
  connect(wybmies_, &QComboBox::activated, this, &TPanelKalendarza::wybmiesChange);
  // Only the direction of a step counts: Page Up in the field, ten steps to a spin box, still
  // moves by a single day.
  connect(wybdzien_, &TPoleKroku::krok, this,
          [this](int kroki) { wybdziensuwChangingEx(kroki > 0); });
  connect(wybrok_, &TPoleKroku::krok, this, [this](int kroki) { wybroksuwChangingEx(kroki > 0); });
  // Leaving the field or pressing Enter in it.
  connect(wybdzien_, &QAbstractSpinBox::editingFinished, this, &TPanelKalendarza::wybdzienExit);
  connect(wybrok_, &QAbstractSpinBox::editingFinished, this, &TPanelKalendarza::wybrokExit);
  connect(btnCalyRok_, &QToolButton::clicked, this, &TPanelKalendarza::calyRok);

  pntKalendarz_->malowanie = [this](QPainter& p) { pntKalendarzPaint(p); };
  pntKalendarz_->zmianaRozmiaru = [this](QSize r) { pntKalendarzResize(r); };
  pntKalendarz_->puszczony = [this](Qt::MouseButton b, QPoint pt) {
    pntKalendarzMouseUp(b, pt.x(), pt.y());
  };
  pntKalendarz_->klawisz = [this](int klawisz) { return KlawiszKalendarza(klawisz); };

  // Qt holds back the resize event until the widget is shown, so the model gets its area here
  // first.
  pntKalendarzResize(pntKalendarz_->size());
  OdswiezTeksty();
}

void TPanelKalendarza::UstawAkcjePokazDzisiaj(QAction* akcja) {
  // The former action leaves the menu first, so a second call does not give two entries.
  if (akcjaDzisiaj_) PopupMenuKalend()->removeAction(akcjaDzisiaj_);
  akcjaDzisiaj_ = akcja;
  if (!akcja) return;
  PopupMenuKalend()->addAction(akcja);
  btnPokazDzisiaj_->setDefaultAction(akcja);
}

void TPanelKalendarza::OdswiezTeksty() {
  {
    const QSignalBlocker blokada(wybmies_);
    // Taken before clear() loses it, for a model without a valid date. On the first run it is -1,
    // which leaves no month chosen.
    const int indeks = wybmies_->currentIndex();
    wybmies_->clear();
    for (int m = 1; m <= 12; ++m) wybmies_->addItem(FrazaNr("miesd_", m));
    wybmies_->setCurrentIndex(k_.DataPoprawna() ? k_.Miesiac - 1 : indeks);
  }
  // Never narrower than the longest name of this language.
  wybmies_->setMinimumWidth(wybmies_->sizeHint().width());
  // Month names of another language change the row's width, so whether the arrows fit is decided
  // again.
  UlozWybory();
  button1_->setToolTip(Fraza("Poprzedni_miesic"));
  button1_->setAccessibleName(button1_->toolTip());
  button2_->setToolTip(Fraza("Nastpny_miesic"));
  button2_->setAccessibleName(button2_->toolTip());
  btnCalyRok_->setText(Fraza("Caly_rok"));
  wybdzien_->setAccessibleName(Fraza("kal_dzien"));
  // On Linux a combo box is named by its text: what it holds is said by its
  // description.
  wybmies_->setAccessibleName(Fraza("kal_miesiac"));
  wybmies_->setAccessibleDescription(Fraza("kal_miesiac"));
  wybrok_->setAccessibleName(Fraza("kal_rok"));
}

// The width the row needs with both arrows: the four gaps between five widgets plus each widget's
// hint held within its limits, so an arrow counts with its fixed 14 pixels. Hidden arrows are
// counted too; otherwise hiding them would lower the result and UlozWybory could show them again
// at the same width.
int TPanelKalendarza::SzerokoscWyborow() const {
  int w = 4 * kOdstepWyborow;
  for (const QWidget* k :
       {static_cast<const QWidget*>(button1_), static_cast<const QWidget*>(wybdzien_),
        static_cast<const QWidget*>(wybmies_), static_cast<const QWidget*>(wybrok_),
        static_cast<const QWidget*>(button2_)})
    w += std::clamp(k->sizeHint().width(), k->minimumWidth(), k->maximumWidth());
  return w;
}

void TPanelKalendarza::UlozWybory() {
  // Where even the slim arrows leave the month list too little room (a
  // large desktop font), they make way: Page Up and Page Down and the list
  // still change the month.
  const bool strzalki = width() >= SzerokoscWyborow();
  button1_->setVisible(strzalki);
  button2_->setVisible(strzalki);
}

void TPanelKalendarza::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  UlozWybory();
}

void TPanelKalendarza::UstawKolorTla(const QColor& kolor) {
  // rgb() carries the alpha in its top byte, while the model keeps plain 0xRRGGBB.
  k_.KolorTla = kolor.rgb() & 0xFFFFFFu;
  pntKalendarz_->update();
}

void TPanelKalendarza::odswiezkalendarz() {
  pntKalendarz_->update();
  // The date has just been settled, so it replaces even text still being typed.
  PokazDate(true);
  ZglosZmianyKalendarza(pntKalendarz_);
}

void TPanelKalendarza::PokazDzisiaj() {
  // Recounts by itself if today lies outside the shown month. What follows is announced as a click
  // on today would be, by dzienKlikniety and not dzienZmieniony.
  k_.UstawDzisiaj();
  emit dzienKlikniety();
  odswiezkalendarz();
}

// The area starts at 0, 0 because the model works in the grid widget's own coordinates, the same
// ones the mouse points come in. The cell size is not updated here; PoliczGeometrie does that
// before the grid is used.
void TPanelKalendarza::pntKalendarzResize(QSize rozmiar) {
  k_.Lewo = 0;
  k_.Gora = 0;
  k_.Szerokosc = rozmiar.width();
  k_.Wysokosc = rozmiar.height();
}

void TPanelKalendarza::pntKalendarzPaint(QPainter& p) {
  if (!SesjaOtwarta()) return;
  Rysuj(k_, p, pntKalendarz_, IkonyKalend());
  // The paint may have brought an unset date to today.
  PokazDate(false);
}

void TPanelKalendarza::pntKalendarzMouseUp(Qt::MouseButton przycisk, int x, int y) {
  ZapewnijDate();
  if (przycisk == Qt::LeftButton) {
    // The grid as it was painted.
    k_.PoliczGeometrieZUstawien();
    // A cell of the next month holds a number past this month's end: 32 in a January grid becomes
    // 1 February, and KliknijW then recounts.
    k_.KliknijW(x, y);
  }
  odswiezkalendarz();
  emit dzienKlikniety();
}

void TPanelKalendarza::Button1Click() {
  ZapewnijDate();
  // January of year 1 is the first month DataPoprawna accepts.
  if (k_.Rok <= 1 && k_.Miesiac == 1) return;
  if (--k_.Miesiac < 1) {
    k_.Miesiac = 12;
    --k_.Rok;
  }
  PoZmianieMiesiaca();
}

void TPanelKalendarza::Button2Click() {
  ZapewnijDate();
  if (k_.Rok >= 9999 && k_.Miesiac == 12) return;
  if (++k_.Miesiac > 12) {
    k_.Miesiac = 1;
    ++k_.Rok;
  }
  PoZmianieMiesiaca();
}

void TPanelKalendarza::wybmiesChange(int indeks) {
  if (indeks < 0 || indeks > 11) return;
  // Must come before the chosen month is stored: filling in today afterwards would overwrite the
  // choice.
  ZapewnijDate();
  k_.Miesiac = indeks + 1;
  PoZmianieMiesiaca();
}

void TPanelKalendarza::wybdziensuwChangingEx(bool wGore) {
  ZapewnijDate();
  const int krok = wGore ? 1 : -1;
  // Not past the first and last day the calendar knows.
  if (!wGore && k_.Rok <= 1 && k_.Miesiac == 1 && k_.Dzien <= 1) return;
  if (wGore && k_.Rok >= 9999 && k_.Miesiac == 12 && k_.Dzien >= 31) return;
  k_.Dzien += krok;
  // Carries the day over the month's edge: 31 January plus one is 32 and becomes 1 February, 1
  // March minus one is 0 and becomes the last day of February. The counts are redone only in such
  // a case.
  k_.Normalizuj();
  PoZmianieDnia();
}

void TPanelKalendarza::wybroksuwChangingEx(bool wGore) {
  ZapewnijDate();
  if (wGore && k_.Rok < 9999) ++k_.Rok;
  if (!wGore && k_.Rok > 1) --k_.Rok;
  PoZmianieMiesiaca();
}

void TPanelKalendarza::wybdzienExit() {
  if (!SesjaOtwarta()) return;
  ZapewnijDate();
  bool liczba = false;
  const int dzien = wybdzien_->Tekst().toInt(&liczba);
  // 31 typed in April passes here and is cut to 30 by the next step. Empty text or 0 leaves the
  // day as it was, and the field is rewritten with it.
  if (liczba && dzien >= 1 && dzien <= 31) k_.Dzien = dzien;
  k_.PrzytnijDzien();
  wybdzien_->UstawTekst(QString::number(k_.Dzien));
  // The month is the same, so its counts still hold and no recount is needed.
  PoZmianieDnia();
}

void TPanelKalendarza::wybrokExit() {
  ZapewnijDate();
  bool liczba = false;
  const int rok = wybrok_->Tekst().toInt(&liczba);
  // Leaving the field with the same year must not cost a pass over all reminders and contacts.
  const bool zmiana = liczba && rok >= 1 && rok <= 9999 && rok != k_.Rok;
  if (zmiana) k_.Rok = rok;
  // 29 February 2024 with 2023 typed becomes 28 February.
  k_.PrzytnijDzien();
  wybrok_->UstawTekst(QString::number(k_.Rok));
  if (zmiana) k_.Przelicz();
  PoZmianieDnia();
}

// The model's date starts as zeros, so handlers call this before they calculate with it. Replacing
// an invalid date always changes the month or year, so UstawDzisiaj recounts as well.
void TPanelKalendarza::ZapewnijDate() {
  if (!k_.DataPoprawna()) k_.UstawDzisiaj();
}

// For handlers that wrote the month or year straight into the model, past the check in UstawDate
// that would have recounted. The day is trimmed first: 31 March stepped back becomes 28 or 29
// February.
void TPanelKalendarza::PoZmianieMiesiaca() {
  k_.PrzytnijDzien();
  k_.Przelicz();
  PoZmianieDnia();
}

void TPanelKalendarza::PoZmianieDnia() {
  // Sent before the refresh, so whatever a directly connected slot changes in the model is shown
  // by it too.
  emit dzienZmieniony();
  odswiezkalendarz();
}

// Writes the model's date into the fields. Without zawsze, a field that has the focus and holds
// edited text is spared, because a repaint can come in the middle of typing.
void TPanelKalendarza::PokazDate(bool zawsze) {
  if (!k_.DataPoprawna()) return;
  const auto pokaz = [zawsze](TPoleKroku* pole, int wartosc) {
    if (zawsze || !(pole->hasFocus() && pole->Zmieniony()))
      pole->UstawTekst(QString::number(wartosc));
  };
  pokaz(wybdzien_, k_.Dzien);
  pokaz(wybrok_, k_.Rok);
  wybdzien_->UstawZakres(1, TKalendarz::DniWMiesiacu(k_.Rok, k_.Miesiac));
  if (wybmies_->currentIndex() != k_.Miesiac - 1) {
    const QSignalBlocker blokada(wybmies_);
    wybmies_->setCurrentIndex(k_.Miesiac - 1);
  }
}

// True means the key was used, even when the date could not move; the grid passes on only keys
// that give false.
bool TPanelKalendarza::KlawiszKalendarza(int klawisz) {
  // Arrows move the selected day by a day or a week; Page Up and Page Down
  // by a month; Home goes to today; Enter shows the day's reminders.
  const auto przesun = [this](int dni) {
    ZapewnijDate();
    // QDate does the carrying: 3 March minus 7 days is 24 February, or 25 in a leap year. The
    // clamp is needed because a valid model date may still hold a day outside the month, from
    // which QDate would make an invalid date.
    const QDate cel = QDate(k_.Rok, k_.Miesiac,
                            std::clamp(k_.Dzien, 1, TKalendarz::DniWMiesiacu(k_.Rok, k_.Miesiac)))
                          .addDays(dni);
    // QDate reaches beyond the model's years: the day after 31 December 9999 is valid for it, and
    // the day before 1 January of year 1 falls in year -1. The selection then stays where it is.
    if (!cel.isValid() || cel.year() < 1 || cel.year() > 9999) return;
    // Recounts by itself when the month or year changes, so PoZmianieDnia is enough afterwards.
    k_.UstawDate(cel.year(), cel.month(), cel.day());
    PoZmianieDnia();
  };
  switch (klawisz) {
    case Qt::Key_Left: przesun(-1); return true;
    case Qt::Key_Right: przesun(1); return true;
    case Qt::Key_Up: przesun(-7); return true;
    case Qt::Key_Down: przesun(7); return true;
    case Qt::Key_PageUp: Button1Click(); return true;
    case Qt::Key_PageDown: Button2Click(); return true;
    case Qt::Key_Home: PokazDzisiaj(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit dzienKlikniety(); return true;
    default: return false;
  }
}
