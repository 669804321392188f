#pragma once
// Texts that must not outlive their use: the logins and passwords of the
// password store, and the decrypted contents of its encrypted file.
//
// A TSekret keeps its bytes in memory that the storage side supplies
// (storage/pamiecchroniona.h: libsodium's guarded memory, locked into RAM and
// left out of core dumps) and wipes them whenever it lets them go. The model
// only knows the two functions it is given, so it does not depend on any
// cryptographic library; until storage installs its memory, ordinary heap
// memory is used and still wiped on release.
//
// Unlike std::string a TSekret never keeps its bytes inside the object
// itself (no short-string buffer), so a record that holds one holds only a
// pointer into that memory.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace sekret {

struct TPamiec {
  void* (*przydziel)(std::size_t bajty);              // nullptr when none is left
  void (*zwolnij)(void* miejsce, std::size_t bajty);  // wipes before it frees
};

// The memory every later allocation comes from. A block goes back to the
// memory it came from even when the memory was replaced meanwhile, provided
// the new memory's zwolnij passes blocks it does not know to
// PamiecZwykla().zwolnij (storage's does).
void UstawPamiec(const TPamiec& pamiec);
// The heap memory used until then (wiped on release).
const TPamiec& PamiecZwykla();

void* Przydziel(std::size_t bajty);  // throws std::bad_alloc
void Zwolnij(void* miejsce, std::size_t bajty) noexcept;

// Overwrites the bytes in a way the compiler does not leave out.
void Wymaz(void* miejsce, std::size_t bajty) noexcept;
// The whole buffer of a string (its capacity), then the string is emptied.
void Wymaz(std::string& tekst) noexcept;

// An allocator for standard containers whose contents are secret (the
// decrypted document of the encrypted passwords file).
template <typename T>
struct TAlokator {
  using value_type = T;
  TAlokator() noexcept = default;
  template <typename U>
  TAlokator(const TAlokator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(Przydziel(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Zwolnij(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const TAlokator<U>&) const noexcept {
    return true;
  }
};

}  // namespace sekret

// A text built in secret memory, for the writers of secret documents.
using TTekstChroniony = std::basic_string<char, std::char_traits<char>, sekret::TAlokator<char>>;

class TSekret {
 public:
  TSekret() noexcept = default;
  explicit TSekret(std::string_view tekst) { Ustaw(tekst); }
  TSekret(const TSekret& inny) { Ustaw(inny.Widok()); }
  TSekret(TSekret&& inny) noexcept { Zamien(inny); }
  ~TSekret() { Zwolnij(); }

  TSekret& operator=(const TSekret& inny) {
    if (this != &inny) Ustaw(inny.Widok());
    return *this;
  }
  TSekret& operator=(TSekret&& inny) noexcept {
    if (this != &inny) {
      Zwolnij();
      Zamien(inny);
    }
    return *this;
  }
  // Assignments from ordinary texts: the copy is the caller's to wipe.
  TSekret& operator=(std::string_view tekst) {
    Ustaw(tekst);
    return *this;
  }
  TSekret& operator=(const std::string& tekst) { return *this = std::string_view(tekst); }
  TSekret& operator=(const char* tekst) { return *this = std::string_view(tekst); }

  std::string_view Widok() const noexcept { return {c_str(), dlugosc_}; }
  const char* data() const noexcept { return c_str(); }
  const char* c_str() const noexcept { return dane_ ? dane_ : ""; }
  std::size_t size() const noexcept { return dlugosc_; }
  bool empty() const noexcept { return dlugosc_ == 0; }
  void clear() noexcept { Zwolnij(); }

  // A copy in ordinary memory, for code that works with std::string (the
  // windows show and edit the texts).
  operator std::string() const { return std::string(Widok()); }

  friend bool operator==(const TSekret& a, const TSekret& b) noexcept {
    return a.Widok() == b.Widok();
  }
  friend bool operator==(const TSekret& a, std::string_view b) noexcept { return a.Widok() == b; }
  friend bool operator==(const TSekret& a, const std::string& b) noexcept { return a.Widok() == b; }
  friend bool operator==(const TSekret& a, const char* b) noexcept {
    return a.Widok() == std::string_view(b);
  }

 private:
  void Ustaw(std::string_view tekst);
  void Zwolnij() noexcept;
  void Zamien(TSekret& inny) noexcept {
    std::swap(dane_, inny.dane_);
    std::swap(dlugosc_, inny.dlugosc_);
    std::swap(pojemnosc_, inny.pojemnosc_);
  }

  char* dane_ = nullptr;  // NUL-terminated; nullptr for the empty text
  std::size_t dlugosc_ = 0;
  std::size_t pojemnosc_ = 0;  // bytes allocated, the NUL included
};
