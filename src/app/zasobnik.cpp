#include "app/zasobnik.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

TZasobnikOkna::TZasobnikOkna(QMainWindow& okno, IOknoZasobnika& gospodarz, bool zasobnik,
                             QMenu* menu)
    : QObject(&okno), okno_(okno), gospodarz_(gospodarz), menu_(menu) {
  if (!zasobnik) return;
  ikona_ = new QSystemTrayIcon(okno_.windowIcon(), &okno_);
  ikona_->setContextMenu(menu_);
  connect(ikona_, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason powod) {
            if (powod == QSystemTrayIcon::Trigger || powod == QSystemTrayIcon::DoubleClick)
              Pokaz();
          });
  ikona_->setToolTip(okno_.windowTitle());
  ikona_->show();
}

void TZasobnikOkna::UstawPodpowiedz(const QString& tekst) {
  if (ikona_) ikona_->setToolTip(tekst);
}

void TZasobnikOkna::PrzywrocStan() {
  if (zmaksymalizowane_) okno_.showMaximized();
  else okno_.showNormal();
}

void TZasobnikOkna::Pokaz() {
  if (okno_.isMinimized()) okno_.setWindowState(okno_.windowState() & ~Qt::WindowMinimized);
  PrzywrocStan();
  okno_.raise();
  okno_.activateWindow();
  gospodarz_.PokazBiezacaStrone();
  // Dialogs that are open come to the front with the window.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &okno_ && w->isVisible() && qobject_cast<QDialog*>(w)) w->raise();
}

void TZasobnikOkna::Schowaj() {
  gospodarz_.ZapamietajOkno();
  if (!ikona_) {
    // Without a notification area a hidden window could not be reached again.
    chowanie_ = true;
    okno_.showMinimized();
    chowanie_ = false;
    return;
  }
  if (okno_.isMinimized()) okno_.setWindowState(okno_.windowState() & ~Qt::WindowMinimized);
  gospodarz_.UkryjStrony();
  okno_.hide();
}

bool TZasobnikOkna::Schowane() const { return ikona_ != nullptr && !okno_.isVisible(); }

void TZasobnikOkna::PoZmianieStanu() {
  if (okno_.isMinimized() && ikona_ && !chowanie_) {
    // Minimising is not how this window goes away (the close box and the
    // hide command send it to the notification area): undo it.
    QTimer::singleShot(0, &okno_, [this] {
      if (okno_.isMinimized()) okno_.setWindowState(okno_.windowState() & ~Qt::WindowMinimized);
    });
  } else if (okno_.isMaximized()) {
    zmaksymalizowane_ = true;
  } else if (!okno_.isMinimized()) {
    zmaksymalizowane_ = false;
  }
}
