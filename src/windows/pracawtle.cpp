/*
 * Runs one function on a thread of its own and, once it has ended, a second one on the window
 * thread. A set watek_ means work in progress; Uruchom sets it and Skonczona clears it.
 */
#include "windows/pracawtle.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <utility>

TPracaWTle::TPracaWTle(QObject* parent) : QObject(parent) {}

TPracaWTle::~TPracaWTle() {
  if (!watek_) return;
  watek_->wait();
  delete watek_;
  // Each override cursor set by Uruchom is taken off once, here or in Skonczona.
  QGuiApplication::restoreOverrideCursor();
}

bool TPracaWTle::Uruchom(std::function<void()> praca, std::function<void()> potem) {
  if (watek_) return false;
  potem_ = std::move(potem);
  watek_ = QThread::create(std::move(praca));
  connect(watek_, &QThread::finished, this, &TPracaWTle::Skonczona, Qt::QueuedConnection);
  // The arrow with the busy sign: the windows still answer.
  QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
  watek_->start();
  emit trwa(true);
  return true;
}

void TPracaWTle::Skonczona() {
  QThread* watek = std::exchange(watek_, nullptr);
  if (!watek) return;
  watek->wait();
  delete watek;
  QGuiApplication::restoreOverrideCursor();
  // Both members are emptied before the ending runs, so the ending may start new work itself.
  const std::function<void()> potem = std::exchange(potem_, nullptr);
  emit trwa(false);
  if (potem) potem();
}

bool TPracaWTle::Czekaj(int ms) {
  QElapsedTimer czas;
  czas.start();
  while (watek_ && czas.elapsed() < ms) {
    // The queued call of Skonczona is delivered here; without it watek_ would stay set.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (watek_) QThread::msleep(1);
  }
  return !watek_;
}
