/*
 * Turns a contact's fields into a display name through a template. PrzetworzSzablon cuts the
 * template into bracketed groups and gives each a kind, the number of its deciding placeholder;
 * NazwaKontaktu then joins the groups whose field is filled and trims the ends.
 */
#include "model/rekordy.h"

#include <gtest/gtest.h>

namespace {

TAdresObj Kontakt(const char* tytuly, const char* imie, const char* nazwisko, const char* ksywa) {
  TAdresObj k;
  k.titles = tytuly;
  k.firstname = imie;
  k.lastname = nazwisko;
  k.nickname = ksywa;
  return k;
}

TEST(NazwaKontaktu, BuiltFromTheTemplate) {
  // A group vanishes whole when its field is empty, separators included. With just a surname "[%2,
  // ]" gives "Żółć, ", and trimming leaves "Żółć,".
  const auto domyslny = PrzetworzSzablon("[%4 ][%2, ][%1][ (%3)]");
  struct Przypadek {
    std::vector<TGrupaSzablonu> szablon;
    TAdresObj kontakt;
    std::string nazwa;
  } przypadki[] = {
      {domyslny, Kontakt("dr", "Jan", "Kowalski", "Kowal"), "dr Kowalski, Jan (Kowal)"},
      {domyslny, Kontakt("dr", "Jan", "Kowalski", ""), "dr Kowalski, Jan"},
      {domyslny, Kontakt("", "Jan", "", ""), "Jan"},
      {domyslny, Kontakt("", "", "", ""), ""},
      {domyslny, Kontakt("", "", "Żółć", ""), "Żółć,"},
      {PrzetworzSzablon("%1 %2"), Kontakt("", "Jan", "Kowalski", ""), ""},
      // Only the placeholder that decides the kind is replaced.
      {PrzetworzSzablon("[%2 %1]"), Kontakt("", "Jan", "Kowalski", ""), "%2 Jan"},
      {PrzetworzSzablon("[%1][ %1"), Kontakt("", "Jan", "", ""), "Jan"},  // open group: kind 0
      {PrzetworzSzablon("[\t%1\x01 ]"), Kontakt("", "Jan", "", ""), "Jan"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(NazwaKontaktu(p.kontakt, p.szablon), p.nazwa);

  TAdresObj z = Kontakt("dr", "Jan", "Kowalski", "Kowal");
  // A display name set by hand wins over the template and is returned untrimmed.
  z.display_name = "  Szef ";
  EXPECT_EQ(NazwaKontaktu(z, domyslny), "  Szef ");
}

TEST(NazwaKontaktu, TemplateKinds) {
  // Text outside brackets is dropped. In "%3%1" the kind is 1, so the first placeholder in the
  // text does not decide.
  const auto g = PrzetworzSzablon("x[%3%1]y[a%2][%4][plain][open");
  ASSERT_EQ(g.size(), 5u);
  EXPECT_EQ(g[0].rodzaj, 1);
  EXPECT_EQ(g[0].tekst, "%3%1");
  EXPECT_EQ(g[1].rodzaj, 2);
  EXPECT_EQ(g[2].rodzaj, 4);
  EXPECT_EQ(g[3].rodzaj, 0);
  EXPECT_EQ(g[4].rodzaj, 0);
  EXPECT_EQ(g[4].tekst, "open");
}

}  // namespace
