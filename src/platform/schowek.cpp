#include "platform/schowek.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The pending removal of the last secret; it lives with the application.
QPointer<QTimer>& Odliczanie() {
  static QPointer<QTimer> timer;
  return timer;
}

// The last secret, as long as it may still be on the clipboard.
QString& OstatniSekret() {
  static QString sekret;
  return sekret;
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
  OstatniSekret() = tekst;
  if (sekundy < 0) return;
  timer = new QTimer(QCoreApplication::instance());
  timer->setSingleShot(true);
  QObject::connect(timer, &QTimer::timeout, timer, [] { WyczyscSekret(); });
  timer->start(std::min(sekundy, 1'000'000) * 1000);
}

bool WyczyscSekret() {
  if (QTimer* t = Odliczanie().data()) t->deleteLater();
  Odliczanie() = nullptr;
  const QString sekret = std::exchange(OstatniSekret(), QString());
  return !sekret.isEmpty() && WyczyscJesliTrzyma(sekret);
}

bool WyczyscJesliTrzyma(const QString& tekst) {
  QClipboard* schowek = QGuiApplication::clipboard();
  if (schowek->text() != tekst) return false;
  schowek->clear();
  return true;
}

}  // namespace platform
