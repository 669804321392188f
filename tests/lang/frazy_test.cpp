/*
 * Checks how language files become phrase tables and how phrases become finished text. The first
 * tests write small files into a temporary folder and load them into a TPhraseList of their own.
 * The later ones use the table that Frazy() returns and the language folder, both shared by the
 * whole program: the folder is set first, then a language is loaded or named for later, and Fraza
 * reads the result. Since that state outlives a test, some of them clear the table or put the
 * folder back at the end.
 */
#include "lang/frazy.h"

#include <QDir>

#include <gtest/gtest.h>

#include "support/tymczasowy.h"

namespace {

// The raw bytes of one language file, and a key with the text it must give after loading.
struct PrzypadekLinii {
  const char* opis;
  // A byte array, so a case can hold bytes that are not valid UTF-8, or zero bytes if the length
  // is given.
  QByteArray plik;
  const char* klucz;
  QString tekst;
};

class FrazyPliku : public ::testing::TestWithParam<PrzypadekLinii> {};

// Asks Ma as well as Fraza, because Fraza answers an unknown key with an empty string and would
// not tell a missing key from an empty text.
TEST_P(FrazyPliku, LineGivesKeyAndText) {
  const auto& p = GetParam();
  TFolderTestowy folder;
  folder.Zapisz(QStringLiteral("x.lng"), p.plik);
  TPhraseList lista;
  lista.WczytajPlikJezyka(folder.Plik(QStringLiteral("x.lng")));
  EXPECT_TRUE(lista.Ma(p.klucz)) << p.opis;
  EXPECT_EQ(lista.Fraza(p.klucz), p.tekst) << p.opis;
}

// Nothing is trimmed around the equals sign, and one pair of quotes is removed only when both are
// there, so a lone quote stays. The UTF-32 mark begins with the two bytes of the UTF-16 one and
// has to be recognised as the longer mark. Its case passes the length 12 (4 mark bytes and 8 of
// text), since the zero bytes would otherwise end the string. The marks are separate literals
// because the "f" of "first" would be read as one more hex digit.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, FrazyPliku,
    ::testing::Values(
        PrzypadekLinii{"plain", "key=value\n", "key", QStringLiteral("value")},
        PrzypadekLinii{"spaces belong to key and text", "key = value\n", "key ",
                       QStringLiteral(" value")},
        PrzypadekLinii{"quotes removed", "k=\" spaced \"\n", "k", QStringLiteral(" spaced ")},
        PrzypadekLinii{"single quote kept", "k=\"\n", "k", QStringLiteral("\"")},
        PrzypadekLinii{"only one quote pair removed", "k=\"\"x\"\"\n", "k",
                       QStringLiteral("\"x\"")},
        PrzypadekLinii{"backslash n becomes CR LF", "k=first\\nsecond\n", "k",
                       QStringLiteral("first\r\nsecond")},
        PrzypadekLinii{"split at first equals sign", "k=a=b\n", "k", QStringLiteral("a=b")},
        PrzypadekLinii{"empty key", "=text\n", "", QStringLiteral("text")},
        PrzypadekLinii{"UTF-8 text", "k=Zażółć gęślą jaźń\n", "k",
                       QStringLiteral("Zażółć gęślą jaźń")},
        PrzypadekLinii{"UTF-8 mark removed",
                       "\xEF\xBB\xBF"
                       "first=1\n",
                       "first", QStringLiteral("1")},
        PrzypadekLinii{"UTF-16 mark removed",
                       "\xFF\xFE"
                       "first=1\n",
                       "first", QStringLiteral("1")},
        PrzypadekLinii{"UTF-32 mark removed",
                       QByteArray("\xFF\xFE\x00\x00"
                                  "first=1\n",
                                  12),
                       "first", QStringLiteral("1")},
        PrzypadekLinii{"CR line ends", "a=1\rb=2\r", "b", QStringLiteral("2")},
        PrzypadekLinii{"CR LF line ends", "a=1\r\nb=2\r\n", "a", QStringLiteral("1")},
        PrzypadekLinii{"last line without end", "a=1\nb=2", "b", QStringLiteral("2")}));

TEST(Frazy, LinesWithoutEqualsAreSkippedAndCaseMatters) {
  TFolderTestowy folder;
  folder.Zapisz(QStringLiteral("x.lng"), "# remark\n\nKey=upper\nkey=lower\n");
  TPhraseList lista;
  lista.WczytajPlikJezyka(folder.Plik(QStringLiteral("x.lng")));
  // The remark and the blank line hold no equals sign, so two entries remain. Key and key are
  // different phrases, and KEY matches neither.
  EXPECT_EQ(lista.Ile(), 2);
  EXPECT_EQ(lista.Fraza("Key"), QStringLiteral("upper"));
  EXPECT_EQ(lista.Fraza("key"), QStringLiteral("lower"));
  EXPECT_EQ(lista.Fraza("KEY"), QString());
}

TEST(Frazy, LoadingReplacesTheWholeTable) {
  TFolderTestowy folder;
  folder.Zapisz(QStringLiteral("a.lng"), "one=1\n");
  folder.Zapisz(QStringLiteral("b.lng"), "two=2\n");
  TPhraseList lista;
  lista.WczytajPlikJezyka(folder.Plik(QStringLiteral("a.lng")));
  // The second load starts from an empty table instead of adding to the first, so no phrase of the
  // former language can show through.
  lista.WczytajPlikJezyka(folder.Plik(QStringLiteral("b.lng")));
  EXPECT_FALSE(lista.Ma("one"));
  EXPECT_TRUE(lista.Ma("two"));
}

TEST(Frazy, WczytajJezykLooksInTheLanguageFolder) {
  TFolderTestowy folder;
  ASSERT_TRUE(QDir().mkpath(folder.Plik(QStringLiteral("Lng"))));
  folder.Zapisz(QStringLiteral("Lng/Test.lng"), "hello=Dzień dobry\n");
  UstawFolderJezykow(folder.Plik(QStringLiteral("Lng")));
  // Takes the bare language name; the folder and the ending are added by the loader.
  ASSERT_TRUE(WczytajJezyk(QStringLiteral("Test")));
  EXPECT_EQ(Fraza("hello"), QStringLiteral("Dzień dobry"));
  // A failed load reports false and also empties the table: the phrases of the language before it
  // are gone, not kept.
  EXPECT_FALSE(WczytajJezyk(QStringLiteral("Brak")));
  EXPECT_EQ(Frazy().Ile(), 0);
  EXPECT_EQ(Fraza("hello"), QString());
}

// The command line names its language at start and reads the file at the
// first look-up only, the fallback when that one does not load; a language
// no look-up needed is never read.
TEST(Frazy, ALanguageNamedForLaterIsReadAtTheFirstLookUp) {
  TFolderTestowy folder;
  ASSERT_TRUE(QDir().mkpath(folder.Plik(QStringLiteral("Lng"))));
  folder.Zapisz(QStringLiteral("Lng/Test.lng"), "hello=Dzień dobry\n");
  folder.Zapisz(QStringLiteral("Lng/Zapas.lng"), "hello=Hello\n");
  UstawFolderJezykow(folder.Plik(QStringLiteral("Lng")));
  // Starts from an empty shared table, so the phrase found below can only come from the deferred
  // load.
  Frazy().Wyczysc();

  WczytajJezykPrzyPotrzebie(QStringLiteral("Test"), QString());
  // Changed before the first look-up: the file is read only then.
  folder.Zapisz(QStringLiteral("Lng/Test.lng"), "hello=Cześć\n");
  // The new text shows that naming the language did not read the file; had it been read at once,
  // the old greeting would come back.
  EXPECT_EQ(Fraza("hello"), QStringLiteral("Cześć"));
  EXPECT_EQ(ZaladowanyJezyk(), QStringLiteral("Test"));

  // There is no file for the first name, so the look-up loads the second one and replaces the
  // table loaded before.
  WczytajJezykPrzyPotrzebie(QStringLiteral("Brak"), QStringLiteral("Zapas"));
  EXPECT_EQ(Fraza("hello"), QStringLiteral("Hello"));

  WczytajJezykPrzyPotrzebie(QStringLiteral("Test"), QString());
  // Cancels the named language before any look-up, so the next one reads no file and the table
  // loaded earlier stays in use.
  ZapomnijJezykPrzyPotrzebie();
  EXPECT_EQ(Fraza("hello"), QStringLiteral("Hello"));  // still the loaded one
  Frazy().Wyczysc();
}

// The values are placed in one pass over the text. In the fourth case, replacing the first "%s"
// again and again would put the second value into the first one and give "x, %s" instead of "%s,
// x".
TEST(Frazy, WstawWartosciFillsThePlacesInTurn) {
  const struct {
    const char* tekst;
    std::initializer_list<QString> wartosci;
    const char* wynik;
  } przypadki[] = {
      {"%s has %s", {QStringLiteral("Ala"), QStringLiteral("a cat")}, "Ala has a cat"},
      {"%s and %s", {QStringLiteral("one")}, "one and %s"},               // a place stays
      {"only %s", {QStringLiteral("a"), QStringLiteral("b")}, "only a"},  // a value is left out
      {"%s, %s", {QStringLiteral("%s"), QStringLiteral("x")}, "%s, x"},   // a value's "%s" stays
      {"no places", {QStringLiteral("x")}, "no places"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(WstawWartosci(QString::fromUtf8(p.tekst), p.wartosci), QString::fromUtf8(p.wynik))
        << p.tekst;
}

// Ordinals and dates come from the language's phrases: Polish puts a dot
// after the number, English its endings (the teens their own).
TEST(Frazy, OrdinalsAndDatesAsTheLanguageWritesThem) {
  // The last digit decides the English ending (21st, 101st, 123rd), except that numbers ending in
  // 11, 12 or 13 take "th", also above a hundred (112th).
  struct {
    const char* jezyk;
    int liczba;
    const char* porzadkowa;
  } liczby[] = {{"English", 1, "1st"},     {"English", 2, "2nd"},     {"English", 3, "3rd"},
                {"English", 4, "4th"},     {"English", 11, "11th"},   {"English", 12, "12th"},
                {"English", 13, "13th"},   {"English", 21, "21st"},   {"English", 36, "36th"},
                {"English", 101, "101st"}, {"English", 112, "112th"}, {"English", 123, "123rd"},
                {"Polski", 1, "1."},       {"Polski", 12, "12."},     {"Polski", 36, "36."}};
  // The same day without and with a year; in Polish the year brings an ending of its own.
  struct {
    const char* jezyk;
    const char* dzien;
    const char* zRokiem;
  } daty[] = {{"English", "16 December", "16 December 2026"},
              {"Polski", "16. grudnia", "16. grudnia 2026 r."}};
  // The folder is program-wide, so it is kept here and put back at the end. In between, the
  // language files of the source tree are read.
  const QString poprzedni = FolderJezykow();
  UstawFolderJezykow(FolderZrodel() + QStringLiteral("/Lng/"));
  for (const auto& l : liczby) {
    // Loads the language again for each row, so the order of the table does not matter, and stops
    // if the file is not found, since the comparison would then say nothing.
    ASSERT_TRUE(WczytajJezyk(QString::fromLatin1(l.jezyk)));
    EXPECT_EQ(LiczbaPorzadkowa(l.liczba), QString::fromUtf8(l.porzadkowa)) << l.jezyk << l.liczba;
  }
  for (const auto& d : daty) {
    ASSERT_TRUE(WczytajJezyk(QString::fromLatin1(d.jezyk)));
    EXPECT_EQ(DataDnia(16, 12), QString::fromUtf8(d.dzien)) << d.jezyk;
    EXPECT_EQ(DataDnia(16, 12, 2026), QString::fromUtf8(d.zRokiem)) << d.jezyk;
  }
  // A language without the phrases: the number with a dot.
  Frazy().Wyczysc();
  EXPECT_EQ(LiczbaPorzadkowa(36), QStringLiteral("36."));
  UstawFolderJezykow(poprzedni);
}

}  // namespace
