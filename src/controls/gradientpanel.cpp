/*
 * Paints a widget with a vertical gradient, then an optional frame, then whatever OnPaint adds.
 * The colour setters go through Przelicz, which settles the top and bottom colours that paintEvent
 * uses and asks for a repaint; the frame setters only ask for the repaint. Until SetColor is
 * called, changeEvent keeps the base colour in step with the palette.
 */
#include "controls/gradientpanel.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The colour of row `y` of `wiersze` + 1 rows going from `gora` to `dol`.
QColor KolorWiersza(const QColor& gora, const QColor& dol, double y, double wiersze) {
  // Going from 200 to 100 with `wiersze` 99, row 0 gives 200, row 50 gives 150 and row 99 gives
  // 101; the end colour itself belongs to row 100.
  auto kanal = [&](int a, int b) { return int(std::lround(a + y * (b - a) / (wiersze + 1))); };
  return QColor(kanal(gora.red(), dol.red()), kanal(gora.green(), dol.green()),
                kanal(gora.blue(), dol.blue()));
}

}  // namespace

TGradientPanel::TGradientPanel(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted here.
  setAttribute(Qt::WA_OpaquePaintEvent);
  color_ = palette().color(QPalette::Button);
  // The two gradient colours have no value until this first call.
  Przelicz();
}

QColor TGradientPanel::PrzesunKolor(const QColor& kolor, int zmiana) {
  // With a change of 50 a channel of 240 stops at 254; with -50 a channel of 30 stops at 0. Alpha
  // is not carried over.
  auto kanal = [zmiana](int k) { return std::clamp(k + zmiana, 0, 254); };
  return QColor(kanal(kolor.red()), kanal(kolor.green()), kanal(kolor.blue()));
}

void TGradientPanel::SetColor(const QColor& kolor) {
  // From here on palette changes no longer touch the panel's colour.
  colorWlasny_ = true;
  color_ = kolor;
  Przelicz();
}

void TGradientPanel::SetGradientStartColor(const QColor& kolor) {
  startColor_ = kolor;
  // This switches both ends to fixed colours, so the end colour is black unless it has been set
  // too.
  autoColor_ = false;
  Przelicz();
}

void TGradientPanel::SetGradientEndColor(const QColor& kolor) {
  endColor_ = kolor;
  autoColor_ = false;
  Przelicz();
}

void TGradientPanel::SetGradientAutoColor(bool wlaczony) {
  autoColor_ = wlaczony;
  Przelicz();
}

void TGradientPanel::SetGradientStartColorChange(int zmiana) {
  startChange_ = std::clamp(zmiana, -255, 255);
  autoColor_ = true;
  Przelicz();
}

void TGradientPanel::SetGradientEndColorChange(int zmiana) {
  endChange_ = std::clamp(zmiana, -255, 255);
  autoColor_ = true;
  Przelicz();
}

void TGradientPanel::SetFrame(bool wlaczona) {
  frame_ = wlaczona;
  update();
}

void TGradientPanel::SetFrameSpace(int odstep) {
  frameSpace_ = odstep;
  update();
}

void TGradientPanel::SetFrameStyle(TFrameStyle styl) {
  frameStyle_ = styl;
  update();
}

void TGradientPanel::SetFrameLightenLevel(int zmiana) {
  frameLightenLevel_ = zmiana;
  update();
}

void TGradientPanel::SetTransparentForMouse(bool wlaczone) {
  setAttribute(Qt::WA_TransparentForMouseEvents, wlaczone);
}

void TGradientPanel::Przelicz() {
  if (autoColor_) {
    kolorGorny_ = PrzesunKolor(color_, startChange_);
    kolorDolny_ = PrzesunKolor(color_, endChange_);
  } else {
    kolorGorny_ = startColor_;
    kolorDolny_ = endColor_;
  }
  update();
}

void TGradientPanel::changeEvent(QEvent* e) {
  // Until a colour of its own is set, the panel follows the button face.
  if ((e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) && !colorWlasny_) {
    const QColor przycisk = palette().color(QPalette::Button);
    if (przycisk != color_) {
      color_ = przycisk;
      Przelicz();
    }
  }
  QWidget::changeEvent(e);
}

void TGradientPanel::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const int w = width();
  const int h = height();

  // One band per device pixel row, so the gradient is as fine as the screen.
  const qreal skala = p.device()->devicePixelRatioF();
  const QRect obszar = e->rect();
  // At a height of 30 and a scale of 1.5 there are 45 bands, each 2/3 of a logical pixel high.
  // Only bands in the exposed area are painted, but their colours come from the full height, so a
  // partial repaint matches its surroundings.
  const int wierszeUrzadzenia = int(std::lround(h * skala));
  const int od = std::max(0, int(std::floor(obszar.top() * skala)));
  const int doWiersza = std::min(wierszeUrzadzenia, int(std::ceil((obszar.bottom() + 1) * skala)));
  for (int y = od; y <= doWiersza; ++y)
    p.fillRect(QRectF(obszar.left(), y / skala, obszar.width(), 1 / skala),
               KolorWiersza(kolorGorny_, kolorDolny_, y, wierszeUrzadzenia));

  if (frame_) {
    const int fs = frameSpace_;
    // Two nested one-pixel outlines in the gradient's own colours: with a space of 1 and a width
    // of 100, the outer spans 1 to 98 and the inner 2 to 97.
    if (frameStyle_ == fstDobuleOpaque) {
      auto obrys = [&p](const QRect& r, const QColor& k) {
        if (r.width() <= 0 || r.height() <= 0) return;
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), k);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), k);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), k);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), k);
      };
      obrys(QRect(fs, fs, w - 2 * fs, h - 2 * fs), kolorGorny_);
      obrys(QRect(fs + 1, fs + 1, w - 2 * fs - 2, h - 2 * fs - 2), kolorDolny_);
    } else {
      // The frame is a gradient of its own, shifted from the panel's; the default level of -20
      // makes it darker.
      const QColor gora = PrzesunKolor(kolorGorny_, frameLightenLevel_);
      const QColor dol = PrzesunKolor(kolorDolny_, frameLightenLevel_);
      const int pierwszy = fs;
      const int ostatni = h - fs - 1;
      for (int y = pierwszy; y <= ostatni; ++y) {
        const QColor k = KolorWiersza(gora, dol, y, h);
        // The first and last rows are drawn across the full frame width, the rows between only at
        // their two ends.
        if (y == pierwszy || y == ostatni) {
          p.fillRect(QRect(fs, y, w - 2 * fs, 1), k);
        } else {
          p.fillRect(QRect(fs, y, 1, 1), k);
          p.fillRect(QRect(w - fs - 1, y, 1, 1), k);
        }
      }
    }
  }

  if (OnPaint) OnPaint(p);
}
