/*
 * Hands out guarded memory in two ways: a pool of small blocks for the secrets' texts, and TBufor
 * for larger data with an allocation of its own. Inicjuj starts libsodium and then installs the
 * pool as the secrets' memory. A released pool block is wiped and goes to its size class's free
 * list, from which the next request of that class is served. One mutex guards the pool's state.
 */
#include "storage/pamiecchroniona.h"

#include <sodium.h>

#include <array>
#include <mutex>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/sekret.h"

namespace chroniona {

namespace {

// Size classes 16, 32, … 2048 bytes; bigger texts get their own block.
constexpr std::size_t kNajmniejszy = 16;
constexpr int kKlas = 8;
constexpr std::size_t kNajwiekszy = kNajmniejszy << (kKlas - 1);
constexpr std::size_t kKawalek = std::size_t(64) << 10;  // guarded bytes per pool block

// Gives the smallest class that fits: for 100 bytes the steps 16, 32 and 64 are too small, so the
// class is 3, and 16 << 3 = 128. Sizes above kNajwiekszy must not come here, as they would index
// past the free lists.
int Klasa(std::size_t bajty) {
  int k = 0;
  for (std::size_t r = kNajmniejszy; r < bajty; r <<= 1) ++k;
  return k;
}

class TPula {
 public:
  void* Przydziel(std::size_t bajty) {
    // Zwolnij makes the same change, so a zero-byte request is released in the class it was taken
    // from.
    if (bajty == 0) bajty = 1;
    const std::lock_guard<std::mutex> blokada(mutex_);
    if (bajty > kNajwiekszy) {
      void* p = sodium_malloc(bajty);
      if (p) duze_.insert(p);
      return p;
    }
    const int k = Klasa(bajty);
    const std::size_t rozmiar = kNajmniejszy << k;
    ++zajete_;
    // A free block holds the link to the next one in its own first bytes. Clearing it hands the
    // block out as zeroed as it was when released.
    if (TWolny* w = wolne_[std::size_t(k)]) {
      wolne_[std::size_t(k)] = w->nastepny;
      w->nastepny = nullptr;
      return w;
    }
    // Blocks are cut from the newest chunk in turn. At offset 65,024 a request of class 1024 no
    // longer fits in 65,536, so a new chunk is started and the last 512 bytes stay unused.
    if (kawalki_.empty() || wolneOd_ + rozmiar > kKawalek) {
      auto* nowy = static_cast<uint8_t*>(sodium_malloc(kKawalek));
      if (!nowy) {
        --zajete_;
        return nullptr;
      }
      kawalki_.push_back(nowy);
      wolneOd_ = 0;
    }
    void* p = kawalki_.back() + wolneOd_;
    wolneOd_ += rozmiar;
    return p;
  }

  // False for a block that is not the pool's.
  bool Zwolnij(void* p, std::size_t bajty) {
    if (bajty == 0) bajty = 1;
    const std::lock_guard<std::mutex> blokada(mutex_);
    if (bajty > kNajwiekszy) {
      // Membership is checked before freeing, since sodium_free may only get what sodium_malloc
      // returned.
      if (duze_.erase(p) == 0) return false;
      sodium_free(p);  // wipes
      return true;
    }
    if (!NalezyDoPuli(p)) return false;
    const int k = Klasa(bajty);
    // The whole class size is wiped, not just the bytes asked for, and before the link is written
    // into the block. `bajty` must therefore be the size given at allocation.
    sodium_memzero(p, kNajmniejszy << k);
    auto* w = static_cast<TWolny*>(p);
    w->nastepny = wolne_[std::size_t(k)];
    wolne_[std::size_t(k)] = w;
    --zajete_;
    return true;
  }

  std::size_t Zajete() {
    const std::lock_guard<std::mutex> blokada(mutex_);
    return zajete_ + duze_.size();
  }

 private:
  struct TWolny {
    TWolny* nastepny;
  };
  bool NalezyDoPuli(const void* p) const {
    const auto* b = static_cast<const uint8_t*>(p);
    for (const uint8_t* k : kawalki_)
      if (b >= k && b < k + kKawalek) return true;
    return false;
  }

  std::mutex mutex_;
  std::vector<uint8_t*> kawalki_;  // kept for the whole run
  std::size_t wolneOd_ = 0;        // first unused byte of the newest block
  std::array<TWolny*, kKlas> wolne_{};
  std::unordered_set<void*> duze_;
  std::size_t zajete_ = 0;
};

// Never destroyed: entries freed while the program ends still return here.
TPula& Pula() {
  static TPula* pula = new TPula;
  return *pula;
}

void* PrzydzielZPuli(std::size_t bajty) { return Pula().Przydziel(bajty); }

void ZwolnijDoPuli(void* p, std::size_t bajty) {
  // A block from before the pool was installed goes back to the heap.
  if (!Pula().Zwolnij(p, bajty)) sekret::PamiecZwykla().zwolnij(p, bajty);
}

}  // namespace

bool Inicjuj() {
  // Runs once and keeps its result, so a failed start is not tried again. sodium_init returns 1
  // when already started, hence only negative values count as failure.
  static const bool gotowa = [] {
    if (sodium_init() < 0) return false;
    sekret::UstawPamiec({&PrzydzielZPuli, &ZwolnijDoPuli});
    return true;
  }();
  return gotowa;
}

std::size_t ZajeteBloki() { return Pula().Zajete(); }

TBufor::TBufor(std::size_t bajty) {
  if (!Inicjuj()) throw std::bad_alloc();
  // An empty buffer still owns one byte, so data() is not null while size() is 0.
  przydzielone_ = bajty ? bajty : 1;
  dane_ = static_cast<uint8_t*>(sodium_malloc(przydzielone_));
  if (!dane_) throw std::bad_alloc();
  rozmiar_ = bajty;
}

TBufor::~TBufor() {
  if (dane_) sodium_free(dane_);
}

TBufor::TBufor(TBufor&& inny) noexcept
    : dane_(std::exchange(inny.dane_, nullptr)),
      rozmiar_(std::exchange(inny.rozmiar_, 0)),
      przydzielone_(std::exchange(inny.przydzielone_, 0)) {}

TBufor& TBufor::operator=(TBufor&& inny) noexcept {
  // Without this test, assigning a buffer to itself would free the memory it is about to take
  // over.
  if (this != &inny) {
    if (dane_) sodium_free(dane_);
    dane_ = std::exchange(inny.dane_, nullptr);
    rozmiar_ = std::exchange(inny.rozmiar_, 0);
    przydzielone_ = std::exchange(inny.przydzielone_, 0);
  }
  return *this;
}

void TBufor::Skroc(std::size_t bajty) {
  // Can only shorten. This also covers an empty or moved-from buffer, whose null pointer is then
  // never used. The allocation keeps its full size until the object ends.
  if (bajty >= rozmiar_) return;
  sodium_memzero(dane_ + bajty, rozmiar_ - bajty);
  rozmiar_ = bajty;
}

}  // namespace chroniona
