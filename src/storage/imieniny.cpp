/*
 * Holds the name-day list in memory and moves it between a binary resource, an XML file and the
 * program-wide object. WczytajImieniny fills that object from the resource first and, with a
 * profile open, lets the profile's XML replace it; ZapiszImieniny writes the same object back.
 * Both readers build an entry completely before adding it, so a failure never leaves half an
 * entry. Entries are known only by their position, which shifts with an insertion or removal
 * before them.
 */
#include "storage/imieniny.h"

#include <QFile>

#include <pugixml.hpp>

#include <bit>
#include <cstring>

#include "model/dataczas.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "storage/xmlkonw.h"

using namespace xmlkonw;

// --- the table -------------------------------------------------------------

std::vector<std::string> TImieniny::ImionaDnia(int dzien, int miesiac) const {
  std::vector<std::string> wynik;
  for (const TImie& w : wpisy_)
    for (const TDzienImienin& d : w.dates)
      if (d.dzien == dzien && d.miesiac == miesiac) wynik.push_back(w.name);
  return wynik;
}

int TImieniny::IndeksImienia(std::string_view imie) const {
  for (std::size_t i = 0; i < wpisy_.size(); ++i)
    if (NazwyRowne(wpisy_[i].name, imie)) return static_cast<int>(i);
  return -1;
}

// Upper-case copies are made once because the shortening loop may pass over the list many times.
// With Adam and Anna stored, "annx" has no exact match, ANNX begins no name, then ANN begins ANNA
// and 1 is returned.
int TImieniny::ZnajdzImie(std::string_view tekst) const {
  QString szukany = QString::fromUtf8(tekst.data(), qsizetype(tekst.size())).toUpper();
  std::vector<QString> wielkie;
  wielkie.reserve(wpisy_.size());
  for (const TImie& w : wpisy_)
    wielkie.push_back(QString::fromUtf8(w.name.data(), qsizetype(w.name.size())).toUpper());

  // The exact pass must come first: typing "Jan" with Janina stored before Jan would otherwise
  // stop at Janina.
  for (std::size_t i = 0; i < wielkie.size(); ++i)
    if (wielkie[i] == szukany) return static_cast<int>(i);
  // The longest start of the text that begins some name; one character
  // (a whole surrogate pair) shorter at a time.
  while (!szukany.isEmpty()) {
    for (std::size_t i = 0; i < wielkie.size(); ++i)
      if (wielkie[i].startsWith(szukany)) return static_cast<int>(i);
    const qsizetype n = szukany.size();
    const bool para = n >= 2 && szukany[n - 1].isLowSurrogate() && szukany[n - 2].isHighSurrogate();
    szukany.chop(para ? 2 : 1);
  }
  return -1;
}

void TImieniny::UsunImie(int pozycja) {
  if (Poprawny(pozycja)) wpisy_.erase(wpisy_.begin() + pozycja);
}

// The new dates replace the old ones whole; nothing is merged.
void TImieniny::UstawDaty(int pozycja, std::vector<TDzienImienin> daty) {
  if (Poprawny(pozycja)) wpisy_[std::size_t(pozycja)].dates = std::move(daty);
}

void TImieniny::DodajImie(int pozycja, std::string imie, std::vector<TDzienImienin> daty) {
  // Poprawny would refuse the position just past the end, which is valid here: with 3 entries, 0
  // to 3 are accepted and 3 appends.
  if (pozycja < 0 || pozycja > Ile()) return;
  wpisy_.insert(wpisy_.begin() + pozycja, TImie{std::move(imie), std::move(daty)});
}

namespace imieniny {
namespace {

// Reads little-endian values from a block of bytes; every read says whether
// the bytes were there.
class TCzytnik {
 public:
  // Only pointers into the array are kept, so it must outlive the reader and stay unchanged
  // meanwhile.
  explicit TCzytnik(const QByteArray& dane)
      : p_(dane.constData()), koniec_(dane.constData() + dane.size()) {}
  bool Koniec() const { return p_ == koniec_; }
  std::size_t Zostalo() const { return std::size_t(koniec_ - p_); }

  bool Int32(int32_t& w) {
    uint32_t u = 0;
    if (!Bez(4, u)) return false;
    w = static_cast<int32_t>(u);
    return true;
  }
  bool Double(double& w) {
    uint64_t u = 0;
    if (!Bez(8, u)) return false;
    w = std::bit_cast<double>(u);
    return true;
  }
  bool Tekst(std::size_t ile, std::string& w) {
    if (ile > Zostalo()) return false;
    w.assign(p_, ile);
    p_ += ile;
    return true;
  }

 private:
  // Builds the value from its lowest byte up, on a machine of any byte order: 2C 01 00 00 gives 44
  // + 256 = 300. The cast to unsigned char stops bytes above 7F from spreading their sign, and the
  // cast to U allows shifts up to 56 bits. A failed read does not move the position.
  template <typename U>
  bool Bez(std::size_t ile, U& w) {
    if (ile > Zostalo()) return false;
    w = 0;
    for (std::size_t i = 0; i < ile; ++i)
      w |= static_cast<U>(static_cast<unsigned char>(p_[i])) << (8 * i);
    p_ += ile;
    return true;
  }

  const char* p_;
  const char* koniec_;
};

constexpr char kPustaNazwa[] = "\x01\x02";

// An attribute by name, letter case ignored like every name in the files.
pugi::xml_attribute Atrybut(pugi::xml_node element, const char* nazwa) {
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
    if (NazwyRowne(a.name(), nazwa)) return a;
  return {};
}

// Keeps the low byte, so 257 becomes 1 and -1 becomes 255. A parse error is thrown again with the
// attribute and the entry's number counted from 1, so that the bad place can be found.
uint8_t Bajt(pugi::xml_attribute a, int wpis) {
  try {
    return static_cast<uint8_t>(static_cast<uint64_t>(LiczbaZTekstu(a.value())) & 0xFF);
  } catch (const BladOdczytu& e) {
    throw BladOdczytu(std::string(e.what()) + " in attribute " + a.name() + " (name " +
                      std::to_string(wpis + 1) + ")");
  }
}

}  // namespace

bool WczytajWbudowane(const QByteArray& dane, TImieniny& imiona) {
  imiona.Wyczysc();
  TCzytnik c(dane);
  std::string nazwa;
  while (!c.Koniec()) {
    int32_t dlugosc = 0;
    if (!c.Int32(dlugosc) || dlugosc < 0 || !c.Tekst(std::size_t(dlugosc), nazwa)) return false;
    // A record with an empty name carries no dates: the next record follows.
    if (nazwa.empty() || nazwa == kPustaNazwa) continue;
    int32_t ile = 0;
    // Dividing what is left avoids an overflowing product and bounds the reserve below: with 20
    // bytes left, a count of 2 passes and 3 does not.
    if (!c.Int32(ile) || ile < 0 || std::size_t(ile) > c.Zostalo() / 8) return false;
    TImie wpis{std::move(nazwa), {}};
    // A moved-from string has an unspecified value; clearing gives it a known one.
    nazwa.clear();
    wpis.dates.reserve(std::size_t(ile));
    for (int32_t i = 0; i < ile; ++i) {
      double dzien = 0;
      c.Double(dzien);  // the count was checked against the data left
      const QDate d = dt::Data(dzien);
      if (!d.isValid()) return false;
      wpis.dates.push_back({uint8_t(d.day()), uint8_t(d.month())});
    }
    imiona.Dodaj(std::move(wpis));
  }
  return true;
}

std::string Dokument(const TImieniny& imiona) {
  std::string wynik;
  // Only a guess at the size to save reallocations; longer output still fits.
  wynik.reserve(std::size_t(imiona.Ile()) * 80 + 64);
  TPisarzXml w(wynik);
  w.Otworz("namedays");
  for (int i = 0; i < imiona.Ile(); ++i) {
    const TImie& wpis = imiona[i];
    w.Otworz("name");
    // Wczytaj does not read the id back; the order of the elements alone restores the positions.
    w.Atrybut("id", int64_t(i));
    w.Atrybut("value", wpis.name);
    for (const TDzienImienin& d : wpis.dates) {
      w.Otworz("date");
      w.Atrybut("m", int64_t(d.miesiac));
      w.Atrybut("d", int64_t(d.dzien));
      w.Zamknij();
    }
    w.Zamknij();
  }
  w.Zamknij();
  return wynik;
}

bool Wczytaj(const xmlkonw::TZrodlo& plik, TImieniny& imiona, QString* blad) {
  return CzytajPlik(plik, blad, [&imiona](pugi::xml_node korzen) {
    // Cleared inside the callback, so that a missing file leaves the entries already loaded.
    imiona.Wyczysc();
    int ile = 0;
    for (pugi::xml_node e = korzen.first_child(); e; e = e.next_sibling())
      if (e.type() == pugi::node_element) ++ile;
    imiona.Rezerwuj(ile);

    int numer = 0;
    for (pugi::xml_node e = korzen.first_child(); e; e = e.next_sibling()) {
      if (e.type() != pugi::node_element) continue;
      TImie wpis;
      if (const pugi::xml_attribute nazwa = Atrybut(e, "value")) {
        wpis.name = nazwa.value();
        for (pugi::xml_node d = e.first_child(); d; d = d.next_sibling()) {
          if (d.type() != pugi::node_element) continue;
          const pugi::xml_attribute m = Atrybut(d, "m");
          const pugi::xml_attribute dz = Atrybut(d, "d");
          if (!m || !dz) continue;
          // The month is converted before the day, so when both are bad the error names the month.
          const uint8_t miesiac = Bajt(m, numer);
          wpis.dates.push_back({Bajt(dz, numer), miesiac});
        }
      }
      imiona.Dodaj(std::move(wpis));
      ++numer;
    }
  });
}

}  // namespace imieniny

TImieniny& Imieniny() {
  static TImieniny imiona;
  return imiona;
}

namespace {
QString PlikImienin() { return Lokalizacje().FolderUzytkownika() + QStringLiteral("namedays.xml"); }
}  // namespace

void WczytajWbudowaneImieniny(TImieniny& imiona) {
  QFile zasob(QStringLiteral(":/core/IMIONA"));
  // The result is ignored on purpose of the contract: after a damaged record the complete ones
  // before it stay in use.
  if (zasob.open(QIODevice::ReadOnly)) imieniny::WczytajWbudowane(zasob.readAll(), imiona);
  else imiona.Wyczysc();
}

void WczytajImieniny() {
  TImieniny& imiona = Imieniny();
  // Must run before the profile's file is read, since that read clears the list and a missing file
  // relies on these entries being there.
  WczytajWbudowaneImieniny(imiona);
  if (!Lokalizacje().ProfilOtwarty()) return;
  const QString plik = PlikImienin();
  QString blad;
  if (!imieniny::Wczytaj(plik, imiona, &blad)) ZglosBladOdczytu(plik, blad);
}

bool ZapiszImieniny() {
  // Without a profile there is nowhere to write, and that counts as success.
  if (!Lokalizacje().ProfilOtwarty()) return true;
  return ZapiszPlikDanych(PlikImienin(), imieniny::Dokument(Imieniny()));
}
