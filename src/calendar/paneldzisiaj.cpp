/*
 * Paints one day as a banner from four values it keeps: a frame colour, a date, an occasion and a
 * list of names. Each setter ignores a value equal to the kept one; otherwise it stores it and
 * asks for a repaint, and the three that change the text also notify assistive technology.
 */
#include "calendar/paneldzisiaj.h"

#include <QAccessible>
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
  Zmieniony();
}

void TPanelDzisiaj::UstawOkazje(const QString& okazja) {
  if (okazja == okazja_) return;
  okazja_ = okazja;
  Zmieniony();
}

void TPanelDzisiaj::UstawImiona(const QStringList& imiona) {
  if (imiona == imiona_) return;
  imiona_ = imiona;
  Zmieniony();
}

void TPanelDzisiaj::Zmieniony() {
  update();
  // A screen reader reads the new text.
  if (QAccessible::isActive()) {
    QAccessibleEvent e(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&e);
  }
}

// An invalid kept date is resolved on each call, so such a panel follows the clock at its next
// paint.
QDate TPanelDzisiaj::Dzien() const { return dzien_.isValid() ? dzien_ : Zegar().Dzis(); }

void TPanelDzisiaj::paintEvent(QPaintEvent*) {
  QPainter p(this);
  RysujTloDzisiaj(p, rect(), ramka_);
  RysujDzien(p, rect().adjusted(8, 8, -8, -8), Dzien(), okazja_, true, imiona_);
}
