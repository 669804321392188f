#include "controls/listaobrazow.h"

#include <QPaintDevice>
#include <QPainter>

int TListaObrazow::Dodaj(const QIcon& ikona) {
  obrazy_.append(ikona);
  return Ile() - 1;
}

QIcon TListaObrazow::Ikona(int indeks) const { return Jest(indeks) ? obrazy_.at(indeks) : QIcon(); }

void TListaObrazow::Rysuj(QPainter& p, int x, int y, int indeks) const {
  Rysuj(p, QRect(QPoint(x, y), rozmiar_), indeks);
}

void TListaObrazow::Rysuj(QPainter& p, const QRect& r, int indeks, QIcon::Mode tryb) const {
  if (!Jest(indeks) || r.isEmpty()) return;
  const qreal skala = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  const QSize urzadzenie = (QSizeF(r.size()) * skala).toSize();
  const QPixmap pm = obrazy_.at(indeks).pixmap(urzadzenie, 1.0, tryb);
  if (pm.isNull()) return;
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(r, pm);
  p.restore();
}
