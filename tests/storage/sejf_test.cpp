#include "storage/sejf.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sodium.h>

#include <cstring>
#include <set>
#include <string>

#include "support/tymczasowy.h"

namespace {

using sejf::TBlad;
using sejf::TKlucz;

// Cheap enough for many derivations in a test; the format does not care.
constexpr sejf::TKoszt kTani{1, 64};

const std::string kDokument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><passwords><group id=\"1\" name=\"x\" "
    "folded=\"false\"><password id=\"0\"><name>Bank</name><login>jan</login>"
    "<pass>Zażółć-7</pass></password></group></passwords>";

std::string Plik(const std::string& dokument = kDokument, const std::string& haslo = "tajne") {
  const auto klucz = TKlucz::Nowy(haslo, kTani);
  EXPECT_TRUE(klucz.has_value());
  return sejf::Zapieczetuj(dokument, *klucz);
}

TBlad Otworz(const std::string& plik, const std::string& haslo, std::string* dokument = nullptr,
             const sejf::TGranice& granice = {}) {
  std::optional<TKlucz> klucz;
  chroniona::TBufor tresc;
  const TBlad b = sejf::Otworz(plik, haslo, granice, klucz, tresc);
  if (dokument) *dokument = std::string(tresc.Widok());
  return b;
}

// A header with other costs (or version), its sum made right again, so that
// only the costs (or version) can make the reader refuse it.
std::string ZPolem(std::string plik, std::size_t od, uint32_t wartosc, std::size_t bajtow = 4) {
  for (std::size_t i = 0; i < bajtow; ++i) plik[od + i] = char((wartosc >> (8 * i)) & 0xFF);
  auto* b = reinterpret_cast<unsigned char*>(plik.data());
  crypto_generichash(b + 76, 16, b, 76, nullptr, 0);
  return plik;
}

TEST(Sejf, SealedDocumentOpensWithItsPasswordOnly) {
  const std::string plik = Plik();
  ASSERT_EQ(plik.size(), sejf::kNaglowek + kDokument.size() + sejf::kZnacznik);
  EXPECT_EQ(plik.find("Zażółć"), std::string::npos);
  EXPECT_EQ(plik.find("Bank"), std::string::npos);

  std::string dokument;
  EXPECT_EQ(Otworz(plik, "tajne", &dokument), TBlad::Brak);
  EXPECT_EQ(dokument, kDokument);
  EXPECT_EQ(Otworz(plik, "tajnE", &dokument), TBlad::ZleHaslo);
  EXPECT_EQ(dokument, "");
  EXPECT_EQ(Otworz(plik, "", &dokument), TBlad::ZleHaslo);

  // Each save has a nonce of its own: the same document twice gives other bytes.
  const auto klucz = TKlucz::Nowy("tajne", kTani);
  ASSERT_TRUE(klucz);
  EXPECT_NE(sejf::Zapieczetuj(kDokument, *klucz), sejf::Zapieczetuj(kDokument, *klucz));
  // The key of the unlock opens later saves without a new derivation;
  // another key (another salt) is a wrong password for them.
  chroniona::TBufor tresc;
  EXPECT_EQ(sejf::Otworz(sejf::Zapieczetuj("<a/>", *klucz), *klucz, {}, tresc), TBlad::Brak);
  EXPECT_EQ(tresc.Widok(), "<a/>");
  EXPECT_EQ(sejf::Otworz(plik, *klucz, {}, tresc), TBlad::ZleHaslo);
  // An empty document is a document too.
  EXPECT_EQ(sejf::Otworz(sejf::Zapieczetuj("", *klucz), *klucz, {}, tresc), TBlad::Brak);
  EXPECT_TRUE(tresc.empty());
}

TEST(Sejf, EveryFlippedBitIsRefusedAndNeverTakenForAWrongPassword) {
  const std::string plik = Plik();
  std::set<TBlad> bledy;
  for (std::size_t i = 0; i < plik.size(); ++i) {
    std::string zepsuty = plik;
    zepsuty[i] = char(zepsuty[i] ^ (1 << (i % 8)));
    const TBlad b = Otworz(zepsuty, "tajne");
    bledy.insert(b);
    if (i < 8) EXPECT_EQ(b, TBlad::NieTenFormat) << "byte " << i;
    else EXPECT_EQ(b, TBlad::Uszkodzony) << "byte " << i;
  }
  EXPECT_EQ(bledy, (std::set<TBlad>{TBlad::NieTenFormat, TBlad::Uszkodzony}));
}

TEST(Sejf, TruncatedFilesAreRefused) {
  const std::string plik = Plik();
  for (std::size_t n = 0; n < plik.size(); ++n) {
    const TBlad b = Otworz(plik.substr(0, n), "tajne");
    const TBlad oczekiwany = n < 8                                   ? TBlad::NieTenFormat
                             : n < sejf::kNaglowek + sejf::kZnacznik ? TBlad::Uciety
                                                                     : TBlad::Uszkodzony;
    EXPECT_EQ(b, oczekiwany) << n << " bytes";
  }
  // Bytes after the seal are a change of the file too.
  EXPECT_EQ(Otworz(plik + '\0', "tajne"), TBlad::Uszkodzony);
}

TEST(Sejf, HeadersAreCheckedBeforeAnyDerivation) {
  const std::string plik = Plik();
  const struct {
    const char* opis;
    std::size_t pole;
    uint32_t wartosc;
    TBlad blad;
  } przypadki[] = {
      {"4 billion passes", 12, 4000000000u, TBlad::ZbytKosztowny},
      {"17 passes", 12, 17, TBlad::ZbytKosztowny},
      {"no pass", 12, 0, TBlad::ZbytKosztowny},
      {"4 TiB of memory", 16, 0xFFFFFFFFu, TBlad::ZbytKosztowny},
      {"2 GiB of memory", 16, 2u * 1024 * 1024, TBlad::ZbytKosztowny},
      {"4 KiB of memory, below Argon2's least", 16, 4, TBlad::ZbytKosztowny},
      {"version 2", 8, 2, TBlad::NowszaWersja},
      {"a reserved bit", 10, 1, TBlad::NowszaWersja},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::optional<TKlucz> klucz;
    chroniona::TBufor tresc;
    const std::string zly = ZPolem(plik, p.pole, p.wartosc, p.pole < 12 ? 2 : 4);
    EXPECT_EQ(sejf::Otworz(zly, "tajne", {}, klucz, tresc), p.blad);
    EXPECT_FALSE(klucz.has_value()) << "a key was derived";
    EXPECT_TRUE(tresc.empty());
  }
  // Within each limit but beyond their product: 16 passes of 1 GiB.
  std::optional<TKlucz> klucz;
  chroniona::TBufor tresc;
  EXPECT_EQ(sejf::Otworz(ZPolem(ZPolem(plik, 12, 16), 16, 1024 * 1024), "tajne", {}, klucz, tresc),
            TBlad::ZbytKosztowny);
  EXPECT_FALSE(klucz.has_value());
  // The limits are the caller's: tighter ones refuse the default costs.
  sejf::TGranice ciasne;
  ciasne.najwiecejPamieciKiB = 32;
  EXPECT_EQ(Otworz(plik, "tajne", nullptr, ciasne), TBlad::ZbytKosztowny);
  // A file the header was sealed with cannot take other costs: right sum,
  // but the key check (keyed with another key) fails.
  EXPECT_EQ(Otworz(ZPolem(plik, 12, 2), "tajne"), TBlad::ZleHaslo);
}

TEST(Sejf, ReadingAFileRefusesAnOversizedOneBeforeReadingIt) {
  TFolderTestowy folder;
  const QString sciezka = folder.Plik(QStringLiteral("passwords-encrypted.dat"));
  const std::string plik = Plik();
  folder.Zapisz(QStringLiteral("passwords-encrypted.dat"), QByteArray::fromStdString(plik));
  std::string bajty;
  EXPECT_EQ(sejf::CzytajPlik(sciezka, {}, bajty), TBlad::Brak);
  EXPECT_EQ(bajty, plik);

  // 600 MiB (a sparse file): the header alone is read.
  {
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(qint64(600) << 20));
  }
  EXPECT_EQ(sejf::CzytajPlik(sciezka, {}, bajty), TBlad::ZaDuzy);
  EXPECT_LE(bajty.capacity(), std::size_t(1024));

  QString powod;
  EXPECT_EQ(sejf::CzytajPlik(folder.Plik(QStringLiteral("none.dat")), {}, bajty, &powod),
            TBlad::Nieczytelny);
  EXPECT_FALSE(powod.isEmpty());
}

TEST(Sejf, DefaultCostsTakeAtLeast64MiBAndStillOpen) {
  // The one derivation with the costs the program writes.
  static_assert(sejf::kKosztDomyslny.pamiecKiB >= 64u * 1024u);
  const auto klucz = TKlucz::Nowy("Hasło główne", sejf::kKosztDomyslny);
  ASSERT_TRUE(klucz);
  const std::string plik = sejf::Zapieczetuj(kDokument, *klucz);
  sejf::TNaglowek n;
  ASSERT_EQ(sejf::CzytajNaglowek(plik, {}, n), TBlad::Brak);
  EXPECT_EQ(n.koszt, sejf::kKosztDomyslny);
  EXPECT_EQ(n.wersja, sejf::kWersja);
  std::string dokument;
  EXPECT_EQ(Otworz(plik, "Hasło główne", &dokument), TBlad::Brak);
  EXPECT_EQ(dokument, kDokument);
}

}  // namespace
