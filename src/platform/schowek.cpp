#include "platform/schowek.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace platform {

namespace {

// The pending removal of the last secret; it lives with the application.
QPointer<QTimer>& Odliczanie() {
  static QPointer<QTimer> timer;
  return timer;
}

}  // namespace

void KopiujTekst(const QString& tekst) { QGuiApplication::clipboard()->setText(tekst); }

void KopiujSekret(const QString& tekst, int sekundy) {
  auto* dane = new QMimeData;
  dane->setText(tekst);
  // KDE's Klipper and compatible managers leave such entries out of their history.
  dane->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
  QGuiApplication::clipboard()->setMimeData(dane);

  QPointer<QTimer>& timer = Odliczanie();
  delete timer.data();
  if (sekundy < 0) return;
  timer = new QTimer(QCoreApplication::instance());
  timer->setSingleShot(true);
  QObject::connect(timer, &QTimer::timeout, timer, [tekst, t = timer.data()] {
    WyczyscJesliTrzyma(tekst);
    t->deleteLater();
  });
  timer->start(std::min(sekundy, 1'000'000) * 1000);
}

bool WyczyscJesliTrzyma(const QString& tekst) {
  QClipboard* schowek = QGuiApplication::clipboard();
  if (schowek->text() != tekst) return false;
  schowek->clear();
  return true;
}

}  // namespace platform
