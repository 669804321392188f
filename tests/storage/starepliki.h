#pragma once
// Writes the older generation's binary files for tests: "notes.dat" (with
// note bodies), "passwd.dat", "adress.dat", "alarms.dat" (with the holiday
// table), "names.dat" and "user.dat". Texts are given as the bytes the older
// program stored (Windows-1250); ASCII is the same either way.
//
// Every file can lie about its counts or be cut short, so that tests can
// hand damaged files to the reader.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "storage/blok.h"

namespace starepliki {

inline constexpr const char* kNotatki = "Organizerno100";
inline constexpr const char* kHasla = "Organizerha100";
inline constexpr const char* kKontakty = "Organizerad100";
inline constexpr const char* kPrzypomnienia = "Organizervr100";
inline constexpr const char* kImiona = "Organizerim100";

// Little-endian values and scrambled texts, appended to `dane`.
class TPisarz {
 public:
  QByteArray dane;

  TPisarz& Bajt(uint8_t b) {
    dane.append(static_cast<char>(b));
    return *this;
  }
  TPisarz& Int32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) Bajt(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
  }
  TPisarz& Double(double v) {
    const auto u = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) Bajt(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
  }
  // The length byte and 13 characters of the signature.
  TPisarz& Naglowek(const char* sygnatura) {
    Bajt(14);
    dane.append(sygnatura, 13);
    return *this;
  }
  // A scrambled block; `dlugosc` replaces the true length (to lie about it).
  TPisarz& Tekst(const std::string& tekst, std::optional<int32_t> dlugosc = std::nullopt) {
    const std::string t = tekst.empty() ? std::string("\x01\x02") : tekst;
    Int32(dlugosc.value_or(static_cast<int32_t>(t.size())));
    for (std::size_t i = 0; i < t.size(); ++i)
      Bajt(static_cast<uint8_t>(static_cast<unsigned char>(t[i]) ^ blok::Maska(int(i % 255))));
    return *this;
  }
  // A count: the true one unless `falszywa` is given.
  TPisarz& Licznik(std::size_t prawdziwa, std::optional<int32_t> falszywa) {
    return Int32(falszywa.value_or(static_cast<int32_t>(prawdziwa)));
  }
};

struct TStaraNotatka {
  std::string name{};
  std::string filename{};  // without ".dat"
  double date = 0;
  uint8_t deleted = 0;
  int32_t folder = -1;
};

struct TStareHaslo {
  std::string name{}, login{}, pass{}, url{}, info{};
  uint8_t deleted = 0;
  int32_t folder = -1;
};

struct TStaryKontakt {
  std::string firstname{}, lastname{}, nickname{}, titles{}, street{}, city{}, country{};
  std::string phones{}, emails{}, websites{}, info{};
  double birthday = 0;
  uint8_t birthday_set = 0, birthday_remind = 0, birthday_days = 0;
  double nameday = 0;
  uint8_t nameday_set = 0, nameday_remind = 0, nameday_days = 0;
  uint8_t deleted = 0;
  int32_t folder = -1;
  int32_t kind = 0;
};

struct TStarePrzypomnienie {
  int32_t repeating = 0;
  uint8_t priority = 0, icon = 4;
  double start = 0;
  uint8_t unused = 0;
  double end = 0;
  uint8_t end_set = 0, anniversary_counting = 0;
  int32_t anniversary = 0;
  std::string name{}, content{}, sound{};
  uint8_t deleted = 0, kind = 0, delete_after = 0;
};

struct TStareImie {
  std::string name{};
  std::vector<double> dates{};
};

// What a file says about its counts when it lies.
struct TLiczniki {
  std::optional<int32_t> rekordy{};
  std::optional<int32_t> foldery{};
};

// The holiday table: byte (month − 1) × 31 + (day − 1).
using TSwieta = std::array<uint8_t, 372>;
inline void Zaznacz(TSwieta& s, int dzien, int miesiac) {
  s[std::size_t((miesiac - 1) * 31 + dzien - 1)] = 1;
}

inline void Foldery(TPisarz& p, const std::vector<std::string>& foldery, const TLiczniki& l) {
  p.Licznik(foldery.size(), l.foldery);
  for (const std::string& f : foldery) p.Tekst(f);
}

inline QByteArray PlikNotatek(const std::vector<TStaraNotatka>& notatki,
                              const std::vector<std::string>& foldery = {},
                              const TLiczniki& l = {}) {
  TPisarz p;
  p.Naglowek(kNotatki).Licznik(notatki.size(), l.rekordy);
  for (const TStaraNotatka& n : notatki)
    p.Tekst(n.name).Tekst(n.filename).Double(n.date).Bajt(n.deleted).Int32(n.folder);
  Foldery(p, foldery, l);
  return p.dane;
}

inline QByteArray PlikHasel(const std::vector<TStareHaslo>& hasla,
                            const std::vector<std::string>& foldery = {}, const TLiczniki& l = {}) {
  TPisarz p;
  p.Naglowek(kHasla).Licznik(hasla.size(), l.rekordy);
  for (const TStareHaslo& h : hasla)
    p.Tekst(h.name).Tekst(h.login).Tekst(h.pass).Tekst(h.url).Tekst(h.info).Bajt(h.deleted).Int32(
        h.folder);
  Foldery(p, foldery, l);
  return p.dane;
}

inline QByteArray PlikKontaktow(const std::vector<TStaryKontakt>& kontakty,
                                const std::vector<std::string>& foldery = {},
                                const TLiczniki& l = {}) {
  TPisarz p;
  p.Naglowek(kKontakty).Licznik(kontakty.size(), l.rekordy);
  for (const TStaryKontakt& k : kontakty) {
    p.Tekst(k.firstname).Tekst(k.lastname).Tekst(k.nickname).Tekst(k.titles);
    p.Tekst(k.street).Tekst(k.city).Tekst(k.country);
    p.Tekst(k.phones).Tekst(k.emails).Tekst(k.websites).Tekst(k.info);
    p.Double(k.birthday).Bajt(k.birthday_set).Bajt(k.birthday_remind).Bajt(k.birthday_days);
    p.Double(k.nameday).Bajt(k.nameday_set).Bajt(k.nameday_remind).Bajt(k.nameday_days);
    p.Bajt(k.deleted).Int32(k.folder).Int32(k.kind);
  }
  Foldery(p, foldery, l);
  return p.dane;
}

inline QByteArray PlikPrzypomnien(const std::vector<TStarePrzypomnienie>& przypomnienia,
                                  const TSwieta& swieta = {}, const TLiczniki& l = {}) {
  TPisarz p;
  p.Naglowek(kPrzypomnienia).Licznik(przypomnienia.size(), l.rekordy);
  for (const TStarePrzypomnienie& r : przypomnienia) {
    p.Int32(r.repeating).Bajt(r.priority).Bajt(r.icon).Double(r.start).Bajt(r.unused);
    p.Double(r.end).Bajt(r.end_set).Bajt(r.anniversary_counting).Int32(r.anniversary);
    p.Tekst(r.name).Tekst(r.content).Tekst(r.sound);
    p.Bajt(r.deleted).Bajt(r.kind).Bajt(r.delete_after);
  }
  p.dane.append(reinterpret_cast<const char*>(swieta.data()), qsizetype(swieta.size()));
  return p.dane;
}

inline QByteArray PlikImion(const std::vector<TStareImie>& imiona, const TLiczniki& l = {}) {
  TPisarz p;
  p.Naglowek(kImiona).Licznik(imiona.size(), l.rekordy);
  for (const TStareImie& i : imiona) {
    p.Tekst(i.name).Int32(static_cast<int32_t>(i.dates.size()));
    for (double d : i.dates) p.Double(d);
  }
  return p.dane;
}

// "user.dat", or a note body: one scrambled text.
inline QByteArray JedenTekst(const std::string& tekst) { return TPisarz().Tekst(tekst).dane; }

// Writes `dane` to `folder`/`nazwa`, creating the folders on the way.
inline void Zapisz(const QString& folder, const QString& nazwa, const QByteArray& dane) {
  const QString sciezka = QDir(folder).filePath(nazwa);
  QDir().mkpath(QFileInfo(sciezka).absolutePath());
  QFile f(sciezka);
  if (!f.open(QIODevice::WriteOnly) || f.write(dane) != dane.size())
    throw std::runtime_error("cannot write " + sciezka.toStdString());
}

// A complete older folder named after `uzytkownik`: one element of every
// kind, one older folder per collection, a holiday on 3 May and one name.
inline void ZapiszPelnyProfil(const QString& folder, const std::string& uzytkownik) {
  Zapisz(folder, QStringLiteral("user.dat"), JedenTekst(uzytkownik));
  Zapisz(folder, QStringLiteral("notes.dat"),
         PlikNotatek({{"Lista zakupow", "ABCDEFGHIJKLMNO", 45000.5, 0, 0}}, {"Dom"}));
  Zapisz(folder, QStringLiteral("notes/ABCDEFGHIJKLMNO.dat"), JedenTekst("Mleko, chleb"));
  Zapisz(folder, QStringLiteral("passwd.dat"),
         PlikHasel({{"Poczta", "anna", "tajne", "https://poczta.example", "", 0, -1}}, {"Praca"}));
  Zapisz(folder, QStringLiteral("adress.dat"),
         PlikKontaktow({{.firstname = "Jan", .lastname = "Nowak", .city = "Krakow", .folder = 0}},
                       {"Rodzina"}));
  TSwieta swieta{};
  Zaznacz(swieta, 3, 5);
  Zapisz(folder, QStringLiteral("alarms.dat"),
         PlikPrzypomnien({{.repeating = 4, .start = 45000.75, .name = "Urodziny mamy"}}, swieta));
  Zapisz(folder, QStringLiteral("names.dat"), PlikImion({{"Anna", {36733.0}}}));
}

}  // namespace starepliki
