/*
 * Rounds the first handle's position after each move; the corrective moveSplitter() emits
 * splitterMoved again, and wRuchu_ stops that second signal from being rounded too.
 */
#include "controls/podzial.h"

#include <algorithm>

TPodzial::TPodzial(Qt::Orientation kierunek, QWidget* parent) : QSplitter(kierunek, parent) {
  setChildrenCollapsible(false);
  setHandleWidth(5);
  connect(this, &QSplitter::splitterMoved, this, [this](int pozycja, int indeks) {
    if (wRuchu_ || indeks != 1 || !zaokraglij) return;
    const int cel = zaokraglij(pozycja);
    if (cel == pozycja) return;
    wRuchu_ = true;
    moveSplitter(cel, 1);
    wRuchu_ = false;
  });
}

void TPodzial::PrzesunDo(int pozycja) { moveSplitter(pozycja, 1); }

int TPodzial::RozmiarPierwszego() const {
  const QList<int> s = sizes();
  return s.isEmpty() ? 0 : s.first();
}

void TPodzial::UstawRozmiarPierwszego(int rozmiar) {
  const int razem = orientation() == Qt::Horizontal ? width() : height();
  // With 805 pixels in all, a handle of 5 and `rozmiar` 300, the second pane gets 500.
  const int reszta = std::max(1, razem - handleWidth() - rozmiar);
  setSizes({rozmiar, reszta});
}
