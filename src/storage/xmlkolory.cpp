// The colour names a data file may hold, and the value of each.
#include "storage/xmlkolory.h"

#include "storage/xmlkonw.h"

#include <string_view>

namespace xmlkonw {

namespace {

// Turns a colour name from a data file into its 32-bit value by scanning a constant table;
// KolorZTekstu comes here once the text is neither "$" hex nor a decimal number.
struct NazwanyKolor {
  std::string_view nazwa;
  uint32_t wartosc;
};

// Red sits in the lowest byte and blue in the third: clRed is 0x0000FF, clBlue 0xFF0000. Names are
// unique but values are not (clSilver and clLtGray), so a value does not lead back to one name.
constexpr NazwanyKolor kKolory[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", 0x80000000},
    {"clBackground", 0x80000001},
    {"clActiveCaption", 0x80000002},
    {"clInactiveCaption", 0x80000003},
    {"clMenu", 0x80000004},
    {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},
    {"clMenuText", 0x80000007},
    {"clWindowText", 0x80000008},
    {"clCaptionText", 0x80000009},
    {"clActiveBorder", 0x8000000A},
    {"clInactiveBorder", 0x8000000B},
    {"clAppWorkSpace", 0x8000000C},
    {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},
    {"clBtnFace", 0x8000000F},
    {"clBtnShadow", 0x80000010},
    {"clGrayText", 0x80000011},
    {"clBtnText", 0x80000012},
    {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014},
    {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},
    {"clInfoText", 0x80000017},
    {"clInfoBk", 0x80000018},
};

}  // namespace

bool KolorZNazwy(std::string_view nazwa, int32_t& kolor) {
  for (const NazwanyKolor& k : kKolory) {
    // The byte lengths are compared first, so most entries are dismissed without a look at their
    // letters.
    if (k.nazwa.size() == nazwa.size() && NazwyRowne(k.nazwa, nazwa)) {
      // The cast keeps the bit pattern, so entries with the top bit set come out negative:
      // clWindow, 0x80000005, gives -2147483643.
      kolor = static_cast<int32_t>(k.wartosc);
      return true;
    }
  }
  // `kolor` is left untouched here.
  return false;
}

}  // namespace xmlkonw
