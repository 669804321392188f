/*
 * Checks the XML layer from the bottom up: single value texts, then fields of a node, then the
 * look-up of elements by name, and at the end whole documents written by the program's storage
 * modules. Reading is tried both on hand-written XML and on what the two writers, the pugixml tree
 * and the streaming TPisarzXml, produce. The fast look-ups are compared on random trees with a
 * plain recursive search defined here. Value readers throw BladOdczytu on bad text, while an
 * absent field makes a reader return false and leave its target alone.
 */
#include "storage/xmlkonw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/przypomnienia.h"
#include "model/rekordy.h"
#include "storage/hasla.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "storage/ksiazka.h"
#include "storage/notatki.h"
#include "storage/przypomnieniaxml.h"
#include "support/tymczasowy.h"
#include "support/xml.h"

using namespace xmlkonw;

namespace {

// Uses EXPECT because ASSERT works only in functions returning void. Nodes merely point into the
// document, so a caller must keep the returned object alive for as long as it uses them.
pugi::xml_document Wczytaj(const char* xml) {
  pugi::xml_document d;
  EXPECT_TRUE(d.load_string(xml));
  return d;
}

// --- value texts ---------------------------------------------------------

TEST(XmlKonw, ReadsDates) {
  struct Przypadek {
    const char* tekst;
    std::optional<TDateTime> wynik;  // nullopt: must throw
  };
  // The zone is not applied: 07:30 with +02:00 stays 07:30. An unreadable hour counts as 0 while
  // its minutes are still read, so "Txx:30:00Z" gives 00:30, but a readable hour of 25 or minute
  // of 60 throws. Month and day need two digits, and the years run from 1 to 9999.
  const Przypadek przypadki[] = {
      {"2026-03-14", dt::ZCzesci(2026, 3, 14)},
      {"2026-03-14T07:30:00Z", dt::ZCzesci(2026, 3, 14, 7, 30)},
      {"2026-03-14T07:30:00+02:00", dt::ZCzesci(2026, 3, 14, 7, 30)},
      {"2026-03-14T07:30:00.250Z", dt::ZCzesci(2026, 3, 14, 7, 30, 0, 250)},
      {"2026-03-14Txx:30:00Z", dt::ZCzesci(2026, 3, 14, 0, 30)},
      {"2026-03-14T07:30", dt::ZCzesci(2026, 3, 14)},  // too short for a time
      {"0001-01-01T00:00:00Z", dt::ZCzesci(1, 1, 1)},
      {"9999-12-31T23:59:59Z", dt::ZCzesci(9999, 12, 31, 23, 59, 59)},
      {"2026-02-30", std::nullopt},
      {"abcd-03-14", std::nullopt},
      {"2026-3-14", std::nullopt},
      {"0000-01-01", std::nullopt},
      {"2026-03-14T25:00:00Z", std::nullopt},
      {"2026-03-14T07:60:00Z", std::nullopt},
      {"", std::nullopt},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    if (p.wynik) {
      EXPECT_EQ(DataZTekstu(p.tekst), *p.wynik);
    } else {
      EXPECT_THROW(DataZTekstu(p.tekst), BladOdczytu);
    }
  }
}

TEST(XmlKonw, ReadsYesNo) {
  struct Przypadek {
    const char* tekst;
    int wynik;  // 0 no, 1 yes, -1 throws
  };
  // Words are matched without regard to case. Digits count as a number, where anything but zero
  // means yes: "-7" is yes and "000" is no. Spaces around the value and a minus sign alone are
  // errors.
  const Przypadek przypadki[] = {{"True", 1}, {"true", 1},   {"FALSE", 0}, {"1", 1},
                                 {"0", 0},    {"-7", 1},     {"000", 0},   {"yes", -1},
                                 {"", -1},    {"truex", -1}, {" 1", -1},   {"-", -1}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    if (p.wynik < 0) {
      EXPECT_THROW(LogicznaZTekstu(p.tekst), BladOdczytu);
    } else {
      EXPECT_EQ(LogicznaZTekstu(p.tekst), p.wynik == 1);
    }
  }
}

TEST(XmlKonw, ReadsWholeNumbers) {
  EXPECT_EQ(LiczbaZTekstu("-5"), -5);
  EXPECT_EQ(LiczbaZTekstu("9223372036854775807"), INT64_MAX);
  // The last text is one more than the largest int64_t and must throw instead of wrapping round. A
  // leading plus sign and surrounding spaces are refused too.
  for (const char* zly : {"12a", "", "-", "+5", " 5", "5 ", "1.5", "9223372036854775808"})
    EXPECT_THROW(LiczbaZTekstu(zly), BladOdczytu) << zly;
}

TEST(XmlKonw, ReadsColours) {
  struct Przypadek {
    const char* tekst;
    std::optional<int64_t> wynik;  // nullopt: not a colour
  };
  // Colours are names in any case, hexadecimal after "$", or decimal numbers. A value with the top
  // bit set comes out negative: $80000005 and -2147483643 are the same 32 bits. Nine hexadecimal
  // digits, or 4294967296, which is 2 to the power of 32, no longer fit and are refused.
  const Przypadek przypadki[] = {
      {"clRed", 0x0000FF},
      {"CLWHITE", 0xFFFFFF},
      {"clNone", 0x1FFFFFFF},
      {"clWindow", static_cast<int32_t>(0x80000005)},
      {"$FF", 0xFF},
      {"$80000005", static_cast<int32_t>(0x80000005)},
      {"16777215", 0xFFFFFF},
      {"-2147483643", static_cast<int32_t>(0x80000005)},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"$", std::nullopt},
      {"$123456789", std::nullopt},
      {"$GG", std::nullopt},
      {"4294967296", std::nullopt},
      {"clRedd", std::nullopt},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    // 42 marks the target, so the second check also proves that a refused text leaves it
    // unchanged.
    int64_t kolor = 42;
    EXPECT_EQ(KolorZTekstu(p.tekst, kolor), p.wynik.has_value());
    EXPECT_EQ(kolor, p.wynik.value_or(42));
  }
}

// --- fields --------------------------------------------------------------

TEST(XmlKonw, FieldErrorsNameTheFieldAndText) {
  auto d = Wczytaj(
      "<r><priority>12a</priority><small>300</small><big>3000000000</big>"
      "<flag>maybe</flag><when>2026-02-30</when></r>");
  const pugi::xml_node r = d.child("r");
  int32_t i32 = 0;
  uint8_t u8 = 7;
  bool b = false;
  TDateTime t = 0;
  try {
    CzytajLiczbe(r, "priority", i32);
    // Reached only if the call above did not throw; without it the test would pass silently in
    // that case.
    FAIL();
  } catch (const BladOdczytu& e) {
    EXPECT_STREQ(e.what(), "Invalid integer value \"12a\" in <priority>");
  }
  // 300 is a valid number but does not fit into uint8_t, whose limit is 255. The next line makes
  // sure that no truncated value, which would be 44, was stored.
  EXPECT_THROW(CzytajLiczbe(r, "small", u8), BladOdczytu);
  EXPECT_EQ(u8, 7);
  // Three thousand million exceeds the int32_t limit of 2147483647.
  EXPECT_THROW(CzytajLiczbe(r, "big", i32), BladOdczytu);
  EXPECT_THROW(CzytajLogiczna(r, "flag", b), BladOdczytu);
  try {
    CzytajDate(r, "when", t);
    FAIL();
  } catch (const BladOdczytu& e) {
    // For dates just the two useful parts of the message are required, the offending text and the
    // field name, so its wording may change.
    EXPECT_NE(std::strstr(e.what(), "\"2026-02-30\""), nullptr) << e.what();
    EXPECT_NE(std::strstr(e.what(), "<when>"), nullptr) << e.what();
  }
}

TEST(XmlKonw, MissingFieldsKeepTheirValues) {
  auto d = Wczytaj("<r><colour>nonsense</colour></r>");
  const pugi::xml_node r = d.child("r");
  std::string s = "x";
  int64_t i = 1;
  int32_t kolor = 5;
  bool b = true;
  TDateTime t = 2;
  EXPECT_FALSE(CzytajTekst(r, "text", s));
  EXPECT_FALSE(CzytajLiczbe(r, "n", i));
  EXPECT_FALSE(CzytajLogiczna(r, "b", b));
  EXPECT_FALSE(CzytajDate(r, "t", t));
  // Colours are more lenient than the other kinds: an unreadable text gives false and keeps the
  // old value, where a number, a date or a yes/no would throw.
  EXPECT_FALSE(CzytajKolor(r, "colour", kolor));
  EXPECT_EQ(s, "x");
  EXPECT_EQ(i, 1);
  EXPECT_TRUE(b);
  EXPECT_EQ(t, 2);
  EXPECT_EQ(kolor, 5);
}

TEST(XmlKonw, WriteThenReadRoundTrips) {
  const TDateTime kiedy = dt::ZCzesci(2026, 3, 14, 7, 30, 5);
  const TDateTime dawno = dt::ZCzesci(1899, 12, 29, 6, 0);
  // The characters that XML has to escape, letters outside ASCII and a line feed, in one value.
  const std::string tekst = "Zażółć <gęślą> & \"jaźń\"\nline two";

  pugi::xml_document d;
  pugi::xml_node r = DodajElement(d, "record");
  DodajTekst(r, "text", tekst);
  DodajTekst(r, "empty", "");
  DodajLiczbe(r, "min", INT64_MIN);
  DodajLiczbe(r, "small", 200);
  DodajLogiczna(r, "yes", true);
  DodajLogiczna(r, "no", false);
  DodajDate(r, "when", kiedy);
  DodajDate(r, "long_ago", dawno);
  DodajLiczbe(r, "colour", static_cast<int32_t>(0x80000005));
  // Setting the same attribute twice must replace it. Reading back below gives "2"; an appended
  // duplicate would still show "1" first.
  UstawAtrybut(r, "id", "1");
  UstawAtrybut(r, "id", "2");

  EXPECT_EQ(TekstDaty(kiedy), "2026-03-14T07:30:05Z");
  EXPECT_EQ(TekstDaty(dawno), "1899-12-29T06:00:00Z");
  // Years are padded to four digits, which the reader requires.
  EXPECT_EQ(TekstDaty(dt::ZCzesci(5, 1, 2)), "0005-01-02T00:00:00Z");
  // A value far past the calendar's end is written as the last second of the year 9999, so the
  // text stays readable for DataZTekstu.
  EXPECT_EQ(TekstDaty(1e9), "9999-12-31T23:59:59Z");

  for (bool wciecia : {true, false}) {
    SCOPED_TRACE(wciecia);
    const std::string xml = DoTekstu(d, wciecia);
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    // The expected result is the loop variable itself: a line break with two spaces before the
    // element appears with indentation and must be absent without it.
    EXPECT_EQ(xml.find("\n  <text>") != std::string::npos, wciecia);
    if (!wciecia) {
      // The first line feed in the compact form must be the one inside the text value, just before
      // "line two"; so the writer adds none of its own before it.
      EXPECT_EQ(xml.find('\n'), xml.find("line two") - 1);
    }

    pugi::xml_document d2;
    ASSERT_TRUE(d2.load_buffer(xml.data(), xml.size()));
    const pugi::xml_node r2 = d2.child("record");
    EXPECT_STREQ(r2.attribute("id").value(), "2");
    std::string s;
    int64_t i = 0;
    uint8_t u8 = 0;
    bool b = false;
    TDateTime t = 0;
    int32_t kolor = 0;
    ASSERT_TRUE(CzytajTekst(r2, "text", s));
    EXPECT_EQ(s, tekst);
    // s still holds the previous text here. An empty element counts as present, so the call
    // returns true and overwrites s with an empty string.
    ASSERT_TRUE(CzytajTekst(r2, "empty", s));
    EXPECT_EQ(s, "");
    ASSERT_TRUE(CzytajLiczbe(r2, "min", i));
    EXPECT_EQ(i, INT64_MIN);
    ASSERT_TRUE(CzytajLiczbe(r2, "small", u8));
    EXPECT_EQ(u8, 200);
    ASSERT_TRUE(CzytajLogiczna(r2, "yes", b));
    EXPECT_TRUE(b);
    ASSERT_TRUE(CzytajLogiczna(r2, "no", b));
    EXPECT_FALSE(b);
    ASSERT_TRUE(CzytajDate(r2, "when", t));
    EXPECT_EQ(t, kiedy);
    ASSERT_TRUE(CzytajDate(r2, "long_ago", t));
    EXPECT_EQ(t, dawno);
    // The colour was written as a plain signed number, so this also shows that the colour reader
    // takes the decimal form of a negative value.
    ASSERT_TRUE(CzytajKolor(r2, "colour", kolor));
    EXPECT_EQ(kolor, static_cast<int32_t>(0x80000005));
  }
}

// --- look-up -------------------------------------------------------------

TEST(XmlKonw, FindsInPreOrder) {
  auto d = Wczytaj(
      "<r><a><deep><Name>inner</Name></deep></a><name>direct</name>"
      "<x><y/></x><Zażółć>pl</Zażółć><ΣΊΣΥΦΟΣ>gr</ΣΊΣΥΦΟΣ></r>");
  const pugi::xml_node r = d.child("r");
  struct Przypadek {
    const char* szukana;
    const char* tekst;  // nullptr: not found
  };
  // The starting node itself is not part of the search, hence no result for "r". Names must match
  // whole, so neither "nam" nor "names" finds anything. The Greek pair needs real case folding,
  // because the final ς has to match a capital Σ.
  const Przypadek przypadki[] = {
      {"name", "inner"},  // inside an earlier child, before the direct <name>
      {"NAME", "inner"},    {"deep", ""},   {"zAŻÓŁĆ", "pl"}, {"σίσυφος", "gr"},  {"y", ""},
      {"missing", nullptr}, {"r", nullptr}, {"nam", nullptr}, {"names", nullptr}, {"", nullptr},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.szukana);
    const pugi::xml_node n = Znajdz(r, p.szukana);
    if (p.tekst) {
      ASSERT_TRUE(n);
      EXPECT_STREQ(n.child_value(), p.tekst);
    } else {
      EXPECT_FALSE(n);
    }
  }
  EXPECT_FALSE(Znajdz(pugi::xml_node(), "a"));
  // The name has three characters with a zero byte in the middle. A comparison that stopped at the
  // zero would wrongly find <y>.
  EXPECT_FALSE(Znajdz(r, std::string_view("y\0z", 3)));
  EXPECT_TRUE(NazwyRowne("Zażółć", "ZAŻÓŁĆ"));
  EXPECT_FALSE(NazwyRowne("Zażółć", "Zazolc"));
}

// The plain definition the look-up must agree with.
pugi::xml_node ZnajdzWprost(pugi::xml_node e, std::string_view nazwa) {
  for (pugi::xml_node c : e.children()) {
    // Processing instructions have names as well, so the node type has to be checked before the
    // name.
    if (c.type() != pugi::node_element) continue;
    if (NazwyRowne(c.name(), nazwa)) return c;
    // A child's whole subtree is searched before its next sibling. This is what makes the order
    // pre-order and decides which of several equal names wins.
    if (pugi::xml_node w = ZnajdzWprost(c, nazwa)) return w;
  }
  return {};
}

// Grows a random tree below e, with up to four children per node. The depth starts at 0 and
// recursion stops at 4, so elements reach at most five levels below the root. The generator is
// passed by reference so that every call goes on with the same sequence.
void Zbuduj(pugi::xml_node e, std::mt19937& los, int glebokosc) {
  // Several names differ only in case, so one search often has more than one candidate and the
  // order of the walk matters.
  static const char* const kNazwy[] = {"a", "B", "b", "c", "C", "dd"};
  const int ile = std::uniform_int_distribution<int>(0, 4)(los);
  for (int i = 0; i < ile; ++i) {
    // One value in eight adds text, one a processing instruction, and the other six an element.
    // The continue statements act on the surrounding for loop and skip the part that adds an
    // element.
    switch (los() % 8) {
      case 0: e.append_child(pugi::node_pcdata).set_value("t"); continue;
      case 1:  // named, but not an element
        e.append_child(pugi::node_pi).set_name(kNazwy[los() % 6]);
        continue;
      default: break;
    }
    pugi::xml_node c = e.append_child(kNazwy[los() % 6]);
    if (glebokosc < 4) Zbuduj(c, los, glebokosc + 1);
  }
}

TEST(XmlKonw, FindAgreesWithPlainPreOrderSearch) {
  // The fixed seed makes a failure repeatable with the same standard library, and the printed
  // trial number tells which tree it was.
  std::mt19937 los(12345);
  for (int proba = 0; proba < 300; ++proba) {
    pugi::xml_document d;
    pugi::xml_node korzen = d.append_child("root");
    Zbuduj(korzen, los, 0);
    // "e" is never built and "root" is the starting node itself, so both must give an empty node
    // in both searches.
    for (const char* n : {"a", "b", "C", "dd", "e", "root"}) {
      ASSERT_EQ(Znajdz(korzen, n), ZnajdzWprost(korzen, n)) << proba << " " << n;
      // Starting from each child as well checks that the search ends with the subtree and does not
      // run on into the siblings. Some of these starting nodes are texts or processing
      // instructions.
      for (pugi::xml_node c : korzen.children())
        ASSERT_EQ(Znajdz(c, n), ZnajdzWprost(c, n)) << proba << " " << n;
    }
  }
}

TEST(XmlKonw, OneWalkFindsWhatEachLookUpWould) {
  // The position in this list is the number of the field: "a" is 0 and "Zażółć" is 5. ZnajdzPola
  // fills the result array in the same order.
  const TIndeksPol indeks{"a", "b", "C", "dd", "e", "Zażółć"};
  std::mt19937 los(777);
  // The array is kept between trials while each document is destroyed. ZnajdzPola therefore has to
  // reset the entries of names it does not find, or nodes of an earlier tree would remain and the
  // comparison would fail.
  std::vector<pugi::xml_node> pola(std::size_t(indeks.Ile()));
  for (int proba = 0; proba < 300; ++proba) {
    pugi::xml_document d;
    pugi::xml_node korzen = d.append_child("root");
    Zbuduj(korzen, los, 0);
    // Every third tree gets the non-ASCII name in capitals, so that it is tested both present and
    // absent.
    if (proba % 3 == 0) korzen.append_child("ZAŻÓŁĆ");
    ZnajdzPola(korzen, indeks, pola.data());
    for (int i = 0; i < indeks.Ile(); ++i)
      ASSERT_EQ(pola[std::size_t(i)], ZnajdzWprost(korzen, indeks.Nazwa(i)))
          << proba << " " << indeks.Nazwa(i);
  }
  EXPECT_EQ(indeks.Numer("DD"), 3);
  EXPECT_EQ(indeks.Numer("zażółć"), 5);
  // A mere beginning of "dd" is no match, and neither is the 100-letter name below, far longer
  // than any in the index.
  EXPECT_EQ(indeks.Numer("d"), -1);
  EXPECT_EQ(indeks.Numer(std::string(100, 'a').c_str()), -1);
}

TEST(XmlKonw, StreamedDocumentReadsBackUnchanged) {
  const std::string trudny = "a & b < c > d \" e ' f\r\ng\th\x01 Zażółć";
  std::string xml;
  {
    // The writer appends to xml, which it holds from outside; the inner block ends the writer
    // before the text is used.
    TPisarzXml p(xml);
    p.Otworz("root");
    p.Atrybut("id", int64_t{-5});
    p.Atrybut("value", trudny);
    p.Otworz("empty");
    p.Zamknij();
    p.Tekst("text", trudny);
    p.Tekst("none", "");
    p.Liczba("n", -1234567890123);
    p.Logiczna("yes", true);
    p.Data("date", 0);
    p.Zamknij();
  }
  EXPECT_EQ(xml.rfind("<?xml", 0), 0u);
  TFolderTestowy folder;
  // WczytajDokument takes a path, so the text goes through a real file in a temporary folder.
  folder.Zapisz(QStringLiteral("d.xml"), QByteArray::fromStdString(xml));
  pugi::xml_document d;
  WczytajDokument(folder.Plik(QStringLiteral("d.xml")), d);
  const pugi::xml_node r = d.child("root");
  EXPECT_EQ(r.attribute("id").as_int(), -5);
  // Everything but the control character, which XML does not allow.
  const std::string bezSterujacego = "a & b < c > d \" e ' f\r\ng\th Zażółć";
  // Line ends and the tab are the hard part: by XML's rules a literal CR LF is read as LF, and a
  // literal tab in an attribute as a space.
  EXPECT_EQ(std::string(r.attribute("value").value()), bezSterujacego);
  EXPECT_EQ(std::string(r.child_value("text")), bezSterujacego);
  EXPECT_TRUE(r.child("empty"));
  std::string t;
  int64_t n = 0;
  bool b = false;
  // Starts at 1 because the date written is 0; otherwise a reader that stored nothing would pass.
  TDateTime data = 1;
  EXPECT_TRUE(TekstPola(r.child("none"), t));
  EXPECT_EQ(t, "");
  EXPECT_TRUE(LiczbaPola(r.child("n"), n));
  EXPECT_EQ(n, -1234567890123);
  EXPECT_TRUE(LogicznaPola(r.child("yes"), b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(DataPola(r.child("date"), data));
  EXPECT_EQ(data, 0);
  EXPECT_FALSE(TekstPola(r.child("missing"), t));

  // Narrow targets are range-checked; a byte field keeps the low 8 bits.
  uint8_t u8 = 0;
  EXPECT_THROW(LiczbaPola(r.child("n"), u8), BladOdczytu);
  EXPECT_TRUE(BajtPola(r.child("n"), u8));
  // The low byte of 1234567890123 is 203, so that of the negative number is 256 - 203 = 53.
  EXPECT_EQ(u8, static_cast<uint8_t>(-1234567890123LL & 0xFF));
}

TEST(XmlKonw, ElementWithAttributeMatchesExactly) {
  auto d = Wczytaj(
      "<r><Item id='1'>wrong case</Item><item id='10'>longer</item><item>none</item>"
      "<g><item id='1'>nested</item></g><item id='1'>first</item><item id='1'>second</item>"
      "<item id=''>blank</item></r>");
  const pugi::xml_node r = d.child("r");
  struct Przypadek {
    const char* wartosc;
    const char* tekst;
  };
  // An empty value finds the item with id='' and passes over the earlier one that has no id at
  // all. The nested item with id 1 stands before "first" in the text but is not a direct child, so
  // it is not taken; of two equal ones the first wins.
  const Przypadek przypadki[] = {
      {"1", "first"}, {"10", "longer"}, {"", "blank"}, {"01", nullptr}, {"2", nullptr}};
  for (const Przypadek& p : przypadki) {
    const pugi::xml_node n = ElementZAtrybutem(r, "item", "id", p.wartosc);
    if (p.tekst) {
      EXPECT_STREQ(n.child_value(), p.tekst) << p.wartosc;
    } else {
      EXPECT_FALSE(n) << p.wartosc;
    }
  }
  // Attribute names are compared with regard to case here, and so is the element name, in contrast
  // to Znajdz.
  EXPECT_FALSE(ElementZAtrybutem(r, "item", "ID", "1"));
}

// Nothing outside XML's characters is ever written: bytes that are no UTF-8
// become U+FFFD, other control characters than tab, line feed and carriage
// return are left out, with both writers.
TEST(XmlKonw, WritersKeepToTheCharactersXmlAllows) {
  struct Przypadek {
    std::string tekst, zapisany;
  };
  // The literals are split after some escapes because \x takes all the hexadecimal digits that
  // follow: "\x01b" would be a single character. Each byte of an invalid sequence is replaced
  // separately, so the three bytes of a surrogate become three replacement characters.
  const Przypadek przypadki[] = {
      {"zwykły", "zwykły"},
      {"a\x01"
       "b\x08\x0b\x0c\x1f"
       "c",
       "abc"},
      {"tab\tLF\nCR\r", "tab\tLF\nCR\r"},
      {"Latin-1 caf\xe9!", "Latin-1 caf\xEF\xBF\xBD!"},
      {"cut \xC5", "cut \xEF\xBF\xBD"},
      {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"not a character \xEF\xBF\xBF", "not a character \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"emoji \xF0\x9F\x98\x80", "emoji \xF0\x9F\x98\x80"},
      {" \x01", " "},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(TekstXml(p.tekst), p.zapisany);
    // TekstXmlCzysty must say yes exactly when TekstXml would change nothing.
    EXPECT_EQ(TekstXmlCzysty(p.tekst), p.tekst == p.zapisany);
    std::string xml;
    {
      TPisarzXml w(xml);
      w.Otworz("r");
      w.Atrybut("a", p.tekst);
      w.Tekst("t", p.tekst);
      w.Zamknij();
    }
    EXPECT_TRUE(PoprawnyXml(xml)) << xml;
    pugi::xml_document d;
    pugi::xml_node r = d.append_child("r");
    // The same text now goes through the tree functions, as an element and as an attribute, since
    // they must filter on their own.
    DodajTekst(r, "t", p.tekst);
    UstawAtrybut(r, "a", p.tekst);
    EXPECT_TRUE(PoprawnyXml(DoTekstu(d, true)));
  }
}

// Every data file, written with a text that XML cannot hold in every text
// field of its kind that a user or an import can fill.
TEST(XmlKonw, EveryDataFileStaysValidXml) {
  // Holds two control characters that XML forbids and the byte FF, which never occurs in UTF-8,
  // between ordinary text.
  const std::string zly = "zły\x01 \xff tekst\x0b";
  TTabelaPrzypomnien t;
  TPrzypomnienie& p = t[t.NowyWpis()];
  p.name = p.content = p.icon = p.soundfile = zly;
  p.defaultStyle = false;
  TListaKontaktow k;
  const int32_t f = k.folders.DodajFolder(zly, nullptr)->folder.id;
  TAdresObj& a = k.Nowy();
  a.folder_id = f;
  // Pointers to the members let one loop fill them all. A text field added to TAdresObj has to be
  // added here by hand, or this test does not cover it.
  for (std::string* pole :
       {&a.titles, &a.firstname, &a.lastname, &a.nickname, &a.display_name, &a.street, &a.city,
        &a.country, &a.phonenumbers, &a.emails, &a.websites, &a.info, &a.uid, &a.organization,
        &a.job_title, &a.postal_code, &a.region})
    *pole = zly;
  TListaNotatek n;
  TNotkaObj& notka = n.Nowy();
  notka.folder_id = n.folders.DodajFolder(zly, nullptr)->folder.id;
  notka.name = notka.filename = zly;
  TListaHasel h;
  THasloObj& haslo = h.Nowy();
  haslo.folder_id = h.folders.DodajFolder(zly, nullptr)->folder.id;
  haslo.name = haslo.login = haslo.pass = haslo.url = haslo.info = zly;
  TImieniny i;
  i.Dodaj(TImie{zly, {TDzienImienin{1, 1}}});
  TKonfiguracjaGlowna g;
  g.last_username = g.selected_language = g.user_full_name = zly;
  TUstawieniaUzytkownika u;
  u.sound = zly;
  // The documents are made at this point, so every object must be filled before it. The password
  // file also gets the bad text as its second argument.
  const std::pair<const char*, std::string> pliki[] = {{"reminders", przypomnieniaxml::Dokument(t)},
                                                       {"addressbook", ksiazka::Dokument(k)},
                                                       {"notes", notatki::Dokument(n)},
                                                       {"passwords", hasla::Dokument(h, zly)},
                                                       {"namedays", imieniny::Dokument(i)},
                                                       {"mainconfig", konfiguracja::Dokument(g)},
                                                       {"userconfig", konfiguracja::Dokument(u)}};
  for (const auto& [nazwa, dokument] : pliki) {
    EXPECT_TRUE(PoprawnyXml(dokument)) << nazwa;
    // Checked apart from the parsing above: no filter may find anything left to change in the
    // finished document, and the name in the message tells which kind of file failed.
    EXPECT_TRUE(TekstXmlCzysty(dokument)) << nazwa;
  }
}

}  // namespace
