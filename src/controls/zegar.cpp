/*
 * Draws an analogue clock face with a digital readout, as a widget or through any painter. Setting
 * a time or colours only stores them and requests a repaint; the paint event then hands the
 * widget's rectangle to the drawing routine. That routine paints back to front: background, ring,
 * disc, ticks, numerals, digital time, hand shadows, hands. Hands and ticks share one helper that
 * turns an angle and fractions of the radius into a line.
 */
#include "controls/zegar.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "controls/czcionki.h"
#include "controls/obrazy.h"

namespace {

constexpr qreal kBok = 300;  // the face's design square
constexpr qreal kSrodek = kBok / 2;
constexpr qreal kPromien = 146;  // the white disc; the ring shows around it

// Degrees run clockwise from 12 o'clock; the cosine is negated because y grows downwards, so 90
// gives direction (1, 0). A negative `ogon` puts the tail on the same side as the tip.
TWskazowka Wskazowka(const QPointF& s, qreal promien, qreal stopnie, qreal dlugosc, qreal ogon) {
  const qreal kat = qDegreesToRadians(stopnie);
  const QPointF kierunek(std::sin(kat), -std::cos(kat));
  return {s - kierunek * (ogon * promien), s + kierunek * (dlugosc * promien)};
}

// The numerals are narrow: the desktop's sans-serif, condensed where it has
// a condensed face.
QFont CzcionkaTarczy(qreal wysokosc) {
  QFont f = CzcionkaPulpitu(int(std::lround(wysokosc)));
  f.setStretch(QFont::Condensed);
  return f;
}

}  // namespace

// The hour hand creeps with the minutes and the minute hand with the seconds: 15:30:00 gives (3 +
// 0.5) * 30 = 105 and 180 degrees.
TWskazowkiZegara WskazowkiZegara(const QTime& czas, const QPointF& srodek, qreal promien) {
  const qreal h = czas.hour() % 12, m = czas.minute(), s = czas.second();
  return {Wskazowka(srodek, promien, (h + m / 60) * 30, 0.6, 0.06),
          Wskazowka(srodek, promien, (m + s / 60) * 6, 0.91, 0.09),
          Wskazowka(srodek, promien, s * 6, 0.94, 0.1)};
}

TZegar::TZegar(QWidget* parent) : QWidget(parent) {
  // Qt then skips erasing the background, so painting must cover the whole widget; Rysuj fills its
  // full rectangle first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QSizePolicy zasady(QSizePolicy::Preferred, QSizePolicy::Preferred);
  zasady.setHeightForWidth(true);
  setSizePolicy(zasady);
  tlo_ = palette().color(QPalette::Window);
  ramka_ = KolorZWindows(13420484);
}

void TZegar::UstawCzas(const QTime& czas) {
  if (czas == czas_) return;
  czas_ = czas;
  update();
}

void TZegar::UstawKolory(const QColor& tlo, const QColor& ramka) {
  tlo_ = tlo;
  ramka_ = ramka;
  update();
}

void TZegar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Rysuj(p, rect());
}

void TZegar::Rysuj(QPainter& p, const QRectF& r) const {
  p.save();
  p.fillRect(r, tlo_);
  const qreal bok = std::min(r.width(), r.height());
  // An empty rectangle would make the scale 0 and the division by it below meaningless.
  if (bok <= 0) {
    p.restore();
    return;
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF kwadrat(r.center().x() - bok / 2, r.center().y() - bok / 2, bok, bok);
  p.setPen(Qt::NoPen);
  p.setBrush(ramka_);
  p.drawEllipse(kwadrat);

  // From here on, the 300 × 300 design square. Line widths are kept at their
  // design size on screen, so a small clock stays legible.
  p.translate(kwadrat.topLeft());
  const qreal skala = bok / kBok;
  p.scale(skala, skala);
  // Below a side of 225 this exceeds 1: at 100 it is 2.25 units, which is 0.75 pixels on screen.
  const qreal piksel = std::max<qreal>(1, 1 / skala * 0.75);
  const QPointF s(kSrodek, kSrodek);

  p.setPen(QPen(KolorZWindows(9465968), piksel));
  p.setBrush(Qt::white);
  p.drawEllipse(s, kPromien, kPromien);

  // Tick marks, every fifth one heavier.
  for (int i = 0; i < 60; ++i) {
    // The negative tail leaves a short stroke from 0.89 to 0.95 of the radius.
    const TWskazowka kreska = Wskazowka(s, kPromien, i * 6, 0.95, -0.89);
    const bool piata = i % 5 == 0;
    p.setPen(QPen(piata ? QColor(Qt::black) : QColor(0x20, 0x20, 0x20), (piata ? 2 : 1) * piksel,
                  Qt::SolidLine, Qt::FlatCap));
    p.drawLine(kreska.ogon, kreska.koniec);
  }

  // Numerals at the five-minute marks.
  p.setPen(Qt::black);
  p.setFont(CzcionkaTarczy(kBok / 7));
  for (int i = 0; i < 12; ++i) {
    const qreal kat = qDegreesToRadians(i * 30.0);
    const QPointF punkt(kSrodek + 0.75 * kPromien * std::sin(kat),
                        kSrodek - 0.73 * kPromien * std::cos(kat));
    const QRectF pole(punkt.x() - 40, punkt.y() - 30, 80, 60);
    p.drawText(pole, Qt::AlignCenter, QString::number(i == 0 ? 12 : i));
  }

  // The digital time in the lower half.
  p.setFont(CzcionkaTarczy(kBok / 11));
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.drawText(QRectF(kSrodek - 60, kSrodek + 0.24 * kPromien, 120, 0.28 * kPromien), Qt::AlignCenter,
             czas_.toString(QStringLiteral("H:mm:ss")));

  const TWskazowkiZegara w = WskazowkiZegara(czas_, s, kPromien);
  struct Pioro {
    const TWskazowka& wskazowka;
    QColor kolor;
    qreal grubosc;
  };
  const Pioro piora[] = {{w.godzinowa, KolorZWindows(0x400000), 3},
                         {w.minutowa, KolorZWindows(0x600000), 2},
                         {w.sekundowa, KolorZWindows(0x0000E0), 2}};
  const QPointF cien(3 * piksel * 0.5, 3 * piksel * 0.5);
  // All shadows go down before any hand, so no shadow falls across a hand.
  for (const Pioro& pr : piora) {
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), pr.grubosc * piksel, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pr.wskazowka.ogon + cien, pr.wskazowka.koniec + cien);
  }
  for (const Pioro& pr : piora) {
    p.setPen(QPen(pr.kolor, pr.grubosc * piksel, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pr.wskazowka.ogon, pr.wskazowka.koniec);
  }
  p.restore();
}
