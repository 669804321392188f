/*
 * Paints an icon over the whole of a fixed square widget at each repaint.
 */
#include "controls/obrazikony.h"

#include <QPainter>

TObrazIkony::TObrazIkony(const QIcon& ikona, int bok, QWidget* rodzic)
    : QWidget(rodzic), ikona_(ikona) {
  setFixedSize(bok, bok);
}

void TObrazIkony::paintEvent(QPaintEvent*) {
  QPainter p(this);
  ikona_.paint(&p, rect());
}
