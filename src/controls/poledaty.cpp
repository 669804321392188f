/*
 * Edits a date part by part; the line edit only displays it and its text is never parsed back.
 * Keys, steps and clicks work on the current part czesc_, with unfinished typing in wpisane_. A
 * new date goes through UstawData, which limits, stores, shows and announces it; Pokaz then writes
 * the text and Zaznacz selects the current part. Both set ustawianie_ meanwhile, so that cursor
 * moves they cause are not taken for the user's. Typing has to be ended before czesc_ moves
 * elsewhere, as wpisane_ belongs to the current part.
 */
#include "controls/poledaty.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <utility>

#include "platform/zegar.h"

namespace {

// The day and month of `d` in that year (28 February for 29 February).
QDate WRoku(QDate d, int rok) {
  return QDate(rok, d.month(), std::min(d.day(), QDate(rok, d.month(), 1).daysInMonth()));
}

}  // namespace

// Month names are the numbers 1 to 12 until UstawMiesiace gives real ones. The range is kept
// without the year too, but limits the date only once the year is shown.
TPoleDaty::TPoleDaty(bool zRokiem, QWidget* parent)
    : QAbstractSpinBox(parent),
      zRokiem_(zRokiem),
      data_(zRokiem ? QDate(2000, 1, 1) : QDate(kRokBezRoku, 1, 1)),
      od_(zRokiem ? QDate(1601, 1, 1) : QDate(1900, 1, 1)),
      do_(zRokiem ? QDate(9999, 12, 31) : QDate(2100, 12, 31)) {
  for (int m = 1; m <= 12; ++m) miesiace_.append(QString::number(m));
  setInputMethodHints(Qt::ImhPreferNumbers);
  lineEdit()->installEventFilter(this);
  connect(lineEdit(), &QLineEdit::cursorPositionChanged, this,
          [this](int, int nowa) { KursorPrzesuniety(nowa); });
  Pokaz();
}

void TPoleDaty::setDate(QDate data) {
  if (!data.isValid()) return;
  wpisane_.clear();
  if (!zRokiem_) data = QDate(kRokBezRoku, data.month(), data.day());
  UstawData(data);
  // UstawData shows nothing when the date is unchanged, yet the typed text just dropped must still
  // leave the field.
  Pokaz();
}

void TPoleDaty::UstawZRokiem(bool zRokiem) {
  if (zRokiem == zRokiem_) return;
  ZakonczWpisywanie();
  if (!zRokiem) {
    // The year is saved and zRokiem_ cleared before UstawData: the date is about to move into
    // 2004, which the range must not limit.
    ukrytyRok_ = data_.year();
    zRokiem_ = false;
    // The year part is gone, so a current part of Rok falls back to Miesiac.
    czesc_ = TCzesc(std::min(int(czesc_), OstatniaCzesc()));
    UstawData(QDate(kRokBezRoku, data_.month(), data_.day()));
  } else {
    zRokiem_ = true;
    // Zero means that no year was hidden before, and today's is taken. 29 February with a hidden
    // 2023 becomes 28 February 2023.
    UstawData(WRoku(data_, ukrytyRok_ ? ukrytyRok_ : Zegar().Dzis().year()));
  }
  Pokaz();
  updateGeometry();
}

void TPoleDaty::setDateRange(QDate od, QDate doo) {
  if (!od.isValid() || !doo.isValid() || doo < od) return;
  od_ = od;
  do_ = doo;
  // Setting the same date again pulls it into the new range.
  setDate(data_);
}

void TPoleDaty::UstawMiesiace(const QStringList& nazwy) {
  if (nazwy.size() != 12) return;
  miesiace_ = nazwy;
  Pokaz();
  updateGeometry();
}

void TPoleDaty::UstawCzesc(TCzesc czesc) {
  ZakonczWpisywanie();
  czesc_ = TCzesc(std::clamp(int(czesc), int(Dzien), OstatniaCzesc()));
  Zaznacz();
}

// The date itself; the range only holds with the year shown.
void TPoleDaty::UstawData(QDate data) {
  if (zRokiem_) data = std::clamp(data, od_, do_);
  // No signal without a change; callers that altered wpisane_ therefore call Pokaz themselves.
  if (data == data_) return;
  data_ = data;
  // Shown before the signal, so receivers find the field up to date.
  Pokaz();
  emit dateChanged(data_);
}

QString TPoleDaty::TekstCzesci(TCzesc czesc) const {
  // Day and year show the digits as typed, such as "20" of an unfinished year. The month shows its
  // full name even while letters are being typed.
  if (czesc == czesc_ && !wpisane_.isEmpty() && czesc != Miesiac) return wpisane_;
  switch (czesc) {
    case Dzien: return QString::number(data_.day());
    case Miesiac: return miesiace_.value(data_.month() - 1);
    case Rok: return QString::number(data_.year());
  }
  return QString();
}

QString TPoleDaty::Tekst() const {
  QString t = TekstCzesci(Dzien) + u' ' + TekstCzesci(Miesiac);
  if (zRokiem_) t += u' ' + TekstCzesci(Rok);
  return t;
}

// Sums the lengths of the parts before, with one space each: in "5 March 2024" the day starts at
// 0, the month at 2 and the year at 8.
int TPoleDaty::Poczatek(TCzesc czesc) const {
  int p = 0;
  for (int c = Dzien; c < czesc; ++c) p += int(TekstCzesci(TCzesc(c)).size()) + 1;
  return p;
}

void TPoleDaty::Pokaz() {
  // The former value is put back rather than false, so a nested call does not lift the guard of
  // the outer one.
  const bool bylo = std::exchange(ustawianie_, true);
  const QString t = Tekst();
  if (lineEdit()->text() != t) lineEdit()->setText(t);
  ustawianie_ = bylo;
  Zaznacz();
}

// The current part is selected while the field has the focus.
void TPoleDaty::Zaznacz() {
  const bool bylo = std::exchange(ustawianie_, true);
  if (hasFocus()) lineEdit()->setSelection(Poczatek(czesc_), int(TekstCzesci(czesc_).size()));
  else lineEdit()->deselect();
  ustawianie_ = bylo;
}

// A click (or any other cursor move) chooses the part under the cursor.
void TPoleDaty::KursorPrzesuniety(int pozycja) {
  if (ustawianie_) return;
  TCzesc czesc = TCzesc(OstatniaCzesc());
  // The end of a part still belongs to it: in "5 March 2024" positions 0 and 1 are the day, 2 to 7
  // the month, and the rest the year.
  for (int c = Dzien; c < OstatniaCzesc(); ++c)
    if (pozycja <= Poczatek(TCzesc(c)) + TekstCzesci(TCzesc(c)).size()) {
      czesc = TCzesc(c);
      break;
    }
  if (czesc != czesc_) {
    ZakonczWpisywanie();
    czesc_ = czesc;
  }
}

bool TPoleDaty::eventFilter(QObject* o, QEvent* e) {
  // After the line edit has placed its cursor, the whole part is selected.
  if (o == lineEdit() && e->type() == QEvent::MouseButtonRelease) {
    const bool wynik = QAbstractSpinBox::eventFilter(o, e);
    Zaznacz();
    return wynik;
  }
  return QAbstractSpinBox::eventFilter(o, e);
}

// Drops only the typed text. Day and month were applied to the date at each key, so they stay.
void TPoleDaty::ZakonczWpisywanie() {
  if (wpisane_.isEmpty()) return;
  // A year typed only in part is dropped.
  wpisane_.clear();
  Pokaz();
}

void TPoleDaty::stepBy(int kroki) {
  ZakonczWpisywanie();
  const int rok = data_.year();
  const int miesiac = data_.month();
  const int dzien = data_.day();
  QDate nowa;
  switch (czesc_) {
    case Dzien: {
      // Around within the month.
      const int dni = data_.daysInMonth();
      // The remainder of a negative number is negative in C++, hence the second one: from day 1 a
      // step of -1 in a month of 31 days gives -1, then 30, so day 31. The month does not change.
      nowa = QDate(rok, miesiac, ((dzien - 1 + kroki) % dni + dni) % dni + 1);
      break;
    }
    case Miesiac: {
      // Around within the year.
      const int m = ((miesiac - 1 + kroki) % 12 + 12) % 12 + 1;
      // The day is cut to the new month's length: 31 January stepped up is the last day of
      // February. December goes on to January of the same year.
      nowa = QDate(rok, m, std::min(dzien, QDate(rok, m, 1).daysInMonth()));
      break;
    }
    case Rok: {
      const int r = std::clamp(rok + kroki, od_.year(), do_.year());
      nowa = WRoku(data_, r);
      break;
    }
  }
  UstawData(nowa);
  Zaznacz();
}

QAbstractSpinBox::StepEnabled TPoleDaty::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  // Day and month go round, so they can step both ways; only the year has ends.
  if (czesc_ != Rok) return StepUpEnabled | StepDownEnabled;
  StepEnabled wynik = StepNone;
  if (data_.year() < do_.year()) wynik |= StepUpEnabled;
  if (data_.year() > od_.year()) wynik |= StepDownEnabled;
  return wynik;
}

// Only the text the field shows itself: pasting or typing into the line edit
// is not an input.
QValidator::State TPoleDaty::validate(QString& tekst, int&) const {
  return tekst == Tekst() ? QValidator::Acceptable : QValidator::Invalid;
}

void TPoleDaty::Cyfra(int cyfra) {
  // Letters left from choosing a month by name cannot be continued with a digit.
  if (czesc_ == Miesiac && !wpisane_.isEmpty() && !wpisane_.at(0).isDigit()) wpisane_.clear();
  QString tekst = wpisane_ + QChar(u'0' + cyfra);
  if (czesc_ == Rok) {
    if (tekst.size() > 4) tekst = QString(QChar(u'0' + cyfra));
    wpisane_ = tekst;
    // The year is applied only with its fourth digit. A date out of range is ignored, not limited,
    // and the old year shows again.
    if (tekst.size() == 4) {
      wpisane_.clear();
      const QDate nowa = WRoku(data_, tekst.toInt());
      if (nowa >= od_ && nowa <= do_) UstawData(nowa);
    }
    Pokaz();
    return;
  }
  const int najwiecej = czesc_ == Dzien ? data_.daysInMonth() : 12;
  int wartosc = tekst.toInt();
  // A digit that does not fit starts a new number: in a month of 30 days "3" then "5" makes 35, so
  // the day becomes 5.
  if (tekst.size() > 2 || wartosc > najwiecej) {
    tekst = QString(QChar(u'0' + cyfra));
    wartosc = cyfra;
  }
  wpisane_ = tekst;
  // A leading zero changes nothing yet but stays typed, so "0" then "7" gives 7.
  if (wartosc >= 1) {
    if (czesc_ == Dzien) UstawData(QDate(data_.year(), data_.month(), wartosc));
    else
      UstawData(QDate(data_.year(), wartosc,
                      std::min(data_.day(), QDate(data_.year(), wartosc, 1).daysInMonth())));
  }
  // No further digit could follow: on to the next part.
  if (tekst.size() == 2 || wartosc * 10 > najwiecej) {
    wpisane_.clear();
    if (czesc_ < OstatniaCzesc()) czesc_ = TCzesc(czesc_ + 1);
  }
  Pokaz();
}

// Finds the first month that begins with the letters so far. With English names "j" gives January,
// "ju" June and "jul" July; a following "m" matches nothing as "julm", so it starts again alone
// and gives March. If that fails too, the date stays.
void TPoleDaty::Litera(const QString& litera) {
  if (czesc_ != Miesiac) {
    ZakonczWpisywanie();
    czesc_ = Miesiac;
  }
  const auto znajdz = [this](const QString& poczatek) {
    for (int i = 0; i < miesiace_.size(); ++i)
      if (miesiace_.at(i).startsWith(poczatek, Qt::CaseInsensitive)) return i;
    return -1;
  };
  QString tekst = wpisane_ + litera;
  int m = znajdz(tekst);
  if (m < 0) {
    tekst = litera;
    m = znajdz(tekst);
  }
  wpisane_ = m < 0 ? QString() : tekst;
  if (m >= 0) {
    const int rok = data_.year();
    UstawData(QDate(rok, m + 1, std::min(data_.day(), QDate(rok, m + 1, 1).daysInMonth())));
  }
  Pokaz();
}

void TPoleDaty::keyPressEvent(QKeyEvent* e) {
  const int ostatnia = OstatniaCzesc();
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: {
      // Arrows may carry the keypad modifier, which is ignored here; with Shift, Ctrl or others
      // the key goes to the base class.
      if ((e->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier) break;
      int c = czesc_;
      if (e->key() == Qt::Key_Left) c = std::max(c - 1, 0);
      if (e->key() == Qt::Key_Right) c = std::min(c + 1, ostatnia);
      if (e->key() == Qt::Key_Home) c = Dzien;
      if (e->key() == Qt::Key_End) c = ostatnia;
      UstawCzesc(TCzesc(c));
      e->accept();
      return;
    }
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      wpisane_.clear();
      Pokaz();
      e->accept();
      return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
      // Ended first, so that whatever the base class signals finds the finished text; Zaznacz then
      // restores the selection of the current part.
      ZakonczWpisywanie();
      QAbstractSpinBox::keyPressEvent(e);
      Zaznacz();
      return;
    default: break;
  }
  const QString tekst = e->text();
  // Shortcuts are left to the base class instead of being typed.
  const bool skrot = (e->modifiers() &
                      (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != Qt::NoModifier;
  if (!skrot && tekst.size() == 1 && tekst.at(0).isPrint()) {
    const QChar z = tekst.at(0);
    if (z.isDigit()) Cyfra(z.digitValue());
    else if (z.isLetter()) Litera(tekst);
    else if (czesc_ < ostatnia)
      // A separator moves on, as in any date field.
      UstawCzesc(TCzesc(czesc_ + 1));
    e->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(e);
}

void TPoleDaty::focusInEvent(QFocusEvent* e) {
  QAbstractSpinBox::focusInEvent(e);
  // Tab enters at the first part and Shift+Tab at the last; a click or another reason keeps the
  // current one.
  if (e->reason() == Qt::TabFocusReason) czesc_ = Dzien;
  if (e->reason() == Qt::BacktabFocusReason) czesc_ = TCzesc(OstatniaCzesc());
  Zaznacz();
}

void TPoleDaty::focusOutEvent(QFocusEvent* e) {
  ZakonczWpisywanie();
  QAbstractSpinBox::focusOutEvent(e);
  // The focus is gone by now, so this removes the selection.
  Zaznacz();
}

void TPoleDaty::changeEvent(QEvent* e) {
  QAbstractSpinBox::changeEvent(e);
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) updateGeometry();
}

QSize TPoleDaty::sizeHint() const {
  // The style may still change the font, which has to be final before measuring.
  ensurePolished();
  // Room for the longest month name with two-digit day and four-digit year.
  const QFontMetrics fm = fontMetrics();
  int miesiac = 0;
  for (const QString& m : miesiace_) miesiac = std::max(miesiac, fm.horizontalAdvance(m));
  int w = fm.horizontalAdvance(QStringLiteral("28 ")) + miesiac;
  if (zRokiem_) w += fm.horizontalAdvance(QStringLiteral(" 2000"));
  // One wide letter of spare room beside the text.
  w += fm.horizontalAdvance(u'M');
  const int h = lineEdit()->sizeHint().height();
  QStyleOptionSpinBox opcje;
  initStyleOption(&opcje);
  return style()->sizeFromContents(QStyle::CT_SpinBox, &opcje, QSize(w, h), this);
}

// Same as the hint, so that a layout does not squeeze the field below its longest date.
QSize TPoleDaty::minimumSizeHint() const { return sizeHint(); }
