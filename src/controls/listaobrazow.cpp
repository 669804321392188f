/*
 * Keeps numbered icons and paints them at the pixel density of the target device. IkonaZPliku
 * wraps a path in an icon engine that holds only the path until a drawing or measuring call
 * arrives, then loads the real icon and forwards that call and later ones to it. TListaObrazow
 * stores such icons beside ready-made ones and treats them alike.
 */
#include "controls/listaobrazow.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>

#include <utility>

namespace {

// Stands in for QIcon(plik) until the icon is first asked for anything.
class TSilnikZPliku : public QIconEngine {
 public:
  explicit TSilnikZPliku(QString plik) : plik_(std::move(plik)) {}

  void paint(QPainter* p, const QRect& r, QIcon::Mode tryb, QIcon::State stan) override {
    Ikona().paint(p, r, Qt::AlignCenter, tryb, stan);
  }
  QSize actualSize(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
    return Ikona().actualSize(rozmiar, tryb, stan);
  }
  QPixmap pixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
    return Ikona().pixmap(rozmiar, tryb, stan);
  }
  QPixmap scaledPixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan,
                       qreal skala) override {
    if (skala <= 1.0) return pixmap(rozmiar, tryb, stan);
    // Divides the size by the scale and passes the scale on as the pixel ratio: 40 × 40 at 2.0
    // asks for 20 × 20 at ratio 2.0.
    return Ikona().pixmap((QSizeF(rozmiar) / skala).toSize(), skala, tryb, stan);
  }
  QList<QSize> availableSizes(QIcon::Mode tryb, QIcon::State stan) override {
    return Ikona().availableSizes(tryb, stan);
  }
  // Asked of every icon as it is built and set: answered without reading
  // the picture (a file that is there makes an icon).
  bool isNull() override { return wczytana_ ? ikona_.isNull() : !QFileInfo::exists(plik_); }
  QString iconName() override { return Ikona().name(); }
  QString key() const override { return QStringLiteral("TSilnikZPliku"); }
  // The copy takes the loaded icon and the flag along, so cloning after the first use causes no
  // second read.
  QIconEngine* clone() const override { return new TSilnikZPliku(*this); }

 private:
  const QIcon& Ikona() {
    if (!wczytana_) {
      ikona_ = QIcon(plik_);
      // Set whatever the outcome, so a file that gave no picture is not tried again at every
      // repaint.
      wczytana_ = true;
    }
    return ikona_;
  }

  QString plik_;
  QIcon ikona_;
  bool wczytana_ = false;
};

}  // namespace

QIcon IkonaZPliku(const QString& plik) { return QIcon(new TSilnikZPliku(plik)); }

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
  // A 20 × 20 rectangle at scale 1.5 needs 30 × 30 device pixels. The ratio passed below is 1.0
  // because the scale is already in this size.
  const QSize urzadzenie = (QSizeF(r.size()) * skala).toSize();
  const QPixmap pm = obrazy_.at(indeks).pixmap(urzadzenie, 1.0, tryb);
  if (pm.isNull()) return;
  p.save();
  // A bitmap icon may return fewer pixels than asked for and is then stretched to the rectangle,
  // which needs smoothing.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(r, pm);
  p.restore();
}
