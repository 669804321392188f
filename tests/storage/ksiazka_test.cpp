/*
 * Checks how the address book, a tree of folders with contacts in them, is written to XML and read
 * back. The Ksiazka tests work on local collections: Dokument makes the text, the fixture stores
 * it as addressbook.xml, and Wczytaj fills a collection, optionally gathering cities and countries
 * as suggestions. The KsiazkaProfilu test runs the program-wide ZapiszKsiazke and WczytajKsiazke
 * on the shared collection of an open profile. A successful read replaces the collection, a
 * missing file leaves it alone, and damage found midway keeps what was read up to that point.
 */
#include "storage/ksiazka.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/frazy.h"
#include "model/dataczas.h"
#include "model/kolekcje.h"
#include "storage/konfiguracja.h"
#include "storage/lokalizacje.h"
#include "support/tymczasowy.h"

namespace {

using ksiazka::Dokument;
using ksiazka::Wczytaj;

// Folder names in pre-order with their ids.
std::vector<std::pair<std::string, int32_t>> Foldery(const TListaFolderow& f) {
  std::vector<std::pair<std::string, int32_t>> w;
  f.PoKolei([&w](TWezelFolderu* n) {
    w.emplace_back(n->folder.name, n->folder.id);
    // Returning true for each folder lets the walk go on to the next one, so the whole tree is
    // listed.
    return true;
  });
  return w;
}

// Adds a contact with just a folder and a first name; the folder id is not checked, which one test
// uses to make a contact without a folder. Callers hold on to the returned reference while adding
// more contacts, so the list must not move its contacts as it grows.
TAdresObj& Kontakt(TListaKontaktow& l, int32_t folder, const std::string& imie) {
  TAdresObj& k = l.Nowy();
  k.folder_id = folder;
  k.firstname = imie;
  return k;
}

class Ksiazka : public ::testing::Test {
 protected:
  QString Plik() const { return folder_.Plik(QStringLiteral("addressbook.xml")); }
  void Zapisz(const std::string& tresc) const {
    folder_.Zapisz(QStringLiteral("addressbook.xml"), QByteArray::fromStdString(tresc));
  }
  TFolderTestowy folder_;
  QString blad_;
};

TEST_F(Ksiazka, RoundTripKeepsTreeFlagsAndEveryField) {
  TListaKontaktow l;
  // The root's name is not expected back: Wczytaj gives the first folder the name passed to it.
  const int32_t korzen = l.folders.DodajFolder("Stara nazwa", nullptr)->folder.id;
  TWezelFolderu* rodzina =
      l.folders.DodajFolder("Rodzina & <bliscy>", l.folders.ZnajdzFolder(korzen));
  TWezelFolderu* kuzyni = l.folders.DodajFolder("Kuzyni \"łódzcy\"", rodzina);
  kuzyni->folder.folded = true;
  TWezelFolderu* praca = l.folders.DodajFolder("Praca", nullptr);
  praca->folder.folded = true;

  // Interleaved in the list; the file groups them by folder.
  TAdresObj& pelny = Kontakt(l, kuzyni->folder.id, "Zażółć");
  pelny.titles = "dr hab.";
  pelny.lastname = "Gęślą-Jaźń";
  pelny.nickname = "Jaźń";
  pelny.display_name = "Pan <Jaźń> & syn";
  pelny.street = "ul. Świętokrzyska 5/7";
  pelny.city = "Łódź";
  pelny.country = "Polska";
  // Both kinds of line break must come back as they are. XML parsers turn a literal CR LF into a
  // plain LF, so the CR survives only if the file holds it in another form.
  pelny.phonenumbers = "+48 600 100 200\r\n+48 22 111 22 33";
  pelny.emails = "a@b.pl\nc@d.pl";
  pelny.websites = "https://x.pl/?a=1&b=2\r\n";
  // Spaces at both ends, an empty line and a tab would be lost if the reader trimmed or collapsed
  // white space.
  pelny.info = "  wiersz 1\r\n\r\n\twiersz 3  ";
  pelny.birthday = dt::ZCzesci(1980, 2, 29);
  pelny.nameday = dt::ZCzesci(2004, 12, 6);
  pelny.birthday_enabled = pelny.nameday_enabled = true;
  pelny.birthday_reminder = pelny.nameday_reminder = true;
  // Above 255 on purpose: kept in a single byte, 300 would come back as 44.
  pelny.birthday_early_reminder = 300;
  pelny.nameday_early_reminder = 364;
  pelny.birthday_early_daily_reminder = pelny.nameday_early_daily_reminder = true;
  pelny.contact_type = 5;
  // A contact marked as deleted is still written, together with its mark.
  Kontakt(l, korzen, "Anna").deleted = true;
  Kontakt(l, praca->folder.id, "Piotr");
  Kontakt(l, korzen, "Ewa");
  Kontakt(l, 999, "Bez folderu");  // not written
  Zapisz(Dokument(l));

  TListaKontaktow r;
  // The old folder added next gets id 11, so the first folder that is read gets 12. Both the old
  // folder and its contact have to be gone after the read.
  r.folders.last_id = 10;
  r.folders.DodajFolder("do usunięcia", nullptr);
  Kontakt(r, 11, "do usunięcia");
  ASSERT_TRUE(Wczytaj(Plik(), r, "Kontakty", nullptr, &blad_)) << blad_.toStdString();

  // Fresh ids in pre-order, last_id not reset; the root takes the given name.
  EXPECT_EQ(
      Foldery(r.folders),
      (std::vector<std::pair<std::string, int32_t>>{
          {"Kontakty", 12}, {"Rodzina & <bliscy>", 13}, {"Kuzyni \"łódzcy\"", 14}, {"Praca", 15}}));
  EXPECT_FALSE(r.folders.FolderPoId(12)->folded);
  EXPECT_FALSE(r.folders.FolderPoId(13)->folded);
  EXPECT_TRUE(r.folders.FolderPoId(14)->folded);
  EXPECT_TRUE(r.folders.FolderPoId(15)->folded);

  // Document order: child folders before the folder's own contacts.
  ASSERT_EQ(r.Count(), 4);
  std::vector<std::pair<std::string, int32_t>> kontakty;
  for (int i = 0; i < r.Count(); ++i) kontakty.emplace_back(r[i].firstname, r[i].folder_id);
  // Piotr was added between Anna and Ewa but comes after both, because his folder follows the
  // whole root group. Zażółć sits in the innermost folder of that group and so comes first. The
  // folder ids are the new ones, not those the contacts had when they were written.
  EXPECT_EQ(kontakty, (std::vector<std::pair<std::string, int32_t>>{
                          {"Zażółć", 14}, {"Anna", 12}, {"Ewa", 12}, {"Piotr", 15}}));
  EXPECT_TRUE(r[1].deleted);
  EXPECT_FALSE(r[2].deleted);

  const TAdresObj& k = r[0];
  EXPECT_EQ(k.titles, pelny.titles);
  EXPECT_EQ(k.lastname, pelny.lastname);
  EXPECT_EQ(k.nickname, pelny.nickname);
  EXPECT_EQ(k.display_name, pelny.display_name);
  EXPECT_EQ(k.street, pelny.street);
  EXPECT_EQ(k.city, pelny.city);
  EXPECT_EQ(k.country, pelny.country);
  EXPECT_EQ(k.phonenumbers, pelny.phonenumbers);
  EXPECT_EQ(k.emails, pelny.emails);
  EXPECT_EQ(k.websites, pelny.websites);
  EXPECT_EQ(k.info, pelny.info);
  EXPECT_DOUBLE_EQ(k.birthday, pelny.birthday);
  EXPECT_DOUBLE_EQ(k.nameday, pelny.nameday);
  EXPECT_TRUE(k.birthday_enabled && k.nameday_enabled);
  EXPECT_TRUE(k.birthday_reminder && k.nameday_reminder);
  EXPECT_EQ(k.birthday_early_reminder, 300);
  EXPECT_EQ(k.nameday_early_reminder, 364);
  EXPECT_TRUE(k.birthday_early_daily_reminder && k.nameday_early_daily_reminder);
  EXPECT_EQ(k.contact_type, 5);
  EXPECT_FALSE(k.deleted);
}

TEST_F(Ksiazka, DamagedFileKeepsWhatWasReadBeforeTheFailure) {
  // Root group, a child group with contact A, then the root's contact B
  // (where the faults are put).
  const auto plik = [](const std::string& grupa, const std::string& b) {
    // The first argument adds attributes to the root group, the second adds elements to contact B.
    // In each case contact A lies before the fault and contact C after it.
    return "<addressbook><group id=\"7\" name=\"R\"" + grupa +
           "><group id=\"3\" name=\"Sub\"><contact><firstname>A</firstname></contact></group>"
           "<contact><firstname>B</firstname>" +
           b +
           "</contact></group>"
           "<group id=\"9\" name=\"Inny\"><contact><firstname>C</firstname></contact></group>"
           "</addressbook>";
  };
  struct TPrzypadek {
    const char* opis;
    std::string tresc;
    std::vector<std::string> kontakty;  // read before the failure
    // Folders in the collection after the failed read.
    int folderow;
    // A piece of text the error message must contain, so that it points to the actual fault.
    const char* wBledzie;
  };
  // Text that is not well-formed XML fails before the collection is touched, so "stary" stays.
  // Later faults find the old contents already replaced: A is in, and B is missing because a
  // contact that fails partway is not kept. The two folders are R and Sub; Inny is never reached.
  // A bad folded mark on the root is met after its child group but before its own contacts. The
  // first group may lack a name, since it is given one, but a later group may not.
  std::vector<TPrzypadek> przypadki = {
      {"truncated document", plik("", "").substr(0, 120), {"stary"}, 1, "offset"},
      {"bad number", plik("", "<contact_type>5x</contact_type>"), {"A"}, 2, "5x"},
      {"bad yes/no", plik("", "<deleted>yes</deleted>"), {"A"}, 2, "yes"},
      {"impossible date",
       plik("", "<birthday>2025-02-30T00:00:00Z</birthday>"),
       {"A"},
       2,
       "2025-02-30"},
      {"early count out of range",
       plik("", "<birthday_early_reminder>70000</birthday_early_reminder>"),
       {"A"},
       2,
       "70000"},
      {"bad folded", plik(" folded=\"maybe\"", ""), {"A"}, 2, "maybe"},
      {"later group without name",
       "<addressbook><group><contact><firstname>A</firstname></contact></group>"
       "<group id=\"2\"><contact><firstname>B</firstname></contact></group></addressbook>",
       {"A"},
       1,
       "name"},
  };
  // One level more than is accepted: 1000 nested folders are read and the 1001st ends the read
  // with an error. The limit keeps a file from driving the nesting without bound.
  std::string gleboki = "<addressbook>";
  for (int i = 0; i < 1001; ++i) gleboki += "<group name=\"g\">";
  for (int i = 0; i < 1001; ++i) gleboki += "</group>";
  przypadki.push_back({"nested too deeply", gleboki + "</addressbook>", {}, 1000, "deeply"});
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zapisz(p.tresc);
    TListaKontaktow l;
    // One old folder with one old contact, to tell a collection left alone from one that was
    // replaced.
    Kontakt(l, l.folders.DodajFolder("stary", nullptr)->folder.id, "stary");
    QString blad;
    EXPECT_FALSE(Wczytaj(Plik(), l, "Kontakty", nullptr, &blad));
    EXPECT_TRUE(blad.contains(QString::fromUtf8(p.wBledzie))) << blad.toStdString();
    std::vector<std::string> kontakty;
    for (int i = 0; i < l.Count(); ++i) kontakty.push_back(l[i].firstname);
    EXPECT_EQ(kontakty, p.kontakty);
    EXPECT_EQ(l.folders.Count(), p.folderow);
  }
}

TEST_F(Ksiazka, MissingFileLeavesTheCollectionAndMissingFieldsKeepDefaults) {
  TListaKontaktow l;
  l.folders.DodajFolder("Kontakty", nullptr);
  // A missing file counts as success. The name "x" is not given to the existing folder, because
  // nothing is read.
  ASSERT_TRUE(Wczytaj(Plik(), l, "x", nullptr, &blad_));
  EXPECT_EQ(Foldery(l.folders), (std::vector<std::pair<std::string, int32_t>>{{"Kontakty", 1}}));

  // Element names match in any letter case, an unknown element is skipped, and the first group's
  // own name gives way to the one passed in. The contact type 261 is 256 + 5 and so ends up as 5.
  Zapisz(
      "<addressbook><Group NAME=\"ignored\"><junk/><CONTACT><FirstName>Ola</FirstName>"
      "<contact_type>261</contact_type></CONTACT></Group></addressbook>");
  ASSERT_TRUE(Wczytaj(Plik(), l, "Kontakty", nullptr, &blad_)) << blad_.toStdString();
  ASSERT_EQ(l.Count(), 1);
  EXPECT_EQ(l[0].firstname, "Ola");
  EXPECT_EQ(l[0].contact_type, 5);  // kept modulo 256
  EXPECT_DOUBLE_EQ(l[0].birthday, 0.0);
  EXPECT_FALSE(l[0].birthday_enabled);
  // The folder from the start of the test used id 1, and numbering goes on from there after the
  // old contents are cleared.
  EXPECT_EQ(l[0].folder_id, 2);
}

// The later fields: written only when they hold something, read when
// present; a file of before them reads as it always did, each contact
// given an identity that the next save keeps.
TEST_F(Ksiazka, LaterFieldsAreOptionalAndAnIdentityIsMadeOnce) {
  TListaKontaktow l;
  const int32_t korzen = l.folders.DodajFolder("Kontakty", nullptr)->folder.id;
  TAdresObj& a = Kontakt(l, korzen, "Ada");
  a.uid = "urn:uuid:1b4e28ba-2fa1-11d2-883f-0016d3cca427";
  a.organization = "Zakłady & <Spółka>";
  a.job_title = "Kierowniczka";
  a.postal_code = "00-950";
  a.region = "mazowieckie";
  a.birthday = dt::ZCzesci(2004, 2, 29);
  a.birthday_enabled = true;
  // Marks a birthday whose year is unknown; the date itself still carries a year, here a leap year
  // that can hold 29 February.
  a.birthday_no_year = true;
  Kontakt(l, korzen, "Bez nowych");
  const std::string dokument = Dokument(l);
  // The second contact's element holds nothing new.
  const std::size_t drugi = dokument.find("<firstname>Bez nowych</firstname>");
  ASSERT_NE(drugi, std::string::npos);
  for (const char* nowe : {"<uid>", "<organization>", "<job_title>", "<postal_code>", "<region>",
                           "<birthday_no_year>"}) {
    // The name has to occur somewhere in the document, but not from the second contact's first
    // name onwards.
    EXPECT_NE(dokument.find(nowe), std::string::npos) << nowe;
    EXPECT_EQ(dokument.find(nowe, drugi), std::string::npos) << nowe;
  }
  Zapisz(dokument);
  TListaKontaktow r;
  ASSERT_TRUE(Wczytaj(Plik(), r, "Kontakty", nullptr, &blad_)) << blad_.toStdString();
  ASSERT_EQ(r.Count(), 2);
  EXPECT_EQ(r[0].uid, a.uid);
  EXPECT_EQ(r[0].organization, a.organization);
  EXPECT_EQ(r[0].job_title, a.job_title);
  EXPECT_EQ(r[0].postal_code, a.postal_code);
  EXPECT_EQ(r[0].region, a.region);
  EXPECT_TRUE(r[0].birthday_no_year);
  EXPECT_FALSE(r[1].birthday_no_year);
  EXPECT_TRUE(r[1].organization.empty() && r[1].postal_code.empty());
  // Made when missing, and from then on kept by the file.
  EXPECT_EQ(r[1].uid.rfind("urn:uuid:", 0), 0u);
  Zapisz(Dokument(r));
  TListaKontaktow r2;
  ASSERT_TRUE(Wczytaj(Plik(), r2, "Kontakty", nullptr, &blad_));
  // The first read made this identity and the save put it in the file, so the second read has to
  // take it from there instead of making another.
  EXPECT_EQ(r2[1].uid, r[1].uid);
  // Reading and saving again must not alter the text, or each save would change the file.
  EXPECT_EQ(Dokument(r2), Dokument(r));
}

// The identity made for a contact without one is what an export and a
// later import of the same file agree on: it must never change. Pinned for
// a few contacts: its place in the file, its names (any letters, or none)
// and a birthday of whole days, of a year long gone, with a time of day,
// and none.
TEST_F(Ksiazka, IdentitiesMadeForContactsWithoutOneStayTheSame) {
  Zapisz(
      "<addressbook><group>"
      "<contact><firstname>Ada</firstname><lastname>Nowak</lastname>"
      "<display_name>Ada N.</display_name><birthday>1990-05-17T00:00:00Z</birthday></contact>"
      "<contact><uid>urn:uuid:1b4e28ba-2fa1-11d2-883f-0016d3cca427</uid></contact>"
      "<contact><firstname>Żaneta</firstname><lastname>Łęcka-Ściborska</lastname></contact>"
      "<contact><firstname>Jan</firstname><birthday>2004-02-29T12:00:00Z</birthday></contact>"
      "<contact><lastname>Stary</lastname><birthday>0001-01-01T00:00:00Z</birthday></contact>"
      "<contact><display_name>A|B</display_name><birthday>2009-07-06T00:00:00Z</birthday>"
      "</contact>"
      "<contact><firstname>Ewa</firstname><birthday>1899-12-29T18:00:00Z</birthday></contact>"
      "</group></addressbook>");
  TListaKontaktow l;
  ASSERT_TRUE(Wczytaj(Plik(), l, "Kontakty", nullptr, &blad_)) << blad_.toStdString();
  // Stops the test on a wrong count, since the loop below uses the list's count to index the seven
  // expected values.
  ASSERT_EQ(l.Count(), 7);
  const char* const oczekiwane[] = {
      "urn:uuid:e995af5e-314d-5599-a207-e3c5c3b06105",
      "urn:uuid:1b4e28ba-2fa1-11d2-883f-0016d3cca427",  // its own, kept
      "urn:uuid:cdebb845-995e-5e45-8705-95d32409eb79",
      "urn:uuid:8e19ec1d-a395-5934-9628-8cc7570f7061",
      "urn:uuid:ae3cf88d-577d-53be-92e3-94a74c845a35",
      "urn:uuid:f02d4ad3-56da-502d-92a9-115ea5422ac1",
      "urn:uuid:7c5db327-ed21-5603-9f3f-dd6885beaea5"};
  // The index is printed on failure, which shows which contact's data led to another identity.
  for (int i = 0; i < l.Count(); ++i) EXPECT_EQ(l[i].uid, oczekiwane[i]) << i;
}

TEST_F(Ksiazka, CitiesAndCountriesOfAddressesAreOffered) {
  Zapisz(
      "<addressbook><group>"
      "<contact><addresses><address id=\"1\"><city>Kraków</city><country>Polska</country>"
      "</address></addresses></contact>"
      "<contact><addresses><address><city></city><country>Polska</country></address>"
      "</addresses></contact>"
      "<contact><city>Berlin</city><country>Niemcy</country></contact>"
      "<contact><addresses><address><street>Rue 1</street><city>Paryż</city>"
      "<country>Francja</country></address><address><city>Lyon</city></address>"
      "</addresses></contact>"
      "</group></addressbook>");
  TListaKontaktow l;
  TPodpowiedzi podpowiedzi;
  // Present before the read, to show that the suggestions are added to and not replaced.
  podpowiedzi.DodajMiasto("Łódź");
  ASSERT_TRUE(Wczytaj(Plik(), l, "Kontakty", &podpowiedzi, &blad_)) << blad_.toStdString();
  // Each value is offered once, in the order it was found: Polska occurs twice but is listed once,
  // and the empty city is left out. Berlin and Niemcy stand directly under the contact and Lyon is
  // in a second address, so none of them is offered.
  EXPECT_EQ(podpowiedzi.Miasta(), (std::vector<std::string>{"Łódź", "Kraków", "Paryż"}));
  EXPECT_EQ(podpowiedzi.Kraje(), (std::vector<std::string>{"Polska", "Francja"}));
  ASSERT_EQ(l.Count(), 4);
  EXPECT_EQ(l[2].city, "");  // only looked up inside addresses/address
  EXPECT_EQ(l[3].street, "Rue 1");
  EXPECT_EQ(l[3].city, "Paryż");  // the first address only
}

// The program-wide routines with an open profile.
class KsiazkaProfilu : public ::testing::Test {
 protected:
  // The collection is shared by the whole program, so it is emptied before and after each test to
  // keep one test's contacts out of another.
  void SetUp() override { Kontakty().Wyczysc(); }
  void TearDown() override { Kontakty().Wyczysc(); }
  QString Plik() const {
    return Lokalizacje().FolderUzytkownika() + QStringLiteral("addressbook.xml");
  }
  // Must be declared before folder_, which refers to a member of it; members are initialised in
  // the order of their declaration. The phrase given here is the name the root folder gets on
  // loading.
  TProfilTestowy profil_{QStringLiteral("Zoja"), 0, {{"contact_root", "Kontakty"}}};
  TFolderTestowy& folder_ = profil_.folder;
  // Collects the messages shown to the user, so that the test can count and inspect them.
  TPrezenterTestowy prezenter_;
};

TEST_F(KsiazkaProfilu, SavesAndLoadsTheOpenProfileAndReportsAFailure) {
  Kontakty().folders.DodajFolder("Contacts", nullptr);
  // Relies on the folder just added having id 1. A contact whose folder does not exist is not
  // written, and the load below would then find none.
  Kontakt(Kontakty(), 1, "Jan").city = "Opole";
  ASSERT_TRUE(ZapiszKsiazke());
  ASSERT_TRUE(QFileInfo::exists(Plik()));

  // Emptied so that the contact found after loading can only have come from the file.
  Kontakty().Wyczysc();
  WczytajKsiazke();
  EXPECT_TRUE(prezenter_.pokazane.empty());
  ASSERT_EQ(Kontakty().Count(), 1);
  EXPECT_EQ(Kontakty().folders.FolderNr(0)->name, "Kontakty");
  // Only the last entry is checked, because the fixture does not empty the shared suggestions.
  EXPECT_EQ(PodpowiedziAdresow().Miasta().back(), "Opole");

  // Overwrites the profile's file with a good contact followed by one whose birthday is no date.
  QFile f(Plik());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "<addressbook><group><contact><firstname>Ala</firstname></contact>"
      "<contact><birthday>zła</birthday></contact></group></addressbook>");
  f.close();
  WczytajKsiazke();
  // The caller gets no result from loading; the failure shows as exactly one message of the error
  // kind, which quotes the text that could not be read. Jan is gone and Ala, read before the
  // fault, remains.
  ASSERT_EQ(prezenter_.pokazane.size(), 1u);
  EXPECT_EQ(prezenter_.pokazane[0].rodzaj, komunikat::Blad);
  EXPECT_TRUE(prezenter_.pokazane[0].tresc.startsWith(QStringLiteral("Read failed\r\n")));
  EXPECT_TRUE(prezenter_.pokazane[0].tresc.contains(QStringLiteral("zła")));
  ASSERT_EQ(Kontakty().Count(), 1);
  EXPECT_EQ(Kontakty()[0].firstname, "Ala");

  // Without a profile nothing is read or written.
  Lokalizacje().UstawProfil(QString());
  QFile::remove(Plik());
  // Having no profile open is not a failure, so saving reports success although it writes nothing.
  EXPECT_TRUE(ZapiszKsiazke());
  WczytajKsiazke();
  EXPECT_FALSE(QFileInfo::exists(Plik()));
  // Loading without a profile does not empty the collection either; Ala is still there from the
  // previous read.
  EXPECT_EQ(Kontakty()[0].firstname, "Ala");
}

}  // namespace
