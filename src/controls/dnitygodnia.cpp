/*
 * Keeps seven checkable buttons whose checked states are the only record of the chosen days; Dni
 * and UstawDni translate between them and a bit mask. The array guziki_ stays in Monday-first
 * order, while the layout holds the order on screen, so a button's place in one says nothing about
 * its place in the other. Uloz brings the layout and the Tab order into line with pierwszy_, and
 * the event filter walks the layout for the arrow keys.
 */
#include "controls/dnitygodnia.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolButton>

#include <algorithm>

namespace {

// A day's button: the desktop's button while unchecked; checked, filled in
// the selection's colour, so that the chosen days stand out at a glance
// (a pressed-in button alone is hard to tell from the others).
class TGuzikDnia : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!isChecked()) {
      QToolButton::paintEvent(e);
      return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The active group is used even in a window without focus, so the chosen days keep their full
    // colour there.
    const QPalette::ColorGroup grupa = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor tlo = palette().color(grupa, QPalette::Highlight);
    p.setPen(QPen(tlo.darker(130), 1));
    p.setBrush(tlo);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(palette().color(grupa, QPalette::HighlightedText));
    p.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
      QStyleOptionFocusRect o;
      o.initFrom(this);
      o.rect = rect().adjusted(3, 3, -3, -3);
      o.backgroundColor = tlo;
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
  }
};

}  // namespace

TDniTygodnia::TDniTygodnia(QWidget* parent) : QWidget(parent) {
  auto* uklad = new QHBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(2);
  for (int d = 1; d <= 7; ++d) {
    auto* g = new TGuzikDnia(this);
    g->setObjectName(QStringLiteral("dzien%1").arg(d));
    g->setCheckable(true);
    g->setFocusPolicy(Qt::StrongFocus);
    g->installEventFilter(this);
    // The clicked signal, unlike toggled, is not emitted by setChecked, which is what keeps
    // UstawDni silent.
    connect(g, &QToolButton::clicked, this, [this, d] { emit Kliknieto(d); });
    guziki_[std::size_t(d - 1)] = g;
  }
  Uloz();
}

void TDniTygodnia::UstawPierwszyDzien(int iso) {
  pierwszy_ = std::clamp(iso, 1, 7);
  Uloz();
}

// The buttons in the week's order, which is also the order of Tab.
void TDniTygodnia::Uloz() {
  auto* uklad = static_cast<QHBoxLayout*>(layout());
  QWidget* poprzedni = nullptr;
  for (int i = 0; i < 7; ++i) {
    // The days wrap round after Sunday: with pierwszy_ at 7, i = 0 gives 7 and i = 1 gives 7 % 7 +
    // 1 = 1.
    QAbstractButton* g = Guzik((pierwszy_ - 1 + i) % 7 + 1);
    // Each button leaves its old place first; places 0 to i - 1 are settled by then, so index i is
    // the next one.
    uklad->removeWidget(g);
    uklad->insertWidget(i, g);
    if (poprzedni) setTabOrder(poprzedni, g);
    poprzedni = g;
  }
}

void TDniTygodnia::UstawNazwy(const QStringList& krotkie, const QStringList& pelne) {
  int szerokosc = 0;
  for (int d = 1; d <= 7; ++d) {
    QAbstractButton* g = Guzik(d);
    g->setText(krotkie.value(d - 1));
    g->setAccessibleName(pelne.value(d - 1));
    g->setToolTip(pelne.value(d - 1));
    g->setMinimumWidth(0);
    szerokosc = std::max(szerokosc, g->sizeHint().width());
  }
  // All as wide as the widest, and never narrower than they are high.
  szerokosc = std::max(szerokosc, Guzik(1)->sizeHint().height());
  for (QAbstractButton* g : guziki_) g->setMinimumWidth(szerokosc);
}

uint8_t TDniTygodnia::Dni() const {
  uint8_t dni = 0;
  for (int d = 1; d <= 7; ++d)
    if (Guzik(d)->isChecked()) dni |= uint8_t(1u << (d - 1));
  // Monday and Wednesday checked give 1 | 4 = 5.
  return dni;
}

void TDniTygodnia::UstawDni(uint8_t dni) {
  for (int d = 1; d <= 7; ++d) Guzik(d)->setChecked(dni & (1u << (d - 1)));
}

bool TDniTygodnia::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int klawisz = static_cast<QKeyEvent*>(e)->key();
    if (klawisz == Qt::Key_Left || klawisz == Qt::Key_Right) {
      auto* uklad = static_cast<QHBoxLayout*>(layout());
      // The position comes from the layout and not from guziki_, so the arrows follow the order on
      // screen whatever the first day is.
      const int i = uklad->indexOf(static_cast<QWidget*>(o));
      const int j = i + (klawisz == Qt::Key_Left ? -1 : 1);
      if (i >= 0 && j >= 0 && j < 7) uklad->itemAt(j)->widget()->setFocus(Qt::TabFocusReason);
      // Taken even at either end of the row, where the focus stays put, so the button's own arrow
      // handling never runs.
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}
