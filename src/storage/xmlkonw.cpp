#include "storage/xmlkonw.h"

#include "storage/strumien.h"

#include <QFile>
#include <QFileInfo>

#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace xmlkonw {

// --- the characters a document may hold ------------------------------------

namespace {

// The length of the well-formed UTF-8 sequence at t[i] that encodes a
// character XML allows (tab, line feed, carriage return, U+0020 … U+D7FF,
// U+E000 … U+FFFD, U+10000 … U+10FFFF); 0 for anything else.
size_t ZnakXml(std::string_view t, size_t i) {
  const unsigned char c = static_cast<unsigned char>(t[i]);
  if (c < 0x80) return c >= 0x20 || c == '\t' || c == '\n' || c == '\r' ? 1 : 0;
  size_t dlugosc = 0;
  uint32_t kod = 0, najmniejszy = 0;
  if (c >= 0xC2 && c <= 0xDF) dlugosc = 2, kod = c & 0x1F, najmniejszy = 0x80;
  else if (c >= 0xE0 && c <= 0xEF) dlugosc = 3, kod = c & 0x0F, najmniejszy = 0x800;
  else if (c >= 0xF0 && c <= 0xF4) dlugosc = 4, kod = c & 0x07, najmniejszy = 0x10000;
  else return 0;
  if (i + dlugosc > t.size()) return 0;
  for (size_t k = 1; k < dlugosc; ++k) {
    const unsigned char d = static_cast<unsigned char>(t[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    kod = (kod << 6) | (d & 0x3F);
  }
  if (kod < najmniejszy || kod > 0x10FFFF) return 0;
  if ((kod >= 0xD800 && kod <= 0xDFFF) || kod == 0xFFFE || kod == 0xFFFF) return 0;
  return dlugosc;
}

}  // namespace

bool TekstXmlCzysty(std::string_view t) {
  for (size_t i = 0; i < t.size();) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c >= 0x20 && c < 0x80) {
      ++i;
      continue;
    }
    const size_t n = ZnakXml(t, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

namespace {

// TekstXml into any string type (the passwords' writer keeps its texts in
// guarded memory).
template <typename TCel>
void DopiszTekstXml(TCel& w, std::string_view t) {
  w.reserve(w.size() + t.size());
  for (size_t i = 0; i < t.size();) {
    const size_t n = ZnakXml(t, i);
    if (n > 0) {
      w.append(t.data() + i, n);
      i += n;
      continue;
    }
    // A control character carries nothing a reader could show; a byte that
    // is no UTF-8 stood for a character, which the replacement one marks.
    if (static_cast<unsigned char>(t[i]) >= 0x80) w += "\xEF\xBF\xBD";
    ++i;
  }
}

}  // namespace

std::string TekstXml(std::string_view t) {
  std::string w;
  DopiszTekstXml(w, t);
  return w;
}

namespace {

// --- letters -------------------------------------------------------------

constexpr std::array<unsigned char, 256> TablicaMalych() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i)
    t[i] = static_cast<unsigned char>(i >= 'A' && i <= 'Z' ? i + ('a' - 'A') : i);
  return t;
}
constexpr std::array<unsigned char, 256> kMale = TablicaMalych();

inline bool Cyfra(char c) { return c >= '0' && c <= '9'; }

// Case-insensitive comparison once a non-ASCII character is involved.
bool NazwyRowneUnicode(std::string_view a, std::string_view b) {
  return QString::compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                          QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                          Qt::CaseInsensitive) == 0;
}

// `nazwa` is a node name (zero-terminated). Compares byte by byte while both
// sides are ASCII; only a non-ASCII character sends it to the slow path.
// Qt folds letter case one code unit at a time, so an ASCII mismatch (or one
// side ending against an ASCII character) settles the answer.
inline bool NazwaWezlaRowna(const char* nazwa, std::string_view szukana) {
  const size_t n = szukana.size();
  size_t i = 0;
  for (; i < n; ++i) {
    const unsigned char a = static_cast<unsigned char>(nazwa[i]);
    const unsigned char b = static_cast<unsigned char>(szukana[i]);
    if ((a | b) & 0x80) return NazwyRowneUnicode(nazwa, szukana);
    // `nazwa` ending (a == 0) is a mismatch, even against a NUL in `szukana`.
    if (kMale[a] != kMale[b] || a == 0) return false;
  }
  const unsigned char reszta = static_cast<unsigned char>(nazwa[i]);
  if (reszta == 0) return true;
  if (reszta & 0x80) return NazwyRowneUnicode(nazwa, szukana);
  return false;
}

// --- messages ------------------------------------------------------------

std::string Cytat(std::string_view tekst) {
  std::string s;
  s.reserve(tekst.size() + 2);
  s += '"';
  s.append(tekst.data(), tekst.size());
  s += '"';
  return s;
}

[[noreturn]] void Rzuc(const char* co, std::string_view tekst, std::string_view pole) {
  std::string m = co;
  m += ' ';
  m += Cytat(tekst);
  if (!pole.empty()) {
    m += " in <";
    m.append(pole.data(), pole.size());
    m += '>';
  }
  throw BladOdczytu(m);
}

constexpr const char* kZlaLiczba = "Invalid integer value";
constexpr const char* kPozaZakresem = "Integer value out of range:";
constexpr const char* kZlaLogiczna = "Invalid yes/no value";
constexpr const char* kZlaData = "Invalid date value";

// --- parsers (no exceptions; the callers decide the message) -------------

// Optional "-", then decimal digits only.
bool ParsujLiczbe(std::string_view t, int64_t& wynik) {
  if (t.empty()) return false;
  const char* koniec = t.data() + t.size();
  const auto [p, ec] = std::from_chars(t.data(), koniec, wynik, 10);
  return ec == std::errc() && p == koniec;
}

// Syntax of a whole number, whatever its size.
bool WygladaNaLiczbe(std::string_view t, bool& niezero) {
  size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
  if (i == t.size()) return false;
  niezero = false;
  for (; i < t.size(); ++i) {
    if (!Cyfra(t[i])) return false;
    if (t[i] != '0') niezero = true;
  }
  return true;
}

bool ParsujLogiczna(std::string_view t, bool& wynik) {
  if (t.size() == 4 && NazwyRowne(t, "true")) {
    wynik = true;
    return true;
  }
  if (t.size() == 5 && NazwyRowne(t, "false")) {
    wynik = false;
    return true;
  }
  bool niezero = false;
  if (WygladaNaLiczbe(t, niezero)) {
    wynik = niezero;
    return true;
  }
  return false;
}

// Digits at t[od, od + ile) (as many as the text has). -1 when the slice is
// empty or holds anything but digits.
int Kawalek(std::string_view t, size_t od, size_t ile) {
  if (od >= t.size()) return -1;
  const size_t koniec = std::min(t.size(), od + ile);
  int w = 0;
  for (size_t i = od; i < koniec; ++i) {
    if (!Cyfra(t[i])) return -1;
    w = w * 10 + (t[i] - '0');
  }
  return w;
}

bool ParsujDate(std::string_view t, TDateTime& wynik) {
  if (t.size() < 10) return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!Cyfra(t[i])) return false;
  const int rok = Kawalek(t, 0, 4);
  const int miesiac = Kawalek(t, 5, 2);
  const int dzien = Kawalek(t, 8, 2);
  int godzina = 0, minuta = 0, sekunda = 0, ms = 0;
  if (t.size() > 16) {
    // A part that is not a number counts as 0: "+02:00" after the seconds
    // gives 0 ms, and a time zone is never applied.
    godzina = std::max(0, Kawalek(t, 11, 2));
    minuta = std::max(0, Kawalek(t, 14, 2));
    sekunda = std::max(0, Kawalek(t, 17, 2));
    ms = std::max(0, Kawalek(t, 20, 3));
  }
  return dt::SprobujZCzesci(rok, miesiac, dzien, godzina, minuta, sekunda, ms, wynik);
}

// --- colours -------------------------------------------------------------

struct NazwanyKolor {
  std::string_view nazwa;
  uint32_t wartosc;
};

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

// --- writing -------------------------------------------------------------

void UstawTekst(pugi::xml_node element, std::string_view tekst) {
  std::string czysty;
  if (!TekstXmlCzysty(tekst)) tekst = czysty = TekstXml(tekst);
  if (tekst.empty()) return;
  // Element text of whitespace alone is dropped by the reader; in a CDATA
  // section it stays. (With a carriage return it is not whitespace alone
  // once written: see PiszDoNapisu.)
  const bool bialy = tekst.find_first_not_of(" \t\n") == std::string_view::npos;
  element.append_child(bialy ? pugi::node_cdata : pugi::node_pcdata)
      .set_value(tekst.data(), tekst.size());
}

void DwieCyfry(char* p, int w) {
  p[0] = static_cast<char>('0' + w / 10 % 10);
  p[1] = static_cast<char>('0' + w % 10);
}

// pugixml leaves a carriage return in element text as it is, and a reader
// turns it into a line feed. The documents written here hold elements and
// text only (CDATA only for whitespace without one), so every raw one is
// text and goes out as a character reference (attribute values have theirs
// escaped already).
struct PiszDoNapisu : pugi::xml_writer {
  std::string& cel;
  explicit PiszDoNapisu(std::string& c) : cel(c) {}
  void write(const void* dane, size_t ile) override {
    const std::string_view t(static_cast<const char*>(dane), ile);
    for (size_t od = 0;;) {
      const size_t cr = t.find('\r', od);
      cel.append(t.substr(od, cr == std::string_view::npos ? cr : cr - od));
      if (cr == std::string_view::npos) return;
      cel += "&#13;";
      od = cr + 1;
    }
  }
};

}  // namespace

// --- writing -------------------------------------------------------------

pugi::xml_node DodajElement(pugi::xml_node rodzic, const char* nazwa) {
  return rodzic.append_child(nazwa);
}

pugi::xml_node DodajTekst(pugi::xml_node rodzic, const char* nazwa, std::string_view tekst) {
  pugi::xml_node e = rodzic.append_child(nazwa);
  UstawTekst(e, tekst);
  return e;
}

std::string TekstDaty(TDateTime wartosc) {
  // Values outside years 1 … 9999 cannot be written in this form; they are
  // kept at the nearest end of the range (NaN as day 0).
  if (!dt::WZakresie(wartosc)) {
    if (std::isnan(wartosc)) wartosc = 0;
    else if (wartosc > 0) wartosc = dt::ZCzesci(9999, 12, 31, 23, 59, 59, 999);
    else wartosc = dt::ZCzesci(1, 1, 1);
  }
  int rok = 0, miesiac = 0, dzien = 0;
  dt::Data(wartosc).getDate(&rok, &miesiac, &dzien);
  const QTime c = dt::Czas(wartosc);
  char b[20] = {'0', '0', '0', '0', '-', '0', '0', '-', '0', '0',
                'T', '0', '0', ':', '0', '0', ':', '0', '0', 'Z'};
  DwieCyfry(b, rok / 100);
  DwieCyfry(b + 2, rok % 100);
  DwieCyfry(b + 5, miesiac);
  DwieCyfry(b + 8, dzien);
  DwieCyfry(b + 11, c.hour());
  DwieCyfry(b + 14, c.minute());
  DwieCyfry(b + 17, c.second());
  return std::string(b, sizeof b);
}

pugi::xml_node DodajDate(pugi::xml_node rodzic, const char* nazwa, TDateTime wartosc) {
  return DodajTekst(rodzic, nazwa, TekstDaty(wartosc));
}

pugi::xml_node DodajLiczbe(pugi::xml_node rodzic, const char* nazwa, int64_t wartosc) {
  char b[24];
  const auto wynik = std::to_chars(b, b + sizeof b, wartosc);
  return DodajTekst(rodzic, nazwa, std::string_view(b, static_cast<size_t>(wynik.ptr - b)));
}

pugi::xml_node DodajLogiczna(pugi::xml_node rodzic, const char* nazwa, bool wartosc) {
  return DodajTekst(rodzic, nazwa, wartosc ? "true" : "false");
}

void UstawAtrybut(pugi::xml_node element, const char* nazwa, std::string_view wartosc) {
  std::string czysty;
  if (!TekstXmlCzysty(wartosc)) wartosc = czysty = TekstXml(wartosc);
  pugi::xml_attribute a = element.attribute(nazwa);
  if (!a) a = element.append_attribute(nazwa);
  a.set_value(wartosc.data(), wartosc.size());
}

// --- looking up ----------------------------------------------------------

bool NazwyRowne(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = static_cast<unsigned char>(a[i]);
    const unsigned char y = static_cast<unsigned char>(b[i]);
    if ((x | y) & 0x80) return NazwyRowneUnicode(a, b);
    if (kMale[x] != kMale[y]) return false;
  }
  if (a.size() == b.size()) return true;
  const unsigned char dalej = static_cast<unsigned char>(a.size() > n ? a[n] : b[n]);
  return (dalej & 0x80) ? NazwyRowneUnicode(a, b) : false;
}

namespace {

// Pre-order search of everything below `element` (iterative: a file may nest
// deeper than the stack would like).
pugi::xml_node ZnajdzWGlebi(pugi::xml_node element, std::string_view nazwa) {
  pugi::xml_node n = element.first_child();
  while (n) {
    if (n.type() == pugi::node_element) {
      if (NazwaWezlaRowna(n.name(), nazwa)) return n;
      if (pugi::xml_node dziecko = n.first_child()) {
        n = dziecko;
        continue;
      }
    }
    while (!n.next_sibling()) {
      n = n.parent();
      if (n == element) return {};
    }
    n = n.next_sibling();
  }
  return {};
}

}  // namespace

// The result is that of a plain pre-order search: a direct child at position
// k can only win after the subtrees of children 0 … k-1 were searched. Record
// fields are leaf elements holding one text node, so the loop recognises
// those at a glance and walks only subtrees that hold more than text.
// (Every pugixml accessor is a library call, hence the sparing use of them:
// type() doubles as the null test.)
pugi::xml_node Znajdz(pugi::xml_node element, std::string_view nazwa) {
  for (pugi::xml_node c = element.first_child();; c = c.next_sibling()) {
    const pugi::xml_node_type rodzaj = c.type();
    if (rodzaj == pugi::node_null) return {};
    // Only elements have children; other nodes cannot match.
    if (rodzaj != pugi::node_element) continue;
    if (NazwaWezlaRowna(c.name(), nazwa)) return c;
    const pugi::xml_node pierwsze = c.first_child();
    const pugi::xml_node_type rodzajPierwszego = pierwsze.type();
    if (rodzajPierwszego == pugi::node_null) continue;
    if (rodzajPierwszego != pugi::node_element &&
        pierwsze.next_sibling().type() == pugi::node_null)
      continue;  // a field holding just its text
    if (pugi::xml_node w = ZnajdzWGlebi(c, nazwa)) return w;
  }
}

pugi::xml_node ElementZAtrybutem(pugi::xml_node element, const char* nazwa, const char* atrybut,
                                 std::string_view wartosc) {
  for (pugi::xml_node n = element.child(nazwa); n; n = n.next_sibling(nazwa)) {
    const pugi::xml_attribute a = n.attribute(atrybut);
    if (a && wartosc == a.value()) return n;
  }
  return {};
}

bool JestElementem(pugi::xml_node wezel, std::string_view nazwa) {
  return wezel.type() == pugi::node_element && NazwaWezlaRowna(wezel.name(), nazwa);
}

// --- reading values ------------------------------------------------------

int64_t LiczbaZTekstu(std::string_view tekst) {
  int64_t w = 0;
  if (!ParsujLiczbe(tekst, w)) Rzuc(kZlaLiczba, tekst, {});
  return w;
}

bool LogicznaZTekstu(std::string_view tekst) {
  bool w = false;
  if (!ParsujLogiczna(tekst, w)) Rzuc(kZlaLogiczna, tekst, {});
  return w;
}

TDateTime DataZTekstu(std::string_view tekst) {
  TDateTime w = 0;
  if (!ParsujDate(tekst, w)) Rzuc(kZlaData, tekst, {});
  return w;
}

bool KolorZTekstu(std::string_view tekst, int64_t& kolor) {
  if (tekst.empty()) return false;
  if (tekst[0] == '$') {
    const std::string_view hex = tekst.substr(1);
    if (hex.empty() || hex.size() > 8) return false;
    uint32_t w = 0;
    const char* koniec = hex.data() + hex.size();
    const auto [p, ec] = std::from_chars(hex.data(), koniec, w, 16);
    if (ec != std::errc() || p != koniec) return false;
    kolor = static_cast<int32_t>(w);
    return true;
  }
  if (Cyfra(tekst[0]) || tekst[0] == '-') {
    // Written as a signed 32-bit value; the unsigned spelling of the same
    // bit pattern is taken as well.
    int64_t w = 0;
    if (!ParsujLiczbe(tekst, w)) return false;
    if (w < std::numeric_limits<int32_t>::min() || w > std::numeric_limits<uint32_t>::max())
      return false;
    kolor = static_cast<int32_t>(static_cast<uint32_t>(w));
    return true;
  }
  for (const NazwanyKolor& k : kKolory) {
    if (k.nazwa.size() == tekst.size() && NazwyRowne(k.nazwa, tekst)) {
      kolor = static_cast<int32_t>(k.wartosc);
      return true;
    }
  }
  return false;
}

bool CzytajTekst(pugi::xml_node element, std::string_view nazwa, std::string& cel) {
  const pugi::xml_node n = Znajdz(element, nazwa);
  if (!n) return false;
  cel.assign(n.child_value());
  return true;
}

bool CzytajLiczbe(pugi::xml_node element, std::string_view nazwa, int64_t& cel) {
  const pugi::xml_node n = Znajdz(element, nazwa);
  if (!n) return false;
  const std::string_view t = n.child_value();
  if (!ParsujLiczbe(t, cel)) Rzuc(kZlaLiczba, t, nazwa);
  return true;
}

namespace {

template <typename T>
bool CzytajWezsza(pugi::xml_node element, std::string_view nazwa, T& cel) {
  const pugi::xml_node n = Znajdz(element, nazwa);
  if (!n) return false;
  const std::string_view t = n.child_value();
  int64_t w = 0;
  if (!ParsujLiczbe(t, w)) Rzuc(kZlaLiczba, t, nazwa);
  if (w < std::numeric_limits<T>::min() || w > std::numeric_limits<T>::max())
    Rzuc(kPozaZakresem, t, nazwa);
  cel = static_cast<T>(w);
  return true;
}

}  // namespace

bool CzytajLiczbe(pugi::xml_node element, std::string_view nazwa, int32_t& cel) {
  return CzytajWezsza(element, nazwa, cel);
}

bool CzytajLiczbe(pugi::xml_node element, std::string_view nazwa, uint8_t& cel) {
  return CzytajWezsza(element, nazwa, cel);
}

bool CzytajLogiczna(pugi::xml_node element, std::string_view nazwa, bool& cel) {
  const pugi::xml_node n = Znajdz(element, nazwa);
  if (!n) return false;
  const std::string_view t = n.child_value();
  if (!ParsujLogiczna(t, cel)) Rzuc(kZlaLogiczna, t, nazwa);
  return true;
}

bool CzytajDate(pugi::xml_node element, std::string_view nazwa, TDateTime& cel) {
  const pugi::xml_node n = Znajdz(element, nazwa);
  if (!n) return false;
  const std::string_view t = n.child_value();
  if (!ParsujDate(t, cel)) Rzuc(kZlaData, t, nazwa);
  return true;
}

bool CzytajKolor(pugi::xml_node element, std::string_view nazwa, int32_t& cel) {
  const pugi::xml_node n = Znajdz(element, nazwa);
  if (!n) return false;
  int64_t w = 0;
  if (!KolorZTekstu(n.child_value(), w)) return false;
  cel = static_cast<int32_t>(w);
  return true;
}

// --- serialising ---------------------------------------------------------

namespace {
// Parses a buffer of pugixml's allocator in place; the document owns it.
void WczytajBufor(pugi::xml_document& dokument, void* bufor, size_t n) {
  const auto wynik = dokument.load_buffer_inplace_own(
      bufor, n, pugi::parse_default | pugi::parse_embed_pcdata);
  if (!wynik)
    throw BladOdczytu(std::string(wynik.description()) + " (offset " +
                      std::to_string(wynik.offset) + ")");
}
}  // namespace

std::string DoTekstu(const pugi::xml_document& dokument, bool wciecia) {
  std::string wynik;
  bool maDeklaracje = false;
  for (pugi::xml_node n = dokument.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_declaration) {
      maDeklaracje = true;
      break;
    }
  }
  if (!maDeklaracje) {
    wynik = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    if (wciecia) wynik += '\n';
  }
  PiszDoNapisu pisz(wynik);
  const unsigned int flagi =
      pugi::format_no_declaration | (wciecia ? pugi::format_indent : pugi::format_raw);
  dokument.save(pisz, "  ", flagi, pugi::encoding_utf8);
  return wynik;
}

void WczytajDokument(const TZrodlo& zrodlo, pugi::xml_document& dokument) {
  if (zrodlo.WPamieci()) {
    const std::string_view t = zrodlo.Dane();
    void* bufor = pugi::get_memory_allocation_function()(t.empty() ? 1 : t.size());
    if (!bufor) throw BladOdczytu("Out of memory");
    if (!t.empty()) std::memcpy(bufor, t.data(), t.size());
    WczytajBufor(dokument, bufor, t.size());
    return;
  }
  QFile f(zrodlo.Plik());
  // Unbuffered: the whole file goes to one buffer in one read, and the
  // device's own read-ahead buffer would only add to the peak.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    throw BladOdczytu(f.errorString().toStdString());
  // The file is read straight into a buffer that the document takes over and
  // parses in place: one copy of the text, no more.
  const qint64 rozmiar = f.size();
  if (rozmiar < 0 || static_cast<uint64_t>(rozmiar) > std::numeric_limits<size_t>::max() / 2)
    throw BladOdczytu("File too large");
  const size_t n = static_cast<size_t>(rozmiar);
  void* bufor = pugi::get_memory_allocation_function()(n ? n : 1);
  if (!bufor) throw BladOdczytu("Out of memory");
  size_t przeczytane = 0;
  while (przeczytane < n) {
    const qint64 r = f.read(static_cast<char*>(bufor) + przeczytane, qint64(n - przeczytane));
    if (r <= 0) {
      pugi::get_memory_deallocation_function()(bufor);
      throw BladOdczytu(r < 0 ? f.errorString().toStdString() : std::string("File ends early"));
    }
    przeczytane += size_t(r);
  }
  WczytajBufor(dokument, bufor, n);
}

// --- reading whole records ----------------------------------------------

namespace {
// FNV-1a of the lower-cased ASCII name.
inline uint32_t SkrotNazwy(uint32_t h, unsigned char c) { return (h ^ kMale[c]) * 16777619u; }
constexpr uint32_t kPoczatekSkrotu = 2166136261u;
}  // namespace

TIndeksPol::TIndeksPol(std::initializer_list<const char*> nazwy) : nazwy_(nazwy) {
  if (nazwy_.size() > std::size_t(kNajwiecej)) throw std::logic_error("too many fields");
  std::fill(std::begin(tablica_), std::end(tablica_), int16_t(-1));
  male_.reserve(nazwy_.size());
  for (std::size_t k = 0; k < nazwy_.size(); ++k) {
    std::string m(nazwy_[k]);
    uint32_t h = kPoczatekSkrotu;
    for (char& c : m) {
      h = SkrotNazwy(h, static_cast<unsigned char>(c));
      c = static_cast<char>(kMale[static_cast<unsigned char>(c)]);
    }
    male_.push_back(std::move(m));
    uint32_t i = h & (kRozmiarTablicy - 1);
    while (tablica_[i] >= 0) i = (i + 1) & (kRozmiarTablicy - 1);
    tablica_[i] = static_cast<int16_t>(k);
  }
}

int TIndeksPol::Numer(const char* nazwaWezla) const {
  uint32_t h = kPoczatekSkrotu;
  std::size_t dl = 0;
  unsigned char wszystkie = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(nazwaWezla); *p; ++p, ++dl) {
    wszystkie |= *p;
    h = SkrotNazwy(h, *p);
  }
  if (wszystkie & 0x80) {
    // A name with other than ASCII letters: the full comparison.
    for (std::size_t i = 0; i < nazwy_.size(); ++i)
      if (NazwyRowne(nazwaWezla, nazwy_[i])) return static_cast<int>(i);
    return -1;
  }
  for (uint32_t i = h & (kRozmiarTablicy - 1);; i = (i + 1) & (kRozmiarTablicy - 1)) {
    const int k = tablica_[i];
    if (k < 0) return -1;
    const std::string& m = male_[std::size_t(k)];
    if (m.size() != dl) continue;
    std::size_t j = 0;
    while (j < dl && kMale[static_cast<unsigned char>(nazwaWezla[j])] ==
                         static_cast<unsigned char>(m[j]))
      ++j;
    if (j == dl) return k;
  }
}

namespace {
inline bool TeSame(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}
}  // namespace

// Every pugixml accessor is a library call, so the walk asks each node only
// what it must: its kind, its name, its first child and its next sibling.
void ZnajdzPola(pugi::xml_node element, const TIndeksPol& indeks, pugi::xml_node* wyniki) {
  const int ile = indeks.Ile();
  for (int i = 0; i < ile; ++i) wyniki[i] = pugi::xml_node();
  int brakuje = ile;
  // Files are written with the fields in the index's order: the name that
  // follows the last match is tried first, exactly as written.
  int oczekiwany = 0;
  pugi::xml_node n = element.first_child();
  if (!n) return;
  for (;;) {
    if (n.type() == pugi::node_element) {
      const char* nazwa = n.name();
      const int k = oczekiwany < ile && TeSame(nazwa, indeks.Nazwa(oczekiwany))
                        ? oczekiwany
                        : indeks.Numer(nazwa);
      if (k >= 0) {
        oczekiwany = k + 1;
        if (!wyniki[k]) {
          wyniki[k] = n;
          if (--brakuje == 0) return;
        }
      }
      if (pugi::xml_node dziecko = n.first_child()) {
        n = dziecko;
        continue;
      }
    }
    for (;;) {
      if (pugi::xml_node dalej = n.next_sibling()) {
        n = dalej;
        break;
      }
      n = n.parent();
      if (n == element) return;
    }
  }
}

// The field readers, for elements of a whole document (pugi::xml_node) and
// of a record read in one pass (TWezelRekordu) alike: both give a field's
// name and text the same way.
namespace {

inline std::string_view Tekst(pugi::xml_node pole) { return pole.child_value(); }
inline std::string_view Tekst(TWezelRekordu pole) { return pole.Tekst(); }

template <typename W>
bool TekstPolaT(W pole, std::string& cel) {
  if (!pole) return false;
  cel.assign(Tekst(pole));
  return true;
}

template <typename W>
bool LiczbaPolaT(W pole, int64_t& cel) {
  if (!pole) return false;
  const std::string_view t = Tekst(pole);
  if (!ParsujLiczbe(t, cel)) Rzuc(kZlaLiczba, t, pole.name());
  return true;
}

template <typename T, typename W>
bool WezszaPola(W pole, T& cel) {
  int64_t w = 0;
  if (!LiczbaPolaT(pole, w)) return false;
  if (w < std::numeric_limits<T>::min() || w > std::numeric_limits<T>::max())
    Rzuc(kPozaZakresem, pole.child_value(), pole.name());
  cel = static_cast<T>(w);
  return true;
}

template <typename W>
bool BajtPolaT(W pole, uint8_t& cel) {
  int64_t w = 0;
  if (!LiczbaPolaT(pole, w)) return false;
  cel = static_cast<uint8_t>(static_cast<uint64_t>(w) & 0xFF);
  return true;
}

template <typename W>
bool LogicznaPolaT(W pole, bool& cel) {
  if (!pole) return false;
  const std::string_view t = Tekst(pole);
  if (!ParsujLogiczna(t, cel)) Rzuc(kZlaLogiczna, t, pole.name());
  return true;
}

template <typename W>
bool DataPolaT(W pole, TDateTime& cel) {
  if (!pole) return false;
  const std::string_view t = Tekst(pole);
  if (!ParsujDate(t, cel)) Rzuc(kZlaData, t, pole.name());
  return true;
}

template <typename W>
bool KolorPolaT(W pole, int32_t& cel) {
  if (!pole) return false;
  int64_t w = 0;
  if (!KolorZTekstu(Tekst(pole), w)) return false;
  cel = static_cast<int32_t>(w);
  return true;
}

}  // namespace

#define XMLKONW_POLA(W)                                                                   \
  bool TekstPola(W pole, std::string& cel) { return TekstPolaT(pole, cel); }             \
  bool LiczbaPola(W pole, int64_t& cel) { return LiczbaPolaT(pole, cel); }               \
  bool LiczbaPola(W pole, int32_t& cel) { return WezszaPola(pole, cel); }                \
  bool LiczbaPola(W pole, uint16_t& cel) { return WezszaPola(pole, cel); }               \
  bool LiczbaPola(W pole, uint8_t& cel) { return WezszaPola(pole, cel); }                \
  bool BajtPola(W pole, uint8_t& cel) { return BajtPolaT(pole, cel); }                   \
  bool LogicznaPola(W pole, bool& cel) { return LogicznaPolaT(pole, cel); }              \
  bool DataPola(W pole, TDateTime& cel) { return DataPolaT(pole, cel); }                 \
  bool KolorPola(W pole, int32_t& cel) { return KolorPolaT(pole, cel); }
XMLKONW_POLA(pugi::xml_node)
XMLKONW_POLA(TWezelRekordu)
#undef XMLKONW_POLA

// The elements of a record read in one pass are in document order, which is
// the order of a pre-order walk: the searches are plain scans of the
// element's descendants.
void ZnajdzPola(TWezelRekordu element, const TIndeksPol& indeks, TWezelRekordu* wyniki) {
  const int ile = indeks.Ile();
  for (int i = 0; i < ile; ++i) wyniki[i] = TWezelRekordu();
  if (!element) return;
  const TRekordPlaski& r = *element.Rekord();
  int brakuje = ile;
  int oczekiwany = 0;
  const int32_t koniec = r.wezly[std::size_t(element.Indeks())].koniec;
  for (int32_t j = element.Indeks() + 1; j < koniec; ++j) {
    const char* nazwa = r.wezly[std::size_t(j)].nazwa;
    const int k = oczekiwany < ile && TeSame(nazwa, indeks.Nazwa(oczekiwany)) ? oczekiwany
                                                                              : indeks.Numer(nazwa);
    if (k < 0) continue;
    oczekiwany = k + 1;
    if (!wyniki[k]) {
      wyniki[k] = TWezelRekordu(&r, j);
      if (--brakuje == 0) return;
    }
  }
}

TWezelRekordu Znajdz(TWezelRekordu element, std::string_view nazwa) {
  if (!element) return {};
  const TRekordPlaski& r = *element.Rekord();
  const int32_t koniec = r.wezly[std::size_t(element.Indeks())].koniec;
  for (int32_t j = element.Indeks() + 1; j < koniec; ++j)
    if (NazwaWezlaRowna(r.wezly[std::size_t(j)].nazwa, nazwa)) return TWezelRekordu(&r, j);
  return {};
}

// --- writing data files ---------------------------------------------------

namespace {

// Escapes for element text (`wAtrybucie` false) or a quoted attribute value
// whose characters are all allowed in XML (TekstXml). A carriage return, and
// in attributes tabs and line feeds, are written as character references so
// that a reader gets them back unchanged.
template <typename TCel>
void DopiszEscapowane(TCel& cel, std::string_view t, bool wAtrybucie) {
  size_t od = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    const char* zamiana = nullptr;
    char numer[8];
    switch (c) {
      case '&': zamiana = "&amp;"; break;
      case '<': zamiana = "&lt;"; break;
      case '>': zamiana = "&gt;"; break;
      case '"': if (wAtrybucie) zamiana = "&quot;"; break;
      case '\n': if (wAtrybucie) zamiana = "&#10;"; break;
      case '\t': if (wAtrybucie) zamiana = "&#9;"; break;
      default:
        if (c < 0x20) {
          std::snprintf(numer, sizeof numer, "&#%u;", unsigned(c));
          zamiana = numer;
        }
    }
    if (!zamiana) continue;
    cel.append(t.data() + od, i - od);
    cel.append(zamiana);
    od = i + 1;
  }
  cel.append(t.data() + od, t.size() - od);
}

}  // namespace

template <typename TCel>
TPisarzXmlDo<TCel>::TPisarzXmlDo(TCel& cel) : cel_(cel) {
  cel_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}

template <typename TCel>
void TPisarzXmlDo<TCel>::DomknijZnacznik() {
  if (znacznikOtwarty_) {
    cel_ += '>';
    znacznikOtwarty_ = false;
  }
}

template <typename TCel>
void TPisarzXmlDo<TCel>::Otworz(std::string_view nazwa) {
  DomknijZnacznik();
  cel_ += '<';
  cel_ += nazwa;
  otwarte_.push_back(nazwa);
  znacznikOtwarty_ = true;
}

template <typename TCel>
void TPisarzXmlDo<TCel>::Atrybut(std::string_view nazwa, std::string_view wartosc) {
  TCel czysty;  // of the same kind: a secret's cleaned copy stays guarded too
  if (!TekstXmlCzysty(wartosc)) {
    DopiszTekstXml(czysty, wartosc);
    wartosc = std::string_view(czysty.data(), czysty.size());
  }
  cel_ += ' ';
  cel_ += nazwa;
  cel_ += "=\"";
  DopiszEscapowane(cel_, wartosc, true);
  cel_ += '"';
}

template <typename TCel>
void TPisarzXmlDo<TCel>::Atrybut(std::string_view nazwa, int64_t wartosc) {
  char b[24];
  const auto w = std::to_chars(b, b + sizeof b, wartosc);
  Atrybut(nazwa, std::string_view(b, size_t(w.ptr - b)));
}

template <typename TCel>
void TPisarzXmlDo<TCel>::Zamknij() {
  const std::string_view nazwa = otwarte_.back();
  otwarte_.pop_back();
  if (znacznikOtwarty_) {
    cel_ += " />";
    znacznikOtwarty_ = false;
    return;
  }
  cel_ += "</";
  cel_ += nazwa;
  cel_ += '>';
}

template <typename TCel>
void TPisarzXmlDo<TCel>::Tekst(std::string_view nazwa, std::string_view tekst) {
  TCel czysty;  // of the same kind: a secret's cleaned copy stays guarded too
  if (!TekstXmlCzysty(tekst)) {
    DopiszTekstXml(czysty, tekst);
    tekst = std::string_view(czysty.data(), czysty.size());
  }
  DomknijZnacznik();
  cel_ += '<';
  cel_ += nazwa;
  if (tekst.empty()) {
    cel_ += " />";
    return;
  }
  cel_ += '>';
  // Text of whitespace alone would be dropped by the reader: its first
  // character goes out as a character reference.
  if (tekst.find_first_not_of(" \t\n\r") == std::string_view::npos) {
    char numer[8];
    std::snprintf(numer, sizeof numer, "&#%u;", unsigned(static_cast<unsigned char>(tekst[0])));
    cel_ += numer;
    tekst.remove_prefix(1);
  }
  DopiszEscapowane(cel_, tekst, false);
  cel_ += "</";
  cel_ += nazwa;
  cel_ += '>';
}

template <typename TCel>
void TPisarzXmlDo<TCel>::Liczba(std::string_view nazwa, int64_t wartosc) {
  char b[24];
  const auto w = std::to_chars(b, b + sizeof b, wartosc);
  Tekst(nazwa, std::string_view(b, size_t(w.ptr - b)));
}

template <typename TCel>
void TPisarzXmlDo<TCel>::Logiczna(std::string_view nazwa, bool wartosc) {
  Tekst(nazwa, wartosc ? "true" : "false");
}

template <typename TCel>
void TPisarzXmlDo<TCel>::Data(std::string_view nazwa, TDateTime wartosc) {
  Tekst(nazwa, TekstDaty(wartosc));
}

template class TPisarzXmlDo<std::string>;
template class TPisarzXmlDo<TTekstChroniony>;

}  // namespace xmlkonw
