#include "app/sesja.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "model/przypomnienia.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "support/tymczasowy.h"

namespace {

class TWidokTestowy : public IWidokSesji {
 public:
  void PokazBezProfilu() override { zdarzenia.append(QStringLiteral("bez")); }
  void ZastosujUstawieniaOkna() override { zdarzenia.append(QStringLiteral("okno")); }
  void PokazProfil(const QString& n) override { zdarzenia.append(QStringLiteral("profil:") + n); }
  void ZastosujKolorRamek() override { zdarzenia.append(QStringLiteral("kolor")); }
  void ZapamietajOkno() override { zdarzenia.append(QStringLiteral("zapamietaj")); }
  void OdswiezListeUzytkownikow() override { zdarzenia.append(QStringLiteral("lista")); }
  QStringList zdarzenia;
};

class SesjaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Lokalizacje().Ustaw(folder.Plik(QStringLiteral("main")), folder.Plik(QStringLiteral("users")));
    Lokalizacje().UstawProfil(QString());
    QDir().mkpath(Lokalizacje().FolderUzytkownikow());
    zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 10, 0));
    UstawZegar(&zegar);
    Ustawienia() = TUstawieniaUzytkownika{};
    KonfiguracjaGlowna() = TKonfiguracjaGlowna{};
  }
  void TearDown() override {
    UstawZegar(nullptr);
    Lokalizacje().UstawProfil(QString());
  }
  void Profil(const QString& nazwa, const std::string& wPliku) {
    const QString f = Lokalizacje().FolderProfilu(nazwa);
    QDir().mkpath(f);
    ASSERT_TRUE(blok::ZapiszBlokDoPliku(f + QStringLiteral("user.dat"), wPliku));
  }

  TFolderTestowy folder;
  TZegarUstawiany zegar;
  TPrezenterTestowy prezenter;
  TWidokTestowy widok;
  TSesja sesja{widok};
};

TEST_F(SesjaTest, WithoutAUsableProfileTheSessionShowsNone) {
  QDir().mkpath(folder.Plik(QStringLiteral("outside")));
  for (const QString& nazwa : {QString(), QStringLiteral("Missing"), QStringLiteral(".."),
                               QStringLiteral("../outside")}) {
    widok.zdarzenia.clear();
    sesja.UstawProfil(nazwa);
    sesja.userstart();
    EXPECT_FALSE(sesja.Otwarta()) << nazwa.toStdString();
    EXPECT_EQ(widok.zdarzenia, (QStringList{QStringLiteral("bez"), QStringLiteral("kolor")}));
    EXPECT_TRUE(KonfiguracjaGlowna().last_username.empty());
  }
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(SesjaTest, OpeningReadsTheSettingsAndPreparesTheProfile) {
  Profil(QStringLiteral("Anna"), "Anna");
  TUstawieniaUzytkownika zapisane;
  zapisane.frames = 255;
  zapisane.selected_page = 3;
  folder.Zapisz(QStringLiteral("users/Anna/userconfig.xml"),
                QByteArray::fromStdString(konfiguracja::Dokument(zapisane)));
  Przypomnienia().NowyWpis();

  sesja.UstawProfil(QStringLiteral("Anna"));
  sesja.userstart();

  EXPECT_TRUE(sesja.Otwarta());
  EXPECT_EQ(Ustawienia().frames, 255);
  EXPECT_EQ(Ustawienia().selected_page, 3);
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 0);
  EXPECT_TRUE(QFileInfo(folder.Plik(QStringLiteral("users/Anna/notes"))).isDir());
  EXPECT_EQ(widok.zdarzenia, (QStringList{QStringLiteral("okno"), QStringLiteral("profil:Anna"),
                                          QStringLiteral("kolor")}));
}

TEST_F(SesjaTest, SwitchingWritesTheFirstProfileThenOpensTheSecond) {
  Profil(QStringLiteral("A"), "A");
  Profil(QStringLiteral("B"), "B");
  sesja.UstawProfil(QStringLiteral("A"));
  sesja.userstart();
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 11, 30));

  sesja.PrzelaczUzytkownika(QStringLiteral("B"));

  TUstawieniaUzytkownika a;
  QString blad;
  ASSERT_TRUE(konfiguracja::Wczytaj(folder.Plik(QStringLiteral("users/A/userconfig.xml")), a, 0, &blad));
  EXPECT_EQ(a.closedTime, dt::ZCzesci(2026, 12, 15, 11, 30));
  TKonfiguracjaGlowna glowna;
  ASSERT_TRUE(konfiguracja::Wczytaj(folder.Plik(QStringLiteral("main/mainconfig.xml")), glowna, &blad));
  EXPECT_EQ(glowna.last_username, "B");
  EXPECT_EQ(sesja.Profil(), QStringLiteral("B"));
  EXPECT_TRUE(widok.zdarzenia.contains(QStringLiteral("profil:B")));
  EXPECT_EQ(widok.zdarzenia.last(), QStringLiteral("lista"));
}

TEST_F(SesjaTest, ClosingWritesTheSettingsAndKeepsTheName) {
  Profil(QStringLiteral("A"), "A");
  sesja.UstawProfil(QStringLiteral("A"));
  sesja.userstart();
  sesja.userkoniec();
  EXPECT_TRUE(QFileInfo::exists(folder.Plik(QStringLiteral("users/A/userconfig.xml"))));
  EXPECT_EQ(KonfiguracjaGlowna().last_username, "A");
  EXPECT_EQ(widok.zdarzenia.last(), QStringLiteral("bez"));
}

TEST_F(SesjaTest, ProfilesAreFoldersWhoseMarkerHoldsTheirName) {
  Profil(QStringLiteral("Zosia"), "Zosia");
  Profil(QStringLiteral("Adam"), "Adam");
  Profil(QStringLiteral("Obcy"), "Ktoś inny");
  QDir().mkpath(folder.Plik(QStringLiteral("users/Pusty")));
  folder.Zapisz(QStringLiteral("users/Zepsuty/user.dat"), "\xff\xff\xff\x7f");
  EXPECT_EQ(ListaProfili(Lokalizacje().FolderUzytkownikow()),
            (QStringList{QStringLiteral("Adam"), QStringLiteral("Zosia")}));
}

}  // namespace
