#include "controls/listaobrazow.h"

#include <QPaintDevice>
#include <QPainter>

int TListaObrazow::Dodaj(const QIcon& ikona) {
  obrazy_.append(ikona);
  return Ile() - 1;
}

void TListaObrazow::Zamien(int indeks, const QIcon& ikona) {
  if (Jest(indeks)) obrazy_[indeks] = ikona;
}

QIcon TListaObrazow::Ikona(int indeks) const { return Jest(indeks) ? obrazy_.at(indeks) : QIcon(); }

QPixmap TListaObrazow::Obraz(int indeks, qreal skala) const {
  if (!Jest(indeks)) return {};
  // Rendered at the device size, then marked with the scale, so that a vector
  // picture is drawn for the screen's real pixels.
  const QSize urzadzenie = (QSizeF(rozmiar_) * skala).toSize();
  QPixmap pm = obrazy_.at(indeks).pixmap(urzadzenie, 1.0);
  if (pm.size() != urzadzenie && !pm.isNull())
    pm = pm.scaled(urzadzenie, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  pm.setDevicePixelRatio(skala);
  return pm;
}

void TListaObrazow::Rysuj(QPainter& p, int x, int y, int indeks) const {
  Rysuj(p, QRect(QPoint(x, y), rozmiar_), indeks);
}

void TListaObrazow::Rysuj(QPainter& p, const QRect& r, int indeks) const {
  if (!Jest(indeks) || r.isEmpty()) return;
  const qreal skala = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  const QSize urzadzenie = (QSizeF(r.size()) * skala).toSize();
  QPixmap pm = obrazy_.at(indeks).pixmap(urzadzenie, 1.0);
  if (pm.isNull()) return;
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(r, pm);
  p.restore();
}
