// Every allocation of the benchmark process passes through these wrappers
// around glibc's own allocator, which keep the live byte count and its peak.
#include "pamiec.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstring>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
void* __libc_memalign(size_t, size_t);
}

namespace {
std::atomic<std::size_t> g_teraz{0};
std::atomic<std::size_t> g_szczyt{0};

// Counts malloc_usable_size rather than the requested size, because free is given no size and must
// subtract the same figure.
void Dodaj(void* p) {
  if (!p) return;
  const std::size_t n = g_teraz.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  std::size_t s = g_szczyt.load(std::memory_order_relaxed);
  // A failed exchange reloads s, so the loop ends once this peak is stored or another thread has
  // set one as high.
  while (n > s && !g_szczyt.compare_exchange_weak(s, n)) {
  }
}
void Odejmij(void* p) {
  if (p) g_teraz.fetch_sub(malloc_usable_size(p));
}
}  // namespace

namespace pamiec {
std::size_t Teraz() { return g_teraz.load(); }
void ZerujSzczyt() { g_szczyt.store(g_teraz.load()); }
std::size_t Szczyt() { return g_szczyt.load(); }
}  // namespace pamiec

extern "C" {
void* malloc(size_t n) {
  void* p = __libc_malloc(n);
  Dodaj(p);
  return p;
}
void* calloc(size_t a, size_t b) {
  void* p = __libc_calloc(a, b);
  Dodaj(p);
  return p;
}
void* realloc(void* stary, size_t n) {
  // Read beforehand, since the old block may be gone after the call.
  const std::size_t przed = stary ? malloc_usable_size(stary) : 0;
  void* p = __libc_realloc(stary, n);
  // A failed resize leaves the old block alive and still counted. With n of 0 glibc frees it and
  // returns null, so it is subtracted.
  if (p || n == 0) {
    g_teraz.fetch_sub(przed);
    Dodaj(p);
  }
  return p;
}
void free(void* p) {
  // Subtracted before the release, as only a live block can be asked its size.
  Odejmij(p);
  __libc_free(p);
}
void* memalign(size_t a, size_t n) {
  void* p = __libc_memalign(a, n);
  Dodaj(p);
  return p;
}
void* aligned_alloc(size_t a, size_t n) { return memalign(a, n); }
int posix_memalign(void** wynik, size_t a, size_t n) {
  void* p = memalign(a, n);
  if (!p) return ENOMEM;
  *wynik = p;
  return 0;
}
}
