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
#include "storage/cp1250.h"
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
  // Each byte's Windows-1250 character in UTF-8.
  for (char znak : tekst) cp1250::DopiszUtf8(static_cast<unsigned char>(znak), szyfruj);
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
  cp1250::DopiszZUtf8(jawne, wynik);
  sekret::Wymaz(jawne);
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
    if (nazwa == Lokalizacje().Profil()) Skarbiec().Zablokuj(false);
    else BladOdczytuPliku(Zablokowane(nazwa));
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
  if (!hasla::Wczytaj(plik, wpisy, Fraza("passwd_root").toStdString(), Utf8(stary), Zegar().Teraz(),
                      &blad)) {
    ZglosBladOdczytu(plik, blad);
    return false;
  }
  return ZapiszPlikDanych(plik, hasla::Dokument(wpisy, Utf8(nowy)));
}
