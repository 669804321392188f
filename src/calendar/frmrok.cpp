#include "calendar/frmrok.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "calendar/dostepnosc.h"
#include "calendar/rysujkalendarz.h"
#include "controls/ikonyprogramu.h"
#include "controls/obrazy.h"
#include "lang/frazy.h"
#include "platform/zegar.h"
#include "storage/konfiguracja.h"

namespace {

// Space between the months and around them.
constexpr int kOdstep = 3;
// The top panel fills the band of the frame above the page's light inside.
constexpr int kWysokoscPanelu = 33;
// A wheel notch.
constexpr int kKrokKolka = 120;

}  // namespace

int PoprawnaLiczbaKolumn(int kolumny) {
  switch (kolumny) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6: return kolumny;
    default: return 1;
  }
}

void UlozMiesiace(std::array<TKalendarz, 12>& miesiace, int szerokosc, int wysokosc, int kolumny,
                  bool pionowo, int przesuniecie, const TMiaraCzcionki& miara) {
  const int c = PoprawnaLiczbaKolumn(kolumny);
  const int r = 12 / c;
  const int a = (szerokosc - (c + 1) * kOdstep) / c;
  const int b = (wysokosc - (r + 1) * kOdstep) / r;
  // One column always runs down.
  const bool wKolumnach = pionowo || c == 1;
  constexpr int kMarginesLewy = 22;
  constexpr int kMarginesPrawy = 1;
  // The month's name (and in the first row the day names) in a margin of
  // their own height, clear of the cells: only two headers, built once.
  const int gornyZNazwami =
      NaglowekMiesiaca(a, b, kMarginesLewy + kMarginesPrawy, true, miara).wysokosc;
  const int gornyBezNazw =
      NaglowekMiesiaca(a, b, kMarginesLewy + kMarginesPrawy, false, miara).wysokosc;
  for (int d = 0; d < 12; ++d) {
    TKalendarz& k = miesiace[std::size_t(d)];
    int kolumna, wiersz;
    if (wKolumnach) {
      kolumna = d / r;
      wiersz = d % r;
      k.PoprzedniWidoczny = wiersz == 0;
      k.NastepnyWidoczny = wiersz == r - 1;
    } else {
      kolumna = d % c;
      wiersz = d / c;
      k.PoprzedniWidoczny = true;
      k.NastepnyWidoczny = true;
    }
    k.Lewo = kolumna * (a + kOdstep) + kOdstep;
    k.Gora = wiersz * (b + kOdstep) + przesuniecie + kOdstep;
    k.Szerokosc = a;
    k.Wysokosc = b;
    k.PokazNazwyDni = wiersz == 0;
    k.MarginesLewy = kMarginesLewy;
    k.MarginesPrawy = kMarginesPrawy;
    k.MarginesDolny = 1;
    k.MarginesGorny = k.PokazNazwyDni ? gornyZNazwami : gornyBezNazw;
  }
}

TfrmRok::TfrmRok(TKalendarz& glowny, QWidget* parent) : QWidget(parent), glowny_(glowny) {
  setObjectName(QStringLiteral("TfrmRok"));

  for (TKalendarz& k : miesiace_) {
    k.PokazNazweMiesiaca = true;
    k.KlikInnyMiesiac = false;
  }

  // The top panel: the year and the zoom.
  pnlGora_ = new QWidget(this);
  pnlGora_->setObjectName(QStringLiteral("pnlGora"));
  // Painted in the frame colour by the view (not through its palette, which
  // the controls on it would inherit).
  pnlGora_->installEventFilter(this);
  pnlGora_->setFixedHeight(kWysokoscPanelu);
  spWybranyRok_ = new QSpinBox(pnlGora_);
  spWybranyRok_->setObjectName(QStringLiteral("spWybranyRok"));
  spWybranyRok_->setRange(kRokMin, kRokMax);
  spWybranyRok_->setKeyboardTracking(false);
  spWybranyRok_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont pogrubiona = spWybranyRok_->font();
  pogrubiona.setBold(true);
  spWybranyRok_->setFont(pogrubiona);
  lbPowiekszenie_ = new QLabel(pnlGora_);
  lbPowiekszenie_->setObjectName(QStringLiteral("lbPowiekszenie"));
  trPowiekszenie_ = new QSlider(Qt::Horizontal, pnlGora_);
  trPowiekszenie_->setObjectName(QStringLiteral("trPowiekszenie"));
  trPowiekszenie_->setRange(kZoomMin, kZoomMax);
  trPowiekszenie_->setTickInterval(kKrokZoomu);
  trPowiekszenie_->setTickPosition(QSlider::TicksBelow);
  trPowiekszenie_->setPageStep(200);
  trPowiekszenie_->setSingleStep(10);
  trPowiekszenie_->setFixedWidth(200);
  lbPowiekszenie_->setBuddy(trPowiekszenie_);
  auto* ukladGory = new QHBoxLayout(pnlGora_);
  ukladGory->setContentsMargins(4, 2, 8, 4);
  ukladGory->setSpacing(6);
  ukladGory->addWidget(spWybranyRok_, 0, Qt::AlignVCenter);
  ukladGory->addStretch(1);
  ukladGory->addWidget(lbPowiekszenie_, 0, Qt::AlignVCenter);
  ukladGory->addWidget(trPowiekszenie_, 0, Qt::AlignVCenter);

  // The months and their scroll bar.
  pntRok_ = new TPoleRoku(this);
  pntRok_->setObjectName(QStringLiteral("pntRok"));
  pntRok_->miesiace = &miesiace_;
  pntRok_->setAttribute(Qt::WA_OpaquePaintEvent);
  pntRok_->setFocusPolicy(Qt::StrongFocus);
  pntRok_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  pntRok_->installEventFilter(this);
  scrollBarRok_ = new QScrollBar(Qt::Vertical, this);
  scrollBarRok_->setObjectName(QStringLiteral("scrollBarRok"));
  scrollBarRok_->setRange(0, 0);
  scrollBarRok_->hide();
  auto* dol = new QHBoxLayout;
  dol->setContentsMargins(0, 0, 0, 0);
  dol->setSpacing(0);
  dol->addWidget(pntRok_, 1);
  dol->addWidget(scrollBarRok_);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  uklad->addWidget(pnlGora_);
  uklad->addLayout(dol, 1);
  setFocusProxy(pntRok_);

  connect(spWybranyRok_, &QSpinBox::valueChanged, this, [this] { spWybranyRokChange(); });
  connect(trPowiekszenie_, &QSlider::valueChanged, this, &TfrmRok::trPowiekszenieChange);
  connect(scrollBarRok_, &QScrollBar::valueChanged, this, &TfrmRok::scrollBarRokChange);
  // A click in the track moves by the large step, not by the whole view
  // the thumb stands for.
  connect(scrollBarRok_, &QScrollBar::actionTriggered, this, [this](int akcja) {
    if (akcja == QAbstractSlider::SliderPageStepAdd)
      scrollBarRok_->setSliderPosition(scrollBarRok_->value() + duzyKrok_);
    else if (akcja == QAbstractSlider::SliderPageStepSub)
      scrollBarRok_->setSliderPosition(scrollBarRok_->value() - duzyKrok_);
  });

  {
    const QSignalBlocker blokada(spWybranyRok_);
    spWybranyRok_->setValue(std::clamp(Zegar().Dzis().year(), kRokMin, kRokMax));
  }
  // The months of that year until the first refresh counts them (not a
  // month of today's for each, as a month without a date is painted).
  WyrownajWybraneDni();
  {
    const QSignalBlocker blokada(trPowiekszenie_);
    trPowiekszenie_->setValue(std::clamp(Ustawienia().zoom, kZoomMin, kZoomMax));
  }
  UstawKolorTla();
  UstawKolorRamki(KolorZWindows(Ustawienia().frames));
  odswiezwszystkieteksty();
}

void TfrmRok::odswiezwszystkieteksty() {
  lbPowiekszenie_->setText(Fraza("RokPowiekszenie"));
  trPowiekszenie_->setAccessibleName(Fraza("RokPowiekszenie"));
  spWybranyRok_->setAccessibleName(Fraza("kal_rok"));
  pntRok_->setAccessibleName(Fraza("Caly_rok"));
  scrollBarRok_->setAccessibleName(Fraza("Caly_rok"));
}

void TfrmRok::UstawKolorRamki(const QColor& kolor) {
  // Only the label stands on the frame itself: the year field and the
  // slider keep the desktop's colours, whatever the frame's.
  kolorRamki_ = kolor;
  UstawTekstNaRamce(*lbPowiekszenie_, kolor, QPalette::WindowText);
  pnlGora_->update();
}

void TfrmRok::UstawKolorTla() {
  // The months stand on the system's window colour.
  const uint32_t tlo = palette().color(QPalette::Base).rgb() & 0xFFFFFFu;
  for (TKalendarz& k : miesiace_) k.KolorTla = tlo;
  pntRok_->update();
}

// The months hold a copy of the palette colour, so a palette change has to be copied to them
// again.
void TfrmRok::changeEvent(QEvent* e) {
  if (e->type() == QEvent::PaletteChange) UstawKolorTla();
  QWidget::changeEvent(e);
}

const TKalendarz& TfrmRok::Miesiac(int miesiac) const {
  return miesiace_[std::size_t(std::clamp(miesiac, 1, 12) - 1)];
}

int TfrmRok::Rok() const { return spWybranyRok_->value(); }

// ---------------------------------------------------------------------------
// Refresh, scrolling and layout

void TfrmRok::PokazRok(int rok) {
  {
    // The signal is blocked and the refresh called directly, so it runs exactly once, also when
    // the year stays the same and the spin box would be silent.
    const QSignalBlocker blokada(spWybranyRok_);
    spWybranyRok_->setValue(std::clamp(rok, kRokMin, kRokMax));
  }
  spWybranyRokChange();
}

void TfrmRok::spWybranyRokChange() {
  {
    const QSignalBlocker blokada(trPowiekszenie_);
    trPowiekszenie_->setValue(std::clamp(Ustawienia().zoom, kZoomMin, kZoomMax));
  }
  PrzeliczPrzewijanie();
  WyrownajWybraneDni();
  TKalendarz::PrzeliczRok(miesiace_);
  pntRok_->update();
  ZglosZmianyKalendarza(pntRok_);
}

void TfrmRok::WyrownajWybraneDni() {
  const int rok = Rok();
  for (int m = 1; m <= 12; ++m) {
    TKalendarz& k = miesiace_[std::size_t(m - 1)];
    k.Rok = rok;
    k.Miesiac = m;
    // The fields are set directly because UstawDate would take day 0 as a step into the previous
    // month. Day 0 lies outside the grid's month, so nothing is selected there.
    k.Dzien = glowny_.Rok == rok && glowny_.Miesiac == m ? glowny_.Dzien : 0;
  }
}

void TfrmRok::PrzeliczPrzewijanie() {
  const int h = pntRok_->height();
  const int zoom = std::clamp(Ustawienia().zoom, kZoomMin, kZoomMax);
  wysokosc_ = int(std::lround(double(h) * zoom / 100.0));
  if (h >= wysokosc_) {
    {
      const QSignalBlocker blokada(scrollBarRok_);
      scrollBarRok_->setRange(0, 0);
    }
    przesuniecie_ = 0;
    scrollBarRok_->hide();
  } else {
    // The range covers H: the thumb stands for the visible part.
    duzyKrok_ = std::max(1, h / 5);
    {
      const QSignalBlocker blokada(scrollBarRok_);
      scrollBarRok_->setRange(0, wysokosc_ - h);
      scrollBarRok_->setPageStep(h);
      scrollBarRok_->setSingleStep(std::max(1, h / 20));
    }
    przesuniecie_ = std::max(-scrollBarRok_->value(), h - wysokosc_);
    scrollBarRok_->show();
  }
  Uloz();
  ZglosZmianyKalendarza(pntRok_);
}

// Uses wysokosc_ and przesuniecie_ as they stand, so update them first. It moves the grids without
// recounting, which keeps scrolling and zooming from walking through the reminders.
void TfrmRok::Uloz() {
  // A column count the view does not know is replaced, also in the settings.
  int& kolumny = Ustawienia().column_count;
  if (PoprawnaLiczbaKolumn(kolumny) != kolumny) kolumny = 1;
  UlozMiesiace(miesiace_, pntRok_->width(), wysokosc_, kolumny, Ustawienia().vertical,
               przesuniecie_);
}

void TfrmRok::trPowiekszenieChange(int pozycja) {
  // PrzeliczPrzewijanie takes the zoom from the settings, not from the slider, so this must come
  // first.
  Ustawienia().zoom = std::clamp(pozycja, kZoomMin, kZoomMax);
  PrzeliczPrzewijanie();
  pntRok_->update();
}

void TfrmRok::scrollBarRokChange(int pozycja) {
  przesuniecie_ = -pozycja;
  Uloz();
  pntRok_->update();
  ZglosZmianyKalendarza(pntRok_);
}

void TfrmRok::pntRokResize() { PrzeliczPrzewijanie(); }

void TfrmRok::Powieksz(int krokow) {
  // Small wheel turns arrive here as 0 steps; without the return, a zoom of 130 would jump to 150.
  if (krokow == 0) return;
  const int z = trPowiekszenie_->value();
  // To the next whole step, so that the zoom lands on the slider's ticks.
  const int nowy = krokow > 0 ? (z / kKrokZoomu + krokow) * kKrokZoomu
                              : ((z + kKrokZoomu - 1) / kKrokZoomu + krokow) * kKrokZoomu;
  trPowiekszenie_->setValue(std::clamp(nowy, kZoomMin, kZoomMax));
}

// ---------------------------------------------------------------------------
// Painting and the mouse

void TfrmRok::pntRokPaint(QPainter& p) {
  // KolorTla has no alpha, so full opacity is put back. The fill also covers the gaps between the
  // months.
  p.fillRect(pntRok_->rect(), QColor::fromRgb(QRgb(0xFF000000u | miesiace_[0].KolorTla)));
  for (TKalendarz& k : miesiace_) Rysuj(k, p, pntRok_, IkonyKalend());
}

TKalendarz* TfrmRok::MiesiacW(int x, int y) {
  for (TKalendarz& k : miesiace_) {
    // The grid as it was painted.
    k.PoliczGeometrieZUstawien();
    if (k.KliknijW(x, y)) return &k;
  }
  return nullptr;
}

bool TfrmRok::WybierzDzien(int x, int y) {
  const TKalendarz* k = MiesiacW(x, y);
  if (!k) return false;
  glowny_.UstawDate(k->Rok, k->Miesiac, k->Dzien);
  WyrownajWybraneDni();
  ZglosZmianyKalendarza(pntRok_);
  return true;
}

void TfrmRok::pntRokMouseUp(Qt::MouseButton przycisk, int x, int y) {
  // The button is tested first, so a right click never reaches WybierzDzien and leaves the
  // selection alone.
  if (przycisk == Qt::LeftButton && WybierzDzien(x, y) && OnWybranoDzien) OnWybranoDzien();
  pntRok_->update();
}

void TfrmRok::pntRokDblClick(int x, int y) {
  // Qt delivers the first click's release before the double click, so the day is normally selected
  // already; selecting it again does no harm.
  if (!WybierzDzien(x, y)) return;
  pntRok_->update();
  if (OnPokazDzien) OnPokazDzien();
}

// ---------------------------------------------------------------------------
// Events of the paint box

QDate TfrmRok::WybranyDzien() const {
  // The main calendar's day, moved into the shown year when it is another.
  const int rok = Rok();
  const int miesiac = std::clamp(int(glowny_.Miesiac), 1, 12);
  return QDate(rok, miesiac,
               std::clamp(int(glowny_.Dzien), 1, TKalendarz::DniWMiesiacu(rok, miesiac)));
}

void TfrmRok::WybierzDate(const QDate& dzien) {
  if (!dzien.isValid() || dzien.year() < kRokMin || dzien.year() > kRokMax) return;
  glowny_.UstawDate(dzien.year(), dzien.month(), dzien.day());
  if (dzien.year() != Rok()) {
    PokazRok(dzien.year());
  } else {
    WyrownajWybraneDni();
    ZglosZmianyKalendarza(pntRok_);
  }
  PrzewinDoWybranego();
  pntRok_->update();
  if (OnWybranoDzien) OnWybranoDzien();
}

void TfrmRok::PrzewinDoWybranego() {
  if (scrollBarRok_->maximum() <= 0 || glowny_.Rok != Rok()) return;
  TKalendarz& k = miesiace_[std::size_t(std::clamp(int(glowny_.Miesiac), 1, 12) - 1)];
  k.PoliczGeometrieZUstawien();
  const int n = k.Dzien - k.Przesuniecie;
  if (k.Dzien <= 0 || n < 0) return;
  const QRect kratka = k.ProstokatKratki(n / 7, n % 7);
  // A day of the month's first week brings its title into sight with it.
  const int gora = (n / 7 == 0 ? k.Gora : kratka.top()) - kOdstep;
  const int dol = kratka.bottom() + kOdstep;
  const int wysokosc = pntRok_->height();
  if (gora < 0) scrollBarRok_->setValue(scrollBarRok_->value() + gora);
  else if (dol >= wysokosc)
    scrollBarRok_->setValue(scrollBarRok_->value() + std::min(dol - wysokosc + 1, gora));
}

bool TfrmRok::KlawiszPola(int klawisz, Qt::KeyboardModifiers modyfikatory) {
  if (modyfikatory & (Qt::AltModifier | Qt::MetaModifier)) return false;
  if (modyfikatory & Qt::ControlModifier) {
    switch (klawisz) {
      case Qt::Key_Plus:
      case Qt::Key_Equal: Powieksz(1); return true;
      case Qt::Key_Minus: Powieksz(-1); return true;
      case Qt::Key_0: trPowiekszenie_->setValue(kZoomMin); return true;
      // With Ctrl the moving keys scroll the view and leave the day.
      case Qt::Key_PageUp:
        scrollBarRok_->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
      case Qt::Key_PageDown:
        scrollBarRok_->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
      case Qt::Key_Up:
        scrollBarRok_->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
      case Qt::Key_Down:
        scrollBarRok_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
      case Qt::Key_Home:
        scrollBarRok_->triggerAction(QAbstractSlider::SliderToMinimum);
        return true;
      case Qt::Key_End: scrollBarRok_->triggerAction(QAbstractSlider::SliderToMaximum); return true;
      default: return false;
    }
  }
  // As in the month calendar: the arrows move the selected day by a day or
  // a week, Page Up and Page Down by a month, Home goes to today, Enter
  // shows the day's reminders. From a shown year other than the selected
  // day's, the first move selects the same day in the shown year.
  const bool wRoku = glowny_.Rok == Rok();
  const QDate dzien = WybranyDzien();
  const auto przesun = [&](const QDate& cel) { WybierzDate(wRoku ? cel : dzien); };
  switch (klawisz) {
    case Qt::Key_Left: przesun(dzien.addDays(-1)); return true;
    case Qt::Key_Right: przesun(dzien.addDays(1)); return true;
    case Qt::Key_Up: przesun(dzien.addDays(-7)); return true;
    case Qt::Key_Down: przesun(dzien.addDays(7)); return true;
    case Qt::Key_PageUp: przesun(dzien.addMonths(-1)); return true;
    case Qt::Key_PageDown: przesun(dzien.addMonths(1)); return true;
    case Qt::Key_Home: WybierzDate(Zegar().Dzis()); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!wRoku) WybierzDate(dzien);
      if (OnPokazDzien) OnPokazDzien();
      return true;
    default: return false;
  }
}

bool TfrmRok::eventFilter(QObject* obiekt, QEvent* e) {
  if (obiekt == pnlGora_ && e->type() == QEvent::Paint) {
    QPainter(pnlGora_).fillRect(pnlGora_->rect(), kolorRamki_);
    return true;
  }
  if (obiekt != pntRok_) return QWidget::eventFilter(obiekt, e);
  switch (e->type()) {
    case QEvent::Paint: {
      QPainter p(pntRok_);
      pntRokPaint(p);
      return true;
    }
    case QEvent::Resize: pntRokResize(); return false;
    case QEvent::Show:
    case QEvent::Hide:
      // The page comes and goes with its months: a screen reader's days
      // come into sight or go out of it.
      ZglosZmianyKalendarza(pntRok_);
      return false;
    case QEvent::FocusIn: ZglosFokusDnia(pntRok_); return false;
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      const QPoint punkt = m->position().toPoint();
      pntRokMouseUp(m->button(), punkt.x(), punkt.y());
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::LeftButton) return false;
      const QPoint punkt = m->position().toPoint();
      pntRokDblClick(punkt.x(), punkt.y());
      return true;
    }
    case QEvent::Wheel: {
      auto* w = static_cast<QWheelEvent*>(e);
      if (w->modifiers() & Qt::ControlModifier) {
        // Whole notches zoom; a touchpad's small turns add up to them.
        resztaKolka_ += w->angleDelta().y();
        const int krokow = resztaKolka_ / kKrokKolka;
        resztaKolka_ -= krokow * kKrokKolka;
        Powieksz(krokow);
      } else {
        resztaKolka_ = 0;
        QApplication::sendEvent(scrollBarRok_, w);
      }
      w->accept();
      return true;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      return KlawiszPola(k->key(), k->modifiers());
    }
    default: return false;
  }
}
