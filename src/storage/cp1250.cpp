#include "storage/cp1250.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace cp1250 {

namespace {

// Windows-1250, bytes 0x80 … 0xFF. The five bytes the code page leaves
// undefined stand for the control characters of the same number, so that
// every byte survives the way there and back.
constexpr char16_t kCp1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The same table sorted by character, for the way back.
struct TZnakBajt {
  char16_t znak;
  unsigned char bajt;
};
constexpr std::array<TZnakBajt, 128> OdwrotnaTablica() {
  std::array<TZnakBajt, 128> t{};
  for (int i = 0; i < 128; ++i)
    t[std::size_t(i)] = {kCp1250[i], static_cast<unsigned char>(0x80 + i)};
  for (std::size_t i = 1; i < t.size(); ++i)  // insertion sort, at compile time
    for (std::size_t j = i; j > 0 && t[j].znak < t[j - 1].znak; --j) std::swap(t[j], t[j - 1]);
  return t;
}
constexpr std::array<TZnakBajt, 128> kOdwrotna = OdwrotnaTablica();

// The next character of UTF-8 text at `i` (advanced past it); -1 for a
// byte that starts no valid sequence (then one byte is skipped).
int64_t NastepnyZnak(std::string_view t, std::size_t& i) {
  const auto bajt = [&t](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char b = bajt(i);
  if (b < 0x80) {
    ++i;
    return b;
  }
  std::size_t dalszych = 0;
  char32_t z = 0;
  unsigned char min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    dalszych = 1;
    z = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    dalszych = 2;
    z = b & 0x0F;
    if (b == 0xE0) min2 = 0xA0;  // overlong
    if (b == 0xED) max2 = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    dalszych = 3;
    z = b & 0x07;
    if (b == 0xF0) min2 = 0x90;  // overlong
    if (b == 0xF4) max2 = 0x8F;  // past U+10FFFF
  } else {
    ++i;
    return -1;
  }
  if (i + dalszych >= t.size()) {  // the text ends inside the sequence
    ++i;
    return -1;
  }
  for (std::size_t k = 1; k <= dalszych; ++k) {
    const unsigned char c = bajt(i + k);
    const unsigned char lo = k == 1 ? min2 : 0x80, hi = k == 1 ? max2 : 0xBF;
    if (c < lo || c > hi) {
      ++i;
      return -1;
    }
    z = (z << 6) | (c & 0x3F);
  }
  i += dalszych + 1;
  return z;
}

}  // namespace

char16_t Znak(unsigned char bajt) { return bajt < 0x80 ? char16_t(bajt) : kCp1250[bajt - 0x80]; }

int Bajt(char32_t znak) {
  if (znak < 0x80) return int(znak);
  if (znak > 0xFFFF) return -1;
  const auto it = std::lower_bound(kOdwrotna.begin(), kOdwrotna.end(), znak,
                                   [](const TZnakBajt& a, char32_t z) { return a.znak < z; });
  return it != kOdwrotna.end() && it->znak == znak ? it->bajt : -1;
}

void DopiszZUtf8(std::string_view utf8, std::string& cel) {
  for (std::size_t i = 0; i < utf8.size();) {
    const int64_t z = NastepnyZnak(utf8, i);
    const int b = z < 0 ? -1 : Bajt(char32_t(z));
    cel += b < 0 ? '?' : static_cast<char>(b);
  }
}

}  // namespace cp1250
