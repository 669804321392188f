/*
 * Turns a passwords document into sealed file bytes and back, and reads such a file from the disk
 * within the size limits. Opening runs in a fixed order: CzytajNaglowek checks the header and its
 * costs, the key is derived or compared, then Odpieczetuj checks the key and decrypts. Nothing is
 * kept between calls: key, header and buffers belong to the caller, and the reading side reports
 * failures as TBlad values.
 */
#include "storage/sejf.h"

#include <QFile>

#include <sodium.h>

#include <algorithm>
#include <cstring>

namespace sejf {

namespace {

constexpr char kMagia[8] = {'V', 'P', 'O', 'S', 'E', 'J', 'F', '\x1A'};
constexpr std::size_t kPoKoszcie = 20;       // where the salt starts
constexpr std::size_t kPoSoli = 36;          // where the nonce starts
constexpr std::size_t kPoNonce = 60;         // where the key check starts
constexpr std::size_t kPoSprawdzianie = 76;  // where the header sum starts
constexpr std::size_t kSkrot = 16;

// The offsets chain: 20 + 16 = 36, 36 + 24 = 60, 60 + 16 = 76, 76 + 16 = 92. Resizing one field
// moves all that follow it.
static_assert(kNaglowek == kPoSprawdzianie + kSkrot);
static_assert(kNonce == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(kZnacznik == crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(kSol == crypto_pwhash_argon2id_SALTBYTES);
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32);

// Built byte by byte, so the result depends neither on the machine's byte order nor on alignment:
// the bytes 00 00 02 00 give 2 << 16 = 131072.
uint32_t Czytaj32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void Pisz32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

const uint8_t* Bajty(std::string_view t) { return reinterpret_cast<const uint8_t*>(t.data()); }

// BLAKE2b-128 of `dane`, keyed when `klucz` is given.
std::array<uint8_t, kSkrot> Skrot(const uint8_t* dane, std::size_t ile, const uint8_t* klucz) {
  std::array<uint8_t, kSkrot> w{};
  crypto_generichash(w.data(), w.size(), dane, ile, klucz, klucz ? 32 : 0);
  return w;
}

// The products are taken in 64 bits, since 32-bit ones could wrap and let a huge cost pass. With
// the default limits 4 passes over 1 GiB just pass, while 16 over 1 GiB are refused although each
// number alone is allowed.
bool KosztDozwolony(const TKoszt& k, const TGranice& g) {
  return k.przebiegi >= crypto_pwhash_argon2id_OPSLIMIT_MIN &&
         k.przebiegi <= g.najwiecejPrzebiegow &&
         uint64_t(k.pamiecKiB) * 1024u >= crypto_pwhash_argon2id_MEMLIMIT_MIN &&
         k.pamiecKiB <= g.najwiecejPamieciKiB &&
         uint64_t(k.przebiegi) * k.pamiecKiB <= g.najwiecejPracyKiB;
}

// The key check of a header (bytes 0 … 59) under `klucz`.
bool KluczPasuje(std::string_view plik, const TKlucz& klucz) {
  const auto s = Skrot(Bajty(plik), kPoNonce, klucz.Sprawdzajacy());
  return sodium_memcmp(s.data(), Bajty(plik) + kPoNonce, kSkrot) == 0;
}

// Needs a file that CzytajNaglowek has accepted: its size of at least 92 + 16 bytes keeps both
// subtractions from wrapping. An empty document gives szyfr = 16 and a buffer of 0 bytes.
TBlad Odpieczetuj(std::string_view plik, const TKlucz& klucz, chroniona::TBufor& dokument) {
  if (!KluczPasuje(plik, klucz)) return TBlad::ZleHaslo;
  const std::size_t szyfr = plik.size() - kNaglowek;
  try {
    dokument = chroniona::TBufor(szyfr - kZnacznik);
  } catch (const std::bad_alloc&) {
    return TBlad::BrakPamieci;
  }
  unsigned long long dlugosc = 0;
  // The whole header goes in as associated data, so a changed header byte fails here just like
  // changed ciphertext.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          dokument.data(), &dlugosc, nullptr, Bajty(plik) + kNaglowek, szyfr, Bajty(plik),
          kNaglowek, Bajty(plik) + kPoSoli, klucz.Szyfrujacy()) != 0) {
    dokument = chroniona::TBufor();
    return TBlad::Uszkodzony;
  }
  dokument.Skroc(std::size_t(dlugosc));
  return TBlad::Brak;
}

}  // namespace

const char* Opis(TBlad blad) {
  switch (blad) {
    case TBlad::Brak: return "no error";
    case TBlad::NieTenFormat: return "not an encrypted passwords file";
    case TBlad::NowszaWersja: return "a newer format version";
    case TBlad::ZbytKosztowny: return "unlocking would cost too much memory or time";
    case TBlad::Uciety: return "the file is cut short";
    case TBlad::ZaDuzy: return "the file is too large";
    case TBlad::Uszkodzony: return "the file is damaged or was changed";
    case TBlad::ZleHaslo: return "wrong master password";
    case TBlad::BrakPamieci: return "out of memory";
    case TBlad::Nieczytelny: return "the file cannot be read";
  }
  return "?";
}

// The same password, salt and costs give the same 64 bytes, which is how a file is opened again.
// The costs are not checked here: those of a file must first pass CzytajNaglowek.
std::optional<TKlucz> TKlucz::ZSoli(std::string_view haslo, TKoszt koszt,
                                    const std::array<uint8_t, kSol>& sol) {
  if (!chroniona::Inicjuj()) return std::nullopt;
  TKlucz k;
  try {
    k.bajty_ = chroniona::TBufor(64);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  k.sol_ = sol;
  k.koszt_ = koszt;
  if (crypto_pwhash(k.bajty_.data(), 64, haslo.data(), haslo.size(), sol.data(), koszt.przebiegi,
                    std::size_t(koszt.pamiecKiB) * 1024u, crypto_pwhash_ALG_ARGON2ID13) != 0)
    return std::nullopt;
  return k;
}

std::optional<TKlucz> TKlucz::Nowy(std::string_view haslo, TKoszt koszt) {
  if (!chroniona::Inicjuj()) return std::nullopt;
  std::array<uint8_t, kSol> sol{};
  randombytes_buf(sol.data(), sol.size());
  return ZSoli(haslo, koszt, sol);
}

// The magic is tested first, so a short foreign file is NieTenFormat and not Uciety. The sum comes
// before version and costs, so a damaged field is not taken for a real value. `naglowek` may be
// partly filled after a failure.
TBlad CzytajNaglowek(std::string_view poczatek, uint64_t rozmiarPliku, const TGranice& granice,
                     TNaglowek& naglowek) {
  if (poczatek.size() < sizeof kMagia || std::memcmp(poczatek.data(), kMagia, sizeof kMagia) != 0)
    return TBlad::NieTenFormat;
  if (poczatek.size() < kNaglowek || rozmiarPliku < kNaglowek + kZnacznik) return TBlad::Uciety;
  if (rozmiarPliku > granice.najwiekszyPlik) return TBlad::ZaDuzy;
  const uint8_t* b = Bajty(poczatek);
  if (!chroniona::Inicjuj()) return TBlad::BrakPamieci;
  const auto suma = Skrot(b, kPoSprawdzianie, nullptr);
  if (sodium_memcmp(suma.data(), b + kPoSprawdzianie, kSkrot) != 0) return TBlad::Uszkodzony;
  naglowek.wersja = uint16_t(b[8] | b[9] << 8);
  if (naglowek.wersja != kWersja || b[10] != 0 || b[11] != 0) return TBlad::NowszaWersja;
  naglowek.koszt = {Czytaj32(b + 12), Czytaj32(b + 16)};
  if (!KosztDozwolony(naglowek.koszt, granice)) return TBlad::ZbytKosztowny;
  std::memcpy(naglowek.sol.data(), b + kPoKoszcie, kSol);
  return TBlad::Brak;
}

TBlad CzytajNaglowek(std::string_view plik, const TGranice& granice, TNaglowek& naglowek) {
  return CzytajNaglowek(plik, plik.size(), granice, naglowek);
}

// Each step covers what was written before it: the key check includes the nonce, the sum includes
// the key check, the seal takes in all 92 bytes. Bytes 10 and 11 stay zero from the string's fill.
// A document of 1000 bytes gives 92 + 1000 + 16 = 1108.
std::string Zapieczetuj(std::string_view dokument, const TKlucz& klucz) {
  std::string plik(kNaglowek + dokument.size() + kZnacznik, '\0');
  auto* b = reinterpret_cast<uint8_t*>(plik.data());
  std::memcpy(b, kMagia, sizeof kMagia);
  b[8] = uint8_t(kWersja);
  b[9] = uint8_t(kWersja >> 8);
  Pisz32(b + 12, klucz.Koszt().przebiegi);
  Pisz32(b + 16, klucz.Koszt().pamiecKiB);
  std::memcpy(b + kPoKoszcie, klucz.Sol().data(), kSol);
  // One key seals many saves, and a nonce used twice under it would break the cipher's secrecy; 24
  // random bytes make a repeat negligible.
  randombytes_buf(b + kPoSoli, kNonce);
  const auto sprawdzian = Skrot(b, kPoNonce, klucz.Sprawdzajacy());
  std::memcpy(b + kPoNonce, sprawdzian.data(), kSkrot);
  const auto suma = Skrot(b, kPoSprawdzianie, nullptr);
  std::memcpy(b + kPoSprawdzianie, suma.data(), kSkrot);
  unsigned long long dlugosc = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(b + kNaglowek, &dlugosc, Bajty(dokument),
                                             dokument.size(), b, kNaglowek, nullptr, b + kPoSoli,
                                             klucz.Szyfrujacy());
  return plik;
}

// `klucz` is set before the password is known to be right, so after ZleHaslo it holds the wrong
// key: go by the result, not by `klucz` having a value.
TBlad Otworz(std::string_view plik, std::string_view haslo, const TGranice& granice,
             std::optional<TKlucz>& klucz, chroniona::TBufor& dokument) {
  TNaglowek n;
  if (const TBlad b = CzytajNaglowek(plik, granice, n); b != TBlad::Brak) return b;
  klucz = TKlucz::ZSoli(haslo, n.koszt, n.sol);
  if (!klucz) return TBlad::BrakPamieci;
  return Odpieczetuj(plik, *klucz, dokument);
}

TBlad Otworz(std::string_view plik, const TKlucz& klucz, const TGranice& granice,
             chroniona::TBufor& dokument) {
  TNaglowek n;
  if (const TBlad b = CzytajNaglowek(plik, granice, n); b != TBlad::Brak) return b;
  if (!(n.koszt == klucz.Koszt()) || n.sol != klucz.Sol()) return TBlad::ZleHaslo;
  return Odpieczetuj(plik, klucz, dokument);
}

TBlad CzytajPlik(const QString& sciezka, const TGranice& granice, std::string& bajty,
                 QString* powod) {
  bajty.clear();
  QFile f(sciezka);
  const auto nieczytelny = [&f, powod] {
    if (powod) *powod = f.errorString();
    return TBlad::Nieczytelny;
  };
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return nieczytelny();
  const qint64 rozmiar = f.size();
  // A file that shrinks while it is read is cut short.
  const auto czytaj = [&f, &bajty, &nieczytelny](std::size_t od) {
    const qint64 ile = qint64(bajty.size() - od);
    const qint64 n = f.read(bajty.data() + od, ile);
    return n < 0 ? nieczytelny() : n != ile ? TBlad::Uciety : TBlad::Brak;
  };
  // A file shorter than a header is read whole, and CzytajNaglowek then tells a foreign file from
  // one cut short.
  bajty.resize(std::size_t(std::min<qint64>(rozmiar, qint64(kNaglowek))));
  if (const TBlad b = czytaj(0); b != TBlad::Brak) return b;
  TNaglowek n;
  if (const TBlad b = CzytajNaglowek(bajty, uint64_t(rozmiar), granice, n); b != TBlad::Brak)
    return b;
  // Growing the string keeps the 92 bytes already read, and the file's position stands just after
  // them. An accepted size is at least 108, so this never shrinks it.
  bajty.resize(std::size_t(rozmiar));
  return czytaj(kNaglowek);
}

QString Plik(const QString& folderProfilu) {
  return folderProfilu + QString::fromLatin1(kNazwaPliku);
}

}  // namespace sejf
