#include "storage/blok.h"

#include <QBuffer>

#include "storage/kopie.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace blok {

namespace {

// Byte k of every piece is XOR-ed with the low 8 bits (two's complement) of
// trunc(cos(k * A) * B), A = 1.7320508075688772935L, B = 9973.0L, computed
// once in long double with cosl and kept here so that the file format never
// depends on a maths library. No product lies closer than 3e-4 to a whole
// number, so the truncation is not sensitive to rounding.
static const unsigned char kMaska[255] = {
    0xF5, 0xBF, 0x0E, 0x1E, 0x21, 0xE3, 0xE6, 0x36, 0xCB, 0x53, 0xA0, 0x28, 0x20, 0x4D, 0xB3, 0xC4,
    0x07, 0xD2, 0xD9, 0x06, 0x2E, 0x70, 0xCA, 0x12, 0xEF, 0x44, 0x59, 0x86, 0x5E, 0xEE, 0x23, 0xA2,
    0xDD, 0xF4, 0xE0, 0xC2, 0x97, 0x22, 0x84, 0x39, 0x6A, 0x71, 0x9F, 0x99, 0xCD, 0xCC, 0x8A, 0x7E,
    0x6C, 0x17, 0x12, 0x52, 0x44, 0x05, 0x5D, 0x8D, 0x0A, 0xFF, 0xDB, 0x88, 0x43, 0x97, 0xBC, 0xE6,
    0xA6, 0xEC, 0x75, 0xC2, 0xD3, 0x9F, 0xC7, 0xFC, 0x77, 0xCD, 0x9B, 0x48, 0x16, 0xD0, 0x0C, 0xB2,
    0xCD, 0x7D, 0x25, 0x6C, 0xBB, 0x9A, 0xA3, 0xBA, 0xEE, 0xF0, 0x4B, 0x79, 0xF5, 0x92, 0x36, 0xC4,
    0x0D, 0x6C, 0xC8, 0x21, 0x64, 0x4E, 0xC4, 0x75, 0x0B, 0xA2, 0x32, 0x0F, 0x4F, 0x3D, 0xBC, 0x4F,
    0x72, 0xE1, 0x35, 0x4B, 0x8D, 0x55, 0xAA, 0xFB, 0x2B, 0x0C, 0x86, 0x74, 0x0E, 0x64, 0x06, 0xE3,
    0x7E, 0xD8, 0x1E, 0xB2, 0x59, 0xD4, 0x22, 0x91, 0x1E, 0xEA, 0xA0, 0x01, 0x83, 0x6E, 0x00, 0xDD,
    0xF6, 0x53, 0xBB, 0x71, 0xA6, 0xD2, 0x2B, 0x83, 0xA8, 0x52, 0xC8, 0xA2, 0xF2, 0xDE, 0x59, 0xE8,
    0x95, 0x46, 0xA4, 0x96, 0xEE, 0x3A, 0x84, 0xF7, 0x4B, 0xC2, 0x62, 0x17, 0x8F, 0xA6, 0x0D, 0x22,
    0x44, 0x4E, 0x6D, 0x52, 0x89, 0xD2, 0x91, 0x38, 0x3F, 0xF4, 0x40, 0xE5, 0xAA, 0x6E, 0x3E, 0x7C,
    0xFE, 0x48, 0x63, 0x1E, 0x41, 0x99, 0x0D, 0x4E, 0x25, 0x4D, 0x5B, 0xB9, 0x88, 0x24, 0xF2, 0xFC,
    0x80, 0x99, 0xF1, 0xC9, 0xB4, 0xDE, 0xE9, 0xA4, 0x7E, 0x68, 0x3D, 0x3E, 0x5A, 0x5A, 0x9D, 0x99,
    0xB8, 0x7F, 0xED, 0x62, 0x31, 0x2B, 0x15, 0x15, 0x5A, 0xED, 0x11, 0x93, 0x80, 0xB5, 0xB2, 0x07,
    0xFB, 0x3C, 0x81, 0xD0, 0x09, 0x23, 0x1F, 0x01, 0x47, 0x41, 0xAB, 0xEF, 0xDB, 0x51, 0xAF};

constexpr int kKawalek = 255;
// Stands in for the empty text, which is never written as zero bytes.
constexpr char kPusty[2] = {'\x01', '\x02'};

// XOR with the mask, restarting at k = 0 every 255 bytes. Its own inverse.
void Przemiel(char* dane, size_t ile) {
  for (size_t od = 0; od < ile; od += kKawalek) {
    const size_t n = std::min<size_t>(kKawalek, ile - od);
    for (size_t k = 0; k < n; ++k) dane[od + k] = static_cast<char>(dane[od + k] ^ kMaska[k]);
  }
}

[[noreturn]] void Blad(const std::string& tresc) { throw std::runtime_error(tresc); }

// Reads exactly `ile` bytes into `cel` (appending), for a device whose size
// is not known: the text grows only by what has really arrived.
void CzytajSekwencyjnie(QIODevice& strumien, std::string& cel, qint64 ile) {
  constexpr qint64 kPorcja = 64 * 1024;
  char bufor[kPorcja];
  while (ile > 0) {
    const qint64 n = strumien.read(bufor, std::min(ile, kPorcja));
    if (n < 0) Blad("Cannot read the text block: " + strumien.errorString().toStdString());
    if (n == 0) {
      if (strumien.waitForReadyRead(30000)) continue;
      Blad("The text block ends early");
    }
    cel.append(bufor, static_cast<size_t>(n));
    ile -= n;
  }
}

}  // namespace

unsigned char Maska(int k) { return (k >= 0 && k < kKawalek) ? kMaska[k] : 0; }

void ZapiszBlok(QIODevice& strumien, const std::string& tekst) {
  const std::string_view tresc =
      tekst.empty() ? std::string_view(kPusty, sizeof kPusty) : std::string_view(tekst);
  if (tresc.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    Blad("The text is too long for a text block");
  const auto dlugosc = static_cast<uint32_t>(tresc.size());
  std::string bajty;
  bajty.reserve(4 + tresc.size());
  for (int i = 0; i < 4; ++i) bajty += static_cast<char>((dlugosc >> (8 * i)) & 0xFF);
  bajty.append(tresc.data(), tresc.size());
  Przemiel(bajty.data() + 4, tresc.size());
  const qint64 zapisane = strumien.write(bajty.data(), static_cast<qint64>(bajty.size()));
  if (zapisane != static_cast<qint64>(bajty.size()))
    Blad("Cannot write the text block: " + strumien.errorString().toStdString());
}

std::string CzytajBlok(QIODevice& strumien) {
  const bool sekwencyjny = strumien.isSequential();
  std::string naglowek;
  if (sekwencyjny) {
    CzytajSekwencyjnie(strumien, naglowek, 4);
  } else {
    naglowek.resize(4);
    if (strumien.read(naglowek.data(), 4) != 4) Blad("The text block has no length");
  }
  uint32_t surowa = 0;
  for (int i = 0; i < 4; ++i)
    surowa |= static_cast<uint32_t>(static_cast<unsigned char>(naglowek[i])) << (8 * i);
  const auto dlugosc = static_cast<int32_t>(surowa);
  if (dlugosc < 0) Blad("The text block has a negative length");

  std::string tekst;
  if (sekwencyjny) {
    CzytajSekwencyjnie(strumien, tekst, dlugosc);
  } else {
    const qint64 zostalo = strumien.size() - strumien.pos();
    if (dlugosc > zostalo) Blad("The text block is longer than its file");
    tekst.resize(static_cast<size_t>(dlugosc));
    qint64 wczytane = 0;
    while (wczytane < dlugosc) {
      const qint64 n = strumien.read(tekst.data() + wczytane, dlugosc - wczytane);
      if (n <= 0) Blad("Cannot read the text block: " + strumien.errorString().toStdString());
      wczytane += n;
    }
  }
  Przemiel(tekst.data(), tekst.size());
  if (tekst == std::string_view(kPusty, sizeof kPusty)) tekst.clear();
  return tekst;
}

bool ZapiszBlokDoPliku(const QString& sciezka, const std::string& tekst, QString* blad) {
  // The block is built in memory and saved like every data file: never
  // half-written, readable by its owner only.
  QBuffer bufor;
  bufor.open(QIODevice::WriteOnly);
  try {
    ZapiszBlok(bufor, tekst);
    kopie::ZapiszBezpiecznie(sciezka, bufor.data(), nullptr);
  } catch (const std::exception& e) {
    if (blad) *blad = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}

bool CzytajBlokZPliku(const QString& sciezka, std::string& tekst, QString* blad) {
  QFile plik(sciezka);
  if (!plik.open(QIODevice::ReadOnly)) {
    if (blad) *blad = plik.errorString();
    return false;
  }
  try {
    tekst = CzytajBlok(plik);
  } catch (const std::exception& e) {
    if (blad) *blad = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}

}  // namespace blok
