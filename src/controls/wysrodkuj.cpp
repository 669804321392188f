/*
 * Fits a window to the free area of a screen. Both functions reason with the frame rectangle,
 * because QWidget::move() places the frame's corner while resize() sets the client area inside it.
 */
#include "controls/wysrodkuj.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void WysrodkujNaEkranie(QWidget& okno) {
  const QScreen* ekran = okno.parentWidget() ? okno.parentWidget()->screen() : okno.screen();
  if (!ekran) ekran = QGuiApplication::primaryScreen();
  if (!ekran) return;
  QRect ramka = okno.frameGeometry();
  ramka.moveCenter(ekran->availableGeometry().center());
  okno.move(ramka.topLeft());
}

void UstawWysokoscNaEkranie(QWidget& okno, int wysokosc) {
  const QScreen* ekran = okno.screen() ? okno.screen() : QGuiApplication::primaryScreen();
  if (!ekran) {
    okno.resize(okno.width(), wysokosc);
    return;
  }
  const QRect obszar = ekran->availableGeometry();
  // A hidden window counts no frame. With 1000 px free and a 30 px title bar, a visible one is cut
  // to 970.
  const int ramka = okno.isVisible() ? okno.frameGeometry().height() - okno.geometry().height() : 0;
  okno.resize(okno.width(), std::min(wysokosc, obszar.height() - ramka));
  if (okno.isVisible()) {
    // Read after the resize, so the overhang is measured on the new height.
    const QRect f = okno.frameGeometry();
    if (f.bottom() > obszar.bottom())
      okno.move(okno.pos().x(), okno.pos().y() - (f.bottom() - obszar.bottom()));
  }
}
