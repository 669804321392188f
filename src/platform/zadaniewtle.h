#pragma once
// A piece of work offered to the other core. A thread of its own runs it
// when it gets a core in time; when the caller wants the result before the
// thread has started (a busy machine, where a new thread may wait longer
// than the work takes), the caller runs it itself and the thread, once it
// starts, finds nothing left to do. Either way the work runs exactly once,
// and what it throws reaches the caller.

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace platform {

template <typename T>
class TZadanieWTle {
 public:
  // `praca` may use what the caller holds until Wynik() returns.
  explicit TZadanieWTle(std::function<T()> praca) : stan_(std::make_shared<TStan>()) {
    stan_->praca = std::move(praca);
    // The thread keeps the state alive; it never touches the caller's data
    // unless it took the work, and then Wynik() waits for it.
    std::thread([stan = stan_] { stan->Wykonaj(); }).detach();
  }
  TZadanieWTle(const TZadanieWTle&) = delete;
  TZadanieWTle& operator=(const TZadanieWTle&) = delete;
  // Work nobody has started never runs now; work under way is waited for,
  // as it may use what the caller holds.
  ~TZadanieWTle() {
    if (!stan_->wziete.exchange(true)) return;
    std::unique_lock<std::mutex> zamek(stan_->zamek);
    stan_->gotowe.wait(zamek, [this] { return stan_->skonczone; });
  }

  // Once only.
  T Wynik() {
    stan_->Wykonaj();
    std::unique_lock<std::mutex> zamek(stan_->zamek);
    stan_->gotowe.wait(zamek, [this] { return stan_->skonczone; });
    if (stan_->blad) std::rethrow_exception(stan_->blad);
    return std::move(*stan_->wynik);
  }

 private:
  struct TStan {
    std::function<T()> praca;
    std::atomic<bool> wziete{false};
    std::mutex zamek;
    std::condition_variable gotowe;
    bool skonczone = false;
    std::optional<T> wynik;
    std::exception_ptr blad;

    void Wykonaj() {
      if (wziete.exchange(true)) return;
      std::optional<T> w;
      std::exception_ptr b;
      try {
        w.emplace(praca());
      } catch (...) {
        b = std::current_exception();
      }
      praca = nullptr;  // what it captured goes now, not with the thread
      {
        std::lock_guard<std::mutex> z(zamek);
        wynik = std::move(w);
        blad = b;
        skonczone = true;
      }
      gotowe.notify_all();
    }
  };
  std::shared_ptr<TStan> stan_;
};

}  // namespace platform
