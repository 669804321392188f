#include "controls/guziktulbara.h"

#include <QToolButton>

QToolButton* GuzikTulbara(QWidget* rodzic, const char* nazwa, int bok, int ikona,
                          Qt::ToolButtonStyle styl) {
  auto* b = new QToolButton(rodzic);
  b->setObjectName(QString::fromLatin1(nazwa));
  b->setAutoRaise(true);
  b->setToolButtonStyle(styl);
  b->setIconSize(QSize(ikona, ikona));
  b->setFixedHeight(bok);
  if (styl == Qt::ToolButtonIconOnly) b->setFixedWidth(bok);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}
