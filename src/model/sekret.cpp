#include "model/sekret.h"

#include <atomic>
#include <cstring>
#include <new>

namespace sekret {

namespace {

void* PrzydzielZwykla(std::size_t bajty) { return ::operator new(bajty, std::nothrow); }

void ZwolnijZwykla(void* miejsce, std::size_t bajty) {
  Wymaz(miejsce, bajty);
  ::operator delete(miejsce);
}

constexpr TPamiec kZwykla{&PrzydzielZwykla, &ZwolnijZwykla};

// Replaced once, by storage at its start, possibly while a worker thread
// already reads a file: the pair is read and written whole.
std::atomic<const TPamiec*> g_pamiec{&kZwykla};

}  // namespace

void UstawPamiec(const TPamiec& pamiec) {
  static TPamiec kopia;  // one installation per run; see the header
  kopia = pamiec;
  g_pamiec.store(&kopia);
}

const TPamiec& PamiecZwykla() { return kZwykla; }

void* Przydziel(std::size_t bajty) {
  void* p = g_pamiec.load()->przydziel(bajty);
  if (!p) throw std::bad_alloc();
  return p;
}

void Zwolnij(void* miejsce, std::size_t bajty) noexcept {
  if (miejsce) g_pamiec.load()->zwolnij(miejsce, bajty);
}

void Wymaz(void* miejsce, std::size_t bajty) noexcept {
  if (!miejsce || bajty == 0) return;
  std::memset(miejsce, 0, bajty);
  // The compiler must assume the bytes are read afterwards, so the memset
  // stays even right before the memory is freed.
  __asm__ __volatile__("" : : "r"(miejsce) : "memory");
}

void Wymaz(std::string& tekst) noexcept {
  Wymaz(tekst.data(), tekst.capacity());
  tekst.clear();
}

}  // namespace sekret

void TSekret::Ustaw(std::string_view tekst) {
  if (tekst.empty()) {
    Zwolnij();
    return;
  }
  if (tekst.size() + 1 > pojemnosc_) {
    // The text may lie inside the present buffer (an assignment from a
    // view of itself): it is copied before the old buffer goes.
    const std::size_t pojemnosc = tekst.size() + 1;
    char* nowe = static_cast<char*>(sekret::Przydziel(pojemnosc));
    std::memcpy(nowe, tekst.data(), tekst.size());
    nowe[tekst.size()] = '\0';
    Zwolnij();
    dane_ = nowe;
    pojemnosc_ = pojemnosc;
  } else {
    std::memmove(dane_, tekst.data(), tekst.size());
    sekret::Wymaz(dane_ + tekst.size(), pojemnosc_ - tekst.size());
  }
  dlugosc_ = tekst.size();
}

void TSekret::Zwolnij() noexcept {
  sekret::Zwolnij(dane_, pojemnosc_);
  dane_ = nullptr;
  dlugosc_ = 0;
  pojemnosc_ = 0;
}
