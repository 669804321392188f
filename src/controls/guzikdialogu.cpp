#include "controls/guzikdialogu.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "controls/gradientpanel.h"
#include "controls/ikonyprogramu.h"
#include "controls/nazwany.h"

QPushButton* GuzikDialogu(QWidget* rodzic, const QIcon& ikona, const QString& napis,
                          const char* nazwa, bool domyslny) {
  auto* g = Nazwany(new QPushButton(ikona, napis, rodzic), nazwa);
  g->setIconSize(IkonyGuziki().Rozmiar());
  if (domyslny) g->setDefault(true);
  else g->setAutoDefault(false);
  return g;
}

TStopkaDialogu StopkaDialogu(QWidget* okno, const char* nazwaAnuluj) {
  TStopkaDialogu s;
  s.panel = Nazwany(new TGradientPanel(okno), "pnlDol");
  s.ok = GuzikDialogu(s.panel, IkonyGuziki().Ikona(0), QString(), "ok", true);
  s.anuluj = GuzikDialogu(s.panel, IkonyGuziki().Ikona(1), QString(), nazwaAnuluj);
  auto* dol = new QHBoxLayout(s.panel);
  dol->setContentsMargins(8, 7, 8, 7);
  dol->addStretch(1);
  dol->addWidget(s.ok);
  dol->addWidget(s.anuluj);
  return s;
}
