/*
 * Builds address books, sends them through Eksportuj and Importuj and compares the results field
 * by field, and also feeds hand-written cards to the import. The fixture keeps a source list l_
 * and a target list cel_; its Wczytaj empties the target, imports a text and checks that the
 * outcome also survives the program's own XML form. Tests that import into an already filled list
 * call Importuj directly, because the helper would empty it first. English phrases are loaded
 * before each test, since several tests compare messages word for word.
 */
#include "storage/vcard.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/frazy.h"
#include "model/dataczas.h"
#include "storage/ksiazka.h"
#include "support/tymczasowy.h"
#include "support/xml.h"

namespace {

using vcard::Eksportuj;
using vcard::Importuj;
using vcard::TPodsumowanie;

// Every field of two contacts, folder and trash flag aside.
void PorownajPola(const TAdresObj& a, const TAdresObj& b) {
// The macro turns the field name into text, so a failure tells which field of which contact
// differs. EXPECT rather than ASSERT lets one run list all the differing fields. A field added to
// TAdresObj is compared only once it gets its own POLE line; the uid is checked in the round-trip
// test instead.
#define POLE(p) EXPECT_EQ(a.p, b.p) << #p << " of " << a.firstname << "/" << a.display_name
  POLE(titles);
  POLE(firstname);
  POLE(lastname);
  POLE(nickname);
  POLE(display_name);
  POLE(street);
  POLE(city);
  POLE(country);
  POLE(phonenumbers);
  POLE(emails);
  POLE(websites);
  POLE(birthday);
  POLE(nameday);
  POLE(birthday_enabled);
  POLE(nameday_enabled);
  POLE(birthday_reminder);
  POLE(nameday_reminder);
  POLE(birthday_early_reminder);
  POLE(nameday_early_reminder);
  POLE(birthday_early_daily_reminder);
  POLE(nameday_early_daily_reminder);
  POLE(info);
  POLE(contact_type);
  POLE(organization);
  POLE(job_title);
  POLE(postal_code);
  POLE(region);
  POLE(birthday_no_year);
#undef POLE
}

// After an import the address book is written as addressbook.xml is: a
// document a strict reader accepts and the program reads back whole (the
// fixture checks it after every import).
void PlikKsiazkiPoprawny(const TListaKontaktow& kontakty) {
  // This text is both the input of the reading below and the reference for the final comparison.
  const std::string dokument = ksiazka::Dokument(kontakty);
  EXPECT_TRUE(PoprawnyXml(dokument));
  TListaKontaktow ponownie;
  QString blad;
  // Folder number 0 must exist, as its name is read through the returned pointer. The callers pass
  // cel_ after Wczytaj has added the folder "Import" to it.
  const std::string korzen = kontakty.folders.FolderNr(0)->name;
  EXPECT_TRUE(ksiazka::Wczytaj(xmlkonw::TZrodlo::Tekst(dokument), ponownie, korzen, nullptr, &blad))
      << blad.toStdString();
  // Writing the re-read list a second time and comparing texts covers whatever the writer puts
  // out, without naming fields. A field the writer leaves out would go unnoticed here.
  EXPECT_EQ(ksiazka::Dokument(ponownie), dokument);
}

// A list with folders "Kontakty" and "Rodzina; bliscy, dalsi" and varied contacts.
class VCard : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path is joined from adjacent literals at compile time, so ORGANIZER_SOURCE_DIR has to be
    // defined by the build as a quoted string.
    Frazy().WczytajPlikJezyka(QStringLiteral(ORGANIZER_SOURCE_DIR "/Lng/English.lng"));
    korzen_ = l_.folders.DodajFolder("Kontakty", nullptr)->folder.id;
    // The semicolon and the comma in this name are deliberate: in the exported CATEGORIES line the
    // comma separates values and gets a backslash, while the semicolon stays as it is.
    rodzina_ = l_.folders.DodajFolder("Rodzina; bliscy, dalsi", l_.folders.ZnajdzFolder(korzen_))
                   ->folder.id;

    // Each contact is filled completely before the next call of Nowy, so the set-up does not
    // depend on a reference staying valid while the list grows.
    TAdresObj& p = Nowy(rodzina_);
    p.titles = "dr hab.";
    p.firstname = "Zażółć";
    // Semicolons separate the parts of N and commas the values inside a part, so this surname
    // comes back whole only if both are escaped on the way out.
    p.lastname = "Gęślą-Jaźń; Nowak, młodszy";
    p.nickname = "Jaźń, \"Gęś\"";
    p.display_name = "Pan Jaźń \\ syn";
    p.street = "ul. Świętokrzyska 5/7; m. 3, klatka B";
    p.city = "Łódź";
    p.country = "Polska";
    // Entries are separated by CR LF. The commas in ",,12" belong to the second number and must
    // not split it.
    p.phonenumbers = "+48 600 100 200\r\n+48 22 111 22 33,,12";
    p.emails = "a@b.pl\r\nżółw@przykład.pl";
    p.websites = "https://x.pl/?a=1,2;b=3\r\nhttp://ą.pl";
    // Outer spaces, a blank line, a tab and a backslash all have to survive. The 120 letters x
    // need folding on their own, and the 40 letters ą take 80 octets in UTF-8, so a fold has to
    // fall among two-byte letters without cutting one.
    p.info =
        "  wiersz 1, ze średnikiem; i \\ ukośnikiem\r\n\r\n\twiersz 3: " + std::string(120, 'x') +
        " " + QString(40, QChar(0x0105)).toStdString() + "  ";
    p.birthday = dt::ZCzesci(1980, 2, 29);
    // The year 2004 is dropped on export: this date goes out as --1206 and has to come back as 6
    // December 2004.
    p.nameday = dt::ZCzesci(2004, 12, 6);
    p.birthday_enabled = p.nameday_enabled = true;
    p.birthday_reminder = p.nameday_reminder = true;
    // The two early reminders have different values, 300 and 364, so mixing up birthday and name
    // day would show in the comparison.
    p.birthday_early_reminder = 300;
    p.nameday_early_reminder = 364;
    p.birthday_early_daily_reminder = p.nameday_early_daily_reminder = true;
    p.contact_type = 2;
    p.organization = "Zakłady; Dział, Pion";
    p.job_title = "Kierownik, starszy";
    p.postal_code = "90-001";
    p.region = "łódzkie";
    p.uid = "urn:uuid:6f1c2b7e-0d3a-4b8e-9c5f-2a1e3d4c5b6a";

    TAdresObj& firma = Nowy(korzen_);
    firma.lastname = "Łódzkie Zakłady \"Ąę\" Sp. z o.o.";
    firma.contact_type = 4;
    firma.city = "Kraków";
    firma.nameday = dt::ZCzesci(1999, 3, 3);   // a name day outside the usual year
    // A date with its switch off needs both halves kept: the round trip compares the date as well
    // as birthday_enabled.
    firma.birthday = dt::ZCzesci(1950, 1, 1);  // set but switched off
    firma.nameday_reminder = true;

    TAdresObj& kuba = Nowy(korzen_);
    kuba.nickname = "Kuba";
    // A birthday without a year is kept as a date in 2004 plus the flag birthday_no_year. Here 31
    // December 2004 with the flag is exported as --1231.
    kuba.birthday = dt::ZCzesci(2004, 12, 31);
    kuba.birthday_enabled = true;
    kuba.birthday_no_year = true;
    // The round trip expects this contact too, with nothing skipped, although a foreign card
    // without a name is skipped on import.
    Nowy(korzen_);  // no name at all
    // The deleted contact comes last, so that leaving it out of the export keeps positions 0 to 3
    // of l_ and cel_ in step. The round trip compares by position.
    TAdresObj& usuniety = Nowy(korzen_);
    usuniety.firstname = "W koszu";
    usuniety.deleted = true;
  }
  // Phrases are reached through Frazy() and not through a member, so they outlive the fixture
  // object; clearing them keeps one test's language out of the next.
  void TearDown() override { Frazy().Wyczysc(); }
  TAdresObj& Nowy(int32_t folder) {
    TAdresObj& k = l_.Nowy();
    k.folder_id = folder;
    return k;
  }
  // Imports into a fresh list with one folder.
  void Wczytaj(const std::string& tekst) {
    // The folder is added after the clearing, and its new id is kept for the import. The summary
    // is replaced as well, so its counts belong to this import alone.
    cel_.Wyczysc();
    celFolder_ = cel_.folders.DodajFolder("Import", nullptr)->folder.id;
    podsumowanie_ = TPodsumowanie();
    // A failed ASSERT leaves this helper but not the test that called it, which is why callers
    // check Count() with an ASSERT of their own before indexing.
    ASSERT_TRUE(Importuj(tekst, cel_, celFolder_, podsumowanie_, &blad_)) << blad_.toStdString();
    PlikKsiazkiPoprawny(cel_);
  }

  // l_ is the source filled in SetUp; cel_ receives the imports.
  TListaKontaktow l_, cel_;
  int32_t korzen_ = 0, rodzina_ = 0, celFolder_ = 0;
  TPodsumowanie podsumowanie_;
  QString blad_;
};

TEST_F(VCard, RoundTripKeepsEveryFieldOfContactsOutsideTheTrash) {
  // The address suggestions are shared and outlive a test, and the lists below are compared whole,
  // so entries left from elsewhere have to go first. They are cleared again after the check.
  PodpowiedziAdresow().Wyczysc();
  const std::string tekst = Eksportuj(l_);
  Wczytaj(tekst);
  // Five contacts in the source less the one in the trash.
  ASSERT_EQ(cel_.Count(), 4);
  EXPECT_EQ(podsumowanie_.zaimportowane, 4);
  EXPECT_EQ(podsumowanie_.pominiete, 0);
  for (int i = 0; i < 4; ++i) {
    PorownajPola(cel_[i], l_[i]);
    EXPECT_EQ(cel_[i].folder_id, celFolder_);
  }
  // The towns are expected in the order in which the contacts bring them, not by alphabet: Łódź
  // from the first, Kraków from the second.
  EXPECT_EQ(PodpowiedziAdresow().Miasta(), (std::vector<std::string>{"Łódź", "Kraków"}));
  EXPECT_EQ(PodpowiedziAdresow().Kraje(), std::vector<std::string>{"Polska"});
  PodpowiedziAdresow().Wyczysc();

  // The folder's name goes into CATEGORIES, escaped as a list value.
  EXPECT_NE(tekst.find("\r\nCATEGORIES:Rodzina; bliscy\\, dalsi\r\n"), std::string::npos);
  // Searching with a line break on both sides makes sure that the whole line matches and not just
  // a part of a longer one.
  EXPECT_NE(tekst.find("\r\nBDAY:19800229\r\n"), std::string::npos);
  EXPECT_NE(tekst.find("\r\nX-VELMAR-NAMEDAY:--1206\r\n"), std::string::npos);
  EXPECT_NE(tekst.find("\r\nKIND:org\r\n"), std::string::npos);
  EXPECT_NE(tekst.find("\r\nUID:urn:uuid:6f1c2b7e-0d3a-4b8e-9c5f-2a1e3d4c5b6a\r\n"),
            std::string::npos);
  EXPECT_NE(tekst.find("\r\nORG:Zakłady\\; Dział\\, Pion\r\n"), std::string::npos);
  EXPECT_NE(tekst.find("\r\nTITLE:Kierownik\\, starszy\r\n"), std::string::npos);
  // The address line is longer than 75 octets and so is folded at some point. The search for its
  // ending runs on a copy with the folds taken out; the length checks below need the folded text.
  std::string rozwiniety = tekst;
  // A fold is CR LF and one space, hence three characters. After the erase, p is already at the
  // text that followed the fold, so the search goes on from there.
  for (auto p = rozwiniety.find("\r\n "); p != std::string::npos; p = rozwiniety.find("\r\n ", p))
    rozwiniety.erase(p, 3);
  EXPECT_NE(rozwiniety.find(";Łódź;łódzkie;90-001;Polska\r\n"), std::string::npos);
  EXPECT_NE(tekst.find("\r\nBDAY:--1231\r\n"), std::string::npos);  // vCard 4.0 without a year
  EXPECT_EQ(cel_[0].uid, l_[0].uid);
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(cel_[i].uid.empty());  // made for each new contact

  // Lines end in CRLF, hold at most 75 octets and each is valid UTF-8.
  std::size_t i = 0, dlugie = 0;
  // i is the start of a line and j its CR LF. Every turn moves i past the line end, and text after
  // the last CR LF would stop the test at the ASSERT.
  while (i < tekst.size()) {
    const std::size_t j = tekst.find("\r\n", i);
    ASSERT_NE(j, std::string::npos);
    // The limit is counted in octets without the line end, so j - i may be exactly 75.
    EXPECT_LE(j - i, 75u);
    if (j - i > 70) ++dlugie;
    // A new decoder for each line carries no state over, so the rest of a letter cut by a fold
    // counts as an error in the line where it lands.
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8.decode(QByteArray::fromStdString(tekst.substr(i, j - i))));
    EXPECT_FALSE(utf8.hasError()) << tekst.substr(i, j - i);
    // The first LF after the start of the line must be the one in its CR LF, which rules out a
    // bare LF inside the line.
    EXPECT_EQ(tekst.find('\n', i), j + 1);
    i = j + 2;
  }
  // Guards the checks above against passing for lack of long lines: at least three lines must have
  // more than 70 octets.
  EXPECT_GT(dlugie, 2u);
}

TEST_F(VCard, FoldsTextThatIsNotUtf8) {
  TListaKontaktow l;
  TAdresObj& k = l.Nowy();
  // The byte BC can only continue a UTF-8 character, so in a run of 200 there is no place where a
  // character starts. Folding still has to happen and to come to an end.
  k.info = std::string(200, '\xBC');
  const std::string tekst = Eksportuj(l);
  EXPECT_NE(tekst.find("\r\n \xBC"), std::string::npos);
  // j gets its value in the loop condition before it is first read.
  for (std::size_t i = 0, j; (j = tekst.find("\r\n", i)) != std::string::npos; i = j + 2)
    EXPECT_LE(j - i, 75u);
}

// A phone's vCard 3.0: quoted-printable in UTF-8, folded lines, grouped
// properties, TYPE parameters in both forms, lower-case names.
TEST_F(VCard, ReadsCardsAsPhonesAndOtherProgramsWriteThem) {
  // Five cards, with a byte order mark in front and the second one ending its lines in LF alone.
  // The fourth holds nothing but an e-mail address and is skipped, so the fifth lands at cel_[3].
  const std::string tekst =
      "\xEF\xBB\xBF"
      "BEGIN:VCARD\r\n"
      "VERSION:3.0\r\n"
      "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C5=81=C4=85cka;Miko=C5=82aj;Jan;Prof.;\r\n"
      "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Miko=C5=82aj =C5=81=C4=85cka\r\n"
      "TEL;TYPE=CELL,VOICE:+48 501 \r\n"
      " 222 333\r\n"
      "tel;type=HOME:tel:+48-22-555\r\n"
      "item1.EMAIL;type=INTERNET;type=pref:mik@ex.pl\r\n"
      "item1.X-ABLabel:_$!<Other>!$_\r\n"
      "ADR;TYPE=HOME:;m. 4;ul. D\xC5\x82uga 1;Gda\xC5\x84sk;pomorskie;80-001;Polska\r\n"
      "URL;type=WORK:http\\://ex.pl/a\\,b\r\n"
      "NOTE;ENCODING=QUOTED-PRINTABLE:Pierwsza=0D=0ADruga\r\n"
      "BDAY;VALUE=date:1985-03-03\r\n"
      "NICKNAME:Miki,Mikuś\r\n"
      "END:VCARD\r\n"
      "BEGIN:VCARD\n"
      "VERSION:2.1\n"
      "N;CHARSET=windows-1250;QUOTED-PRINTABLE:=A3ukasz=\n"
      "ewicz;Pawe=B3\n"
      "TEL;CELL:600700800\n"
      "BDAY:--0412\n"
      "END:VCARD\n"
      "BEGIN:VCARD\r\n"
      "VERSION:4.0\r\n"
      "KIND:org\r\n"
      "FN:Acme\\, Inc.\r\n"
      "ORG:Acme\\, Inc.;Dział IT\r\n"
      "BDAY:--0229\r\n"
      "END:VCARD\r\n"
      "BEGIN:VCARD\r\n"
      "VERSION:4.0\r\n"
      "EMAIL:nobody@ex.pl\r\n"
      "END:VCARD\r\n"
      "BEGIN:VCARD\r\n"
      "VERSION:4.0\r\n"
      "FN:Ola\r\n"
      "END:VCARD\r\n";
  Wczytaj(tekst);
  ASSERT_EQ(cel_.Count(), 4);
  EXPECT_EQ(podsumowanie_.zaimportowane, 4);
  EXPECT_EQ(podsumowanie_.pominiete, 1);
  ASSERT_EQ(podsumowanie_.powody.size(), 1);

  const TAdresObj& m = cel_[0];
  EXPECT_EQ(m.lastname, "Łącka");
  // The given name and the additional name, the second and third parts of N, are joined with a
  // space.
  EXPECT_EQ(m.firstname, "Mikołaj Jan");
  EXPECT_EQ(m.titles, "Prof.");
  EXPECT_EQ(m.display_name, "");  // the names are there: the template builds it
  EXPECT_EQ(m.nickname, "Miki, Mikuś");
  // Unfolding drops the line break and one space: "+48 501 " and "222 333" join with the space
  // that stood before the break. The second number loses its "tel:" prefix.
  EXPECT_EQ(m.phonenumbers, "+48 501 222 333\r\n+48-22-555");
  EXPECT_EQ(m.emails, "mik@ex.pl");
  EXPECT_EQ(m.websites, "http://ex.pl/a,b");
  // The second part of ADR, here "m. 4", is put after the street.
  EXPECT_EQ(m.street, "ul. Długa 1, m. 4");
  EXPECT_EQ(m.city, "Gdańsk");
  EXPECT_EQ(m.region, "pomorskie");
  EXPECT_EQ(m.postal_code, "80-001");
  EXPECT_EQ(m.country, "Polska");
  EXPECT_EQ(m.info, "Pierwsza\r\nDruga");
  EXPECT_EQ(m.birthday, dt::ZCzesci(1985, 3, 3));
  EXPECT_TRUE(m.birthday_enabled);
  EXPECT_FALSE(m.nameday_enabled);
  EXPECT_EQ(m.contact_type, 0);
  EXPECT_EQ(m.folder_id, celFolder_);

  // In windows-1250 A3 is Ł and B3 is ł. The "=" at the end of the line is a quoted-printable soft
  // break, so "=A3ukasz" and "ewicz" become one word.
  EXPECT_EQ(cel_[1].lastname, "Łukaszewicz");
  EXPECT_EQ(cel_[1].firstname, "Paweł");
  EXPECT_EQ(cel_[1].phonenumbers, "600700800");
  EXPECT_EQ(cel_[1].birthday, dt::ZCzesci(2004, 4, 12));  // no year: a leap year
  EXPECT_TRUE(cel_[1].birthday_no_year);
  EXPECT_FALSE(cel_[0].birthday_no_year);

  // A company's card: the organisation in its own field, never in the names.
  EXPECT_EQ(cel_[2].display_name, "Acme, Inc.");
  EXPECT_EQ(cel_[2].lastname, "");
  // The parts of ORG are joined with a comma and a space; the escaped comma inside the first part
  // is kept as text.
  EXPECT_EQ(cel_[2].organization, "Acme, Inc., Dział IT");
  EXPECT_EQ(cel_[2].contact_type, 4);
  // 29 February without a year is a valid date only because the year filled in, 2004, is a leap
  // year.
  EXPECT_EQ(cel_[2].birthday, dt::ZCzesci(2004, 2, 29));

  EXPECT_EQ(cel_[3].display_name, "Ola");  // named by FN only
  EXPECT_TRUE(cel_[3].firstname.empty() && cel_[3].lastname.empty());
}

TEST_F(VCard, ReadsBirthdaysInTheFormsOfBothVersions) {
  struct Przypadek {
    const char* linia;
    TDateTime data;  // 0: none
  };
  // A time after the date is ignored. A year named by the omit parameter counts as unknown, so
  // 1604-03-03 becomes 3 March 2004. Free text, 31 February and a year alone give no birthday, but
  // the card is still imported.
  const Przypadek przypadki[] = {
      {"BDAY:19850303", dt::ZCzesci(1985, 3, 3)},
      {"BDAY:1985-03-03", dt::ZCzesci(1985, 3, 3)},
      {"BDAY:1985-03-03T10:20:00Z", dt::ZCzesci(1985, 3, 3)},
      {"BDAY;VALUE=date-and-or-time:19850303T102000", dt::ZCzesci(1985, 3, 3)},
      {"BDAY:--0303", dt::ZCzesci(2004, 3, 3)},
      {"BDAY:--03-03", dt::ZCzesci(2004, 3, 3)},
      {"BDAY;X-APPLE-OMIT-YEAR=1604:1604-03-03", dt::ZCzesci(2004, 3, 3)},
      {"BDAY;VALUE=text:circa 1800", 0},
      {"BDAY:19850231", 0},
      {"BDAY:1985", 0},
  };
  for (const Przypadek& p : przypadki) {
    // FN:X is there so that the card has a name; without one it would be skipped and the count
    // below would be 0.
    Wczytaj(std::string("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:X\r\n") + p.linia + "\r\nEND:VCARD\r\n");
    ASSERT_EQ(cel_.Count(), 1);
    EXPECT_EQ(cel_[0].birthday, p.data) << p.linia;
    EXPECT_EQ(cel_[0].birthday_enabled, p.data != 0) << p.linia;
    // The expected flag is worked out from the year 2004, so a row with a real birthday in 2004
    // would need a column of its own.
    EXPECT_EQ(cel_[0].birthday_no_year, p.data != 0 && dt::Rok(p.data) == 2004) << p.linia;
  }
}

TEST_F(VCard, TextWithoutCardsFailsAndTheSummaryIsTranslated) {
  TPodsumowanie s;
  QString blad;
  // The FN line stands outside any card and does not count. Importuj is called directly because
  // the fixture's helper insists on success.
  EXPECT_FALSE(Importuj("To nie jest wizytówka.\r\nFN:Jan\r\n", cel_, 1, s, &blad));
  EXPECT_EQ(blad, QStringLiteral("The file holds no vCard."));
  EXPECT_EQ(cel_.Count(), 0);

  // A card cut off at the end of the file counts; a card without names is reported.
  EXPECT_TRUE(Importuj("BEGIN:VCARD\nVERSION:3.0\nTEL:1\nEND:VCARD\nBEGIN:VCARD\nN:A;B\n", cel_, 1,
                       s, &blad));
  EXPECT_EQ(cel_.Count(), 1);
  // Cards are numbered from 1 in the order of the text. The summary has to show the second import
  // alone, although s went through the failed one before.
  EXPECT_EQ(vcard::TekstPodsumowania(s),
            QStringLiteral("Contacts imported: 1\r\nCards skipped: 1\r\n"
                           "Card 1 has no name (N, FN or ORG) and was skipped."));
}

// The file we write is read by another program's parser, python3-vobject.
TEST_F(VCard, ExportedFileParsesInVobject) {
  // The first python3 on PATH that has vobject (a Python manager's shims may
  // come before the system's one).
  QStringList pythony;
  // Given a list of directories, findExecutable looks in those alone, so each PATH entry gives its
  // own python3 and not just the first one found.
  for (const QString& katalog : qEnvironmentVariable("PATH").split(QDir::listSeparator()))
    if (const QString p = QStandardPaths::findExecutable(QStringLiteral("python3"), {katalog});
        !p.isEmpty())
      pythony += p;
  if (pythony.isEmpty()) GTEST_SKIP() << "python3 is missing";

  TFolderTestowy folder;
  folder.Zapisz(QStringLiteral("k.vcf"), QByteArray::fromStdString(Eksportuj(l_)));
  // The script prints one line per card as the repr of a tuple. Without vobject the import
  // statement ends Python with a non-zero exit code, which sends the loop below to the next
  // interpreter.
  const QString skrypt = QStringLiteral(
      "import vobject,sys\n"
      "for c in vobject.readComponents(open(sys.argv[1], encoding='utf-8').read()):\n"
      "  n = c.n.value\n"
      "  print(repr((c.fn.value, n.family, n.given, [e.value for e in c.contents.get('email', "
      "[])])))\n");
  QString wynik, bledy;
  for (const QString& python : pythony) {
    QProcess proces;
    proces.start(python, {QStringLiteral("-c"), skrypt, folder.Plik(QStringLiteral("k.vcf"))});
    ASSERT_TRUE(proces.waitForFinished(60000));
    wynik = QString::fromUtf8(proces.readAllStandardOutput());
    bledy = QString::fromUtf8(proces.readAllStandardError());
    // The two texts then hold the output of the first interpreter that succeeded, or of the last
    // one tried if none did; in that case its error text fails the test below.
    if (proces.exitCode() == 0) break;
  }
  ASSERT_TRUE(bledy.isEmpty()) << bledy.toStdString();
  const QStringList wiersze = wynik.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(wiersze.size(), 4);
  // repr doubles a backslash and the C++ literal doubles it again, so the single one in the
  // display name appears here as four.
  EXPECT_EQ(wiersze[0], QStringLiteral("('Pan Jaźń \\\\ syn', 'Gęślą-Jaźń; Nowak, młodszy', "
                                       "'Zażółć', ['a@b.pl', 'żółw@przykład.pl'])"));
  // FN of a contact without a display name comes from the name template.
  EXPECT_TRUE(wiersze[1].endsWith(QStringLiteral(", 'Łódzkie Zakłady \"Ąę\" Sp. z o.o.', '', [])")))
      << wiersze[1].toStdString();
}

TEST_F(VCard, ImportingAnExportAgainAddsNothing) {
  l_[0].uid.clear();  // a contact from before identities: matched by its name, birthday, phone
  const std::string tekst = Eksportuj(l_);
  TPodsumowanie s;
  QString blad;
  // The list is imported into itself, so each of the four exported cards already has its contact
  // there.
  ASSERT_TRUE(Importuj(tekst, l_, korzen_, s, &blad));
  EXPECT_EQ(s.zaimportowane, 0);
  EXPECT_EQ(s.pominiete, 4);
  // Count() includes the contact in the trash: four exported ones and that one.
  EXPECT_EQ(l_.Count(), 5);
  EXPECT_TRUE(vcard::TekstPodsumowania(s).contains(QStringLiteral("already in the address book")));

  // A phone's cards without UIDs: the second import finds them all.
  const std::string android =
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Kowalski;Jan;;;\r\nFN:Jan Kowalski\r\n"
      "TEL;CELL:+48 600-100-200\r\nEMAIL;HOME:jan@example.com\r\nBDAY:1970-05-04\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Kowalski;Jan;;;\r\nTEL;CELL:600 100 201\r\nEND:VCARD\r\n";
  Wczytaj(android);
  EXPECT_EQ(podsumowanie_.zaimportowane, 2);  // another phone number: another person
  TPodsumowanie drugi;
  // Called directly so that cel_ still holds the two contacts of the first import.
  ASSERT_TRUE(Importuj(android, cel_, celFolder_, drugi, &blad));
  EXPECT_EQ(drugi.zaimportowane, 0);
  EXPECT_EQ(drugi.pominiete, 2);
  EXPECT_EQ(cel_.Count(), 2);
  // The identities made for them are exported and recognised from then on.
  TPodsumowanie trzeci;
  ASSERT_TRUE(Importuj(Eksportuj(cel_), cel_, celFolder_, trzeci, &blad));
  EXPECT_EQ(trzeci.zaimportowane, 0);
  PlikKsiazkiPoprawny(cel_);
}

// iOS 3.0 and Google exports: organisation, job title, the whole address,
// a birthday without its year; what has no place is said.
TEST_F(VCard, OrganisationTitleAddressAndWhatHasNoPlace) {
  const std::string tekst =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//iPhone OS 3.0//EN\r\n"
      "N:Appleseed;John;Q.;Dr.;Jr.\r\nFN:Dr. John Q. Appleseed Jr.\r\nORG:Apple "
      "Inc.;Engineering;\r\n"
      "TITLE:Senior Engineer\r\nitem1.ADR;type=WORK;type=pref:;;1 Infinite "
      "Loop;Cupertino;CA;95014;USA\r\n"
      "item1.X-ABADR:us\r\nitem2.ADR;type=HOME:PO Box 7;;;Palo Alto;CA;94301;USA\r\n"
      "BDAY;X-APPLE-OMIT-YEAR=1604:1604-12-31\r\n"
      "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD\r\n"
      "item3.X-ABDATE:2001-06-15\r\nitem3.X-ABLabel:_$!<Anniversary>!$_\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\r\nN:;;;;\r\nORG:Only Org Ltd.\r\n"
      "TEL;TYPE=WORK:+1 555 0100\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nowak;Ewa;;;\r\nFN:Ewa Nowak\r\nBDAY:--1231\r\n"
      "ADR;TYPE=HOME:;;ul. Lipowa 3;Toruń;kujawsko-pomorskie;87-100;Polska\r\nEND:VCARD\r\n";
  Wczytaj(tekst);
  ASSERT_EQ(cel_.Count(), 3);
  EXPECT_EQ(podsumowanie_.zaimportowane, 3);
  // One contact was imported with losses: the first card alone holds things that have no field.
  EXPECT_EQ(podsumowanie_.uproszczone, 1);
  const TAdresObj& j = cel_[0];
  // ORG ends with a semicolon here; the empty third part adds no trailing comma.
  EXPECT_EQ(j.organization, "Apple Inc., Engineering");
  EXPECT_EQ(j.job_title, "Senior Engineer");
  // The first ADR fills the fields. The second one, with the post office box, does not overwrite
  // them and is named among the reasons below as "another address".
  EXPECT_EQ(j.street, "1 Infinite Loop");
  EXPECT_EQ(j.region, "CA");
  EXPECT_EQ(j.postal_code, "95014");
  EXPECT_TRUE(j.birthday_no_year);
  EXPECT_EQ(j.birthday, dt::ZCzesci(2004, 12, 31));
  const QString powody = podsumowanie_.powody.join(QLatin1Char('\n'));
  for (const char* slowo : {"name suffix", "another address", "PHOTO", "X-ABDATE"})
    EXPECT_TRUE(powody.contains(QLatin1String(slowo))) << slowo << ": " << powody.toStdString();

  const TAdresObj& firma = cel_[1];
  EXPECT_EQ(firma.display_name, "Only Org Ltd.");
  EXPECT_EQ(firma.organization, "Only Org Ltd.");
  EXPECT_EQ(firma.lastname, "");
  // This card has no KIND. Empty N and FN beside a filled ORG are enough for type 4, and the
  // organisation also serves as the display name.
  EXPECT_EQ(firma.contact_type, 4);

  EXPECT_EQ(cel_[2].postal_code, "87-100");
  EXPECT_EQ(cel_[2].region, "kujawsko-pomorskie");
  EXPECT_TRUE(cel_[2].birthday_no_year);

  // All of it goes out again: the year stays unknown.
  const std::string eksport = Eksportuj(cel_);
  EXPECT_NE(eksport.find("\r\nBDAY:--1231\r\n"), std::string::npos);
  EXPECT_NE(eksport.find("\r\nORG:Only Org Ltd.\r\n"), std::string::npos);
  EXPECT_NE(eksport.find("\r\nTITLE:Senior Engineer\r\n"), std::string::npos);
}

TEST_F(VCard, TheSummaryListsTenReasonsAndCountsTheRest) {
  std::string tekst;
  for (int i = 0; i < 12; ++i) tekst += "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:1\r\nEND:VCARD\r\n";
  Wczytaj(tekst);
  const QStringList wiersze = vcard::TekstPodsumowania(podsumowanie_).split(QStringLiteral("\r\n"));
  // One line for the imported, one for the skipped, ten reasons and the closing line make 13;
  // twelve skipped cards less ten leave the "2 more".
  ASSERT_EQ(wiersze.size(), 13);
  EXPECT_EQ(wiersze[1], QStringLiteral("Cards skipped: 12"));
  EXPECT_EQ(wiersze[12], QStringLiteral("…and 2 more"));
}

// A text that is no UTF-8 and names no character set comes in as Windows
// text; the file written afterwards stays valid.
TEST_F(VCard, TextThatIsNotUtf8StaysOutOfTheFile) {
  // The byte FC is no valid UTF-8 here and reads as ü in Windows text. The control character 01 in
  // the note is there for the helper's XML check, which would fail if it reached the written
  // document.
  Wczytaj(
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN:M\xfcller;J\xfcrgen\r\nNOTE:caf\xe9\x01\r\nEND:VCARD\r\n");
  ASSERT_EQ(cel_.Count(), 1);
  EXPECT_EQ(cel_[0].lastname, "Müller");
  EXPECT_EQ(cel_[0].firstname, "Jürgen");
}

}  // namespace
