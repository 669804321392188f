// Writing the data files: the characters a document may hold, documents
// built in memory and serialised, and the writer that streams a document
// straight into a text.
#include "storage/xmlkonw.h"

#include <QTime>

#include <charconv>
#include <cmath>
#include <cstdio>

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

// The text as a document may hold it: itself when it is clean, else its
// TekstXml form made in `bufor` (of the writer's own kind, so that a
// secret's cleaned copy stays guarded too).
template <typename TCel>
std::string_view Czysty(std::string_view t, TCel& bufor) {
  if (TekstXmlCzysty(t)) return t;
  DopiszTekstXml(bufor, t);
  return std::string_view(bufor.data(), bufor.size());
}

// A whole number in decimal, in a buffer of its own.
class TCyfry {
 public:
  explicit TCyfry(int64_t wartosc)
      : dlugosc_(size_t(std::to_chars(b_, b_ + sizeof b_, wartosc).ptr - b_)) {}
  std::string_view Widok() const { return std::string_view(b_, dlugosc_); }

 private:
  char b_[24];
  size_t dlugosc_;
};

}  // namespace

// --- writing documents built in memory -----------------------------------

namespace {

void UstawTekst(pugi::xml_node element, std::string_view tekst) {
  std::string czysty;
  tekst = Czysty(tekst, czysty);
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
  return DodajTekst(rodzic, nazwa, TCyfry(wartosc).Widok());
}

pugi::xml_node DodajLogiczna(pugi::xml_node rodzic, const char* nazwa, bool wartosc) {
  return DodajTekst(rodzic, nazwa, wartosc ? "true" : "false");
}

void UstawAtrybut(pugi::xml_node element, const char* nazwa, std::string_view wartosc) {
  std::string czysty;
  wartosc = Czysty(wartosc, czysty);
  pugi::xml_attribute a = element.attribute(nazwa);
  if (!a) a = element.append_attribute(nazwa);
  a.set_value(wartosc.data(), wartosc.size());
}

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

// --- streaming a document straight into a text ----------------------------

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
      case '"':
        if (wAtrybucie) zamiana = "&quot;";
        break;
      case '\n':
        if (wAtrybucie) zamiana = "&#10;";
        break;
      case '\t':
        if (wAtrybucie) zamiana = "&#9;";
        break;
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
  TCel czysty;
  wartosc = Czysty(wartosc, czysty);
  cel_ += ' ';
  cel_ += nazwa;
  cel_ += "=\"";
  DopiszEscapowane(cel_, wartosc, true);
  cel_ += '"';
}

template <typename TCel>
void TPisarzXmlDo<TCel>::Atrybut(std::string_view nazwa, int64_t wartosc) {
  Atrybut(nazwa, TCyfry(wartosc).Widok());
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
  TCel czysty;
  tekst = Czysty(tekst, czysty);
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
  Tekst(nazwa, TCyfry(wartosc).Widok());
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
