/*
 * Checks that notes survive being written and read, both the list with its folder tree (notes.xml)
 * and the single text files in the notes folder. The first tests pass a path, a list and a load
 * time straight to Dokument and Wczytaj. The later ones open a test profile and go through the
 * program-wide Notatki() list, which has to be emptied around each test, and look at the message
 * boxes caught by the presenter. File names are tested from both sides: how new ones are drawn and
 * which ones are refused.
 */
#include "storage/notatki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "lang/frazy.h"
#include "model/dataczas.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/blok.h"
#include "storage/lokalizacje.h"
#include "support/tymczasowy.h"

namespace {

using notatki::Dokument;
using notatki::Wczytaj;

// Passed as the load time, so that a note without a date gets a value the test can predict.
const TDateTime kTeraz = dt::ZCzesci(2026, 3, 14, 7, 30, 0);

// Returns a reference into the list. The round-trip test keeps one while it adds three more notes,
// so it relies on the list not moving its elements.
TNotkaObj& Notatka(TListaNotatek& l, int32_t folder, const std::string& nazwa) {
  TNotkaObj& n = l.Nowy();
  n.folder_id = folder;
  n.name = nazwa;
  return n;
}

// Comparing the whole vector checks the number of notes and their order at once.
std::vector<std::string> Nazwy(const TListaNotatek& l) {
  std::vector<std::string> w;
  for (int i = 0; i < l.Count(); ++i) w.push_back(l[i].name);
  return w;
}

class PlikNotatek : public ::testing::Test {
 protected:
  QString Plik() const { return folder_.Plik(QStringLiteral("notes.xml")); }
  void Zapisz(const std::string& tresc) const {
    folder_.Zapisz(QStringLiteral("notes.xml"), QByteArray::fromStdString(tresc));
  }
  TFolderTestowy folder_;
  QString blad_;
};

TEST_F(PlikNotatek, RoundTripKeepsTreeFlagsAndEveryField) {
  TListaNotatek l;
  TWezelFolderu* korzen = l.folders.DodajFolder("Notes", nullptr);
  TWezelFolderu* dom = l.folders.DodajFolder("Dom", korzen);
  TWezelFolderu* kuchnia = l.folders.DodajFolder("Kuchnia <&>", dom);
  kuchnia->folder.folded = true;
  l.folders.DodajFolder("Szkoła", nullptr)->folder.folded = true;

  // Holds both CR LF and a bare LF. An XML parser may turn a literal CR LF into LF, so the name
  // comes back equal only if the CR is kept through the file.
  TNotkaObj& przepis = Notatka(l, kuchnia->folder.id, "Przepis\r\nna żurek\n");
  przepis.filename = "QwErTyUiOpAsDfG.dat";
  przepis.date = dt::ZCzesci(2025, 12, 24, 18, 5, 9);
  Notatka(l, korzen->folder.id, "Stara").deleted = true;
  // 4 is the id of Szkoła, the fourth folder added to a fresh list.
  Notatka(l, 4, "Lekcje");
  Notatka(l, korzen->folder.id, "Zakupy");
  Zapisz(Dokument(l));

  TListaNotatek r;
  // Makes the new ids differ from the written ones: folders get 21 to 24 as they are read, and the
  // notes must follow, so folder 3 becomes 23.
  r.folders.last_id = 20;
  // The name passed here replaces that of the first folder, which was written as "Notes".
  ASSERT_TRUE(Wczytaj(Plik(), r, "Notatki", kTeraz, &blad_)) << blad_.toStdString();
  std::vector<std::pair<std::string, int32_t>> foldery;
  r.folders.PoKolei([&foldery](TWezelFolderu* w) {
    foldery.emplace_back(w->folder.name, w->folder.id);
    return true;
  });
  EXPECT_EQ(foldery, (std::vector<std::pair<std::string, int32_t>>{
                         {"Notatki", 21}, {"Dom", 22}, {"Kuchnia <&>", 23}, {"Szkoła", 24}}));
  EXPECT_TRUE(r.folders.FolderPoId(23)->folded);
  EXPECT_TRUE(r.folders.FolderPoId(24)->folded);
  EXPECT_FALSE(r.folders.FolderPoId(21)->folded);

  // The order is that of the tree, not of adding: the note in the Kuchnia subfolder precedes those
  // of the root folder, and Lekcje, added before Zakupy, comes last because its folder does.
  EXPECT_EQ(Nazwy(r), (std::vector<std::string>{przepis.name, "Stara", "Zakupy", "Lekcje"}));
  EXPECT_EQ(r[0].folder_id, 23);
  EXPECT_EQ(r[0].filename, przepis.filename);
  EXPECT_DOUBLE_EQ(r[0].date, przepis.date);
  EXPECT_TRUE(r[1].deleted);
  EXPECT_EQ(r[1].folder_id, 21);
  EXPECT_EQ(r[3].folder_id, 24);
}

TEST_F(PlikNotatek, MissingDateIsTheLoadTimeAndDamageStopsTheLoad) {
  // The second note has month 13. Loading stops there, so the first note stays in the list and the
  // third is not reached. The group's own name gives way to the one passed in.
  Zapisz(
      "<notes><group name=\"x\"><note id=\"5\"><name>bez daty</name></note>"
      "<note><name>zła</name><date>2026-13-01T00:00:00Z</date></note>"
      "<note><name>dalej</name></note></group></notes>");
  TListaNotatek l;
  EXPECT_FALSE(Wczytaj(Plik(), l, "Notatki", kTeraz, &blad_));
  EXPECT_TRUE(blad_.contains(QStringLiteral("2026-13-01"))) << blad_.toStdString();
  EXPECT_EQ(Nazwy(l), (std::vector<std::string>{"bez daty"}));
  EXPECT_DOUBLE_EQ(l[0].date, kTeraz);
  EXPECT_EQ(l.folders.FolderNr(0)->name, "Notatki");
}

TEST(NowaNazwa, FifteenLettersAndNeverAnExistingName) {
  TFolderTestowy folder;
  QRandomGenerator los(12345);
  // Both generators start from the same state. Only the copy is used for the first name, so los
  // will draw that very name again later.
  QRandomGenerator kopia = los;
  const std::string pierwsza = notatki::NowaNazwa(folder.Sciezka(), kopia);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z]{15}\\.dat$"))
                  .match(QString::fromStdString(pierwsza))
                  .hasMatch())
      << pierwsza;
  // The same draws meet an existing file and go on to the next name.
  folder.Zapisz(QString::fromStdString(pierwsza), "x");
  const std::string druga = notatki::NowaNazwa(folder.Sciezka(), los);
  EXPECT_NE(druga, pierwsza);
  // The copy is already past the first name and draws the second directly. Equality shows that los
  // skipped exactly one name. No file was made for druga, so the name is still free here.
  EXPECT_EQ(druga, notatki::NowaNazwa(folder.Sciezka(), kopia));
}

// The program-wide routines with an open profile.
class NotatkiProfilu : public ::testing::Test {
 protected:
  // The list is shared by the whole program, so notes left by one test would show up in the next.
  void SetUp() override { Notatki().Wyczysc(); }
  void TearDown() override { Notatki().Wyczysc(); }
  QString Profil(const QString& nazwa) const { return Lokalizacje().FolderUzytkownika() + nazwa; }
  // The phrase notes_root supplies the name of the first folder, which is why the folder added as
  // "x" loads back as "Notatki".
  TProfilTestowy profil_{QStringLiteral("Zoja"), kTeraz, {{"notes_root", "Notatki"}}};
  TFolderTestowy& folder_ = profil_.folder;
  TPrezenterTestowy prezenter_;
};

TEST_F(NotatkiProfilu, NotesFileIsSavedLoadedAndAFailureShown) {
  Notatki().folders.DodajFolder("x", nullptr);
  Notatka(Notatki(), 1, "Jedna").date = kTeraz - 1;
  ASSERT_TRUE(ZapiszNotatki());
  Notatki().Wyczysc();
  WczytajNotatki();
  EXPECT_TRUE(prezenter_.pokazane.empty());
  EXPECT_EQ(Nazwy(Notatki()), (std::vector<std::string>{"Jedna"}));
  EXPECT_EQ(Notatki().folders.FolderNr(0)->name, "Notatki");

  QFile f(Profil(QStringLiteral("notes.xml")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // "tak" is not accepted as a flag, so the note is dropped. The count of zero below also shows
  // that the notes loaded earlier are gone.
  f.write("<notes><group><note><name>A</name><deleted>tak</deleted></note></group></notes>");
  f.close();
  WczytajNotatki();
  ASSERT_EQ(prezenter_.pokazane.size(), 1u);
  EXPECT_TRUE(prezenter_.pokazane[0].tresc.startsWith(QStringLiteral("Read failed\r\n")));
  EXPECT_TRUE(prezenter_.pokazane[0].tresc.contains(QStringLiteral("tak")));
  EXPECT_EQ(Notatki().Count(), 0);
}

TEST_F(NotatkiProfilu, NoteTextsRoundTripOwnerOnly) {
  const std::string nazwa = NowaNazwaNotatki();
  EXPECT_NE(nazwa, NowaNazwaNotatki());
  // The 600 extra bytes take the length past 255, more than a single length byte could express.
  const std::string tekst = "Zażółć gęślą jaźń\r\ndruga linia\ntrzecia" + std::string(600, 'x');
  ASSERT_TRUE(ZapiszTekstNotatki(nazwa, tekst));
  EXPECT_EQ(CzytajTekstNotatki(nazwa), tekst);
  const QString plik = Profil(QStringLiteral("notes/") + QString::fromStdString(nazwa));
  struct stat stan {};
  ASSERT_EQ(::stat(QFile::encodeName(plik).constData(), &stan), 0);
  // The mask removes the file type bits. 0600 lets the owner read and write and gives nobody else
  // access.
  EXPECT_EQ(stan.st_mode & 0777, 0600u);
  // An empty text is a valid note and raises no box, unlike the failures below, which also return
  // "".
  ASSERT_TRUE(ZapiszTekstNotatki(nazwa, ""));
  EXPECT_EQ(CzytajTekstNotatki(nazwa), "");
  EXPECT_TRUE(prezenter_.pokazane.empty());

  // Missing, or shorter than its length field: the read error and no text.
  EXPECT_EQ(CzytajTekstNotatki("BrakBrakBrakBra.dat"), "");
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The length field announces at least 16 bytes and only three follow. The size 7 is given
  // because the zero bytes would otherwise end the string early.
  f.write(QByteArray("\x10\0\0\0abc", 7));
  f.close();
  EXPECT_EQ(CzytajTekstNotatki(nazwa), "");
  ASSERT_EQ(prezenter_.pokazane.size(), 2u);
  for (const auto& okno : prezenter_.pokazane)
    EXPECT_TRUE(okno.tresc.startsWith(QStringLiteral("Read failed\r\n")));

  // Without a profile nothing is written and no box is shown.
  Lokalizacje().UstawProfil(QString());
  EXPECT_FALSE(ZapiszTekstNotatki(nazwa, "x"));
  EXPECT_EQ(prezenter_.pokazane.size(), 2u);
}

TEST_F(NotatkiProfilu, NamesThatAreNotPlainFileNamesAreNeverTouched) {
  // A readable note just outside the notes folder, as bait.
  ASSERT_TRUE(blok::ZapiszBlokDoPliku(Profil(QStringLiteral("tajne.dat")), "sekret"));
  // With this folder in place "sub/x.dat" could really be written, so a refusal must come from the
  // name itself and not from a missing folder.
  ASSERT_TRUE(QDir().mkpath(Profil(QStringLiteral("notes/sub"))));
  // The last entry needs its length of 8, otherwise the string would end at the zero byte and be
  // the plain name "ab".
  const std::string odmowione[] = {
      "",
      ".",
      "..",
      "../tajne.dat",
      "..\\tajne.dat",
      "sub/x.dat",
      "a\\b.dat",
      folder_.Plik(QStringLiteral("abs.dat")).toStdString(),
      std::string("ab\0c.dat", 8),
  };
  for (const std::string& nazwa : odmowione) {
    SCOPED_TRACE(nazwa);
    QString sciezka;
    EXPECT_FALSE(SciezkaNotatki(nazwa, sciezka));
    // Emptied each time round, so that index 0 is the write error and index 1 the read error of
    // this name.
    prezenter_.pokazane.clear();
    EXPECT_FALSE(ZapiszTekstNotatki(nazwa, "nadpisane"));
    ASSERT_EQ(prezenter_.pokazane.size(), 1u);
    EXPECT_TRUE(prezenter_.pokazane[0].tresc.startsWith(QStringLiteral("Write failed\r\n")));
    EXPECT_EQ(CzytajTekstNotatki(nazwa), "");
    ASSERT_EQ(prezenter_.pokazane.size(), 2u);
    EXPECT_TRUE(prezenter_.pokazane[1].tresc.startsWith(QStringLiteral("Read failed\r\n")));
  }
  std::string tekst;
  ASSERT_TRUE(blok::CzytajBlokZPliku(Profil(QStringLiteral("tajne.dat")), tekst));
  // The bait still has its old text, so no refused name led a write to it.
  EXPECT_EQ(tekst, "sekret");
  EXPECT_FALSE(QFileInfo::exists(Profil(QStringLiteral("notes/sub/x.dat"))));
  EXPECT_FALSE(QFileInfo::exists(folder_.Plik(QStringLiteral("abs.dat"))));

  QString sciezka;
  ASSERT_TRUE(SciezkaNotatki("..x.dat", sciezka));  // dots inside a plain name are fine
  EXPECT_EQ(sciezka, Profil(QStringLiteral("notes/..x.dat")));
}

}  // namespace
