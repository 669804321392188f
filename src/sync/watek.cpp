/*
 * Runs Synchronizuj on a low-priority worker thread and posts progress and the result back as
 * queued calls to the thread that owns the object. The end is queued too, so trwa_ changes on the
 * owner's thread alone, while przerwij_ is read by the worker and is atomic.
 */
#include "sync/watek.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

namespace synchro {

TSynchronizacjaWTle::TSynchronizacjaWTle(QObject* rodzic) : QObject(rodzic) {
  qRegisterMetaType<std::shared_ptr<synchro::TWynik>>();
}

TSynchronizacjaWTle::~TSynchronizacjaWTle() {
  if (watek_) {
    przerwij_ = true;
    watek_->wait();
    delete watek_;
  }
}

bool TSynchronizacjaWTle::Uruchom(TZadanie zadanie, TFabrykaTransportu fabryka) {
  if (trwa_) return false;
  // The end is posted just before the worker function returns, so the last thread may still be
  // finishing when trwa_ is already false.
  if (watek_) {
    watek_->wait();
    delete watek_;
    watek_ = nullptr;
  }
  trwa_ = true;
  przerwij_ = false;
  QPointer<TSynchronizacjaWTle> ja(this);
  watek_ =
      QThread::create([this, ja, z = std::move(zadanie), fabryka = std::move(fabryka)]() mutable {
        std::unique_ptr<ITransport> transport = fabryka ? fabryka() : nullptr;
        const auto postep = [this, ja](const TPostep& p) {
          QMetaObject::invokeMethod(
              this,
              [ja, p] {
                if (ja) emit ja->Postep(int(p.kolekcja), p.zrobione, p.wszystkie);
              },
              Qt::QueuedConnection);
        };
        auto wynik = std::make_shared<TWynik>(
            Synchronizuj(std::move(z), transport.get(), &przerwij_, postep));
        // Destroyed on the thread that made it, before the end is posted.
        transport.reset();
        QMetaObject::invokeMethod(
            this,
            [ja, wynik] {
              if (!ja) return;
              ja->trwa_ = false;
              emit ja->Zakonczona(wynik);
            },
            Qt::QueuedConnection);
      });
  watek_->setObjectName(QStringLiteral("synchronizacja"));
  watek_->start(QThread::LowPriority);
  return true;
}

}  // namespace synchro
