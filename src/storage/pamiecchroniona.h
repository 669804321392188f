#pragma once
// libsodium's guarded memory for the password store's secrets: the key of
// the encrypted passwords file, its decrypted contents and the logins and
// passwords of the entries in memory (model/sekret.h).
//
// Guarded memory is locked into RAM (never swapped, as far as the system's
// limit on locked memory allows), left out of core dumps, fenced by pages
// that may not be touched, and wiped when freed. Every guarded allocation
// costs a few pages and several system calls, so the small texts of the
// entries share larger guarded blocks: a pool with one free list per size
// class; big texts get guarded memory of their own.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace chroniona {

// Starts libsodium and makes the pool the memory of every TSekret; safe to
// call from any thread, any number of times. False when libsodium cannot
// start (then nothing may be encrypted or decrypted).
bool Inicjuj();

// Blocks of the pool still handed out (the tests check that a lock frees
// every one) and the guarded bytes the pool holds.
std::size_t ZajeteBloki();

// Bytes in guarded memory of their own, wiped and freed with the object.
class TBufor {
 public:
  TBufor() = default;
  // Throws std::bad_alloc.
  explicit TBufor(std::size_t bajty);
  ~TBufor();
  TBufor(TBufor&& inny) noexcept;
  TBufor& operator=(TBufor&& inny) noexcept;
  TBufor(const TBufor&) = delete;
  TBufor& operator=(const TBufor&) = delete;

  uint8_t* data() { return dane_; }
  const uint8_t* data() const { return dane_; }
  char* Znaki() { return reinterpret_cast<char*>(dane_); }
  std::size_t size() const { return rozmiar_; }
  bool empty() const { return rozmiar_ == 0; }
  std::string_view Widok() const { return {reinterpret_cast<const char*>(dane_), rozmiar_}; }
  // Only the first `bajty` count from now on; the rest is wiped.
  void Skroc(std::size_t bajty);

 private:
  uint8_t* dane_ = nullptr;
  std::size_t rozmiar_ = 0;
  std::size_t przydzielone_ = 0;
};

}  // namespace chroniona
