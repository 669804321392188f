#pragma once
// The analog clock of the main window's top panel: a white face with tick
// marks, numerals, the digital time and three hands with shadows. The face
// is designed on a 300 × 300 square and drawn scaled to the widget.

#include <QColor>
#include <QPointF>
#include <QTime>
#include <QWidget>

// A hand: from the end of its tail behind the centre to its tip.
struct TWskazowka {
  QPointF ogon;
  QPointF koniec;
};

struct TWskazowkiZegara {
  TWskazowka godzinowa;
  TWskazowka minutowa;
  TWskazowka sekundowa;
};

// The hands for a time on a face with the given centre and radius (y grows
// downwards). Hour (h + m/60)·30°, minute (m + s/60)·6°, second s·6°,
// clockwise from twelve; lengths 0.6, 0.91 and 0.94 of the radius, tails
// 0.06, 0.09 and 0.1.
TWskazowkiZegara WskazowkiZegara(const QTime& czas, const QPointF& srodek, qreal promien);

class TZegar : public QWidget {
 public:
  explicit TZegar(QWidget* parent = nullptr);

  QTime Czas() const { return czas_; }
  void UstawCzas(const QTime& czas);
  // The background around the face and the ring behind its edge.
  void UstawKolory(const QColor& tlo, const QColor& ramka);

  QSize sizeHint() const override { return {57, 57}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int w) const override { return w; }

  // Paints the whole clock into `r` (also used for pictures of the clock).
  void Rysuj(QPainter& p, const QRectF& r) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QTime czas_ = QTime(0, 0, 0);
  QColor tlo_;
  QColor ramka_;
};
