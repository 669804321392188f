/*
 * Builds the frame of a list page in steps: the band, the grid's look, its menu, and the layout
 * that joins band and grid.
 */
#include "windows/stronalisty.h"

#include <QMenu>
#include <QVBoxLayout>

#include "controls/obrazy.h"
#include "controls/velmargrid.h"

namespace {
constexpr int32_t kKolorLinii = 0xE0D0D0;  // Windows value (0xBBGGRR)
}  // namespace

QWidget* PanelTulbaraStrony(QWidget& strona, int wysokosc) {
  auto* panel = new QWidget(&strona);
  panel->setObjectName(QStringLiteral("PanelTulbar"));
  panel->setFixedHeight(wysokosc);
  return panel;
}

void PrzygotujSiatkeStrony(TVelmarGrid& siatka, const char* nazwa, int kolumny, QObject& filtr) {
  siatka.setObjectName(QString::fromLatin1(nazwa));
  siatka.SetColCount(kolumny);
  siatka.SetRowHeight(0, kWysokoscNaglowkaStrony);
  siatka.SetGridLineColor(KolorZWindows(kKolorLinii));
  siatka.installEventFilter(&filtr);
}

// The menu is the connection's context: when it or the grid is destroyed the connection ends, so
// the captured pointers are not used afterwards.
void PodlaczMenuSiatki(TVelmarGrid& siatka, QMenu& menu) {
  siatka.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(
      &siatka, &QWidget::customContextMenuRequested, &menu,
      [s = &siatka, m = &menu](const QPoint& p) { m->popup(s->viewport()->mapToGlobal(p)); });
}

QVBoxLayout* UlozStrone(QWidget& strona, QWidget& panel, TVelmarGrid& siatka) {
  auto* uklad = new QVBoxLayout(&strona);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  uklad->addWidget(&panel);
  // The stretch gives the grid all the height that the fixed band leaves.
  uklad->addWidget(&siatka, 1);
  strona.setFocusProxy(&siatka);
  return uklad;
}
