/*
 * Passes a left release on a label to its enabled buddy, focus first and then a click for a check
 * box; for other events the answer is false and nothing is done.
 */
#include "controls/etykietawiersza.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

bool KlikEtykietyWiersza(QObject* obiekt, QEvent* e) {
  if (e->type() != QEvent::MouseButtonRelease) return false;
  auto* etykieta = qobject_cast<QLabel*>(obiekt);
  if (!etykieta || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || !etykieta->buddy() ||
      !etykieta->buddy()->isEnabled())
    return false;
  QWidget* kontrolka = etykieta->buddy();
  kontrolka->setFocus(Qt::MouseFocusReason);
  if (auto* pole = qobject_cast<QCheckBox*>(kontrolka)) pole->click();
  return true;
}
