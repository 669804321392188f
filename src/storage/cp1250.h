#pragma once
// Windows-1250, the code page of the older generation's files and of the
// plain bytes of the passwords' cipher: every byte to its character and
// back. The five bytes the code page leaves undefined stand for U+0081,
// U+0083, U+0088, U+0090 and U+0098, so that every byte survives the way
// there and back.

#include <string>
#include <string_view>

namespace cp1250 {

char16_t Znak(unsigned char bajt);
// -1 for a character the code page cannot hold.
int Bajt(char32_t znak);

// The byte's character in UTF-8 (one byte for ASCII, else two or three),
// each byte given to `dopisz` in turn.
template <typename F>
void DopiszUtf8(unsigned char bajt, F&& dopisz) {
  if (bajt < 0x80) {
    dopisz(bajt);
    return;
  }
  const char16_t z = Znak(bajt);
  if (z < 0x800) {
    dopisz(static_cast<unsigned char>(0xC0 | (z >> 6)));
  } else {
    dopisz(static_cast<unsigned char>(0xE0 | (z >> 12)));
    dopisz(static_cast<unsigned char>(0x80 | ((z >> 6) & 0x3F)));
  }
  dopisz(static_cast<unsigned char>(0x80 | (z & 0x3F)));
}

// UTF-8 text as bytes of the code page, appended to `cel`: '?' for a
// character the code page cannot hold and for a byte that starts no valid
// UTF-8 sequence.
void DopiszZUtf8(std::string_view utf8, std::string& cel);

}  // namespace cp1250
