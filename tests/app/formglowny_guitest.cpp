#include "app/formglowny.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include "app/program.h"
#include "lang/frazy.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "support/tymczasowy.h"

namespace {

// Each test gets its own settings and data folders.
class FormGlownyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", folder.Plik(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", folder.Plik(QStringLiteral("data")).toLocal8Bit());
    zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 9, 0));
    UstawZegar(&zegar);
    Lokalizacje().UstawProfil(QString());
    KonfiguracjaGlowna() = TKonfiguracjaGlowna{};
    Ustawienia() = TUstawieniaUzytkownika{};
  }
  void TearDown() override { UstawZegar(nullptr); }

  QString FolderGlowny() const {
    return folder.Plik(QStringLiteral("config/Kestrane/Velmars Personal Organizer/"));
  }
  QString FolderUzytkownikow() const {
    return folder.Plik(QStringLiteral("data/Kestrane/Velmars Personal Organizer/Users/"));
  }
  void OstatniProfil(const QString& nazwa) {
    QDir().mkpath(FolderUzytkownikow() + nazwa);
    ASSERT_TRUE(blok::ZapiszBlokDoPliku(FolderUzytkownikow() + nazwa + QStringLiteral("/user.dat"),
                                        nazwa.toStdString()));
    TKonfiguracjaGlowna k;
    k.last_username = nazwa.toStdString();
    k.show_language_selection = false;
    folder.Zapisz(QStringLiteral("config/Kestrane/Velmars Personal Organizer/mainconfig.xml"),
                  QByteArray::fromStdString(konfiguracja::Dokument(k)));
  }
  bool ZaslonaWidoczna(const TFormGlowny& okno) const {
    auto* strony = okno.findChild<QStackedWidget*>();
    return strony && strony->currentWidget() == okno.Zaslona();
  }

  TFolderTestowy folder;
  TZegarUstawiany zegar;
  TPrezenterTestowy prezenter;
};

TEST_F(FormGlownyTest, FirstStartShowsTheCurtainAndPreparesTheFolders) {
  TFormGlowny okno(true);
  okno.start();
  EXPECT_TRUE(okno.Uruchomiony());
  EXPECT_TRUE(ZaslonaWidoczna(okno));
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Velmar's Personal Organizer") + Fraza("_brak_uytkownika"));
  EXPECT_FALSE(Fraza("_brak_uytkownika").isEmpty());  // Polish loaded by default
  EXPECT_TRUE(QFileInfo(FolderUzytkownikow()).isDir());
  EXPECT_GT(QDir(FolderGlowny() + QStringLiteral("IconThumbs")).entryList(QDir::Files).size(), 10);
  // Starting with the system is on by default.
  EXPECT_TRUE(QFileInfo::exists(folder.Plik(QStringLiteral("config/autostart/velmars-organizer.desktop"))));
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(FormGlownyTest, StartOpensTheLastProfile) {
  OstatniProfil(QStringLiteral("Ewa Nowak"));
  TFormGlowny okno(true);
  okno.start();
  EXPECT_FALSE(ZaslonaWidoczna(okno));
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Velmar's Personal Organizer [Ewa Nowak]"));
  ASSERT_EQ(okno.MenuUzytkownikow()->actions().size(), 1);
  EXPECT_EQ(okno.MenuUzytkownikow()->actions().at(0)->text(), QStringLiteral("Ewa Nowak"));
}

TEST_F(FormGlownyTest, HiddenStartShowsNoWindow) {
  struct {
    QStringList argumenty;
    bool zasobnik;
    bool widoczne;
    bool zminimalizowane;
  } przypadki[] = {
      {{QStringLiteral("organizer"), QStringLiteral("t")}, true, false, false},
      {{QStringLiteral("organizer"), QStringLiteral("T"), QStringLiteral("x")}, true, false, false},
      {{QStringLiteral("organizer"), QStringLiteral("x")}, true, true, false},
      {{QStringLiteral("organizer")}, true, true, false},
      // Without a notification area a hidden start is a minimised window.
      {{QStringLiteral("organizer"), QStringLiteral("t")}, false, true, true},
  };
  for (const auto& p : przypadki) {
    TFormGlowny okno(p.zasobnik);
    okno.start();
    PokazPoStarcie(okno, p.argumenty);
    EXPECT_EQ(okno.isVisible(), p.widoczne) << p.argumenty.join(' ').toStdString();
    EXPECT_EQ(okno.isMinimized(), p.zminimalizowane) << p.argumenty.join(' ').toStdString();
    okno.ZapiszWszystko();
  }
}

TEST_F(FormGlownyTest, ClosingHidesToTheTrayOrMinimisesWithoutOne) {
  {
    TFormGlowny okno(true);
    okno.start();
    okno.ActionPokazExecute();
    okno.close();
    EXPECT_FALSE(okno.isVisible());
    okno.ActionPokazExecute();
    EXPECT_TRUE(okno.isVisible());
    okno.ZapiszWszystko();
  }
  {
    TFormGlowny okno(false);
    okno.start();
    okno.ActionPokazExecute();
    okno.close();
    EXPECT_TRUE(okno.isVisible());
    EXPECT_TRUE(okno.isMinimized());
    okno.ZapiszWszystko();
  }
}

TEST_F(FormGlownyTest, ExitAsksAndSavesOnlyOnYes) {
  OstatniProfil(QStringLiteral("Ewa"));
  TFormGlowny okno(true);
  okno.start();

  prezenter.odpowiedz = 7;  // No
  EXPECT_FALSE(okno.ActionWyjscieExecute());
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].tresc, Fraza("Czy_na_pewno_chcesz_wyj_z_programu_Tw"));
  EXPECT_FALSE(QFileInfo::exists(FolderUzytkownikow() + QStringLiteral("Ewa/userconfig.xml")));

  prezenter.odpowiedz = 6;  // Yes
  EXPECT_TRUE(okno.ActionWyjscieExecute());
  EXPECT_TRUE(QFileInfo::exists(FolderGlowny() + QStringLiteral("mainconfig.xml")));
  EXPECT_TRUE(QFileInfo::exists(FolderUzytkownikow() + QStringLiteral("Ewa/userconfig.xml")));
  TKonfiguracjaGlowna k;
  QString blad;
  ASSERT_TRUE(konfiguracja::Wczytaj(FolderGlowny() + QStringLiteral("mainconfig.xml"), k, &blad));
  EXPECT_EQ(k.last_username, "Ewa");
}

}  // namespace
