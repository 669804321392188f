/*
 * Builds the foot of a dialog: StopkaDialogu makes both buttons with GuzikDialogu as children of
 * the gradient panel, and RzadGuzikow gives the layout that the panel then takes over.
 */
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
  // In a QDialog push buttons are auto-default, so Enter would press the one with the focus;
  // turning this off leaves Enter to the default button.
  if (domyslny) g->setDefault(true);
  else g->setAutoDefault(false);
  return g;
}

QHBoxLayout* RzadGuzikow(std::initializer_list<QPushButton*> guziki) {
  auto* rzad = new QHBoxLayout;
  rzad->addStretch(1);
  for (QPushButton* g : guziki) rzad->addWidget(g);
  return rzad;
}

TStopkaDialogu StopkaDialogu(QWidget* okno, const char* nazwaAnuluj) {
  TStopkaDialogu s;
  s.panel = Nazwany(new TGradientPanel(okno), "pnlDol");
  s.ok = GuzikDialogu(s.panel, IkonyGuziki().Ikona(0), QString(), "ok", true);
  s.anuluj = GuzikDialogu(s.panel, IkonyGuziki().Ikona(1), QString(), nazwaAnuluj);
  QHBoxLayout* dol = RzadGuzikow({s.ok, s.anuluj});
  dol->setContentsMargins(8, 7, 8, 7);
  s.panel->setLayout(dol);
  return s;
}
