#include "storage/hasla.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/grupy.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "storage/skarbiec.h"
#include "storage/xmlkonw.h"

using namespace xmlkonw;

namespace hasla {

namespace {

// The cipher's multiplier and increment: k := ((k + c) * M + A) mod 65536
// after every cipher byte c. Fixed forever: every stored login and
// password depends on them.
constexpr uint32_t kMnoznik = 52845;   // M
constexpr uint32_t kPrzyrost = 22719;  // A

// Windows-1250, bytes 0x80 … 0xFF. The five bytes the code page leaves
// undefined stand for the control characters of the same number, so that
// every byte survives the way there and back.
constexpr char16_t kCp1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The same table sorted by character, for the way back.
struct TZnakBajt {
  char16_t znak;
  unsigned char bajt;
};
constexpr std::array<TZnakBajt, 128> OdwrotnaTablica() {
  std::array<TZnakBajt, 128> t{};
  for (int i = 0; i < 128; ++i) t[std::size_t(i)] = {kCp1250[i], static_cast<unsigned char>(0x80 + i)};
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

// Value of a hexadecimal digit (either case), -1 for any other byte; and
// whether a byte belongs to the Base64 alphabet (without "=").
constexpr std::array<signed char, 256> TablicaHex() {
  std::array<signed char, 256> t{};
  for (int i = 0; i < 256; ++i) t[std::size_t(i)] = -1;
  for (int i = 0; i < 10; ++i) t[std::size_t('0' + i)] = static_cast<signed char>(i);
  for (int i = 0; i < 6; ++i) {
    t[std::size_t('A' + i)] = static_cast<signed char>(10 + i);
    t[std::size_t('a' + i)] = static_cast<signed char>(10 + i);
  }
  return t;
}
constexpr std::array<signed char, 256> kHex = TablicaHex();

constexpr std::array<bool, 256> TablicaBase64() {
  std::array<bool, 256> t{};
  for (int i = 0; i < 26; ++i) t[std::size_t('A' + i)] = t[std::size_t('a' + i)] = true;
  for (int i = 0; i < 10; ++i) t[std::size_t('0' + i)] = true;
  t['+'] = t['/'] = true;
  return t;
}
constexpr std::array<bool, 256> kBase64 = TablicaBase64();

inline bool Odstep(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void Nastepny(uint16_t& k, unsigned char c) {
  k = static_cast<uint16_t>(((uint32_t(k) + c) * kMnoznik + kPrzyrost) & 0xFFFF);
}

std::string Szyfruj(std::string_view tekst, uint16_t k) {
  if (tekst.empty()) return {};
  static constexpr char kCyfry[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(tekst.size() * 6);
  const auto szyfruj = [&hex, &k](unsigned char p) {
    const auto c = static_cast<unsigned char>(p ^ (k >> 8));
    hex += kCyfry[c >> 4];
    hex += kCyfry[c & 0x0F];
    Nastepny(k, c);
  };
  for (char znak : tekst) {
    const auto b = static_cast<unsigned char>(znak);
    if (b < 0x80) {
      szyfruj(b);
      continue;
    }
    // The byte's Windows-1250 character in UTF-8: two or three bytes.
    const char16_t z = ZnakCp1250(b);
    if (z < 0x800) {
      szyfruj(static_cast<unsigned char>(0xC0 | (z >> 6)));
    } else {
      szyfruj(static_cast<unsigned char>(0xE0 | (z >> 12)));
      szyfruj(static_cast<unsigned char>(0x80 | ((z >> 6) & 0x3F)));
    }
    szyfruj(static_cast<unsigned char>(0x80 | (z & 0x3F)));
  }
  return QByteArray::fromRawData(hex.data(), qsizetype(hex.size())).toBase64().toStdString();
}

// False for a stored form that is not well-formed Base64.
bool Deszyfruj(std::string_view zapisany, uint16_t k, std::string& wynik) {
  wynik.clear();
  // Whitespace is dropped; a stored form written by this program has none.
  std::string bezOdstepow;
  if (std::any_of(zapisany.begin(), zapisany.end(), [](char c) { return Odstep(c); })) {
    bezOdstepow.reserve(zapisany.size());
    for (char c : zapisany)
      if (!Odstep(c)) bezOdstepow += c;
    zapisany = bezOdstepow;
  }
  const std::size_t n = zapisany.size();
  if (n % 4 != 0) return false;
  // The alphabet, with at most two "=" and only at the very end.
  std::size_t dopelnienie = 0;
  while (dopelnienie < 2 && dopelnienie < n && zapisany[n - 1 - dopelnienie] == '=') ++dopelnienie;
  for (std::size_t i = 0; i < n - dopelnienie; ++i)
    if (!kBase64[static_cast<unsigned char>(zapisany[i])]) return false;
  const QByteArray hex =
      QByteArray::fromBase64(QByteArray::fromRawData(zapisany.data(), qsizetype(n)));

  std::string jawne;
  jawne.resize(std::size_t(hex.size() / 2));
  bool ascii = true;
  for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
    // Letters of either case are taken (the text counts as upper case).
    const int g = kHex[static_cast<unsigned char>(hex[i])];
    const int d = kHex[static_cast<unsigned char>(hex[i + 1])];
    if (g < 0 || d < 0) return true;  // not hexadecimal: the empty text
    const auto c = static_cast<unsigned char>(g * 16 + d);
    const auto p = static_cast<unsigned char>(c ^ (k >> 8));
    jawne[std::size_t(i / 2)] = static_cast<char>(p);
    ascii = ascii && p < 0x80;
    Nastepny(k, c);
  }
  if (ascii) {
    wynik = std::move(jawne);
    return true;
  }
  wynik.reserve(jawne.size());
  for (std::size_t i = 0; i < jawne.size();) {
    const int64_t z = NastepnyZnak(jawne, i);
    const int b = z < 0 ? -1 : BajtCp1250(char32_t(z));
    wynik += b < 0 ? '?' : static_cast<char>(b);
  }
  return true;
}

// --- the file --------------------------------------------------------------

enum PoleHasla { kName, kLogin, kPass, kUrl, kInfo, kDate, kDeleted, kPolHasla };
const TIndeksPol kPolaHasla{"name", "login", "pass", "url", "info", "date", "deleted"};

void OdszyfrujPole(pugi::xml_node pole, uint16_t k, TSekret& cel) {
  if (!pole) return;
  std::string jawny;
  const bool ok = Deszyfruj(pole.child_value(), k, jawny);
  cel = jawny;
  sekret::Wymaz(jawny);
  if (!ok) throw BladOdczytu(std::string("Malformed Base64 text in <") + pole.name() + ">");
}

void JawnePole(pugi::xml_node pole, TSekret& cel) {
  if (pole) cel = std::string_view(pole.child_value());
}

// One entry; `zapisany(tekst)` gives the stored form of a login or password.
template <typename TPisarz, typename F>
void PiszHaslo(TPisarz& w, const THasloObj& h, int pozycja, F&& zapisany) {
  w.Otworz("password");
  w.Atrybut("id", int64_t(pozycja));
  w.Tekst("name", h.name);
  w.Tekst("login", zapisany(h.login));
  w.Tekst("pass", zapisany(h.pass));
  w.Tekst("url", h.url);
  w.Tekst("info", h.info);
  w.Data("date", h.date);
  w.Logiczna("deleted", h.deleted);
  w.Zamknij();
}

// One entry of either form; `czytajTajne(pole, cel)` reads a login or password.
template <typename F>
void CzytajHaslo(pugi::xml_node e, THasloObj& h, TDateTime teraz, F&& czytajTajne) {
  pugi::xml_node pola[kPolHasla];
  ZnajdzPola(e, kPolaHasla, pola);
  TekstPola(pola[kName], h.name);
  czytajTajne(pola[kLogin], h.login);
  czytajTajne(pola[kPass], h.pass);
  TekstPola(pola[kUrl], h.url);
  TekstPola(pola[kInfo], h.info);
  if (!DataPola(pola[kDate], h.date)) h.date = teraz;
  LogicznaPola(pola[kDeleted], h.deleted);
}

}  // namespace

char16_t ZnakCp1250(unsigned char bajt) { return bajt < 0x80 ? char16_t(bajt) : kCp1250[bajt - 0x80]; }

int BajtCp1250(char32_t znak) {
  if (znak < 0x80) return int(znak);
  if (znak > 0xFFFF) return -1;
  const auto it = std::lower_bound(kOdwrotna.begin(), kOdwrotna.end(), znak,
                                   [](const TZnakBajt& a, char32_t z) { return a.znak < z; });
  return it != kOdwrotna.end() && it->znak == znak ? it->bajt : -1;
}

uint16_t Klucz(const std::string& tekstKlucza) {
  uint32_t k = 0;
  for (std::size_t i = 0; i < tekstKlucza.size(); ++i)
    k = (k + uint32_t(i + 1) + static_cast<unsigned char>(tekstKlucza[i])) & 0xFFFF;
  return static_cast<uint16_t>(k);
}

std::string Dokument(const TListaHasel& hasla, const std::string& klucz) {
  const uint16_t k = Klucz(klucz);
  std::string tekst;
  tekst.reserve(std::size_t(hasla.Count()) * 300 + 256);
  TPisarzXml p(tekst);
  p.Otworz("passwords");
  grupy::PiszGrupy(p, hasla, [k](TPisarzXml& w, const THasloObj& h, int pozycja) {
    PiszHaslo(w, h, pozycja, [k](const TSekret& t) { return Szyfruj(t.Widok(), k); });
  });
  p.Zamknij();
  return tekst;
}

TTekstChroniony DokumentJawny(const TListaHasel& hasla) {
  TTekstChroniony tekst;
  tekst.reserve(std::size_t(hasla.Count()) * 300 + 256);
  TPisarzXmlChroniony p(tekst);
  p.Otworz("passwords");
  grupy::PiszGrupy(p, hasla, [](TPisarzXmlChroniony& w, const THasloObj& h, int pozycja) {
    PiszHaslo(w, h, pozycja, [](const TSekret& t) { return t.Widok(); });
  });
  p.Zamknij();
  return tekst;
}

int LiczbaZapisywanych(const TListaHasel& hasla) {
  std::unordered_set<int32_t> foldery;
  hasla.folders.PoKolei([&foldery](TWezelFolderu* w) {
    foldery.insert(w->folder.id);
    return true;
  });
  int ile = 0;
  for (int i = 0; i < hasla.Count(); ++i) ile += foldery.count(hasla[i].folder_id) ? 1 : 0;
  return ile;
}

bool WczytajJawny(char* tekst, std::size_t dlugosc, TListaHasel& hasla,
                  const std::string& nazwaKorzenia, TDateTime teraz, QString* blad) {
  return grupy::WczytajZPamieci(
      tekst, dlugosc, hasla, "password", nazwaKorzenia,
      [&hasla, teraz](pugi::xml_node e, int32_t folderId) {
        auto h = std::make_unique<THasloObj>();
        h->folder_id = folderId;
        CzytajHaslo(e, *h, teraz, [](pugi::xml_node pole, TSekret& cel) { JawnePole(pole, cel); });
        hasla.Dodaj(std::move(h));
      },
      blad);
}

bool Wczytaj(const xmlkonw::TZrodlo& plik, TListaHasel& hasla, const std::string& nazwaKorzenia,
             const std::string& klucz, TDateTime teraz, QString* blad) {
  const uint16_t k = Klucz(klucz);
  return grupy::Wczytaj(
      plik, hasla, "password", nazwaKorzenia,
      [k, teraz](pugi::xml_node e, THasloObj& h) {
        CzytajHaslo(e, h, teraz,
                    [k](pugi::xml_node pole, TSekret& cel) { OdszyfrujPole(pole, k, cel); });
      },
      blad);
}

}  // namespace hasla

std::string Zaszyfruj(const std::string& tekst, const std::string& klucz) {
  return hasla::Szyfruj(tekst, hasla::Klucz(klucz));
}

std::string Odszyfruj(const std::string& tekst, const std::string& klucz) {
  std::string wynik;
  if (!hasla::Deszyfruj(tekst, hasla::Klucz(klucz), wynik))
    throw BladOdczytu("Malformed Base64 text");
  return wynik;
}

namespace {

QString PlikHasel(const QString& profil) {
  return Lokalizacje().FolderProfilu(profil) + QStringLiteral("passwords.xml");
}

QString OpisProfilu(const QString& nazwa) {
  return QStringLiteral("Invalid profile name \"%1\"").arg(nazwa);
}

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

// Whether the passwords of `nazwa` are encrypted; for the open profile with
// its settings in memory.
bool Zaszyfrowane(const QString& nazwa) {
  return nazwa == Lokalizacje().Profil() ? HaslaOtwartegoZaszyfrowane()
                                         : HaslaZaszyfrowane(Lokalizacje().FolderProfilu(nazwa));
}

QString Zablokowane(const QString& nazwa) {
  return QDir::toNativeSeparators(sejf::Plik(Lokalizacje().FolderProfilu(nazwa))) +
         QStringLiteral("\r\n") + Fraza("passwd_vault_locked");
}

}  // namespace

bool ZapiszHasla(const QString& profil, const QString& klucz) {
  const QString nazwa = profil.isEmpty() ? Lokalizacje().Profil() : profil;
  if (nazwa.isEmpty()) return true;
  if (!BezpiecznaNazwaProfilu(nazwa)) {
    BladZapisuPliku(OpisProfilu(nazwa));
    return false;
  }
  if (nazwa == Lokalizacje().Profil()) {
    switch (Skarbiec().Stan()) {
      case TStanHasel::Odblokowane: return Skarbiec().Zapisz();
      case TStanHasel::Zablokowane:
        // Locked, the collection holds nothing of the file; anything put
        // into it meanwhile cannot be saved.
        if (Hasla().Count() == 0) return true;
        BladZapisuPliku(Zablokowane(nazwa));
        return false;
      case TStanHasel::Jawne: break;
    }
  } else if (Zaszyfrowane(nazwa)) {
    BladZapisuPliku(Zablokowane(nazwa));
    return false;
  }
  return ZapiszPlikDanych(PlikHasel(nazwa),
                          hasla::Dokument(Hasla(), Utf8(klucz.isEmpty() ? nazwa : klucz)));
}

void WczytajHasla(const QString& profil, const QString& klucz) {
  const QString nazwa = profil.isEmpty() ? Lokalizacje().Profil() : profil;
  if (nazwa.isEmpty()) return;
  if (!BezpiecznaNazwaProfilu(nazwa)) {
    BladOdczytuPliku(OpisProfilu(nazwa));
    return;
  }
  if (Zaszyfrowane(nazwa)) {
    // Read by unlocking, never by a plain load.
    if (nazwa == Lokalizacje().Profil())
      Skarbiec().Zablokuj(false);
    else
      BladOdczytuPliku(Zablokowane(nazwa));
    return;
  }
  const QString plik = PlikHasel(nazwa);
  QString blad;
  if (!hasla::Wczytaj(plik, Hasla(), Fraza("passwd_root").toStdString(),
                      Utf8(klucz.isEmpty() ? nazwa : klucz), Zegar().Teraz(), &blad))
    ZglosBladOdczytu(plik, blad);
}

TOdczytPliku CzytajHasla(TDateTime teraz) {
  TOdczytPliku odczyt;
  const QString nazwa = Lokalizacje().Profil();
  if (nazwa.isEmpty() || !BezpiecznaNazwaProfilu(nazwa)) return odczyt;
  // Encrypted passwords stay locked until the user unlocks them.
  if (HaslaOtwartegoZaszyfrowane()) return odczyt;
  odczyt.plik = PlikHasel(nazwa);
  odczyt.ok = hasla::Wczytaj(odczyt.plik, Hasla(), Fraza("passwd_root").toStdString(), Utf8(nazwa),
                             teraz, &odczyt.blad);
  return odczyt;
}

bool ZmienKluczHasel(const QString& stary, const QString& nowy) {
  // The renamed profile's entries go through a collection of their own, so
  // the open profile's passwords stay in memory as they are, and a file that
  // cannot be read completely is not replaced by what could be read of it.
  for (const QString& nazwa : {stary, nowy}) {
    if (!BezpiecznaNazwaProfilu(nazwa)) {
      BladZapisuPliku(OpisProfilu(nazwa));
      return false;
    }
  }
  // An encrypted file does not depend on the profile's name.
  if (HaslaZaszyfrowane(Lokalizacje().FolderProfilu(nowy))) return true;
  const QString plik = PlikHasel(nowy);
  if (!QFileInfo::exists(plik)) return true;
  TListaHasel wpisy;
  QString blad;
  if (!hasla::Wczytaj(plik, wpisy, Fraza("passwd_root").toStdString(), Utf8(stary),
                      Zegar().Teraz(), &blad)) {
    ZglosBladOdczytu(plik, blad);
    return false;
  }
  return ZapiszPlikDanych(plik, hasla::Dokument(wpisy, Utf8(nowy)));
}
