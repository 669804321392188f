/*
 * Drives a session through opening, switching and closing profiles in a temporary folder, and
 * checks both the files on disk and the calls the view receives. The settings and collections are
 * reached through free functions and outlive a single session object, so the fixture resets the
 * paths, clock and settings before each test. A test first makes a profile folder with its marker,
 * then names the profile with UstawProfil, then calls userstart; userkoniec or PrzelaczUzytkownika
 * writes it back. Round trips are judged by comparing the XML text of the collections before and
 * after.
 */
#include "app/sesja.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "model/przypomnienia.h"
#include "platform/jednakopia.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/hasla.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/lokalizacje.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"
#include "support/tymczasowy.h"

namespace {

// Records each call as a short word, in order. Tests that compare the whole list therefore also
// fail on an extra, missing or reordered call, not just on a wrong profile name.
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
    // The paths come first: FolderUzytkownikow() below and every later profile path depend on
    // them.
    Lokalizacje().Ustaw(folder.Plik(QStringLiteral("main")), folder.Plik(QStringLiteral("users")));
    Lokalizacje().UstawProfil(QString());
    QDir().mkpath(Lokalizacje().FolderUzytkownikow());
    zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 10, 0));
    UstawZegar(&zegar);
    // Settings are shared by the whole process, so values left by an earlier test would otherwise
    // leak into this one.
    Ustawienia() = TUstawieniaUzytkownika{};
    KonfiguracjaGlowna() = TKonfiguracjaGlowna{};
  }
  void TearDown() override {
    // The clock was handed over as a pointer to a fixture member, so it is taken back before that
    // member is destroyed.
    UstawZegar(nullptr);
    Lokalizacje().UstawProfil(QString());
  }
  // Makes a profile folder whose user.dat holds wPliku, which may differ from the folder's name. A
  // failed ASSERT here leaves just this helper; the calling test carries on.
  void Profil(const QString& nazwa, const std::string& wPliku) {
    const QString f = Lokalizacje().FolderProfilu(nazwa);
    QDir().mkpath(f);
    ASSERT_TRUE(blok::ZapiszBlokDoPliku(f + QStringLiteral("user.dat"), wPliku));
  }

  TFolderTestowy folder;
  TZegarUstawiany zegar;
  TPrezenterTestowy prezenter;
  TWidokTestowy widok;
  // Built from widok, so it must stay declared below it; members are destroyed in reverse order,
  // and the session goes before its view and the folder.
  TSesja sesja{widok};
};

TEST_F(SesjaTest, WithoutAUsableProfileTheSessionShowsNone) {
  // With this folder in place, "../outside" leads from the users folder to something real, so its
  // refusal cannot be put down to a missing folder.
  QDir().mkpath(folder.Plik(QStringLiteral("outside")));
  for (const QString& nazwa :
       {QString(), QStringLiteral("Missing"), QStringLiteral(".."), QStringLiteral("../outside")}) {
    widok.zdarzenia.clear();
    sesja.UstawProfil(nazwa);
    sesja.userstart();
    EXPECT_FALSE(sesja.Otwarta()) << nazwa.toStdString();
    EXPECT_EQ(widok.zdarzenia, (QStringList{QStringLiteral("bez"), QStringLiteral("kolor")}));
    // A name that could not be opened must not be remembered as the last user.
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
  // A leftover entry from before the opening. The profile has no reminders.xml, so the count of 0
  // below shows that opening empties the collection even when there is nothing to read.
  Przypomnienia().NowyWpis();

  sesja.UstawProfil(QStringLiteral("Anna"));
  sesja.userstart();

  EXPECT_TRUE(sesja.Otwarta());
  EXPECT_EQ(Ustawienia().frames, 255);
  EXPECT_EQ(Ustawienia().selected_page, 3);
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 0);
  // Nothing in the test made this folder; opening the profile did.
  EXPECT_TRUE(QFileInfo(folder.Plik(QStringLiteral("users/Anna/notes"))).isDir());
  EXPECT_EQ(widok.zdarzenia, (QStringList{QStringLiteral("okno"), QStringLiteral("profil:Anna"),
                                          QStringLiteral("kolor")}));
}

TEST_F(SesjaTest, AnOpenProfileIsLockedAgainstTheCommandLine) {
  Profil(QStringLiteral("Anna"), "Anna");
  const QString plik = PlikBlokadyProfilu(Lokalizacje().FolderProfilu(QStringLiteral("Anna")));
  sesja.UstawProfil(QStringLiteral("Anna"));
  sesja.userstart();
  ASSERT_TRUE(sesja.Otwarta());
  // A second lock object on the same file plays another copy of the program: it must fail while
  // the profile is open and succeed once userkoniec has run.
  EXPECT_FALSE(platform::TBlokadaJednejKopii(plik).Zajmij());
  sesja.userkoniec();
  EXPECT_TRUE(platform::TBlokadaJednejKopii(plik).Zajmij());
}

TEST_F(SesjaTest, SwitchingWritesTheFirstProfileThenOpensTheSecond) {
  Profil(QStringLiteral("A"), "A");
  Profil(QStringLiteral("B"), "B");
  sesja.UstawProfil(QStringLiteral("A"));
  sesja.userstart();
  // Moving the clock from 10:00 to 11:30 tells the time of closing from the time of opening in
  // closedTime.
  zegar.Ustaw(dt::ZCzesci(2026, 12, 15, 11, 30));

  sesja.PrzelaczUzytkownika(QStringLiteral("B"));

  // Read back from the file, because after the switch Ustawienia() belongs to B.
  TUstawieniaUzytkownika a;
  QString blad;
  ASSERT_TRUE(
      konfiguracja::Wczytaj(folder.Plik(QStringLiteral("users/A/userconfig.xml")), a, 0, &blad));
  EXPECT_EQ(a.closedTime, dt::ZCzesci(2026, 12, 15, 11, 30));
  TKonfiguracjaGlowna glowna;
  ASSERT_TRUE(
      konfiguracja::Wczytaj(folder.Plik(QStringLiteral("main/mainconfig.xml")), glowna, &blad));
  EXPECT_EQ(glowna.last_username, "B");
  EXPECT_EQ(sesja.Profil(), QStringLiteral("B"));
  EXPECT_TRUE(widok.zdarzenia.contains(QStringLiteral("profil:B")));
  // The user list is refreshed last, once the new profile is already shown.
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

// A written collection without its folder ids: they are handed out afresh
// by every load; all else comes back identical.
QString BezId(const std::string& xml) {
  // Turns <group id="12" name="x"> into <group name="x">. Only an id standing directly after
  // "<group " is removed, so ids written anywhere else still count in the comparison.
  return QString::fromStdString(xml).replace(
      QRegularExpression(QStringLiteral("<group id=\"\\d+\"")), QStringLiteral("<group"));
}

// Something of every kind in every collection.
void WypelnijProfil() {
  TPrzypomnienie& r = Przypomnienia()[Przypomnienia().NowyWpis()];
  // The %1 looks like a QString::arg placeholder and has to come through as plain text.
  r.name = "Urodziny Zosi (%1)";
  r.type = 1;
  r.fromdate = dt::ZCzesci(2026, 12, 24, 18, 30);
  r.defaultStyle = false;
  r.soundfile = "/home/ja/dzwonek.wav";
  Przypomnienia()[Przypomnienia().NowyWpis()].deleted = true;

  // The pointer is used again after a nested folder is added, so it has to stay valid across that
  // call.
  TWezelFolderu* rodzina = Kontakty().folders.DodajFolderDo("Rodzina", 0);
  Kontakty().folders.DodajFolder("Kuzyni", rodzina)->folder.folded = true;
  TAdresObj& k = Kontakty().Nowy();
  k.uid = NowyUidKontaktu();  // as the editor gives every new contact
  k.folder_id = rodzina->folder.id;
  k.firstname = "Łucja";
  k.city = "Łódź";
  // XML parsers turn a bare CR LF into LF, so this value checks that the line break survives the
  // round trip.
  k.phonenumbers = "+48 600 000 000\r\n22 111 11 11";
  k.birthday_enabled = true;
  k.birthday = dt::ZCzesci(1990, 2, 28);
  k.birthday_early_reminder = 300;

  TNotkaObj& n = Notatki().Nowy();
  // Needs a folder at index 0, which an opened profile has even before anything is added.
  n.folder_id = Notatki().folders.FolderNr(0)->id;
  n.name = "Zakupy";
  n.filename = "AbCdEfGhIjKlMnO.dat";
  n.date = dt::ZCzesci(2026, 12, 1, 9, 15);
  n.deleted = true;

  THasloObj& h = Hasla().Nowy();
  h.folder_id = Hasla().folders.FolderNr(0)->id;
  h.name = "Bank";
  h.login = "jan.kowalski";
  h.pass = "zażółć gęślą jaźń";
  h.date = dt::ZCzesci(2026, 11, 30);

  // The pairs are day and month: 1 January and 29 February, the latter missing from most years.
  Imieniny().DodajImie(0, "Żaneta", {{1, 1}, {29, 2}});
}

TEST_F(SesjaTest, AProfileIsWrittenWholeAndReadBackIdentical) {
  Profil(QStringLiteral("Ela"), "Ela");
  sesja.UstawProfil(QStringLiteral("Ela"));
  sesja.userstart();
  WypelnijProfil();
  // Taken from memory before closing, in the same order as po below, so that equal indexes compare
  // the same collection.
  const std::string przed[] = {przypomnieniaxml::Dokument(Przypomnienia()),
                               ksiazka::Dokument(Kontakty()), notatki::Dokument(Notatki()),
                               hasla::Dokument(Hasla(), "Ela"), imieniny::Dokument(Imieniny())};
  sesja.userkoniec();

  for (const char* plik : {"reminders.xml", "addressbook.xml", "notes.xml", "passwords.xml",
                           "namedays.xml", "userconfig.xml"})
    EXPECT_TRUE(QFileInfo::exists(folder.Plik(QStringLiteral("users/Ela/") + QLatin1String(plik))))
        << plik;

  // Another profile in between empties everything.
  Profil(QStringLiteral("Inny"), "Inny");
  // No profile is open at this point, so this also covers switching from a closed session.
  sesja.PrzelaczUzytkownika(QStringLiteral("Inny"));
  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 0);
  EXPECT_EQ(Kontakty().Count(), 0);
  EXPECT_EQ(Kontakty().folders.Count(), 1);
  EXPECT_TRUE(PodpowiedziAdresow().Miasta().empty());

  sesja.PrzelaczUzytkownika(QStringLiteral("Ela"));
  const std::string po[] = {przypomnieniaxml::Dokument(Przypomnienia()),
                            ksiazka::Dokument(Kontakty()), notatki::Dokument(Notatki()),
                            hasla::Dokument(Hasla(), "Ela"), imieniny::Dokument(Imieniny())};
  // The index printed on failure means: 0 reminders, 1 address book, 2 notes, 3 passwords, 4 name
  // days.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(BezId(po[i]), BezId(przed[i])) << i;
  // Checked directly as well: a field that Dokument left out would be absent from both texts, and
  // the comparison above would still pass.
  EXPECT_EQ(Hasla()[0].pass, "zażółć gęślą jaźń");
  EXPECT_EQ(Kontakty()[0].birthday_early_reminder, 300);
  EXPECT_EQ(PodpowiedziAdresow().Miasta(), std::vector<std::string>{"Łódź"});
  EXPECT_TRUE(prezenter.pokazane.empty());
}

TEST_F(SesjaTest, ADamagedFileIsReportedKeptAsideAndTheRestStillRead) {
  Profil(QStringLiteral("Ela"), "Ela");
  // Well-formed XML with a bad value: the second reminder's type is not a number. The first
  // reminder, read before it, is kept, hence the count of 1.
  folder.Zapisz(QStringLiteral("users/Ela/reminders.xml"),
                "<calendar><reminders><reminder><name>ok</name></reminder>"
                "<reminder><type>x</type></reminder></reminders></calendar>");
  folder.Zapisz(QStringLiteral("users/Ela/notes.xml"),
                "<notes><group name='x'><note><name>n</name></note></group></notes>");
  sesja.UstawProfil(QStringLiteral("Ela"));
  sesja.userstart();

  EXPECT_EQ(Przypomnienia().LiczbaWpisow(), 1);
  EXPECT_EQ(Notatki().Count(), 1);
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_TRUE(prezenter.pokazane[0].tresc.contains(QStringLiteral("damaged")));
  // The message names the file that could not be read, before what is wrong with it.
  EXPECT_TRUE(prezenter.pokazane[0].tresc.contains(
      QDir::toNativeSeparators(folder.Plik(QStringLiteral("users/Ela/reminders.xml"))) +
      QStringLiteral("\r\n")))
      << prezenter.pokazane[0].tresc.toStdString();
  const QStringList kopie = QDir(folder.Plik(QStringLiteral("users/Ela/Backup")))
                                .entryList({QStringLiteral("reminders.xml.damaged-*")});
  ASSERT_EQ(kopie.size(), 1);
  // The copy has the same bytes as the original, which also stays in its place.
  EXPECT_EQ(folder.Czytaj(QStringLiteral("users/Ela/Backup/") + kopie[0]),
            folder.Czytaj(QStringLiteral("users/Ela/reminders.xml")));
}

// The program's start begins reading the last profile before its window
// exists: the session then takes that reading (the profile locked from its
// beginning, its settings read) and ends up with what its own opening reads;
// a reading of another profile is dropped. Damaged files are reported in
// the order they always were: reminders, address book, notes.
TEST_F(SesjaTest, AReadingBegunBeforeTheWindowOpensTheSameProfile) {
  Profil(QStringLiteral("Ela"), "Ela");
  sesja.UstawProfil(QStringLiteral("Ela"));
  sesja.userstart();
  WypelnijProfil();
  Ustawienia().frames = 255;
  sesja.userkoniec();
  const std::string zapisane[] = {
      folder.Czytaj(QStringLiteral("users/Ela/reminders.xml")).toStdString(),
      folder.Czytaj(QStringLiteral("users/Ela/addressbook.xml")).toStdString(),
      folder.Czytaj(QStringLiteral("users/Ela/notes.xml")).toStdString(),
      folder.Czytaj(QStringLiteral("users/Ela/passwords.xml")).toStdString()};
  // Cleared so that the 255 found during the reading must come from the file.
  Ustawienia() = TUstawieniaUzytkownika{};
  Profil(QStringLiteral("Inny"), "Inny");

  for (const QString& begun : {QStringLiteral("Ela"), QStringLiteral("Inny")}) {
    widok.zdarzenia.clear();
    // Zacznij takes no name; it reads whichever profile is set at that moment.
    TSesja::UstawProfil(begun);
    std::unique_ptr<TOdczytProfilu> odczyt = TOdczytProfilu::Zacznij();
    ASSERT_TRUE(odczyt);
    EXPECT_EQ(odczyt->Profil(), begun);
    if (begun == QStringLiteral("Ela")) {
      // Held from the beginning: the command line waits for the window.
      platform::TBlokadaJednejKopii inna(PlikBlokadyProfilu(Lokalizacje().FolderUzytkownika()));
      EXPECT_FALSE(inna.Zajmij());
      EXPECT_EQ(Ustawienia().frames, 255);
    }
    // In the second round this changes the choice from Inny to Ela after the reading began, which
    // is the case where the reading is dropped.
    sesja.UstawProfil(QStringLiteral("Ela"));
    sesja.userstart(std::move(odczyt));
    ASSERT_TRUE(sesja.Otwarta());
    EXPECT_EQ(widok.zdarzenia, (QStringList{QStringLiteral("okno"), QStringLiteral("profil:Ela"),
                                            QStringLiteral("kolor")}));
    EXPECT_EQ(BezId(przypomnieniaxml::Dokument(Przypomnienia())), BezId(zapisane[0]));
    EXPECT_EQ(BezId(ksiazka::Dokument(Kontakty())), BezId(zapisane[1]));
    EXPECT_EQ(BezId(notatki::Dokument(Notatki())), BezId(zapisane[2]));
    EXPECT_EQ(BezId(hasla::Dokument(Hasla(), "Ela")), BezId(zapisane[3]));
    EXPECT_EQ(Ustawienia().frames, 255);
    // Releases the profile and writes it again, so the second round starts from the same state and
    // is held to the same saved texts.
    sesja.userkoniec();
  }

  // Each file is cut off inside a tag, so none of the three is well-formed and each gives its own
  // message.
  folder.Zapisz(QStringLiteral("users/Ela/reminders.xml"), "<calendar><reminders><x");
  folder.Zapisz(QStringLiteral("users/Ela/addressbook.xml"), "<addressbook><group");
  folder.Zapisz(QStringLiteral("users/Ela/notes.xml"), "<notes><");
  prezenter.pokazane.clear();
  TSesja::UstawProfil(QStringLiteral("Ela"));
  sesja.userstart(TOdczytProfilu::Zacznij());
  ASSERT_EQ(prezenter.pokazane.size(), 3u);
  const char* pliki[] = {"reminders.xml", "addressbook.xml", "notes.xml"};
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(prezenter.pokazane[std::size_t(i)].tresc.contains(QLatin1String(pliki[i])))
        << prezenter.pokazane[std::size_t(i)].tresc.toStdString();
}

TEST_F(SesjaTest, ProfilesAreFoldersWhoseMarkerHoldsTheirName) {
  // Made in the order Zosia, Adam, while the expected list is sorted.
  Profil(QStringLiteral("Zosia"), "Zosia");
  Profil(QStringLiteral("Adam"), "Adam");
  // The last three folders must be left out: a marker with another name, no marker, and raw bytes
  // not written through ZapiszBlokDoPliku. None of them may stop the listing of the others.
  Profil(QStringLiteral("Obcy"), "Ktoś inny");
  QDir().mkpath(folder.Plik(QStringLiteral("users/Pusty")));
  folder.Zapisz(QStringLiteral("users/Zepsuty/user.dat"), "\xff\xff\xff\x7f");
  EXPECT_EQ(ListaProfili(Lokalizacje().FolderUzytkownikow()),
            (QStringList{QStringLiteral("Adam"), QStringLiteral("Zosia")}));
}

}  // namespace
