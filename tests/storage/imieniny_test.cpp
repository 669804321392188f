/*
 * Checks the table of name days and the ways it is filled: the binary records built into the
 * program, an XML document, and edits in memory. The damaged inputs are made here piece by piece,
 * and the tests look both at the result of the load and at the rows left in the table. Loading
 * replaces the rows that were there, except when the document does not exist. The last fixture
 * uses the program-wide table, where the profile's document takes the place of the built-in
 * records, so that table is emptied after its test.
 */
#include "storage/imieniny.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "model/dataczas.h"
#include "storage/lokalizacje.h"
#include "support/tymczasowy.h"

namespace {

using imieniny::Dokument;
using imieniny::Wczytaj;
using imieniny::WczytajWbudowane;

// Gives an empty array when the resource cannot be opened. The caller has to check for that,
// because empty data loads successfully as a table with no names.
QByteArray Wbudowane() {
  QFile f(QStringLiteral(":/core/IMIONA"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The pointer leads into the table itself, so it holds only while the table is not changed. An
// unknown name gives null.
const TImie* Szukaj(const TImieniny& t, const std::string& imie) {
  const int i = t.IndeksImienia(imie);
  return i < 0 ? nullptr : &t[i];
}

// Takes the null from Szukaj, so a missing name fails the expectation and does not crash the test.
// The day comes before the month: 1, 7 is 1 July.
bool Obchodzi(const TImie* w, int dzien, int miesiac) {
  if (!w) return false;
  const TDzienImienin szukany{uint8_t(dzien), uint8_t(miesiac)};
  return std::find(w->dates.begin(), w->dates.end(), szukany) != w->dates.end();
}

TEST(ImieninyWbudowane, TheEmbeddedCalendar) {
  const QByteArray dane = Wbudowane();
  ASSERT_FALSE(dane.isEmpty()) << "resource :/core/IMIONA not linked in";
  TImieniny t;
  ASSERT_TRUE(WczytajWbudowane(dane, t));
  EXPECT_EQ(t.Ile(), 1410);
  std::size_t dat = 0;
  for (const TImie& w : t.Wpisy()) dat += w.dates.size();
  EXPECT_EQ(dat, 3205u);

  EXPECT_EQ(t[0].name, "Aaron");
  EXPECT_TRUE(Obchodzi(Szukaj(t, "Aaron"), 1, 7));
  EXPECT_TRUE(Obchodzi(Szukaj(t, "Abel"), 2, 1));
  EXPECT_TRUE(Obchodzi(Szukaj(t, "Mikołaj"), 6, 12));
  ASSERT_NE(Szukaj(t, "Maria"), nullptr);
  EXPECT_EQ(Szukaj(t, "Maria")->dates.size(), 35u);
  const auto luty29 = t.ImionaDnia(29, 2);
  EXPECT_EQ(luty29, (std::vector<std::string>{"Antonia", "August", "Oswald", "Roman"}));
}

// --- the binary records ------------------------------------------------------

void Int32(QByteArray& b, int32_t w) {
  // Writes the lowest byte first. The cast to unsigned keeps the bit pattern of a negative number,
  // so -5 becomes FB FF FF FF.
  for (int i = 0; i < 4; ++i) b.append(char((uint32_t(w) >> (8 * i)) & 0xFF));
}

// A record is the name's length, the name, the number of dates and eight bytes for each date, the
// bits of a TDateTime with the lowest byte first. The length counts bytes, not letters, so a
// Polish letter in UTF-8 takes two.
void Rekord(QByteArray& b, const std::string& imie, const std::vector<TDateTime>& daty) {
  Int32(b, int32_t(imie.size()));
  b.append(imie.data(), qsizetype(imie.size()));
  Int32(b, int32_t(daty.size()));
  for (TDateTime d : daty) {
    const uint64_t u = std::bit_cast<uint64_t>(d);
    for (int i = 0; i < 8; ++i) b.append(char((u >> (8 * i)) & 0xFF));
  }
}

TEST(ImieninyWbudowane, ADamagedResourceStopsAtTheDamage) {
  QByteArray dwa;
  Rekord(dwa, "Ala", {dt::ZCzesci(2000, 2, 29), dt::ZCzesci(2000, 12, 31, 13, 0)});
  Rekord(dwa, "Ola", {dt::ZCzesci(2000, 1, 1)});

  QByteArray jeden;
  // One whole record that the damaged cases build on, so the name left over shows that reading got
  // through it before the damage. Its second date has a time, 13:00, which must not appear in the
  // day and month read.
  Rekord(jeden, "Ala", {dt::ZCzesci(2000, 2, 29), dt::ZCzesci(2000, 12, 31, 13, 0)});

  struct Przypadek {
    const char* opis;
    QByteArray dane;
    bool pelne;
    int imion;
  };
  // Works on a copy, so what one case appends does not reach the next.
  const auto dopisz = [&jeden](auto&& f) {
    QByteArray b = jeden;
    f(b);
    return b;
  };
  const std::vector<Przypadek> przypadki = {
      {"complete", dwa, true, 2},
      {"empty", QByteArray(), true, 0},
      {"negative name length", dopisz([](QByteArray& b) {
         Int32(b, -5);
         b.append("Ola");
       }),
       false, 1},
      {"name past the end", dopisz([](QByteArray& b) {
         Int32(b, 100);
         b.append("Ola");
       }),
       false, 1},
      {"huge name length", dopisz([](QByteArray& b) { Int32(b, INT32_MAX); }), false, 1},
      {"negative count", dopisz([](QByteArray& b) {
         Int32(b, 3);
         b.append("Ola");
         Int32(b, -1);
       }),
       false, 1},
      {"count past the end", dopisz([](QByteArray& b) {
         Int32(b, 3);
         b.append("Ola");
         // Two dates need 16 bytes and only 8 follow. The one date that would fit does not save
         // the record: Ola is left out altogether.
         Int32(b, 2);
         b.append(8, '\0');
       }),
       false, 1},
      {"huge count", dopisz([](QByteArray& b) {
         Int32(b, 3);
         b.append("Ola");
         // At eight bytes a date this count asks for 17179869176 bytes, more than 32 bits can
         // hold, so a product taken in 32 bits would overflow and could hide that the data is too
         // short.
         Int32(b, INT32_MAX);
       }),
       false, 1},
      {"no count", dopisz([](QByteArray& b) {
         Int32(b, 3);
         b.append("Ola");
       }),
       false, 1},
      {"a stray byte", dopisz([](QByteArray& b) { b.append('\x07'); }), false, 1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TImieniny t;
    // An old row that has to be gone afterwards, also when the load fails or the data is empty.
    t.DodajImie(0, "stare", {});
    EXPECT_EQ(WczytajWbudowane(p.dane, t), p.pelne);
    ASSERT_EQ(t.Ile(), p.imion);
    if (p.imion > 0) {
      EXPECT_EQ(t[0].name, "Ala");
      EXPECT_EQ(t[0].dates, (std::vector<TDzienImienin>{{29, 2}, {31, 12}}));
    }
  }
}

// --- lookups -------------------------------------------------------------

TImieniny Maly() {
  // The names stand in Polish alphabetical order, with Ł and Ż after the plain letters, and get
  // the positions 0 to 6 that the search cases name.
  TImieniny t;
  for (const char* imie : {"Aaron", "Abel", "Ala", "Alan", "Łucja", "Łukasz", "Żaneta"})
    t.DodajImie(t.Ile(), imie, {});
  return t;
}

// IndeksImienia wants the whole name, in either case, and gives -1 otherwise. ZnajdzImie settles
// for the longest common start: "alanx" shares three letters with Ala but four with Alan, so it
// gives 3, and "łuk" passes over Łucja, which shares only two, to Łukasz.
TEST(ImieninyTabela, FindingNames) {
  const TImieniny t = Maly();
  struct Przypadek {
    const char* tekst;
    int indeks;      // IndeksImienia
    int znalezione;  // ZnajdzImie
  };
  const Przypadek przypadki[] = {
      {"aaron", 0, 0},    {"ALAN", 3, 3},  // exact before the earlier "Ala" that it begins with
      {"al", -1, 2},                       // the first name that begins with it
      {"alanx", -1, 3},                    // the longest matching start
      {"łukasz", 5, 5},                    // Polish letters in either case
      {"ŁUKASZ", 5, 5},   {"łuk", -1, 5}, {"łx", -1, 4}, {"żANETA", 6, 6},
      {"abelard", -1, 1}, {"q", -1, -1},  {"", -1, -1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(t.IndeksImienia(p.tekst), p.indeks);
    EXPECT_EQ(t.ZnajdzImie(p.tekst), p.znalezione);
  }
}

TEST(ImieninyTabela, EditingKeepsTheOrder) {
  // Seven names, plus Adam and Zenon, less Aaron make eight. Adam's insertion moves Aaron to
  // position 1, where he is removed.
  TImieniny t = Maly();
  t.DodajImie(0, "Adam", {{24, 12}});
  t.DodajImie(t.Ile(), "Zenon", {{29, 2}, {29, 2}});
  t.DodajImie(t.Ile() + 1, "poza", {});  // outside: ignored
  t.UsunImie(1);                         // Aaron
  // The new list replaces the old one, so 24 December no longer finds Adam.
  t.UstawDaty(0, {{29, 2}});
  ASSERT_EQ(t.Ile(), 8);
  EXPECT_EQ(t[0].name, "Adam");
  EXPECT_EQ(t[1].name, "Abel");
  EXPECT_EQ(t[7].name, "Zenon");
  // Names come in table order, and a date entered twice lists its name twice.
  EXPECT_EQ(t.ImionaDnia(29, 2), (std::vector<std::string>{"Adam", "Zenon", "Zenon"}));
  EXPECT_TRUE(t.ImionaDnia(24, 12).empty());
}

// --- "namedays.xml" --------------------------------------------------------

class ImieninyXml : public ::testing::Test {
 protected:
  QString Plik() const { return folder_.Plik(QStringLiteral("namedays.xml")); }
  void Zapisz(const std::string& tresc) const {
    folder_.Zapisz(QStringLiteral("namedays.xml"), QByteArray::fromStdString(tresc));
  }
  TFolderTestowy folder_;
  QString blad_;
};

TEST_F(ImieninyXml, RoundTripAndLayout) {
  TImieniny t;
  t.DodajImie(0, "Łucja", {{13, 12}});
  t.DodajImie(1, "", {});
  // Dates that repeat and are out of order must come back just so, and the ampersand and quotes
  // must survive being an attribute value.
  t.DodajImie(2, "A&\"B\"", {{29, 2}, {1, 1}, {29, 2}});
  const std::string tekst = Dokument(t);
  EXPECT_NE(tekst.find("<namedays><name id=\"0\" value=\"Łucja\"><date m=\"12\" d=\"13\" /></name>"
                       "<name id=\"1\" value=\"\" />"),
            std::string::npos)
      << tekst;
  Zapisz(tekst);

  TImieniny r;
  ASSERT_TRUE(Wczytaj(Plik(), r, &blad_)) << blad_.toStdString();
  EXPECT_EQ(r.Wpisy(), t.Wpisy());

  // The table still holds three names from the load before, so an empty document has to clear it.
  Zapisz(Dokument(TImieniny{}));
  ASSERT_TRUE(Wczytaj(Plik(), r, &blad_));
  EXPECT_EQ(r.Ile(), 0);
}

TEST_F(ImieninyXml, ReadingRules) {
  // Element names do not matter, only their depth, and attributes are found in either case. A date
  // without its day or month is dropped, and a name without a value becomes an empty row that
  // loses its date. Numbers are cut to one byte: 258 and 257 leave 2 and 1, so that entry reads as
  // 1 February.
  Zapisz(
      "<x>"
      "<name id='0' value='Ala'><date m='2' d='29'/><date d='3'/><date m='4'/>"
      "<other m='258' d='257'/></name>"
      "<name id='1'><date m='1' d='1'/></name>"
      "<!-- c --><any VALUE='Ola'><DATE M='5' D='6'/></any>"
      "</x>");
  TImieniny t;
  t.DodajImie(0, "stare", {});
  ASSERT_TRUE(Wczytaj(Plik(), t, &blad_)) << blad_.toStdString();
  ASSERT_EQ(t.Ile(), 3);
  EXPECT_EQ(t[0], (TImie{"Ala", {{29, 2}, {1, 2}}}));
  EXPECT_EQ(t[1], (TImie{"", {}}));
  EXPECT_EQ(t[2], (TImie{"Ola", {{6, 5}}}));
  EXPECT_EQ(t.ImionaDnia(29, 2), std::vector<std::string>{"Ala"});

  // A file that does not exist leaves the table alone.
  TImieniny u = Maly();
  ASSERT_TRUE(Wczytaj(folder_.Plik(QStringLiteral("none.xml")), u, &blad_));
  EXPECT_EQ(u.Ile(), 7);
}

TEST_F(ImieninyXml, ANonNumberFailsAfterTheEntriesBeforeIt) {
  for (const char* zla : {"<date m='x' d='1'/>", "<date m='1' d=''/>"}) {
    SCOPED_TRACE(zla);
    Zapisz(std::string("<namedays><name value='Ala'><date m='1' d='2'/></name><name value='Ola'>"
                       "<date m='3' d='4'/>") +
           zla + "</name><name value='Ula'/></namedays>");
    TImieniny t;
    // Emptied each round, so the text found below belongs to this load and not to the one before.
    blad_.clear();
    EXPECT_FALSE(Wczytaj(Plik(), t, &blad_));
    EXPECT_FALSE(blad_.isEmpty());
    // Ola is not kept although her first date is valid, because a name is added only once its
    // dates are read. Ula comes after the error and is not reached.
    ASSERT_EQ(t.Ile(), 1);
    EXPECT_EQ(t[0].name, "Ala");
  }
}

// The program-wide database: the built-in one, replaced by the profile's own.
class ImieninyProfilu : public ::testing::Test {
 protected:
  // The table belongs to the whole program, so its rows would otherwise carry over into the next
  // test.
  void TearDown() override { Imieniny().Wyczysc(); }
  TProfilTestowy profil{QStringLiteral("Ala"), 0};
  // Refers to a part of profil and so must be declared after it, as members are initialised in
  // that order.
  TFolderTestowy& folder = profil.folder;
  TPrezenterTestowy prezenter;
};

TEST_F(ImieninyProfilu, BuiltInUntilTheProfileHasItsOwn) {
  WczytajImieniny();
  EXPECT_EQ(Imieniny().Ile(), 1410);

  // Position 0 is Aaron. The saved document then holds the complete list of 1409 names and is used
  // in place of the built-in one; if the two were merged, he would be back.
  Imieniny().UsunImie(0);
  ASSERT_TRUE(ZapiszImieniny());
  EXPECT_TRUE(QFileInfo::exists(folder.Plik(QStringLiteral("users/Ala/namedays.xml"))));
  WczytajImieniny();
  EXPECT_EQ(Imieniny().Ile(), 1409);
  EXPECT_EQ(Imieniny().IndeksImienia("Aaron"), -1);
  EXPECT_TRUE(prezenter.pokazane.empty());

  // The question mark is no number, so the load fails. It is shown to the user once, and the
  // built-in records are used.
  folder.Zapisz(QStringLiteral("users/Ala/namedays.xml"),
                "<namedays><name value='A'><date m='?' d='1'/>");
  WczytajImieniny();
  EXPECT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(Imieniny().Ile(), 1410);  // the damaged document was not used
}

}  // namespace
