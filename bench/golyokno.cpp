// The reference for the organizer's start-up: a bare Qt Widgets main window
// (a menu bar, a status bar and a label) started the same way and watched
// by the same start-up probe (ORGANIZER_START_PROBE).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "app/probastartu.h"

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  QMainWindow okno;
  okno.menuBar()->addMenu(QStringLiteral("Program"))->addAction(QStringLiteral("Koniec"));
  okno.setCentralWidget(new QLabel(QStringLiteral("Okno"), &okno));
  okno.statusBar()->showMessage(QStringLiteral("Gotowe"));
  okno.resize(800, 600);
  probastartu::Zainstaluj(okno);
  okno.show();
  return aplikacja.exec();
}
