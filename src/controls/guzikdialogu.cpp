/*
 * Builds a dialog button; Qt makes dialog buttons auto-default, so that is switched off for all
 * but the default one.
 */
#include "controls/guzikdialogu.h"

#include <QPushButton>

#include "controls/ikonyprogramu.h"

QPushButton* GuzikDialogu(QWidget* rodzic, const QIcon& ikona, const QString& napis,
                          const char* nazwa, bool domyslny) {
  auto* g = new QPushButton(ikona, napis, rodzic);
  g->setObjectName(QString::fromLatin1(nazwa));
  g->setIconSize(IkonyGuziki().Rozmiar());
  if (domyslny) g->setDefault(true);
  else g->setAutoDefault(false);
  return g;
}
