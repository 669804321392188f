#include "storage/ksiazka.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <charconv>
#include <cmath>
#include <cstring>

#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "model/kolekcje.h"
#include "storage/grupy.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "storage/strumien.h"
#include "storage/xmlkonw.h"

using namespace xmlkonw;

namespace ksiazka {

namespace {

// Fields of a contact as the reader looks them up, in the writing order.
enum PoleKontaktu {
  kFirstname,
  kLastname,
  kNickname,
  kTitles,
  kDisplayName,
  kContactType,
  kAddresses,
  kPhonenumbers,
  kEmails,
  kWebsites,
  kInfo,
  kBirthday,
  kBirthdayEnabled,
  kBirthdayReminder,
  kBirthdayEarlyReminder,
  kBirthdayEarlyDailyReminder,
  kNameday,
  kNamedayEnabled,
  kNamedayReminder,
  kNamedayEarlyReminder,
  kNamedayEarlyDailyReminder,
  kDeleted,
  kUid,
  kOrganization,
  kJobTitle,
  kBirthdayNoYear,
  kPolKontaktu
};

const TIndeksPol kPolaKontaktu{"firstname",
                               "lastname",
                               "nickname",
                               "titles",
                               "display_name",
                               "contact_type",
                               "addresses",
                               "phonenumbers",
                               "emails",
                               "websites",
                               "info",
                               "birthday",
                               "birthday_enabled",
                               "birthday_reminder",
                               "birthday_early_reminder",
                               "birthday_early_daily_reminder",
                               "nameday",
                               "nameday_enabled",
                               "nameday_reminder",
                               "nameday_early_reminder",
                               "nameday_early_daily_reminder",
                               "deleted",
                               "uid",
                               "organization",
                               "job_title",
                               "birthday_no_year"};

// The same pairing by position holds for the elements inside `address`.
enum PoleAdresu { kStreet, kCity, kCountry, kPostalCode, kRegion, kPolAdresu };
const TIndeksPol kPolaAdresu{"street", "city", "country", "postal_code", "region"};

// The later fields are written only when they hold something, so that a
// file of contacts without them stays as older programs wrote it.
void TekstNiepusty(TPisarzXml& p, std::string_view nazwa, const std::string& tekst) {
  if (!tekst.empty()) p.Tekst(nazwa, tekst);
}

void PiszKontakt(TPisarzXml& p, const TAdresObj& k, int pozycja) {
  p.Otworz("contact");
  // CzytajKontakt does not read this number back; it is given the contact's place by its caller.
  p.Atrybut("id", int64_t(pozycja));
  p.Tekst("firstname", k.firstname);
  p.Tekst("lastname", k.lastname);
  p.Tekst("nickname", k.nickname);
  p.Tekst("titles", k.titles);
  p.Tekst("display_name", k.display_name);
  p.Liczba("contact_type", k.contact_type);
  // The address fields lie flat in TAdresObj but are nested two levels deep in the file. One
  // address is written per contact, even when its fields are empty.
  p.Otworz("addresses");
  p.Otworz("address");
  p.Atrybut("id", "1");
  p.Tekst("street", k.street);
  p.Tekst("city", k.city);
  p.Tekst("country", k.country);
  TekstNiepusty(p, "postal_code", k.postal_code);
  TekstNiepusty(p, "region", k.region);
  p.Zamknij();
  p.Zamknij();
  p.Tekst("phonenumbers", k.phonenumbers);
  p.Tekst("emails", k.emails);
  p.Tekst("websites", k.websites);
  p.Tekst("info", k.info);
  p.Data("birthday", k.birthday);
  p.Logiczna("birthday_enabled", k.birthday_enabled);
  p.Logiczna("birthday_reminder", k.birthday_reminder);
  p.Liczba("birthday_early_reminder", k.birthday_early_reminder);
  p.Logiczna("birthday_early_daily_reminder", k.birthday_early_daily_reminder);
  p.Data("nameday", k.nameday);
  p.Logiczna("nameday_enabled", k.nameday_enabled);
  p.Logiczna("nameday_reminder", k.nameday_reminder);
  p.Liczba("nameday_early_reminder", k.nameday_early_reminder);
  p.Logiczna("nameday_early_daily_reminder", k.nameday_early_daily_reminder);
  p.Logiczna("deleted", k.deleted);
  TekstNiepusty(p, "uid", k.uid);
  TekstNiepusty(p, "organization", k.organization);
  TekstNiepusty(p, "job_title", k.job_title);
  // A false flag is left out, by the same rule as the empty texts above.
  if (k.birthday_no_year) p.Logiczna("birthday_no_year", true);
  p.Zamknij();
}

// The identity of a contact of an older file, which has none: made from its
// place in the file and its names, so that every reading of the same file
// gives the same one (an export read from the file and an import read from
// it again must agree) until a save writes it down. It is the name-based
// UUID (version 5, SHA-1) of "place|first name|last name|display name|
// birthday" in the namespace below, the birthday written as
// QByteArray::number(birthday, 'g', 17) writes it. Put together by hand:
// it is made for every contact of such a file, and Qt's number printing,
// byte arrays and QUuid made it a third of the address book's reading.
std::string UidZPozycji(const TAdresObj& k, int pozycja) {
  // {3d6f0a8e-5b1c-4e27-9f43-8a2c1d7e6b95}, its bytes in network order,
  // which the hash takes first.
  static constexpr char kPrzestrzen[16] = {'\x3d', '\x6f', '\x0a', '\x8e', '\x5b', '\x1c',
                                           '\x4e', '\x27', '\x9f', '\x43', '\x8a', '\x2c',
                                           '\x1d', '\x7e', '\x6b', '\x95'};
  std::string klucz;
  klucz.reserve(sizeof kPrzestrzen + 40 + k.firstname.size() + k.lastname.size() +
                k.display_name.size());
  klucz.append(kPrzestrzen, sizeof kPrzestrzen);
  char liczba[24];
  klucz.append(liczba, std::to_chars(liczba, liczba + sizeof liczba, pozycja).ptr);
  klucz += '|';
  klucz += k.firstname;
  klucz += '|';
  klucz += k.lastname;
  klucz += '|';
  klucz += k.display_name;
  klucz += '|';
  // A whole number of days (every date without a time of day, of any year
  // a file can hold) is written by Qt as the plain integer, -0 as "0";
  // anything else is left to Qt.
  const double dzien = k.birthday;
  if (dzien >= -2e7 && dzien <= 2e7 && dzien == std::trunc(dzien)) {
    klucz.append(liczba, std::to_chars(liczba, liczba + sizeof liczba, int64_t(dzien)).ptr);
  } else {
    const QByteArray tekst = QByteArray::number(dzien, 'g', 17);
    klucz.append(tekst.constData(), std::size_t(tekst.size()));
  }
  const QByteArray skrot = QCryptographicHash::hash(
      QByteArrayView(klucz.data(), qsizetype(klucz.size())), QCryptographicHash::Sha1);
  unsigned char b[16];
  std::memcpy(b, skrot.constData(), sizeof b);
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x50);  // version 5
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // the RFC 4122 variant
  static constexpr char kCyfry[] = "0123456789abcdef";
  char uid[] = "urn:uuid:xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  char* c = uid + 9;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) ++c;  // past a dash
    *c++ = kCyfry[b[i] >> 4];
    *c++ = kCyfry[b[i] & 0x0F];
  }
  return std::string(uid, sizeof uid - 1);
}

// A contact's values: every field but the texts, that is every field whose
// reading can fail (and the ones that say whether it shows in a day).
template <typename W>
void CzytajWartosciKontaktu(const W* pola, TAdresObj& k) {
  BajtPola(pola[kContactType], k.contact_type);
  DataPola(pola[kBirthday], k.birthday);
  LogicznaPola(pola[kBirthdayEnabled], k.birthday_enabled);
  LogicznaPola(pola[kBirthdayReminder], k.birthday_reminder);
  LiczbaPola(pola[kBirthdayEarlyReminder], k.birthday_early_reminder);
  LogicznaPola(pola[kBirthdayEarlyDailyReminder], k.birthday_early_daily_reminder);
  DataPola(pola[kNameday], k.nameday);
  LogicznaPola(pola[kNamedayEnabled], k.nameday_enabled);
  LogicznaPola(pola[kNamedayReminder], k.nameday_reminder);
  LiczbaPola(pola[kNamedayEarlyReminder], k.nameday_early_reminder);
  LogicznaPola(pola[kNamedayEarlyDailyReminder], k.nameday_early_daily_reminder);
  LogicznaPola(pola[kDeleted], k.deleted);
  LogicznaPola(pola[kBirthdayNoYear], k.birthday_no_year);
}

// Its texts, which never fail; `pozycja` is the contact's place among the
// file's contacts.
template <typename W>
void CzytajTekstyKontaktu(const W* pola, TAdresObj& k, TPodpowiedzi* podpowiedzi, int pozycja) {
  TekstPola(pola[kFirstname], k.firstname);
  TekstPola(pola[kLastname], k.lastname);
  TekstPola(pola[kNickname], k.nickname);
  TekstPola(pola[kTitles], k.titles);
  TekstPola(pola[kDisplayName], k.display_name);
  if (const W adres = pola[kAddresses] ? Znajdz(pola[kAddresses], "address") : W()) {
    W p[kPolAdresu];
    ZnajdzPola(adres, kPolaAdresu, p);
    TekstPola(p[kStreet], k.street);
    TekstPola(p[kCity], k.city);
    TekstPola(p[kCountry], k.country);
    TekstPola(p[kPostalCode], k.postal_code);
    TekstPola(p[kRegion], k.region);
    if (podpowiedzi) {
      podpowiedzi->DodajMiasto(k.city);
      podpowiedzi->DodajKraj(k.country);
    }
  }
  TekstPola(pola[kPhonenumbers], k.phonenumbers);
  TekstPola(pola[kEmails], k.emails);
  TekstPola(pola[kWebsites], k.websites);
  TekstPola(pola[kInfo], k.info);
  TekstPola(pola[kOrganization], k.organization);
  TekstPola(pola[kJobTitle], k.job_title);
  TekstPola(pola[kUid], k.uid);
  // A contact of an older file gets its identity now; the next save keeps it.
  if (k.uid.empty()) k.uid = UidZPozycji(k, pozycja);
}

// From an element of the whole document or of a record read in one pass.
template <typename W>
void CzytajKontakt(W e, TAdresObj& k, TPodpowiedzi* podpowiedzi, int pozycja) {
  W pola[kPolKontaktu];
  ZnajdzPola(e, kPolaKontaktu, pola);
  CzytajWartosciKontaktu(pola, k);
  CzytajTekstyKontaktu(pola, k, podpowiedzi, pozycja);
}

}  // namespace

std::string Dokument(const TListaKontaktow& kontakty) {
  std::string tekst;
  // The 700 bytes per contact are an estimate that spares repeated growth: 100 contacts reserve
  // 70,256 bytes. Longer contacts merely make the string grow.
  tekst.reserve(std::size_t(kontakty.Count()) * 700 + 256);
  TPisarzXml p(tekst);
  p.Otworz("addressbook");
  grupy::PiszGrupy(p, kontakty, PiszKontakt);
  p.Zamknij();
  return tekst;
}

bool Wczytaj(const xmlkonw::TZrodlo& plik, TListaKontaktow& kontakty,
             const std::string& nazwaKorzenia, TPodpowiedzi* podpowiedzi, QString* blad) {
  // Each contact is added once read: the count is its place in the file.
  return grupy::WczytajObiema(
      plik, kontakty, "contact", nazwaKorzenia,
      [podpowiedzi, &kontakty](auto e, TAdresObj& k) {
        CzytajKontakt(e, k, podpowiedzi, kontakty.Count());
      },
      blad);
}

bool WczytajWybrane(const xmlkonw::TZrodlo& plik, TListaKontaktow& kontakty,
                    const std::string& nazwaKorzenia,
                    const std::function<bool(const TAdresObj&)>& wybierz,
                    std::vector<int>& pozycje) {
  pozycje.clear();
  int numer = 0;
  try {
    grupy::WczytajStrumieniem(plik, kontakty, "contact", nazwaKorzenia,
                              [&](TWezelRekordu e, int32_t folder) {
                                TWezelRekordu pola[kPolKontaktu];
                                ZnajdzPola(e, kPolaKontaktu, pola);
                                auto k = std::make_unique<TAdresObj>();
                                k->folder_id = folder;
                                // The texts only of the chosen ones: the
                                // rest cannot fail and is not kept.
                                CzytajWartosciKontaktu(pola, *k);
                                if (wybierz(*k)) {
                                  CzytajTekstyKontaktu(pola, *k, nullptr, numer);
                                  kontakty.Dodaj(std::move(k));
                                  pozycje.push_back(numer);
                                }
                                ++numer;
                              });
    return true;
  } catch (const TNieProsty&) {
  } catch (const std::exception&) {
  }
  return false;
}

}  // namespace ksiazka

TPodpowiedzi& PodpowiedziAdresow() {
  // Built on the first call, once even if several threads make it together. The lists inside take
  // no lock of their own.
  static TPodpowiedzi p;
  return p;
}

namespace {
// Without an open profile this would name a file in the users root itself, which is why the
// callers test ProfilOtwarty first.
QString PlikKsiazki() {
  return Lokalizacje().FolderUzytkownika() + QStringLiteral("addressbook.xml");
}
}  // namespace

bool ZapiszKsiazke() {
  // Having nothing to save counts as success, so callers do not take a closed profile for a failed
  // write.
  if (!Lokalizacje().ProfilOtwarty()) return true;
  return ZapiszPlikDanych(PlikKsiazki(), ksiazka::Dokument(Kontakty()));
}

TOdczytPliku CzytajKsiazke() {
  TOdczytPliku odczyt;
  if (!Lokalizacje().ProfilOtwarty()) return odczyt;
  // The path is stored before the reading starts, so that a failed result also says which file it
  // concerns.
  odczyt.plik = PlikKsiazki();
  odczyt.ok = ksiazka::Wczytaj(odczyt.plik, Kontakty(), Fraza("contact_root").toStdString(),
                               &PodpowiedziAdresow(), &odczyt.blad);
  return odczyt;
}

// Reading and reporting are separate steps, so a caller may run CzytajKsiazke on another thread
// and pass its result to ZglosOdczyt later.
void WczytajKsiazke() { ZglosOdczyt(CzytajKsiazke()); }
