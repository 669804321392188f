#pragma once
// Work long enough to be felt, above all deriving a key from a master
// password (about half a second and 128 MiB), done on a thread of its own so
// that the windows keep answering meanwhile; what follows it runs on the
// window thread again. The mouse pointer shows that work goes on. One piece
// of work at a time.

#include <QObject>

#include <functional>

class QThread;

class TPracaWTle : public QObject {
  Q_OBJECT

 public:
  explicit TPracaWTle(QObject* parent = nullptr);
  // Waits for work in progress; its ending does not run.
  ~TPracaWTle() override;

  // Runs `praca` on another thread, then `potem` here. False (and nothing
  // runs) while other work is in progress. `praca` may touch nothing that
  // the window thread uses meanwhile.
  bool Uruchom(std::function<void()> praca, std::function<void()> potem);
  bool Trwa() const { return watek_ != nullptr; }
  // Until the work in progress has ended and its ending has run, at most
  // `ms` milliseconds; false when it had not (the tests wait so).
  bool Czekaj(int ms = 10000);

 signals:
  // Work started (true) or ended (false, before its ending runs).
  void trwa(bool tak);

 private:
  void Skonczona();

  QThread* watek_ = nullptr;
  std::function<void()> potem_;
};
