#include "storage/strumien.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace xmlkonw {

namespace {

// Small enough to stay in the processor's cache and to cost few fresh pages
// (a page the process touches first is the dearest part of a short run);
// a record longer than the buffer doubles it.
constexpr std::size_t kPoczatkowyBufor = std::size_t(64) << 10;

[[noreturn]] void NieProsty() { throw TNieProsty{}; }

inline bool Bialy(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Names as pugixml reads them, kept to the plain part of its rules: a
// letter, '_', ':' or a byte of a multi-byte character first, then also
// digits, '-' and '.'. Every byte of a name is tested: a table each.
constexpr bool PoczatekNazwyZnak(unsigned c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}
struct TTabelaZnakow {
  bool poczatek[256] = {};
  bool znak[256] = {};
  constexpr TTabelaZnakow() {
    for (unsigned c = 0; c < 256; ++c) {
      poczatek[c] = PoczatekNazwyZnak(c);
      znak[c] = poczatek[c] || (c >= '0' && c <= '9') || c == '-' || c == '.';
    }
  }
};
constexpr TTabelaZnakow kZnaki;
inline bool PoczatekNazwy(unsigned char c) { return kZnaki.poczatek[c]; }
inline bool ZnakNazwy(unsigned char c) { return kZnaki.znak[c]; }

// The length of the name at the start of `t`, 0 when there is none.
std::size_t DlugoscNazwy(std::string_view t) {
  if (t.empty() || !PoczatekNazwy(static_cast<unsigned char>(t[0]))) return 0;
  std::size_t i = 1;
  while (i < t.size() && ZnakNazwy(static_cast<unsigned char>(t[i]))) ++i;
  return i;
}

// Walks the attributes of a start tag (the text between its name and its
// closing '>' or "/>"): whitespace, name, '=', a quoted value, and so on.
// Values may not hold '<' or raw whitespace other than spaces (which pugixml
// would turn into spaces). Calls f(name, raw value); false on any other form.
template <typename F>
bool Atrybuty(std::string_view t, F&& f) {
  std::size_t i = 0;
  for (;;) {
    const std::size_t bialeOd = i;
    while (i < t.size() && Bialy(t[i])) ++i;
    if (i == t.size()) return true;
    if (i == bialeOd) return false;  // an attribute must follow whitespace
    const std::size_t n = DlugoscNazwy(t.substr(i));
    if (n == 0) return false;
    const std::string_view nazwa = t.substr(i, n);
    i += n;
    while (i < t.size() && Bialy(t[i])) ++i;
    if (i == t.size() || t[i] != '=') return false;
    ++i;
    while (i < t.size() && Bialy(t[i])) ++i;
    if (i == t.size() || (t[i] != '"' && t[i] != '\'')) return false;
    const char cudzyslow = t[i++];
    const std::size_t od = i;
    while (i < t.size() && t[i] != cudzyslow) {
      const char c = t[i];
      if (c == '<' || c == '\t' || c == '\n' || c == '\r') return false;
      ++i;
    }
    if (i == t.size()) return false;
    if (!f(nazwa, t.substr(od, i - od))) return false;
    ++i;
  }
}

void DopiszUtf8(std::string& cel, uint32_t kod) {
  if (kod < 0x80) {
    cel += char(kod);
  } else if (kod < 0x800) {
    cel += char(0xC0 | (kod >> 6));
    cel += char(0x80 | (kod & 0x3F));
  } else if (kod < 0x10000) {
    cel += char(0xE0 | (kod >> 12));
    cel += char(0x80 | ((kod >> 6) & 0x3F));
    cel += char(0x80 | (kod & 0x3F));
  } else {
    cel += char(0xF0 | (kod >> 18));
    cel += char(0x80 | ((kod >> 12) & 0x3F));
    cel += char(0x80 | ((kod >> 6) & 0x3F));
    cel += char(0x80 | (kod & 0x3F));
  }
}

// An attribute value with its references replaced: the five named ones and
// character numbers of real characters. Anything else is not plain.
std::string Dekoduj(std::string_view t) {
  std::string w;
  w.reserve(t.size());
  std::size_t i = 0;
  while (i < t.size()) {
    const char c = t[i];
    if (c != '&') {
      w += c;
      ++i;
      continue;
    }
    const std::size_t sr = t.find(';', i);
    if (sr == std::string_view::npos) NieProsty();
    const std::string_view ref = t.substr(i + 1, sr - i - 1);
    if (ref == "lt") w += '<';
    else if (ref == "gt") w += '>';
    else if (ref == "amp") w += '&';
    else if (ref == "quot") w += '"';
    else if (ref == "apos") w += '\'';
    else if (ref.size() >= 2 && ref[0] == '#') {
      const bool hex = ref[1] == 'x';
      const std::string_view cyfry = ref.substr(hex ? 2 : 1);
      if (cyfry.empty() || cyfry.size() > 7) NieProsty();
      uint32_t kod = 0;
      for (char d : cyfry) {
        int v = -1;
        if (d >= '0' && d <= '9') v = d - '0';
        else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
        else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
        if (v < 0) NieProsty();
        kod = kod * (hex ? 16 : 10) + uint32_t(v);
      }
      if (kod == 0 || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) NieProsty();
      DopiszUtf8(w, kod);
    } else {
      NieProsty();
    }
    i = sr + 1;
  }
  return w;
}

// Element text in place, as pugixml reads it: references replaced (the five
// named ones and character numbers of real characters only); a raw carriage
// return (which pugixml would turn into a line feed) is not plain. Returns
// the end of the decoded text; a reference is never shorter than its
// character, so the text only shrinks.
char* DekodujWMiejscu(char* a, char* b) {
  char* w = a;
  const char* r = a;
  while (r < b) {
    const char c = *r;
    if (c == '\r') NieProsty();
    if (c != '&') {
      *w++ = c;
      ++r;
      continue;
    }
    const char* sr = static_cast<const char*>(std::memchr(r, ';', std::size_t(b - r)));
    if (!sr || sr - r > 10) NieProsty();
    const std::string znak = Dekoduj(std::string_view(r, std::size_t(sr - r + 1)));
    std::memcpy(w, znak.data(), znak.size());
    w += znak.size();
    r = sr + 1;
  }
  return w;
}

}  // namespace

TStrumienXml::TStrumienXml(const TZrodlo& zrodlo) {
  if (zrodlo.WPamieci()) {
    // The whole text is there at once: the buffer holds it and the end of
    // the file is reached.
    const std::string_view t = zrodlo.Dane();
    if (!t.empty() && std::memchr(t.data(), 0, t.size())) NieProsty();
    bufor_.assign(t.begin(), t.end());
    koniec_ = t.size();
    eof_ = true;
    Prolog();
    return;
  }
  fd_ = ::open(QFile::encodeName(zrodlo.Plik()).constData(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) NieProsty();
  bufor_.resize(kPoczatkowyBufor);
  Prolog();
}

TStrumienXml::~TStrumienXml() {
  if (fd_ >= 0) ::close(fd_);
}

bool TStrumienXml::Dostepne(std::size_t& od, std::size_t ile) {
  while (koniec_ < od + ile) {
    if (eof_) return false;
    // Drop what was consumed; everything after the anchor moves down.
    if (poczatek_ > 0) {
      const std::size_t przesuniecie = poczatek_;
      std::memmove(bufor_.data(), bufor_.data() + przesuniecie, koniec_ - przesuniecie);
      koniec_ -= przesuniecie;
      przesuniecie_ += int64_t(przesuniecie);
      od -= przesuniecie;
      znacznik_ -= std::min(znacznik_, przesuniecie);
      poczatek_ = 0;
    }
    if (koniec_ == bufor_.size()) bufor_.resize(bufor_.size() * 2);
    ssize_t n;
    do {
      n = ::read(fd_, bufor_.data() + koniec_, bufor_.size() - koniec_);
    } while (n < 0 && errno == EINTR);
    if (n < 0) NieProsty();
    if (n == 0) {
      eof_ = true;
      continue;
    }
    // A NUL byte would end the text where the whole-document reader sees it.
    if (std::memchr(bufor_.data() + koniec_, 0, std::size_t(n))) NieProsty();
    koniec_ += std::size_t(n);
  }
  return true;
}

void TStrumienXml::Prolog() {
  std::size_t p = 0;
  if (!Dostepne(p, 1)) NieProsty();
  Dostepne(p, 6);
  const std::string_view t(bufor_.data(), koniec_);
  if (t.substr(0, 5) == "<?xml" && t.size() > 5 && Bialy(t[5])) {
    // The declaration, which may name UTF-8 as the encoding and nothing else.
    std::size_t i = 5;
    std::string deklaracja;
    for (;; ++i) {
      if (!Dostepne(i, 2)) NieProsty();
      if (bufor_[i] == '?' && bufor_[i + 1] == '>') break;
      if (bufor_[i] == '<') NieProsty();
      deklaracja += bufor_[i];
    }
    const std::size_t e = deklaracja.find("encoding");
    if (e != std::string::npos) {
      std::size_t q = deklaracja.find_first_of("\"'", e);
      if (q == std::string::npos) NieProsty();
      const std::size_t q2 = deklaracja.find(deklaracja[q], q + 1);
      if (q2 == std::string::npos) NieProsty();
      std::string nazwa = deklaracja.substr(q + 1, q2 - q - 1);
      for (char& c : nazwa) c = char(std::tolower(static_cast<unsigned char>(c)));
      if (nazwa != "utf-8" && nazwa != "utf8") NieProsty();
    }
    poczatek_ = i + 2;
  } else if (static_cast<unsigned char>(t[0]) == 0xEF || t[0] == '\0') {
    NieProsty();  // a byte-order mark: the whole-document reader decides
  }
}

std::size_t TStrumienXml::KoniecZnacznika(std::size_t& od) {
  // Mostly a tag without quotes: its first '>' ends it.
  if (const void* gt = std::memchr(bufor_.data() + od + 1, '>', koniec_ - od - 1)) {
    const char* a = bufor_.data() + od + 1;
    const char* b = static_cast<const char*>(gt);
    bool zwykly = true;
    for (const char* c = a; c < b; ++c)
      if (*c == '"' || *c == '\'' || *c == '<') {
        zwykly = false;
        break;
      }
    if (zwykly) return std::size_t(b - bufor_.data());
  }
  char cudzyslow = 0;
  for (std::size_t i = od + 1;; ++i) {
    if (i >= koniec_) {
      const std::size_t wzgl = i - od;
      if (!Dostepne(od, wzgl + 1)) NieProsty();
      i = od + wzgl;
    }
    const char c = bufor_[i];
    if (cudzyslow) {
      if (c == cudzyslow) cudzyslow = 0;
    } else if (c == '"' || c == '\'') {
      cudzyslow = c;
    } else if (c == '>') {
      return i;
    } else if (c == '<') {
      NieProsty();
    }
  }
}

TStrumienXml::TZnacznik TStrumienXml::Nastepny() {
  if (poKorzeniu_) NieProsty();
  std::size_t p = poczatek_;
  for (;;) {
    if (!Dostepne(p, 1)) NieProsty();  // the file ends inside the document
    if (!Bialy(bufor_[p])) break;
    poczatek_ = ++p;
  }
  if (bufor_[p] != '<' || !Dostepne(p, 2)) NieProsty();  // text, or a cut-off tag
  const std::size_t gt = KoniecZnacznika(p);
  const std::string_view tag(bufor_.data() + p + 1, gt - p - 1);
  TZnacznik z;
  if (tag.empty()) NieProsty();
  if (tag[0] == '/') {
    // An end tag: the name of the element it closes, whitespace allowed after.
    const std::size_t n = DlugoscNazwy(tag.substr(1));
    if (n == 0 || otwarte_.empty() || tag.substr(1, n) != otwarte_.back()) NieProsty();
    for (char c : tag.substr(1 + n))
      if (!Bialy(c)) NieProsty();
    z.rodzaj = Koniec;
    z.nazwa = std::move(otwarte_.back());
    otwarte_.pop_back();
  } else {
    const std::size_t n = DlugoscNazwy(tag);
    if (n == 0) NieProsty();  // a comment, a processing instruction, a DOCTYPE …
    const bool pusty = tag.back() == '/';
    const std::string_view atrybuty = tag.substr(n, tag.size() - n - (pusty ? 1 : 0));
    if (!Atrybuty(atrybuty, [](std::string_view, std::string_view) { return true; })) NieProsty();
    z.rodzaj = pusty ? Pusty : Start;
    z.nazwa.assign(tag.data(), n);
    nazwa_ = z.nazwa;
    znacznik_ = p;
    dlugoscZnacznika_ = gt + 1 - p;
    pusty_ = pusty;
    atrybuty_.assign(atrybuty);
    if (!pusty) otwarte_.push_back(z.nazwa);
  }
  poczatek_ = gt + 1;
  if (otwarte_.empty()) {
    // The root has closed: only whitespace may follow it.
    poKorzeniu_ = true;
    std::size_t q = poczatek_;
    while (Dostepne(q, 1)) {
      if (!Bialy(bufor_[q])) NieProsty();
      poczatek_ = ++q;
    }
  }
  return z;
}

std::optional<std::string> TStrumienXml::Atrybut(std::string_view nazwa) const {
  std::optional<std::string> wynik;
  Atrybuty(atrybuty_, [&](std::string_view n, std::string_view wartosc) {
    if (n != nazwa) return true;
    wynik = Dekoduj(wartosc);
    return false;  // the first of that name
  });
  return wynik;
}

int64_t TStrumienXml::PozycjaNastepnego() {
  std::size_t p = poczatek_;
  for (;;) {
    if (!Dostepne(p, 1)) return -1;
    if (!Bialy(bufor_[p])) break;
    poczatek_ = ++p;
  }
  return przesuniecie_ + int64_t(p);
}

void TStrumienXml::PrzejdzDo(int64_t pozycja) {
  if (fd_ < 0 || pozycja < 0 || ::lseek(fd_, pozycja, SEEK_SET) != pozycja) NieProsty();
  poczatek_ = koniec_ = 0;
  znacznik_ = 0;
  przesuniecie_ = pozycja;
  eof_ = false;
}

int64_t TStrumienXml::ZgadnijPoczatekRekordu(const TZrodlo& zrodlo, int64_t od) {
  if (zrodlo.WPamieci()) return -1;
  const int fd = ::open(QFile::encodeName(zrodlo.Plik()).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  std::vector<char> okno(std::size_t(64) << 10);
  const ssize_t n = ::pread(fd, okno.data(), okno.size(), od);
  ::close(fd);
  if (n <= 0) return -1;
  const std::string_view t(okno.data(), std::size_t(n));
  for (std::size_t i = t.find("</"); i != std::string_view::npos; i = t.find("</", i + 2)) {
    const std::size_t dl = DlugoscNazwy(t.substr(i + 2));
    if (dl == 0 || i + 2 + dl >= t.size() || t[i + 2 + dl] != '>') continue;
    std::size_t j = i + 3 + dl;
    while (j < t.size() && Bialy(t[j])) ++j;
    if (j + 1 + dl >= t.size() || t[j] != '<' || t.substr(j + 1, dl) != t.substr(i + 2, dl))
      continue;
    const char po = t[j + 1 + dl];
    if (po == '>' || po == '/' || Bialy(po)) return od + int64_t(j);
  }
  return -1;
}

pugi::xml_node TStrumienXml::Element(pugi::xml_document& dokument) {
  // The element starts at its start tag, which has to stay in the buffer.
  const bool pusty = pusty_;
  if (!pusty) {
    if (otwarte_.empty()) NieProsty();
    otwarte_.pop_back();
  }
  poczatek_ = znacznik_;
  std::size_t p = znacznik_ + dlugoscZnacznika_;
  // Walks the content to the end tag that closes the element, skipping
  // comments, CDATA sections and processing instructions; tags are
  // counted only to find that end (pugixml checks them below).
  const auto szukaj = [&](std::size_t od, std::string_view co) {
    for (std::size_t i = od;; ++i) {
      const std::size_t wzgl = i - p;
      if (!Dostepne(p, wzgl + co.size())) NieProsty();
      i = p + wzgl;
      if (std::memcmp(bufor_.data() + i, co.data(), co.size()) == 0) return i + co.size();
    }
  };
  int glebokosc = pusty ? 0 : 1;
  while (glebokosc > 0) {
    // The next '<'.
    for (;;) {
      if (p >= koniec_ && !Dostepne(p, 1)) NieProsty();
      const void* lt = std::memchr(bufor_.data() + p, '<', koniec_ - p);
      if (lt) {
        p = std::size_t(static_cast<const char*>(lt) - bufor_.data());
        break;
      }
      p = koniec_;
    }
    if (!Dostepne(p, 9)) NieProsty();
    const char* t = bufor_.data() + p;
    if (t[1] == '!') {
      if (std::memcmp(t, "<!--", 4) == 0) p = szukaj(p + 4, "-->");
      else if (std::memcmp(t, "<![CDATA[", 9) == 0) p = szukaj(p + 9, "]]>");
      else NieProsty();
    } else if (t[1] == '?') {
      p = szukaj(p + 2, "?>");
    } else {
      const bool koncowy = t[1] == '/';
      const std::size_t gt = KoniecZnacznika(p);
      if (koncowy) --glebokosc;
      else if (bufor_[gt - 1] != '/') ++glebokosc;
      p = gt + 1;
    }
  }
  const std::size_t od = poczatek_;
  poczatek_ = p;
  const pugi::xml_parse_result wynik = dokument.load_buffer_inplace(
      bufor_.data() + od, p - od, pugi::parse_default | pugi::parse_embed_pcdata,
      pugi::encoding_utf8);
  // Exactly one element, as in the whole document.
  const pugi::xml_node e = dokument.first_child();
  if (!wynik || e.type() != pugi::node_element || e.next_sibling()) NieProsty();
  return e;
}

}  // namespace xmlkonw

namespace xmlkonw {

// The content of the record whose start tag ends before `od` (everything
// counted from the record's start `s0`), read without changing a byte, so
// that it can start again when the buffer ends first (false). Names and
// texts are noted in robocze_; Rekord writes their ends afterwards.
bool TStrumienXml::SkanujRekord(std::size_t s0, std::size_t od) {
  constexpr std::size_t kBrak = std::string::npos;
  const char* const b = bufor_.data();
  const std::size_t n = koniec_;
  std::size_t ile = 1;
  robocze_[0] = {0, 0, kBrak, kBrak, 1, false};
  if (stos_.empty()) stos_.resize(16);
  std::size_t otwartych = 1;
  stos_[0] = {0, 1, nazwa_.size(), false};
  std::size_t i = od;
  while (otwartych > 0) {
    // Text up to the next tag: whitespace only, or the text of a leaf.
    const std::size_t tekstOd = i;
    bool bialy = true, ampersand = false, cr = false;
    for (; i < n && Bialy(b[i]); ++i) cr |= b[i] == '\r';
    if (i < n && b[i] != '<') {
      // A leaf's text: short values are walked, a long text (a reminder's
      // content) is searched for its end and its references at once.
      bialy = false;
      const std::size_t krotki = std::min(n, i + 16);
      for (; i < krotki && b[i] != '<'; ++i) {
        ampersand |= b[i] == '&';
        cr |= b[i] == '\r';
      }
      if (i == krotki && i < n && b[i] != '<') {
        const void* lt = std::memchr(b + i, '<', n - i);
        const std::size_t e = lt ? std::size_t(static_cast<const char*>(lt) - b) : n;
        ampersand |= std::memchr(b + i, '&', e - i) != nullptr;
        cr |= std::memchr(b + i, '\r', e - i) != nullptr;
        i = e;
      }
    }
    if (i + 1 >= n) return false;
    TOtwarty& otwarty = stos_[otwartych - 1];
    const char drugi = b[i + 1];
    if (drugi == '/') {
      // The end tag of the open element: its name, whitespace allowed after.
      const std::size_t dl = otwarty.dlugosc;
      std::size_t j = i + 2 + dl;
      if (j >= n) return false;
      if (std::memcmp(b + i + 2, b + s0 + otwarty.nazwa, dl) != 0) NieProsty();
      while (j < n && Bialy(b[j])) ++j;
      if (j >= n) return false;
      if (b[j] != '>') NieProsty();
      TWezelRoboczy& w = robocze_[otwarty.wezel];
      if (!bialy) {
        // Text beside child elements, or a carriage return pugixml would change.
        if (otwarty.dzieci || cr) NieProsty();
        w.tekst = tekstOd - s0;
        w.koniecTekstu = i - s0;
        w.referencje = ampersand;
      }
      w.koniec = int32_t(ile);
      --otwartych;
      i = j + 1;
      continue;
    }
    if (!bialy || drugi == '!' || drugi == '?') NieProsty();  // mixed content, comments …
    // A child element's start tag.
    std::size_t j = i + 1;
    if (!PoczatekNazwy(static_cast<unsigned char>(b[j]))) NieProsty();
    for (++j; j < n && ZnakNazwy(static_cast<unsigned char>(b[j])); ++j) {
    }
    if (j + 1 >= n) return false;
    const std::size_t koniecNazwy = j;
    bool pusty = false;
    if (b[j] == '>') {
      ++j;
    } else if (b[j] == '/') {
      if (b[j + 1] != '>') NieProsty();
      pusty = true;
      j += 2;
    } else if (Bialy(b[j])) {
      // Attributes (never read from fields, but they must be well-formed).
      char cudzyslow = 0;
      std::size_t k = j;
      for (; k < n; ++k) {
        const char c = b[k];
        if (cudzyslow) {
          if (c == cudzyslow) cudzyslow = 0;
        } else if (c == '"' || c == '\'') {
          cudzyslow = c;
        } else if (c == '>' || c == '<') {
          break;
        }
      }
      if (k >= n) return false;
      if (b[k] == '<') NieProsty();
      pusty = b[k - 1] == '/';
      if (!Atrybuty(std::string_view(b + j, k - j - (pusty ? 1 : 0)),
                    [](std::string_view, std::string_view) { return true; }))
        NieProsty();
      j = k + 1;
    } else {
      NieProsty();
    }
    otwarty.dzieci = true;
    if (ile == robocze_.size()) robocze_.resize(ile * 2);
    robocze_[ile] = {i + 1 - s0, koniecNazwy - s0, kBrak, kBrak, int32_t(ile + 1), false};
    if (!pusty) {
      if (otwartych == stos_.size()) stos_.resize(otwartych * 2);
      stos_[otwartych++] = {ile, i + 1 - s0, koniecNazwy - i - 1, false};
    }
    ++ile;
    i = j;
  }
  ileWezlow_ = ile;
  koniecRekordu_ = i - s0;
  return true;
}

TWezelRekordu TStrumienXml::Rekord(TRekordPlaski& rekord) {
  if (!pusty_) {
    if (otwarte_.empty()) NieProsty();
    otwarte_.pop_back();
  }
  // Everything is kept from the start tag on; offsets count from there and
  // stay right when the buffer moves.
  poczatek_ = znacznik_;
  if (robocze_.empty()) robocze_.resize(64);
  if (pusty_) {
    robocze_[0] = {0, 0, std::string::npos, std::string::npos, 1, false};
    ileWezlow_ = 1;
    koniecRekordu_ = dlugoscZnacznika_;
  } else {
    while (!SkanujRekord(poczatek_, poczatek_ + dlugoscZnacznika_)) {
      std::size_t p = koniec_;
      if (!Dostepne(p, 1)) NieProsty();  // the file ends inside the record
    }
  }
  // The names and texts end in place, as pugixml ends them.
  char* const baza = bufor_.data() + poczatek_;
  rekord.nazwa = nazwa_;
  rekord.wezly.resize(ileWezlow_);
  for (std::size_t i = 0; i < ileWezlow_; ++i) {
    const TWezelRoboczy& w = robocze_[i];
    const char* tekst = "";
    std::size_t dlugosc = 0;
    if (w.tekst != std::string::npos) {
      char* koniecTekstu = baza + w.koniecTekstu;
      if (w.referencje) koniecTekstu = DekodujWMiejscu(baza + w.tekst, koniecTekstu);
      *koniecTekstu = '\0';
      tekst = baza + w.tekst;
      dlugosc = std::size_t(koniecTekstu - tekst);
    }
    if (i > 0) baza[w.koniecNazwy] = '\0';
    rekord.wezly[i] = {i == 0 ? rekord.nazwa.c_str() : baza + w.nazwa, tekst, dlugosc, w.koniec};
  }
  poczatek_ += koniecRekordu_;
  return TWezelRekordu(&rekord, 0);
}

}  // namespace xmlkonw
