#include "controls/wysrodkuj.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void WysrodkujNaEkranie(QWidget& okno) {
  const QScreen* ekran = okno.parentWidget() ? okno.parentWidget()->screen() : okno.screen();
  if (!ekran) ekran = QGuiApplication::primaryScreen();
  if (!ekran) return;
  QRect ramka = okno.frameGeometry();
  ramka.moveCenter(ekran->availableGeometry().center());
  okno.move(ramka.topLeft());
}
