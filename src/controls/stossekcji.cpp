/*
 * Builds sections of a header button over an inside widget, and stacks them in a scroll area that
 * also sets its window's height. Dodaj puts the sections in; Zamknij then closes the layout and
 * connects the headers, so the filling section must be chosen before it. From then on a fold goes
 * from the button's signal through PokazStan to Uloz, and a new window width goes through
 * eventFilter to Zmierz and DopasujOkno. The buttons hold the folded and unfolded heights, and the
 * window's height is summed from these, not from the panels' geometry.
 */
#include "controls/stossekcji.h"

#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/gradientpanel.h"
#include "controls/ikonyprogramu.h"
#include "controls/nazwany.h"
#include "controls/rollbutton.h"
#include "controls/wysrodkuj.h"

namespace {

// A folded section is as high as its header.
constexpr int kWysokoscZwinietejSekcji = 19;
// The gap between two sections.
constexpr int kOdstepSekcji = 1;

}  // namespace

// ---------------------------------------------------------------------------
// TSekcja

TSekcja TSekcja::Nowa(QWidget* rodzic, const char* panel, const char* guzik) {
  TSekcja s;
  s.panel = Nazwany(new TGradientPanel(rodzic), panel);
  auto* uklad = new QVBoxLayout(s.panel);
  // No margins and no spacing: Zmierz counts on the panel being just the header plus the inside.
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  s.guzik = Nazwany(new TRollButton(s.panel), guzik);
  // In a dialog, Enter would otherwise press a focused header or let it become the default button.
  s.guzik->setAutoDefault(false);
  uklad->addWidget(s.guzik);
  s.wnetrze = new QWidget(s.panel);
  uklad->addWidget(s.wnetrze, 1);
  return s;
}

TSekcja TSekcja::Skladana(QWidget* rodzic, const char* panel, const char* guzik, int wysokosc) {
  TSekcja s = Nowa(rodzic, panel, guzik);
  s.wysokosc = wysokosc;
  // Attaching the panel also sets the unfolded height from it, so the designed height must follow.
  s.guzik->SetRolledControl(s.panel);
  s.guzik->SetRCRolledSize(kWysokoscZwinietejSekcji);
  s.guzik->SetRCUnRolledSize(wysokosc);
  s.guzik->SetRolled(false);
  return s;
}

void TSekcja::ZawszeOtwarta() const {
  guzik->SetRollingEnabled(false);
  guzik->setFocusPolicy(Qt::NoFocus);
}

void TSekcja::Zmierz(int szerokosc) const {
  // The inside must have its layout by now. With a designed height of 200 and contents of 230 the
  // section gets max(200, 19 + 230) = 249.
  const QLayout* l = wnetrze->layout();
  const int tresc =
      l->hasHeightForWidth() ? l->totalHeightForWidth(szerokosc) : l->totalSizeHint().height();
  guzik->SetRCUnRolledSize(std::max(wysokosc, kWysokoscZwinietejSekcji + tresc));
}

int TSekcja::Wysokosc() const {
  return guzik->Rolled() ? guzik->RCRolledSize() : guzik->RCUnRolledSize();
}

void TSekcja::PokazStrzalke() const {
  if (guzik->RollingEnabled()) guzik->setIcon(IkonaUi(guzik->Rolled() ? "fold" : "unfold"));
}

void TSekcja::PokazStan() const {
  wnetrze->setVisible(!guzik->Rolled());
  PokazStrzalke();
}

// ---------------------------------------------------------------------------
// TStosSekcji

TStosSekcji::TStosSekcji(QWidget* okno) : QScrollArea(okno), okno_(okno) {
  setObjectName(QStringLiteral("skrol"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  stos_ = new QWidget(this);
  auto* stos = new QVBoxLayout(stos_);
  stos->setContentsMargins(0, 0, 0, 0);
  stos->setSpacing(kOdstepSekcji);
}

// Section i is also item i of the stack's layout, which the setStretch calls rely on. The result
// is a copy, so it outlives a regrowth of the vector.
TSekcja TStosSekcji::Dodaj(const char* panel, const char* guzik, int wysokosc) {
  sekcje_.push_back(TSekcja::Skladana(stos_, panel, guzik, wysokosc));
  stos_->layout()->addWidget(sekcje_.back().panel);
  return sekcje_.back();
}

void TStosSekcji::Zamknij() {
  // This stretch becomes layout item Ile(), the one UlozWypelniajaca switches.
  static_cast<QVBoxLayout*>(stos_->layout())->addStretch(1);
  setWidget(stos_);
  for (int i = 0; i < Ile(); ++i) {
    const TSekcja& s = Sekcja(i);
    if (i == wypelniajaca_) {
      // Given its own height while it folds or unfolds; afterwards it fills
      // the rest of the window when open.
      connect(s.guzik, &TRollButton::OnBeforeRolledChange, this,
              [this] { static_cast<QVBoxLayout*>(stos_->layout())->setStretch(wypelniajaca_, 0); });
    }
    connect(s.guzik, &TRollButton::OnRolledChange, this, [this, i] {
      Sekcja(i).PokazStan();
      Uloz();
    });
    s.PokazStrzalke();
  }
  // Wrapped texts take another height at another width.
  okno_->installEventFilter(this);
}

void TStosSekcji::UlozOkno(QWidget* stopka) {
  stopka_ = stopka;
  auto* uklad = new QVBoxLayout(okno_);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  uklad->addWidget(this, 1);
  uklad->addWidget(stopka);
}

// The restacking comes through OnRolledChange, so an unchanged state causes none.
void TStosSekcji::Zwin(int nr, bool zwiniete) { Sekcja(nr).guzik->SetRolled(zwiniete); }

void TStosSekcji::Ukryj(int nr, bool ukryta) {
  Sekcja(nr).panel->setHidden(ukryta);
  Uloz();
}

void TStosSekcji::Dopasuj() {
  Zmierz();
  Uloz();
}

void TStosSekcji::Zmierz() {
  // The stack spans the window; the window's width holds also before the
  // window has laid the stack out.
  int szerokosc = okno_->width();
  if (verticalScrollBar()->isVisible()) szerokosc -= verticalScrollBar()->width();
  szerokosc = std::max(szerokosc, stos_->minimumSizeHint().width());
  for (const TSekcja& s : sekcje_) s.Zmierz(szerokosc);
  // The sections never get narrower than their contents; the scroll bar
  // comes on top of that when the window cannot hold them all.
  setMinimumWidth(stos_->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width());
  // The new unfolded sizes were applied to the panels at once, so the filling one has to be freed
  // again.
  UlozWypelniajaca();
}

void TStosSekcji::Uloz() {
  // The filling section at its own height while the window is fitted.
  if (wypelniajaca_ >= 0) {
    const TSekcja& s = Sekcja(wypelniajaca_);
    s.panel->setFixedHeight(s.Wysokosc());
  }
  stos_->layout()->activate();
  DopasujOkno();
  UlozWypelniajaca();
}

void TStosSekcji::DopasujOkno() {
  // Starts one gap short, since n sections have n - 1 gaps: heights 100 and 19 give -1 + 1 + 100 +
  // 1 + 19 = 120.
  int wysokosc = -kOdstepSekcji;
  for (const TSekcja& s : sekcje_)
    if (!s.panel->isHidden()) wysokosc += kOdstepSekcji + s.Wysokosc();
  if (stopka_) wysokosc += stopka_->sizeHint().height();
  UstawWysokoscNaEkranie(*okno_, wysokosc);
}

// An open filling section takes the rest of the window.
void TStosSekcji::UlozWypelniajaca() {
  if (wypelniajaca_ < 0) return;
  const TSekcja& s = Sekcja(wypelniajaca_);
  auto* stos = static_cast<QVBoxLayout*>(stos_->layout());
  const bool otwarta = !s.guzik->Rolled();
  if (otwarta) {
    // Undoes the fixed height from Uloz: the unfolded size becomes the least height, with no upper
    // limit.
    s.panel->setMinimumHeight(s.guzik->RCUnRolledSize());
    s.panel->setMaximumHeight(QWIDGETSIZE_MAX);
  }
  // Either the open section or the closing stretch takes the spare room, not both.
  stos->setStretch(wypelniajaca_, otwarta ? 1 : 0);
  stos->setStretch(Ile(), otwarta ? 0 : 1);
}

bool TStosSekcji::eventFilter(QObject* o, QEvent* e) {
  if (o == okno_ && e->type() == QEvent::Resize && okno_->isVisible()) {
    const auto* r = static_cast<QResizeEvent*>(e);
    // Only a new width counts. DopasujOkno changes the height, and reacting to that would call it
    // again from its own resize.
    if (r->oldSize().width() != r->size().width()) {
      Zmierz();
      DopasujOkno();
    }
  }
  return QScrollArea::eventFilter(o, e);
}
