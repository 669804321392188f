#pragma once
// The encrypted passwords file "passwords-encrypted.dat": the bytes of the
// passwords document sealed under a key derived from the master password.
// Only the format lives here; storage/skarbiec.h decides when it is read and
// written.
//
// Layout (numbers little-endian), 92 bytes of header and then the sealed
// document:
//    0   8  magic "VPOSEJF\x1A"
//    8   2  format version, 1
//   10   2  reserved, 0
//   12   4  Argon2id passes (crypto_pwhash opslimit)
//   16   4  Argon2id memory in KiB (memlimit / 1024)
//   20  16  salt
//   36  24  nonce of this save
//   60  16  key check: BLAKE2b-128 of bytes 0-59 keyed with the check key
//   76  16  header sum: BLAKE2b-128 of bytes 0-75, unkeyed
//   92   …  XChaCha20-Poly1305 (IETF) of the document, bytes 0-91 as
//           associated data: the document's length + 16 bytes
//
// Argon2id of the master password and the salt gives 64 bytes: the first 32
// are the encryption key, the last 32 the check key. The header sum tells a
// damaged header from a wrong password, the key check tells a wrong password
// from a damaged document, and the seal makes every other change fail. A
// header's costs are checked against limits before anything is derived, so
// a file cannot make the program allocate or compute without bound.

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/pamiecchroniona.h"

namespace sejf {

constexpr const char* kNazwaPliku = "passwords-encrypted.dat";
constexpr std::size_t kNaglowek = 92;
constexpr std::size_t kZnacznik = 16;  // the seal's tag
constexpr std::size_t kSol = 16;
constexpr std::size_t kNonce = 24;
constexpr uint16_t kWersja = 1;

// What unlocking costs: Argon2id passes and memory.
struct TKoszt {
  uint32_t przebiegi = 0;
  uint32_t pamiecKiB = 0;
  bool operator==(const TKoszt&) const = default;
};

// The cost of every new key: about 0.6 s on the development machine (two
// cores, 2020s x86-64) with 128 MiB.
constexpr TKoszt kKosztDomyslny{3, 128u * 1024u};

// The costs a file may ask for. Beyond them it is refused before any
// derivation: a damaged or hostile header must not make the program take
// gigabytes or minutes.
struct TGranice {
  uint32_t najwiecejPrzebiegow = 16;
  uint32_t najwiecejPamieciKiB = 1024u * 1024u;  // 1 GiB
  // Passes × memory: the work of one unlock (10× the default's, ~6 s here).
  uint64_t najwiecejPracyKiB = uint64_t(4) * 1024u * 1024u;
  uint64_t najwiekszyPlik = uint64_t(512) << 20;
};

enum class TBlad {
  Brak,           // read
  NieTenFormat,   // no magic: not an encrypted passwords file
  NowszaWersja,   // a format version this program does not know
  ZbytKosztowny,  // costs beyond the limits (or below libsodium's minimum)
  Uciety,         // shorter than a header and a seal
  ZaDuzy,         // larger than the limits
  Uszkodzony,     // header sum or seal wrong
  ZleHaslo,       // key check wrong
  BrakPamieci,    // the derivation or the buffers could not get memory
  Nieczytelny,    // the system could not read the file
};

// The English description of a failure (for messages and tests).
const char* Opis(TBlad blad);

// A key derived from a master password, with the salt and costs it came
// from; the 64 bytes live in guarded memory.
class TKlucz {
 public:
  // A new key with a fresh random salt. Nothing on failure (no memory).
  static std::optional<TKlucz> Nowy(std::string_view haslo, TKoszt koszt);
  // The key of a given salt (the salt of a file being opened).
  static std::optional<TKlucz> ZSoli(std::string_view haslo, TKoszt koszt,
                                     const std::array<uint8_t, kSol>& sol);

  const TKoszt& Koszt() const { return koszt_; }
  const std::array<uint8_t, kSol>& Sol() const { return sol_; }
  const uint8_t* Szyfrujacy() const { return bajty_.data(); }
  const uint8_t* Sprawdzajacy() const { return bajty_.data() + 32; }

 private:
  TKlucz() = default;
  chroniona::TBufor bajty_;
  std::array<uint8_t, kSol> sol_{};
  TKoszt koszt_;
};

struct TNaglowek {
  uint16_t wersja = 0;
  TKoszt koszt;
  std::array<uint8_t, kSol> sol{};
};

// The header of a file's bytes, checked (magic, version, sum, costs and
// size against the limits); derives nothing and allocates nothing. The
// second form needs only the first kNaglowek bytes and the file's size.
TBlad CzytajNaglowek(std::string_view plik, const TGranice& granice, TNaglowek& naglowek);
TBlad CzytajNaglowek(std::string_view poczatek, uint64_t rozmiarPliku, const TGranice& granice,
                     TNaglowek& naglowek);

// The file's bytes for a document; a fresh nonce each time.
std::string Zapieczetuj(std::string_view dokument, const TKlucz& klucz);

// Opens a file with the master password: checks the header, derives its
// key (`klucz` gets it, also when the document then turns out damaged),
// checks the key and unseals the document into guarded memory.
TBlad Otworz(std::string_view plik, std::string_view haslo, const TGranice& granice,
             std::optional<TKlucz>& klucz, chroniona::TBufor& dokument);
// The same with a key derived before: a file of another salt or costs is a
// wrong password (ZleHaslo) for this key.
TBlad Otworz(std::string_view plik, const TKlucz& klucz, const TGranice& granice,
             chroniona::TBufor& dokument);

// Reads a file's bytes: its header first, so that a file the limits refuse
// is refused before the rest is read. Nieczytelny with the system's reason
// in `powod`.
TBlad CzytajPlik(const QString& sciezka, const TGranice& granice, std::string& bajty,
                 QString* powod = nullptr);

// The file of a profile folder (with its trailing "/").
QString Plik(const QString& folderProfilu);

}  // namespace sejf
