/*
 * Keeps the day, occasion, names and frame colour of the today panel. A setter stores a changed
 * value and requests a repaint, but returns early on an equal one; paintEvent draws the
 * background, then the text over it.
 */
#include "calendar/paneldzisiaj.h"

#include <QPainter>

#include "calendar/rysujkalendarz.h"
#include "controls/obrazy.h"
#include "platform/zegar.h"
#include "storage/konfiguracja.h"

TPanelDzisiaj::TPanelDzisiaj(QWidget* parent)
    : QWidget(parent), ramka_(KolorZWindows(TUstawieniaUzytkownika{}.frames)) {
  setObjectName(QStringLiteral("TloPodImieninami"));
}

void TPanelDzisiaj::UstawKolorRamki(const QColor& kolor) {
  if (kolor == ramka_) return;
  ramka_ = kolor;
  update();
}

void TPanelDzisiaj::UstawDzien(const QDate& dzien) {
  if (dzien == dzien_) return;
  dzien_ = dzien;
  update();
}

void TPanelDzisiaj::UstawOkazje(const QString& okazja) {
  if (okazja == okazja_) return;
  okazja_ = okazja;
  update();
}

void TPanelDzisiaj::UstawImiona(const QStringList& imiona) {
  if (imiona == imiona_) return;
  imiona_ = imiona;
  update();
}

// The clock is read on each call, so an unset day follows it at the next repaint.
QDate TPanelDzisiaj::Dzien() const { return dzien_.isValid() ? dzien_ : Zegar().Dzis(); }

void TPanelDzisiaj::paintEvent(QPaintEvent*) {
  QPainter p(this);
  RysujTloDzisiaj(p, rect(), ramka_);
  RysujDzien(p, rect().adjusted(8, 8, -8, -8), Dzien(), okazja_, true, imiona_);
}
