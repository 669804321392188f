/*
 * Delegates a panel's painting to its handler, else fills the exposed area with background.
 */
#include "controls/transparentpanel.h"

#include <QPaintEvent>
#include <QPainter>

void TTransparentPanel::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (OnPaint) {
    OnPaint(p, *this);
    return;
  }
  p.fillRect(e->rect(), palette().brush(backgroundRole()));
}
