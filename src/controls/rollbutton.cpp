/*
 * Switches the height of an attached control between a folded and an unfolded value. A click
 * passes through SetRolled, which emits the two signals around a real change and lets
 * ZastosujWysokosc set the height. The control is held by a QPointer, so its deletion reads as
 * having none attached.
 */
#include "controls/rollbutton.h"

#include <algorithm>

TRollButton::TRollButton(QWidget* parent) : QPushButton(parent) { Przygotuj(); }

TRollButton::TRollButton(const QIcon& ikona, const QString& tekst, QWidget* parent)
    : QPushButton(ikona, tekst, parent) {
  Przygotuj();
}

void TRollButton::Przygotuj() {
  QFont f = font();
  f.setBold(true);
  setFont(f);
  setFixedHeight(19);
  setIconSize(QSize(16, 16));
  // Connected first, so the state has changed before any other click handler runs.
  connect(this, &QAbstractButton::clicked, this, [this] { SetRolled(!rolled_); });
}

void TRollButton::SetRolledControl(QWidget* kontrolka) {
  rolledControl_ = kontrolka;
  rolled_ = false;
  if (kontrolka) {
    // Equal limits mean a fixed height. Otherwise the present height is taken, so attach the
    // control while it has its unfolded size.
    const bool stala = kontrolka->minimumHeight() == kontrolka->maximumHeight();
    unRolledSize_ = stala ? kontrolka->maximumHeight() : kontrolka->height();
  }
}

void TRollButton::SetRCRolledSize(int wysokosc) {
  rolledSize_ = wysokosc;
  if (rolledControl_) ZastosujWysokosc();
}

void TRollButton::SetRCUnRolledSize(int wysokosc) {
  unRolledSize_ = wysokosc;
  if (rolledControl_) ZastosujWysokosc();
}

void TRollButton::SetRolled(bool zwiniety) {
  if (!rollingEnabled_) return;
  if (!rolledControl_) {
    // Without a control the state falls back to unfolded and no signal is sent.
    rolled_ = false;
    return;
  }
  const bool zmiana = zwiniety != rolled_;
  if (zmiana) emit OnBeforeRolledChange(this);
  rolled_ = zwiniety;
  ZastosujWysokosc();
  if (zmiana) emit OnRolledChange(this);
}

// Callers check rolledControl_ first. Negative heights count as 0.
void TRollButton::ZastosujWysokosc() {
  // A fixed height, so that layouts keep to it.
  rolledControl_->setFixedHeight(std::max(0, rolled_ ? rolledSize_ : unRolledSize_));
}
