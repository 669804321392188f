// The one-pass readers of the reminders file and the address book must read
// every document exactly as the whole-document reader does: the same
// records, the same folders, the same result and message. Each document is
// read as it stands and once more with a comment after its declaration,
// which sends it to the whole-document reader; both readings must agree.

#include "storage/strumien.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "model/ikony.h"
#include "storage/ksiazka.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"
#include "support/tymczasowy.h"

namespace {

// ZKomentarzem looks for exactly these 38 bytes at the start of a document. A document that starts
// any other way, such as the Latin-2 case, gets its comment at offset 0.
constexpr const char* kDeklaracja = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The same document for the whole-document reader.
std::string ZKomentarzem(const std::string& d) {
  // rfind with position 0 can match only at the very start, so this is a prefix test that doesn't
  // scan the document. With the declaration in front the comment goes in at offset 38, without it
  // at 0; everything behind it moves by its 10 characters.
  const std::size_t koniec = d.rfind(kDeklaracja, 0) == 0 ? std::strlen(kDeklaracja) : 0;
  return d.substr(0, koniec) + "<!-- x -->" + d.substr(koniec);
}

// Messages of malformed documents name the offset, which the comment moves.
QString BezPozycji(QString s) {
  // Removes each " (offset 123)" from a copy, so the caller's message stays whole for the failure
  // output. A message without an offset, the empty one included, comes back unchanged.
  return s.remove(QRegularExpression(QStringLiteral(" \\(offset \\d+\\)")));
}

// One document and what to expect of it. The text may be malformed on purpose, so it is kept as
// raw bytes and written to disk unaltered.
struct TPrzypadek {
  const char* opis;
  std::string tekst;
  // Sets only what the WczytajWybrane readers must return. The comparison of a.xml with b.xml
  // ignores it, so a wrong value here shows up as a mismatch of the selecting reader, not of the
  // two full readings.
  bool prosty;  // in the plain form: read in one pass
};

// --- reminders ---------------------------------------------------------------

std::string Przypomnienia(const std::string& rekordy, const std::string& lista = "reminders") {
  // The records go in as they are, without escaping, so a case can pass broken markup, stray text
  // or nothing at all.
  return std::string(kDeklaracja) + "<calendar><" + lista + ">" + rekordy + "</" + lista +
         "></calendar>";
}
// The id is always 0, so a document with several of these records repeats it.
std::string R(const std::string& pola) { return "<reminder id=\"0\">" + pola + "</reminder>"; }

// Builds the same table for the same count. Each field follows a different remainder of i, so
// flags, texts and numbers meet in many combinations. Tabela(1) is the single record i = 0:
// deleted, with an end date, a sound file, the uid "uid-0" and empty content.
TTabelaPrzypomnien Tabela(int ile) {
  TTabelaPrzypomnien t;
  for (int i = 0; i < ile; ++i) {
    TPrzypomnienie& p = t[t.NowyWpis()];
    // Two records in three carry the characters XML has to escape, the others letters that take
    // several bytes in UTF-8.
    p.name = "Przypomnienie " + std::to_string(i) + (i % 3 ? " <&> \"'" : " żółw");
    // Odd records hold 0 to 49 letters, a CR LF, a tab and the literal text "&amp;". An XML reader
    // turns a raw CR LF into LF, and an unescaped "&amp;" into "&", so these contents come back
    // intact only if the writer escapes both.
    p.content = i % 2 ? std::string(std::size_t(i % 50), 'x') + "\r\n\ttab &amp; " : "";
    p.type = uint8_t(i % 2);
    p.repeating = i % 5;
    p.priority = uint8_t(i % 5);
    // The day runs from 1 to 28, so the date exists in every month, February included.
    p.fromdate = dt::ZCzesci(2026, 1 + i % 12, 1 + i % 28, i % 24, i % 60);
    p.todate_enabled = i % 4 == 0;
    p.todate = p.fromdate + 100;
    p.defaultStyle = i % 3 != 0;
    p.soundfile = i % 6 == 0 ? "/home/ala/dźwięk.wav" : "";
    p.background_color = i * 77;
    p.deleted = i % 11 == 0;
    p.uid = i % 7 == 0 ? "uid-" + std::to_string(i) : "";
  }
  return t;
}

// The flag at the end of each case speaks of the markup, not of success: a plain document may
// still hold a value that makes Wczytaj fail, and then the selecting reader has to fail too. The
// "cut off" case keeps 80 bytes: 38 of declaration, 10 of <calendar>, 11 of <reminders>, 17 of the
// record's start tag and then "<nam", so it ends inside a field's tag.
std::vector<TPrzypadek> PrzypadkiPrzypomnien() {
  const std::string zwykly =
      "<name>Ala</name><type>1</type><content>a &amp; b</content><repeating>2</repeating>"
      "<fromdate>2026-03-14T07:30:00Z</fromdate><defaultStyle>false</defaultStyle>"
      "<background_color>clRed</background_color><deleted>false</deleted>";
  // A single text of 600000 bytes, so that one field alone outgrows the read buffer and its value
  // has to be put together from several reads.
  std::string duzy(600000, 'y');
  return {
      {"as written", przypomnieniaxml::Dokument(Tabela(40)), true},
      {"as written, beyond one buffer", przypomnieniaxml::Dokument(Tabela(3000)), true},
      {"one record larger than the buffer", Przypomnienia(R("<content>" + duzy + "</content>")),
       true},
      {"references",
       Przypomnienia(R("<name>&lt;&gt;&amp;&quot;&apos;&#65;&#x17C;&#x1F600;</name>")), true},
      {"whitespace-only text", Przypomnienia(R("<name> \t\n </name><content>\r\n</content>")),
       true},
      {"spaces around text", Przypomnienia(R("<name>  a  b  </name>")), true},
      {"whitespace kept by a reference",
       Przypomnienia(R("<name>&#32; \t</name><content>&#10;</content>")), true},
      {"empty elements", Przypomnienia(R("<name/><content /><icon></icon>")), true},
      {"a field twice", Przypomnienia(R("<name>first</name><name>second</name>")), true},
      {"letter case of names", Przypomnienia(R("<NAME>x</NAME><Type>1</Type>")), true},
      {"unknown fields", Przypomnienia(R("<colour>5</colour><name>x</name>")), true},
      {"a field inside another element",
       Przypomnienia(R("<extra><name>inner</name></extra><name>outer</name>")), true},
      {"attributes on fields", Przypomnienia(R("<name lang='pl' x=\"1\">x</name>")), true},
      {"records of any name", Przypomnienia("<item>" + zwykly + "</item><r/>"), true},
      {"an empty record", Przypomnienia("<reminder/><reminder />"), true},
      {"indented",
       std::string(kDeklaracja) + "\n<calendar>\n  <reminders>\n    " +
           R("\n      <name>a</name>\n      <type>0</type>\n    ") +
           "\n  </reminders>\n</calendar>\n",
       true},
      {"no declaration", "<calendar><reminders>" + R(zwykly) + "</reminders></calendar>", true},
      {"root with attributes",
       "<calendar version=\"2\"><reminders>" + R("<name>a</name>") + "</reminders></calendar>",
       true},
      {"empty list", Przypomnienia(""), true},
      {"self-closing list", std::string(kDeklaracja) + "<calendar><reminders/></calendar>", true},
      {"empty root", std::string(kDeklaracja) + "<calendar/>", true},
      {"root without list", std::string(kDeklaracja) + "<calendar></calendar>", true},
      {"a value that cannot be read",
       Przypomnienia(R("<name>a</name>") + R("<type>x</type>") + R("<name>c</name>")), true},
      {"a bad date", Przypomnienia(R("<fromdate>2026-02-30</fromdate>")), true},
      {"a colour that is no colour",
       Przypomnienia(R("<defaultStyle>0</defaultStyle>"
                       "<background_color>blue</background_color>")),
       true},
      {"unknown reference", Przypomnienia(R("<name>a &foo; b</name>")), false},
      {"raw carriage return", Przypomnienia(R("<name>a\rb\r\nc</name>")), false},
      {"comment in a record", Przypomnienia(R("<name>a<!-- c -->b</name>")), false},
      {"CDATA in a record", Przypomnienia(R("<name><![CDATA[<x>]]></name>")), false},
      {"text beside an element", Przypomnienia(R("<name>a<b/>c</name>")), false},
      {"text between fields", Przypomnienia(R("x<name>a</name>")), false},
      {"another list before",
       std::string(kDeklaracja) + "<calendar><notes/><reminders>" + R("<name>a</name>") +
           "</reminders></calendar>",
       false},
      {"list in another case",
       std::string(kDeklaracja) + "<calendar><Reminders>" + R("<name>a</name>") +
           "</Reminders></calendar>",
       false},
      {"a second list",
       std::string(kDeklaracja) + "<calendar><reminders>" + R("<name>a</name>") +
           "</reminders><reminders>" + R("<name>b</name>") + "</reminders></calendar>",
       false},
      {"declared Latin-2",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><calendar><reminders>" +
           R("<name>a</name>") + "</reminders></calendar>",
       false},
      {"byte-order mark", "\xEF\xBB\xBF" + Przypomnienia(R("<name>a</name>")), false},
      {"end tag that does not match", Przypomnienia(R("<name>a</nam>")), false},
      {"cut off", Przypomnienia(R("<name>a</name>")).substr(0, 80), false},
      {"something after the root", Przypomnienia(R("<name>a</name>")) + "<x/>", false},
      {"not a document", "plain text", false},
      {"empty file", "", false},
  };
}

// No case states whether its document loads. The test asks only that both readings agree, so a
// change of rules made in one reader alone fails here, while the same change made in both passes.
TEST(StrumienPrzypomnien, ReadsEveryDocumentAsTheWholeDocumentReaderDoes) {
  const TListaIkon ikony;
  for (const TPrzypadek& p : PrzypadkiPrzypomnien()) {
    SCOPED_TRACE(p.opis);
    TFolderTestowy folder;
    folder.Zapisz(QStringLiteral("a.xml"), QByteArray::fromStdString(p.tekst));
    folder.Zapisz(QStringLiteral("b.xml"), QByteArray::fromStdString(ZKomentarzem(p.tekst)));
    // Both tables hold a record before: a file that does not load keeps it.
    TTabelaPrzypomnien a = Tabela(1), b = Tabela(1);
    QString bladA, bladB;
    // Reads the document as it stands; the next call reads the twin with the comment. Each has its
    // own table and message, so neither result can hide the other.
    const bool okA =
        przypomnieniaxml::Wczytaj(folder.Plik(QStringLiteral("a.xml")), a, ikony, &bladA);
    const bool okB =
        przypomnieniaxml::Wczytaj(folder.Plik(QStringLiteral("b.xml")), b, ikony, &bladB);
    EXPECT_EQ(okA, okB);
    // The offset is dropped from both messages because the twin's lies further on. What is left
    // must match word for word, also when both are empty.
    EXPECT_EQ(BezPozycji(bladA).toStdString(), BezPozycji(bladB).toStdString());
    // The tables are compared as written documents, which covers every field the writer puts out
    // in one step. It also runs after a failed reading, where both tables must still be alike.
    EXPECT_EQ(przypomnieniaxml::Dokument(a), przypomnieniaxml::Dokument(b));

    // Keeping every record, the agenda's reader gives the same table.
    TTabelaPrzypomnien c = Tabela(1);
    // Receives, for each record kept, its position in the full table, which the checks below rely
    // on.
    std::vector<int> indeksy;
    const bool wybrane = przypomnieniaxml::WczytajWybrane(
        folder.Plik(QStringLiteral("a.xml")), ikony, [](const TPrzypomnienie&) { return true; }, c,
        indeksy);
    // The selecting reader has no whole-document reader behind it. A record with a comment inside
    // must be refused here even where Wczytaj loads the file, and a plain document is refused when
    // Wczytaj fails on it.
    const bool oczekiwane = p.prosty && okA;
    EXPECT_EQ(wybrane, oczekiwane);
    if (wybrane) {
      EXPECT_EQ(przypomnieniaxml::Dokument(c), przypomnieniaxml::Dokument(a));
      // With every record kept, the positions must run from 0 without a gap: 0, 1, 2 for three
      // records. An empty list gives an empty vector.
      std::vector<int> wszystkie(std::size_t(a.LiczbaWpisow()));
      std::iota(wszystkie.begin(), wszystkie.end(), 0);
      EXPECT_EQ(indeksy, wszystkie);
    } else {
      // After a refusal the table must still hold the one record it began with, so records read
      // before the trouble was met may not be left in it.
      EXPECT_EQ(przypomnieniaxml::Dokument(c), przypomnieniaxml::Dokument(Tabela(1)));
    }
  }
}

// Checks a real selection, where position in the result and index in the file part ways. In Tabela
// the condition picks i = 3, 8, 13 and so on but leaves out 33, which is deleted since 33 % 11 is
// 0; that makes 91 of the 500 records.
TEST(StrumienPrzypomnien, KeepsTheChosenRecordsWithTheirIndexes) {
  const TListaIkon ikony;
  const TTabelaPrzypomnien wszystkie = Tabela(500);
  TFolderTestowy folder;
  folder.Zapisz(QStringLiteral("a.xml"),
                QByteArray::fromStdString(przypomnieniaxml::Dokument(wszystkie)));
  TTabelaPrzypomnien c;
  std::vector<int> indeksy;
  ASSERT_TRUE(przypomnieniaxml::WczytajWybrane(
      folder.Plik(QStringLiteral("a.xml")), ikony,
      [](const TPrzypomnienie& p) { return p.priority == 3 && !p.deleted; }, c, indeksy));
  TTabelaPrzypomnien oczekiwane;
  std::vector<int> oczekiwaneIndeksy;
  // The expected records come from a full reading of the same file, not from the table it was
  // written from. Whatever writing and reading do to a value then happens on both sides, and only
  // the selection is tested.
  TTabelaPrzypomnien pelna;
  QString blad;
  ASSERT_TRUE(przypomnieniaxml::Wczytaj(folder.Plik(QStringLiteral("a.xml")), pelna, ikony, &blad));
  for (int i = 0; i < pelna.LiczbaWpisow(); ++i)
    if (pelna[i].priority == 3 && !pelna[i].deleted) {
      oczekiwane.Dodaj(pelna[i]);
      // Keeps the index in the full table, not the place in the selection: the second record kept
      // has index 8, not 1.
      oczekiwaneIndeksy.push_back(i);
    }
  EXPECT_EQ(przypomnieniaxml::Dokument(c), przypomnieniaxml::Dokument(oczekiwane));
  EXPECT_EQ(indeksy, oczekiwaneIndeksy);
}

// A large file is read in two halves at once; the second starts where a
// record seems to start. Where that guess is wrong the first half reads on
// alone, and damage in either half sends the file to the whole reading.
TEST(StrumienPrzypomnien, ALargeFileReadInTwoHalvesGivesWhatOnePassGives) {
  const TListaIkon ikony;
  const std::string dokument = przypomnieniaxml::Dokument(Tabela(9000));
  // Guards the test itself: the document must exceed 4 MiB, or 4194304 bytes, to count as large.
  // With 9000 records that takes over 466 bytes each, so if Tabela's records shrink, raise the
  // count.
  ASSERT_GT(dokument.size(), std::size_t(4) << 20);
  // Every record ends with a field twice: from the middle on, "</uid><uid"
  // comes before the next record's start.
  std::string zlyPodzial;
  // Copies each record up to its end tag, puts two uid fields in and closes it again; 11 is the
  // length of "</reminder>". The closing "</reminders>" doesn't match, as an "s" stands where the
  // search wants ">".
  for (std::size_t od = 0, k; (k = dokument.find("</reminder>", od)) != std::string::npos;
       od = k + 11)
    zlyPodzial += dokument.substr(od, k - od) + "<uid>a</uid><uid>b</uid></reminder>";
  // The loop stops at the last record and drops what followed it, so the list and the root are
  // closed by hand.
  zlyPodzial += "</reminders></calendar>";
  std::string uszkodzony = dokument;
  // The last <priority> lies near the end of the document, so the damage falls in the second half.
  // Skipping the 10 characters of the tag replaces the first digit of the value and leaves the
  // markup well formed.
  uszkodzony.replace(uszkodzony.rfind("<priority>") + 10, 1, "x");
  // The texts are held by reference to spare copies of several megabytes. They refer to the
  // strings above, which must outlive this array.
  const struct {
    const char* opis;
    const std::string& tekst;
    bool czyta;
  } przypadki[] = {
      {"two halves", dokument, true},
      {"a guess inside a record", zlyPodzial, true},
      {"a bad value in the second half", uszkodzony, false},
  };
  // Shared by the reader and the loop that builds the expected table, so the two can't drift
  // apart.
  const auto wybierz = [](const TPrzypomnienie& p) { return p.priority == 3 && !p.deleted; };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    TFolderTestowy folder;
    folder.Zapisz(QStringLiteral("a.xml"), QByteArray::fromStdString(c.tekst));
    TTabelaPrzypomnien wybrane;
    std::vector<int> indeksy;
    // Stops the test on a mismatch, since the comparisons below make sense only for a file that
    // was read.
    ASSERT_EQ(przypomnieniaxml::WczytajWybrane(folder.Plik(QStringLiteral("a.xml")), ikony, wybierz,
                                               wybrane, indeksy),
              c.czyta);
    // For the damaged file the refusal is the whole expectation; there is no selection to compare.
    if (!c.czyta) continue;
    TTabelaPrzypomnien pelna, oczekiwane;
    std::vector<int> oczekiwaneIndeksy;
    QString blad;
    ASSERT_TRUE(
        przypomnieniaxml::Wczytaj(folder.Plik(QStringLiteral("a.xml")), pelna, ikony, &blad));
    // A selection put together from two halves must have the same records in the same order, with
    // indexes counted from the start of the file and not from the start of a half.
    for (int i = 0; i < pelna.LiczbaWpisow(); ++i)
      if (wybierz(pelna[i])) {
        oczekiwane.Dodaj(pelna[i]);
        oczekiwaneIndeksy.push_back(i);
      }
    EXPECT_EQ(przypomnieniaxml::Dokument(wybrane), przypomnieniaxml::Dokument(oczekiwane));
    EXPECT_EQ(indeksy, oczekiwaneIndeksy);
  }
}

// --- the address book ----------------------------------------------------------

std::string Ksiazka(const std::string& tresc) {
  return std::string(kDeklaracja) + "<addressbook>" + tresc + "</addressbook>";
}
// Attributes and content go in unescaped, so a case can leave out the name, give a bad flag or put
// a raw line feed in a value. The notes tests build their groups with it too.
std::string G(const std::string& atrybuty, const std::string& tresc) {
  return "<group " + atrybuty + ">" + tresc + "</group>";
}
std::string K(const std::string& pola) { return "<contact id=\"1\">" + pola + "</contact>"; }

// Empties the list, then fills it with one top folder, one folded subfolder and the given number
// of contacts. Like Tabela it gives the same content for the same count.
void Wypelnij(TListaKontaktow& l, int ile) {
  l.Wyczysc();
  const int32_t korzen = l.folders.DodajFolder("Kontakty", nullptr)->folder.id;
  // The ampersand and quotes end up in an attribute value, where a bare quote would end the value
  // early.
  const int32_t podfolder = l.folders.DodajFolderDo("Praca & \"dom\"", korzen)->folder.id;
  l.folders.FolderPoId(podfolder)->folded = true;
  for (int i = 0; i < ile; ++i) {
    TAdresObj& k = l.Nowy();
    // Every third contact, beginning with the first, goes to the subfolder and the rest to the top
    // folder, so both hold contacts once there are two or more.
    k.folder_id = i % 3 ? korzen : podfolder;
    k.firstname = "Anna " + std::to_string(i);
    k.lastname = i % 2 ? "Nowak <&>" : "Żak";
    k.street = "ul. Długa " + std::to_string(i);
    k.city = i % 4 ? "Kraków" : "";
    k.phonenumbers = "+48 600\r\n22 700";
    k.info = std::string(std::size_t(i % 40), 'i');
    k.birthday_enabled = i % 2 == 0;
    k.birthday = dt::ZCzesci(1980 + i % 30, 1 + i % 12, 1 + i % 28);
    k.nameday_enabled = i % 5 == 0;
    // 29 February exists in 2004 because it is a leap year; another year here would need another
    // day.
    k.nameday = dt::ZCzesci(2004, 2, 29);
    k.birthday_early_reminder = uint16_t(i % 9);
    k.contact_type = uint8_t(i % 6);
    k.deleted = i % 13 == 0;
  }
}

// In the plain form a group's subgroups come before its contacts: "nested groups" has its loose
// contact last and is plain, while "records before a group" has one in front and is not. The "cut
// off" case keeps 120 bytes, which end right after <addresses>, so that element, the contact, the
// group and the root all stay open.
std::vector<TPrzypadek> PrzypadkiKsiazki() {
  TListaKontaktow l;
  Wypelnij(l, 30);
  TListaKontaktow duza;
  Wypelnij(duza, 3000);
  // A contact with a nested address, a date and a flag, reused throughout the cases so that they
  // differ in their groups and not in their records.
  const std::string k =
      K("<firstname>Ala</firstname><addresses><address id=\"1\"><street>S</street>"
        "<city>C</city></address></addresses><birthday>1990-05-01T00:00:00Z</birthday>"
        "<birthday_enabled>true</birthday_enabled>");
  return {
      {"as written", ksiazka::Dokument(l), true},
      {"as written, beyond one buffer", ksiazka::Dokument(duza), true},
      {"nested groups",
       Ksiazka(G("name=\"r\"",
                 G("name=\"a\" folded=\"true\"", k) + G("name=\"b\"", G("name=\"c\"", k)) + k)),
       true},
      {"group name with references", Ksiazka(G("name=\"r\"", G("name=\"&lt;a&gt; &#x17C;\"", k))),
       true},
      {"an empty group", Ksiazka(G("name=\"r\"", "<group name=\"pusta\"/>" + k)), true},
      {"two top-level groups", Ksiazka(G("name=\"r\"", k) + G("name=\"drugi\"", k)), true},
      {"an address in another case",
       Ksiazka(G("name=\"r\"", K("<addresses><Address><city>X</city>"
                                 "</Address></addresses>"))),
       true},
      {"no groups", Ksiazka(""), true},
      {"empty root", std::string(kDeklaracja) + "<addressbook/>", true},
      {"a value that cannot be read",
       Ksiazka(G("name=\"r\"", k + K("<contact_type>x</contact_type>") + k)), true},
      {"a bad folded flag", Ksiazka(G("name=\"r\"", G("name=\"a\" folded=\"maybe\"", k))), true},
      {"a group without a name", Ksiazka(G("name=\"r\"", G("folded=\"true\"", k))), true},
      {"records before a group", Ksiazka(G("name=\"r\"", k + G("name=\"a\"", k) + k)), false},
      {"a record in the root", Ksiazka(k + G("name=\"r\"", k)), false},
      {"another element in a group", Ksiazka(G("name=\"r\"", "<note/>" + k)), false},
      {"a group in another case", Ksiazka("<Group name=\"r\">" + k + "</Group>"), false},
      {"a comment", Ksiazka(G("name=\"r\"", "<!-- c -->" + k)), false},
      {"a raw line feed in a name", Ksiazka(G("name=\"r\"", G("name=\"a\nb\"", k))), false},
      {"cut off", Ksiazka(G("name=\"r\"", k)).substr(0, 120), false},
  };
}

// A copy of a list's state in plain values, so it can be taken before a call and compared after
// the list has changed. Folder ids and the last id given out are kept beside the document, so that
// a difference in numbering is seen on its own.
struct TStanListy {
  std::string dokument;
  int32_t ostatnieId;
  std::vector<std::string> foldery;  // pre-order: id, name, folded
};

TStanListy Stan(const TListaKontaktow& l) {
  TStanListy s{ksiazka::Dokument(l), l.folders.last_id, {}};
  l.folders.PoKolei([&](TWezelFolderu* w) {
    // One line for each folder, such as "7 Praca +" for a folded folder with id 7 and "7 Praca -"
    // for an open one.
    s.foldery.push_back(std::to_string(w->folder.id) + " " + w->folder.name +
                        (w->folder.folded ? " +" : " -"));
    return true;
  });
  return s;
}

// Uses EXPECT throughout, so one run reports all the parts that differ.
void Oczekuj(const TStanListy& a, const TStanListy& b) {
  EXPECT_EQ(a.dokument, b.dokument);
  EXPECT_EQ(a.ostatnieId, b.ostatnieId);
  EXPECT_EQ(a.foldery, b.foldery);
}

// The list as a profile start prepares it, after an earlier profile.
void Przygotuj(TListaKontaktow& l) {
  // The last id is set before the folder is added, so the numbering starts from a value other than
  // that of a fresh list. Lists prepared here start alike, which is why the ids after two readings
  // can be compared directly.
  l.Wyczysc();
  l.folders.last_id = 41;
  l.folders.DodajFolder("Kontakty", nullptr);
}

TEST(StrumienKsiazki, ReadsEveryDocumentAsTheWholeDocumentReaderDoes) {
  for (const TPrzypadek& p : PrzypadkiKsiazki()) {
    SCOPED_TRACE(p.opis);
    TFolderTestowy folder;
    folder.Zapisz(QStringLiteral("a.xml"), QByteArray::fromStdString(p.tekst));
    folder.Zapisz(QStringLiteral("b.xml"), QByteArray::fromStdString(ZKomentarzem(p.tekst)));
    TListaKontaktow a, b;
    Przygotuj(a);
    Przygotuj(b);
    // Each reading fills its own set of suggestions; the towns and countries gathered must be the
    // same whichever reader did the work.
    TPodpowiedzi podpA, podpB;
    QString bladA, bladB;
    const bool okA =
        ksiazka::Wczytaj(folder.Plik(QStringLiteral("a.xml")), a, "Korzeń", &podpA, &bladA);
    const bool okB =
        ksiazka::Wczytaj(folder.Plik(QStringLiteral("b.xml")), b, "Korzeń", &podpB, &bladB);
    EXPECT_EQ(okA, okB);
    EXPECT_EQ(BezPozycji(bladA).toStdString(), BezPozycji(bladB).toStdString());
    // Runs whether or not the file loaded, so a failed reading must leave the same folders, ids
    // and contacts behind in both lists.
    Oczekuj(Stan(a), Stan(b));
    EXPECT_EQ(podpA.Miasta(), podpB.Miasta());
    EXPECT_EQ(podpA.Kraje(), podpB.Kraje());

    // Keeping every contact, the agenda's reader gives the same list.
    TListaKontaktow c;
    Przygotuj(c);
    std::vector<int> pozycje;
    // This call takes no suggestions and gives no message, only the list and the positions.
    const bool wybrane = ksiazka::WczytajWybrane(
        folder.Plik(QStringLiteral("a.xml")), c, "Korzeń", [](const TAdresObj&) { return true; },
        pozycje);
    EXPECT_EQ(wybrane, p.prosty && okA);
    if (wybrane) {
      // Only the documents are compared here; folder ids and the last id are left out.
      EXPECT_EQ(ksiazka::Dokument(c), ksiazka::Dokument(a));
      std::vector<int> wszystkie(std::size_t(a.Count()));
      std::iota(wszystkie.begin(), wszystkie.end(), 0);
      EXPECT_EQ(pozycje, wszystkie);
    }
  }
}

// A list that holds more than a profile start leaves is read the ordinary
// way, and a file that does not load leaves it as it was.
TEST(StrumienKsiazki, AFilledListIsKeptWhenTheFileDoesNotLoad) {
  TFolderTestowy folder;
  // The group and the root are never closed, so the document breaks off after its first group has
  // been opened.
  folder.Zapisz(QStringLiteral("a.xml"), QByteArray("<addressbook><group name=\"r\">"));
  TListaKontaktow a;
  Wypelnij(a, 5);
  // Taken before the call, as the list itself is handed over to be changed.
  const TStanListy przed = Stan(a);
  QString blad;
  EXPECT_FALSE(ksiazka::Wczytaj(folder.Plik(QStringLiteral("a.xml")), a, "Korzeń", nullptr, &blad));
  Oczekuj(Stan(a), przed);
}

// --- notes: each record parsed whole by pugixml ---------------------------------

std::string Notatki(const std::string& tresc) {
  return std::string(kDeklaracja) + "<notes>" + tresc + "</notes>";
}
std::string N(const std::string& pola) { return "<note id=\"3\">" + pola + "</note>"; }

// Same comparison as for the other two files, with no selecting reader: only the two full readings
// are held against each other, and the flag in the cases isn't checked.
TEST(StrumienNotatek, ReadsEveryDocumentAsTheWholeDocumentReaderDoes) {
  TListaNotatek l;
  l.folders.DodajFolder("Notatki", nullptr);
  for (int i = 0; i < 2000; ++i) {
    TNotkaObj& n = l.Nowy();
    n.folder_id = 1;
    n.name = "Notatka " + std::to_string(i) + " <&>";
    n.filename = "ABCdefGHIjklMNO.dat";
    n.date = dt::ZCzesci(2025, 1 + i % 12, 1 + i % 28, 10, 0);
  }
  const std::string n = N("<filename>a.dat</filename><name>A</name>");
  // Comments, CDATA, unknown references and raw carriage returns inside a record count as plain
  // here, unlike in the reminders, because pugixml parses each record. What lies outside the
  // records still has to keep the order of groups before notes.
  const TPrzypadek przypadki[] = {
      {"as written", notatki::Dokument(l), true},
      {"a comment and CDATA in records",
       Notatki(G("name=\"r\"", N("<name>a<!-- c --></name>") + N("<name><![CDATA[<b>]]></name>"))),
       true},
      {"unknown reference", Notatki(G("name=\"r\"", N("<name>&foo;</name>"))), true},
      {"raw carriage return", Notatki(G("name=\"r\"", N("<name>a\r\nb</name>"))), true},
      {"a bad date", Notatki(G("name=\"r\"", n + N("<date>x</date>"))), true},
      {"records before a group", Notatki(G("name=\"r\"", n + G("name=\"a\"", n))), false},
      {"a malformed record", Notatki(G("name=\"r\"", N("<name>a</nam>"))), false},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TFolderTestowy folder;
    folder.Zapisz(QStringLiteral("a.xml"), QByteArray::fromStdString(p.tekst));
    folder.Zapisz(QStringLiteral("b.xml"), QByteArray::fromStdString(ZKomentarzem(p.tekst)));
    TListaNotatek a, b;
    a.folders.DodajFolder("Notatki", nullptr);
    b.folders.DodajFolder("Notatki", nullptr);
    QString bladA, bladB;
    // Both readings get the same fixed moment. With the clock read for each call, anything taken
    // from it could differ between the two lists.
    const TDateTime teraz = dt::ZCzesci(2026, 5, 5);
    const bool okA = notatki::Wczytaj(folder.Plik(QStringLiteral("a.xml")), a, "N", teraz, &bladA);
    const bool okB = notatki::Wczytaj(folder.Plik(QStringLiteral("b.xml")), b, "N", teraz, &bladB);
    EXPECT_EQ(okA, okB);
    EXPECT_EQ(BezPozycji(bladA).toStdString(), BezPozycji(bladB).toStdString());
    EXPECT_EQ(notatki::Dokument(a), notatki::Dokument(b));
    // Shows a difference in how many folder ids were given out, even where the written documents
    // are equal.
    EXPECT_EQ(a.folders.last_id, b.folders.last_id);
  }
}

}  // namespace
