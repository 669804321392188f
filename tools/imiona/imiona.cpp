// Build-time converter of the name-day calendar into the program's built-in
// database.
//
//   imiona <input.tsv> <output>
//
// Input: UTF-8, one line per name, "Name<TAB>DD.MM,DD.MM,..." (see
// data/namedays-pl.README.md). Output: for each line, in order,
//   int32 LE  byte length of the name
//   bytes     the name (UTF-8)
//   int32 LE  number of dates
//   doubles   each date as an IEEE double LE: days since 30 December 1899 of
//             that day in the year 2000 (a leap year, so 29 February fits),
//             time of day 0
//
// Every line is checked; the first bad one stops the conversion with
// "file:line: error: ..." and no output file is left behind.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct TDzien {
  int dzien;
  int miesiac;
};

struct TBlad {
  std::string tekst;
};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DniOdEpoki(long long rok, int miesiac, int dzien) {
  rok -= miesiac <= 2;
  const long long era = (rok >= 0 ? rok : rok - 399) / 400;
  const long long roku = rok - era * 400;
  const long long dniRoku = (153 * (miesiac + (miesiac > 2 ? -3 : 9)) + 2) / 5 + dzien - 1;
  const long long dniEry = roku * 365 + roku / 4 - roku / 100 + dniRoku;
  return era * 146097 + dniEry - 719468;
}

double DzienRoku2000(const TDzien& d) {
  return double(DniOdEpoki(2000, d.miesiac, d.dzien) - DniOdEpoki(1899, 12, 30));
}

constexpr int kDniMiesiaca2000[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A name is valid UTF-8 without control characters, spaces or the
// separators of the format; throws otherwise.
void SprawdzUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int dalej = 0;
    uint32_t kod = 0;
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) throw TBlad{"control character in the name"};
      if (c == ' ') throw TBlad{"space in the name"};
      if (c == ',' || c == '.') throw TBlad{"punctuation in the name"};
      ++i;
      continue;
    }
    if ((c & 0xE0) == 0xC0) {
      dalej = 1;
      kod = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      dalej = 2;
      kod = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      dalej = 3;
      kod = c & 0x07;
    } else throw TBlad{"the name is not valid UTF-8"};
    if (i + std::size_t(dalej) >= s.size()) throw TBlad{"the name is not valid UTF-8"};
    for (int k = 1; k <= dalej; ++k) {
      const unsigned char n = static_cast<unsigned char>(s[i + std::size_t(k)]);
      if ((n & 0xC0) != 0x80) throw TBlad{"the name is not valid UTF-8"};
      kod = (kod << 6) | (n & 0x3F);
    }
    const uint32_t najmniejszy[4] = {0, 0x80, 0x800, 0x10000};
    if (kod < najmniejszy[dalej] || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
      throw TBlad{"the name is not valid UTF-8"};
    if (kod == 0xFEFF) throw TBlad{"byte-order mark in the name"};
    i += std::size_t(dalej) + 1;
  }
}

// Letter case folded for the duplicate check: ASCII and the Polish letters.
std::string BezWielkosciLiter(const std::string& s) {
  static const char* const kPary[][2] = {{"Ą", "ą"}, {"Ć", "ć"}, {"Ę", "ę"}, {"Ł", "ł"}, {"Ń", "ń"},
                                         {"Ó", "ó"}, {"Ś", "ś"}, {"Ź", "ź"}, {"Ż", "ż"}};
  std::string w;
  for (std::size_t i = 0; i < s.size();) {
    bool zamieniono = false;
    for (const auto& p : kPary) {
      const std::size_t n = std::strlen(p[0]);
      if (s.compare(i, n, p[0]) == 0) {
        w += p[1];
        i += n;
        zamieniono = true;
        break;
      }
    }
    if (zamieniono) continue;
    const char c = s[i++];
    w += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
  }
  return w;
}

int DwieCyfry(const std::string& s, std::size_t od) {
  const char a = s[od], b = s[od + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

std::vector<TDzien> CzytajDaty(const std::string& tekst) {
  if (tekst.empty()) throw TBlad{"no dates"};
  std::vector<TDzien> daty;
  std::size_t od = 0;
  while (true) {
    const std::size_t przecinek = tekst.find(',', od);
    const std::string kawalek =
        tekst.substr(od, przecinek == std::string::npos ? std::string::npos : przecinek - od);
    if (kawalek.size() != 5 || kawalek[2] != '.')
      throw TBlad{"date \"" + kawalek + "\" is not DD.MM"};
    const TDzien d{DwieCyfry(kawalek, 0), DwieCyfry(kawalek, 3)};
    if (d.dzien < 1 || d.miesiac < 1 || d.miesiac > 12 || d.dzien > kDniMiesiaca2000[d.miesiac - 1])
      throw TBlad{"date \"" + kawalek + "\" is not a day of the year"};
    if (!daty.empty()) {
      const TDzien& p = daty.back();
      if (d.miesiac * 100 + d.dzien <= p.miesiac * 100 + p.dzien)
        throw TBlad{"date \"" + kawalek + "\" is out of calendar order or repeated"};
    }
    daty.push_back(d);
    if (przecinek == std::string::npos) break;
    od = przecinek + 1;
  }
  return daty;
}

void PiszInt32(std::string& cel, int32_t w) {
  const uint32_t u = static_cast<uint32_t>(w);
  for (int i = 0; i < 4; ++i) cel += static_cast<char>((u >> (8 * i)) & 0xFF);
}

void PiszDouble(std::string& cel, double w) {
  uint64_t u = 0;
  static_assert(sizeof u == sizeof w);
  std::memcpy(&u, &w, sizeof u);
  for (int i = 0; i < 8; ++i) cel += static_cast<char>((u >> (8 * i)) & 0xFF);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << (argc > 0 ? argv[0] : "imiona") << " <input.tsv> <output>\n";
    return 2;
  }
  const std::string wejscie = argv[1];
  const std::string wyjscie = argv[2];
  std::ifstream plik(wejscie, std::ios::binary);
  if (!plik) {
    std::cerr << wejscie << ": error: cannot open the file\n";
    return 1;
  }

  std::string wynik;
  std::set<std::string> znane;
  std::string linia;
  int numer = 0;
  int imion = 0;
  try {
    while (std::getline(plik, linia)) {
      ++numer;
      if (!linia.empty() && linia.back() == '\r') linia.pop_back();
      const std::size_t tab = linia.find('\t');
      if (tab == std::string::npos) throw TBlad{"expected \"Name<TAB>DD.MM,...\""};
      const std::string imie = linia.substr(0, tab);
      if (imie.empty()) throw TBlad{"empty name"};
      SprawdzUtf8(imie);
      if (!znane.insert(BezWielkosciLiter(imie)).second)
        throw TBlad{"name \"" + imie + "\" appears twice"};
      const std::vector<TDzien> daty = CzytajDaty(linia.substr(tab + 1));

      PiszInt32(wynik, static_cast<int32_t>(imie.size()));
      wynik += imie;
      PiszInt32(wynik, static_cast<int32_t>(daty.size()));
      for (const TDzien& d : daty) PiszDouble(wynik, DzienRoku2000(d));
      ++imion;
    }
    if (imion == 0) {
      numer = 0;
      throw TBlad{"no names"};
    }
  } catch (const TBlad& b) {
    std::cerr << wejscie;
    if (numer > 0) std::cerr << ':' << numer;
    std::cerr << ": error: " << b.tekst << '\n';
    return 1;
  }

  std::ofstream out(wyjscie, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(wynik.data(), std::streamsize(wynik.size())) || !out.flush()) {
    out.close();
    std::remove(wyjscie.c_str());
    std::cerr << wyjscie << ": error: cannot write the file\n";
    return 1;
  }
  return 0;
}
