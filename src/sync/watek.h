#pragma once
// The sync for the window: one run at a time on a worker thread of its
// own, so that the window never waits for the network. Progress and the
// end come back as signals, queued to the thread that owns this object.
//
// How the window uses it (all but step 2 on the window's thread):
// 1. TKolekcjeLokalne over its collections: NadajUidy() (saving the files
//    it changed), then a TZadanie with Obraz(...), the settings, the
//    password and WczytajStan(...) of the profile folder;
// 2. Uruchom(zadanie): the run goes on on the worker thread;
// 3. on Zakonczona: Zastosuj(wynik->zmiany, wynik->stan) on the live
//    collections (entries edited meanwhile are left for the next run),
//    save the files it changed, then ZapiszStan(folder, wynik->stan), and
//    refresh the pages; wynik->stan.ostatni is the result to show.
// The destructor stops a run at the next request and waits for the thread.

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

#include "sync/przebieg.h"

class QThread;

namespace synchro {

class TSynchronizacjaWTle : public QObject {
  Q_OBJECT
 public:
  // Makes the transport on the worker thread; empty: Qt Network.
  using TFabrykaTransportu = std::function<std::unique_ptr<ITransport>()>;

  explicit TSynchronizacjaWTle(QObject* rodzic = nullptr);
  ~TSynchronizacjaWTle() override;

  // False while a run is going on (nothing is started then).
  bool Uruchom(TZadanie zadanie, TFabrykaTransportu transport = {});
  bool Trwa() const { return trwa_; }

 signals:
  void Postep(int kolekcja, int zrobione, int wszystkie);  // kolekcja: TRodzajKolekcji
  void Zakonczona(std::shared_ptr<synchro::TWynik> wynik);

 private:
  QThread* watek_ = nullptr;
  std::atomic<bool> przerwij_{false};
  bool trwa_ = false;
};

}  // namespace synchro
