// Reading the data files: loading a document, finding a record's fields by
// name, and reading their values.
#include "storage/xmlkonw.h"

#include "storage/strumien.h"
#include "storage/xmlkolory.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>

namespace xmlkonw {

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

}  // namespace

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
    if (rodzajPierwszego != pugi::node_element && pierwsze.next_sibling().type() == pugi::node_null)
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
  int32_t nazwany = 0;
  if (!KolorZNazwy(tekst, nazwany)) return false;
  kolor = nazwany;
  return true;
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

// --- loading a document -------------------------------------------------

void SprawdzWczytanie(const pugi::xml_parse_result& wynik) {
  if (!wynik)
    throw BladOdczytu(std::string(wynik.description()) + " (offset " +
                      std::to_string(wynik.offset) + ")");
}

namespace {
// Parses a buffer of pugixml's allocator in place; the document owns it.
void WczytajBufor(pugi::xml_document& dokument, void* bufor, size_t n) {
  SprawdzWczytanie(
      dokument.load_buffer_inplace_own(bufor, n, pugi::parse_default | pugi::parse_embed_pcdata));
}
}  // namespace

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
    while (j < dl &&
           kMale[static_cast<unsigned char>(nazwaWezla[j])] == static_cast<unsigned char>(m[j]))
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

#define XMLKONW_POLA(W)                                                      \
  bool TekstPola(W pole, std::string& cel) { return TekstPolaT(pole, cel); } \
  bool LiczbaPola(W pole, int64_t& cel) { return LiczbaPolaT(pole, cel); }   \
  bool LiczbaPola(W pole, int32_t& cel) { return WezszaPola(pole, cel); }    \
  bool LiczbaPola(W pole, uint16_t& cel) { return WezszaPola(pole, cel); }   \
  bool LiczbaPola(W pole, uint8_t& cel) { return WezszaPola(pole, cel); }    \
  bool BajtPola(W pole, uint8_t& cel) { return BajtPolaT(pole, cel); }       \
  bool LogicznaPola(W pole, bool& cel) { return LogicznaPolaT(pole, cel); }  \
  bool DataPola(W pole, TDateTime& cel) { return DataPolaT(pole, cel); }     \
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

}  // namespace xmlkonw
