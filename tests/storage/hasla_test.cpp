/*
 * Pins down how texts are scrambled with a key and kept in passwords.xml. The Szyfr tests take
 * single strings through Zaszyfruj and Odszyfruj, PlikHasel takes whole lists through Dokument, a
 * file and Wczytaj, and HaslaProfilu drives the program-wide list Hasla() through ZapiszHasla,
 * WczytajHasla and ZmienKluczHasel. That list is shared state, so its fixture clears it before and
 * after each test. A profile's file is keyed with the profile's name, which is why a rename needs
 * the file rewritten.
 */
#include "storage/hasla.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "lang/frazy.h"
#include "model/dataczas.h"
#include "model/kolekcje.h"
#include "platform/zegar.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "storage/xmlkonw.h"
#include "support/tymczasowy.h"

namespace {

using hasla::Dokument;
using hasla::Wczytaj;

// A fixed moment, passed to the loader as the date for entries that have none of their own.
const TDateTime kTeraz = dt::ZCzesci(2026, 3, 14, 7, 30, 0);

// Adds an entry and returns a reference into the list, so callers fill in the other fields in
// place. The round-trip test still reads such a reference after adding more entries, so it relies
// on the list not moving them.
THasloObj& Haslo(TListaHasel& l, int32_t folder, const std::string& nazwa) {
  THasloObj& h = l.Nowy();
  h.folder_id = folder;
  h.name = nazwa;
  return h;
}

std::vector<std::string> Nazwy(const TListaHasel& l) {
  std::vector<std::string> w;
  for (int i = 0; i < l.Count(); ++i) w.push_back(l[i].name);
  return w;
}

// The zero byte comes last, where code that treats the text as a C string would lose it.
std::string Wszystkie256() {
  std::string s;
  for (int b = 1; b < 256; ++b) s += char(b);
  return s + '\0';
}

TEST(Szyfr, EdgeCases) {
  struct {
    const char* opis;
    std::string tekst, klucz;
  } przypadki[] = {
      {"empty", "", "Jan"},
      {"ASCII", "login@example.com P4$$ <&>", "Jan"},
      {"ASCII, empty key", "abc", ""},
      {"Polish UTF-8", "hasło Żółw ĄĘŚĆŃ", "Zoja"},
      {"Polish key", "abc", "Łucja Źdźbło"},
      {"every byte", Wszystkie256(), "Zoja"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const std::string zapisany = Zaszyfruj(p.tekst, p.klucz);
    // Only an empty text may have an empty stored form.
    EXPECT_EQ(zapisany.empty(), p.tekst.empty());
    EXPECT_EQ(Odszyfruj(zapisany, p.klucz), p.tekst);
  }
}

TEST(Szyfr, StoredFormsAreFixed) {
  // Stored files depend on these: the key sum, the constants, the
  // Windows-1250 widening, the hexadecimal pairs and Base64.
  EXPECT_EQ(hasla::Klucz("Jan"), 287);
  EXPECT_EQ(Zaszyfruj("abc", "Jan"), "NjA0RkU5");
  // Each UTF-8 byte is widened as one Windows-1250 character and encoded in UTF-8 again. The 14
  // bytes of this text become 24, then 48 hexadecimal digits, then 64 Base64 characters. Plain
  // ASCII does not grow in the first step, so "abc" above ends as 8 characters.
  EXPECT_EQ(Zaszyfruj("hasło Żółw", "Zoja"),
            "NjlCNkQzRDkxRjlDODk3RjdBMDQwRUIzRUFBRDhENTZEODE4OTcxRUU4RkQ4OUYz");

  // Two digits fill only two of the three bytes in a Base64 group, so exactly one "=" is expected:
  // the last character is padding and the third is not.
  const std::string jeden = Zaszyfruj("x", "Jan");  // 2 hexadecimal digits
  EXPECT_EQ(jeden.size(), 4u);
  EXPECT_EQ(jeden.back(), '=');
  EXPECT_NE(jeden[2], '=');
}

TEST(Szyfr, ReadingTheStoredForm) {
  const std::string zapisany = Zaszyfruj("sekretne hasło", "Jan");
  struct {
    const char* opis;
    std::string zapisany, klucz, wynik;
  } przypadki[] = {
      {"whitespace ignored", " " + zapisany.substr(0, 5) + "\t\r\n" + zapisany.substr(5) + "\n",
       "Jan", "sekretne hasło"},
      {"not hexadecimal", QByteArray("4G12").toBase64().toStdString(), "Jan", ""},
      {"lower-case hexadecimal", QByteArray("6a0a4fe9").toBase64().toStdString(), "Jan",
       Odszyfruj(QByteArray("6A0A4FE9").toBase64().toStdString(), "Jan")},
      {"trailing single digit ignored", QByteArray("604FE9F").toBase64().toStdString(), "Jan",
       Odszyfruj(QByteArray("604FE9").toBase64().toStdString(), "Jan")},
      {"no Windows-1250 byte", "RDEyMjY1", "Zoja", "?a"},  // plain bytes: "Жa" in UTF-8
      {"not UTF-8", "RkVCQw==", "Zoja", "?A"},             // plain bytes: FF 41
  };
  // Valid Base64 never throws in these cases: content that is not hexadecimal gives an empty text,
  // and a character with no Windows-1250 byte or a broken UTF-8 sequence gives "?" while the rest
  // is kept.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_EQ(Odszyfruj(p.zapisany, p.klucz), p.wynik);
  }
  // Another key gives other bytes, without an error.
  const std::string inny = Odszyfruj(zapisany, "Jana");
  EXPECT_NE(inny, "sekretne hasło");

  // Broken Base64 throws, unlike bad hexadecimal inside sound Base64. The cases are a missing
  // character, one too many, a foreign character, padding in the middle, too much padding, and a
  // non-ASCII letter.
  for (const std::string zly :
       {"NjA0RkU", "NjA0RkU5=", "NjA*RkU5", "Nj=0RkU5", "NjA0R===", "NjA0Rk\xC5\x82"}) {
    SCOPED_TRACE(zly);
    EXPECT_THROW(Odszyfruj(zly, "Jan"), xmlkonw::BladOdczytu);
  }
}

class PlikHasel : public ::testing::Test {
 protected:
  QString Plik() const { return folder_.Plik(QStringLiteral("passwords.xml")); }
  void Zapisz(const std::string& tresc) const {
    folder_.Zapisz(QStringLiteral("passwords.xml"), QByteArray::fromStdString(tresc));
  }
  TFolderTestowy folder_;
  QString blad_;
};

TEST_F(PlikHasel, RoundTripKeepsTreeFlagsAndEveryField) {
  TListaHasel l;
  TWezelFolderu* korzen = l.folders.DodajFolder("Passwords", nullptr);
  TWezelFolderu* bank = l.folders.DodajFolder("Banki", korzen);
  TWezelFolderu* firmowe = l.folders.DodajFolder("Firmowe", bank);
  // Only this folder is folded, so the checks after loading can tell a restored flag from one set
  // on every folder.
  bank->folder.folded = true;
  l.folders.DodajFolder("Poczta", nullptr);

  THasloObj& pelne = Haslo(l, firmowe->folder.id, "Bank Śląski");
  pelne.login = "użytkownik";
  pelne.pass = "Zażółć 1 <&> \"x\"";
  pelne.url = "https://bank.pl/?a=1&b=2";
  pelne.info = "PIN w sejfie\r\nkod: 1234\nkoniec";
  pelne.date = dt::ZCzesci(2024, 2, 29, 23, 59, 58);
  THasloObj& usuniete = Haslo(l, korzen->folder.id, "Stare");
  usuniete.deleted = true;
  usuniete.login = "a";
  // The folders were numbered 1 to 4 in the order they were added, so 4 is "Poczta".
  Haslo(l, 4, "Gmail").pass = "p";
  const std::string dokument = Dokument(l, "Zoja");
  EXPECT_EQ(dokument.find("użytkownik"), std::string::npos);
  // Compares with Zaszyfruj itself, so the element must hold the scrambled text and nothing else.
  EXPECT_NE(dokument.find("<login>" + Zaszyfruj("a", "Zoja") + "</login>"), std::string::npos);
  Zapisz(dokument);

  TListaHasel r;
  // Makes the new numbers differ from the saved ones: loading starts at 3, so folders 1 to 4 come
  // back as 3 to 6. Entries must follow their folder's place in the tree, not its old number.
  r.folders.last_id = 2;
  ASSERT_TRUE(Wczytaj(Plik(), r, "Hasła", "Zoja", kTeraz, &blad_)) << blad_.toStdString();
  std::vector<std::pair<std::string, int32_t>> foldery;
  r.folders.PoKolei([&foldery](TWezelFolderu* w) {
    foldery.emplace_back(w->folder.name, w->folder.id);
    return true;
  });
  // The first folder takes the name given to Wczytaj in place of the saved "Passwords"; the other
  // top-level folder, "Poczta", keeps its own.
  EXPECT_EQ(foldery, (std::vector<std::pair<std::string, int32_t>>{
                         {"Hasła", 3}, {"Banki", 4}, {"Firmowe", 5}, {"Poczta", 6}}));
  EXPECT_TRUE(r.folders.FolderPoId(4)->folded);
  EXPECT_FALSE(r.folders.FolderPoId(5)->folded);

  EXPECT_EQ(Nazwy(r), (std::vector<std::string>{"Bank Śląski", "Stare", "Gmail"}));
  const THasloObj& h = r[0];
  // "Firmowe" was folder 3 when saved and is folder 5 here.
  EXPECT_EQ(h.folder_id, 5);
  EXPECT_EQ(h.login, pelne.login);
  EXPECT_EQ(h.pass, pelne.pass);
  EXPECT_EQ(h.url, pelne.url);
  EXPECT_EQ(h.info, pelne.info);
  EXPECT_DOUBLE_EQ(h.date, pelne.date);
  EXPECT_FALSE(h.deleted);
  EXPECT_TRUE(r[1].deleted);
  EXPECT_EQ(r[1].login, "a");
  EXPECT_EQ(r[1].folder_id, 3);
  EXPECT_EQ(r[2].pass, "p");
  EXPECT_EQ(r[2].folder_id, 6);
}

TEST_F(PlikHasel, MalformedLoginStopsTheLoadBadHexadecimalDoesNot) {
  // Sound Base64 around text that is not hexadecimal, so this login loads as empty and reading
  // goes on.
  const std::string zlyHex = QByteArray("XYZW").toBase64().toStdString();
  Zapisz("<passwords><group><password><name>bez daty</name><login>" + zlyHex + "</login><pass>" +
         Zaszyfruj("tajne", "K") +
         "</pass></password>"
         "<password><name>zły</name><login>NjA0RkU</login></password>"
         "<password><name>dalej</name></password></group></passwords>");
  TListaHasel l;
  EXPECT_FALSE(Wczytaj(Plik(), l, "Hasła", "K", kTeraz, &blad_));
  EXPECT_TRUE(blad_.contains(QStringLiteral("login"))) << blad_.toStdString();
  // The entry read before the error stays in the list; the one with the broken login and the one
  // after it are not added.
  EXPECT_EQ(Nazwy(l), (std::vector<std::string>{"bez daty"}));
  EXPECT_EQ(l[0].login, "");
  EXPECT_EQ(l[0].pass, "tajne");
  // The first entry has no date element, so it gets the moment passed to Wczytaj.
  EXPECT_DOUBLE_EQ(l[0].date, kTeraz);
}

// The program-wide routines with profiles in a users root.
class HaslaProfilu : public ::testing::Test {
 protected:
  void SetUp() override { Hasla().Wyczysc(); }
  void TearDown() override { Hasla().Wyczysc(); }
  static QString Plik(const QString& profil) {
    return Lokalizacje().FolderProfilu(profil) + QStringLiteral("passwords.xml");
  }
  // Reads the profile's file into a list of its own, with whatever key the test wants to try, and
  // returns the first entry's login. The program-wide list is not used, so tests can check the
  // file and the memory separately.
  static std::string Login(const QString& profil, const std::string& klucz) {
    TListaHasel l;
    QString blad;
    EXPECT_TRUE(Wczytaj(Plik(profil), l, "x", klucz, 0, &blad)) << blad.toStdString();
    return l.Count() ? std::string(l[0].login) : std::string("(none)");
  }
  // The passwd_root text becomes the name of the first folder when WczytajHasla loads the file,
  // replacing the saved "x".
  TProfilTestowy profil_{QStringLiteral("Zoja"), kTeraz, {{"passwd_root", "Hasła"}}};
  TFolderTestowy& folder_ = profil_.folder;
  TPrezenterTestowy prezenter_;
};

TEST_F(HaslaProfilu, OpenProfileFileIsOwnerOnlyAndKeyedWithItsName) {
  Hasla().folders.DodajFolder("x", nullptr);
  Haslo(Hasla(), 1, "Poczta").login = "zoja@poczta.pl";
  ASSERT_TRUE(ZapiszHasla());
  struct stat stan {};
  ASSERT_EQ(::stat(QFile::encodeName(Plik(QStringLiteral("Zoja"))).constData(), &stan), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for group or others.
  EXPECT_EQ(stan.st_mode & 0777, 0600u);
  EXPECT_EQ(Login(QStringLiteral("Zoja"), "Zoja"), "zoja@poczta.pl");

  // Without clearing first, the checks below could pass on the entry still in memory.
  Hasla().Wyczysc();
  WczytajHasla();
  EXPECT_TRUE(prezenter_.pokazane.empty());
  ASSERT_EQ(Hasla().Count(), 1);
  EXPECT_EQ(Hasla()[0].login, "zoja@poczta.pl");
  EXPECT_EQ(Hasla().folders.FolderNr(0)->name, "Hasła");

  QFile f(Plik(QStringLiteral("Zoja")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "<passwords><group><password><name>A</name><login>@@@@</login></password></group>"
      "</passwords>");
  // Closing flushes the text to disk before WczytajHasla opens the file by its path.
  f.close();
  WczytajHasla();
  ASSERT_EQ(prezenter_.pokazane.size(), 1u);
  EXPECT_TRUE(prezenter_.pokazane[0].tresc.startsWith(QStringLiteral("Read failed\r\n")));
  // After a failed load the list is empty: neither the earlier entry nor the broken "A" remains.
  EXPECT_EQ(Hasla().Count(), 0);

  // A profile name that is not a plain folder name reaches no file.
  prezenter_.pokazane.clear();
  EXPECT_FALSE(ZapiszHasla(QStringLiteral("../Zoja")));
  WczytajHasla(QStringLiteral(".."));
  ASSERT_EQ(prezenter_.pokazane.size(), 2u);
  EXPECT_TRUE(prezenter_.pokazane[0].tresc.startsWith(QStringLiteral("Write failed\r\n")));
  EXPECT_TRUE(prezenter_.pokazane[1].tresc.startsWith(QStringLiteral("Read failed\r\n")));
}

TEST_F(HaslaProfilu, ChangingTheKeyRescramblesAnotherProfile) {
  // The open profile's entry, in memory.
  Hasla().folders.DodajFolder("x", nullptr);
  Haslo(Hasla(), 1, "moje").login = "zoja";

  // Profile "Adam" was renamed to "Adam Nowak": its file still has the old key.
  const QString nowy = QStringLiteral("Adam Nowak");
  QDir().mkpath(Lokalizacje().FolderProfilu(nowy));
  TListaHasel adama;
  adama.folders.DodajFolder("x", nullptr);
  Haslo(adama, 1, "jego").login = "adam.ł";
  // Written into the new folder but with the old name as key, the state a rename leaves behind.
  ASSERT_TRUE(ZapiszPlikDanych(Plik(nowy), Dokument(adama, "Adam")));

  // The first argument is only the old key; the file is looked up under the new name.
  ASSERT_TRUE(ZmienKluczHasel(QStringLiteral("Adam"), nowy));
  EXPECT_EQ(Login(nowy, "Adam Nowak"), "adam.ł");
  // Reading with the old key raises no error, it just yields a different text.
  EXPECT_NE(Login(nowy, "Adam"), "adam.ł");
  // Rewriting another profile's file must leave the open profile's list as it was.
  ASSERT_EQ(Hasla().Count(), 1);
  EXPECT_EQ(Hasla()[0].login, "zoja");
  EXPECT_TRUE(prezenter_.pokazane.empty());

  // A profile without a passwords file has nothing to change.
  const QString bezHasel = QStringLiteral("Ewa");
  QDir().mkpath(Lokalizacje().FolderProfilu(bezHasel));
  EXPECT_TRUE(ZmienKluczHasel(QStringLiteral("Ewka"), bezHasel));
  // Success here must not come from creating an empty file.
  EXPECT_FALSE(QFileInfo::exists(Plik(bezHasel)));
}

}  // namespace
