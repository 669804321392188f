#include "platform/adresy.h"

#include <gtest/gtest.h>

using platform::AdresDoOtwarcia;

namespace {

struct Przypadek {
  const char* tekst;
  const char* oczekiwany;  // nullptr: refused
};

TEST(AdresDoOtwarcia, OpensOnlySafeAddresses) {
  // A colon does not always end a scheme: "localhost:3000" has a port after it, and in
  // "example.pl/r?u=javascript:alert(1)" it is part of the query. In local paths # and % must come
  // out as %23 and %25, or the rest of the name would be read as a fragment or an escape.
  const Przypadek przypadki[] = {
      // nothing
      {"", nullptr},
      {"   \t ", nullptr},
      // local files
      {"/home/ja/notatki.txt", "file:///home/ja/notatki.txt"},
      {"  /home/ja/plik z spacją #1.pdf  ", "file:///home/ja/plik z spacją %231.pdf"},
      {"/tmp/100%.txt", "file:///tmp/100%25.txt"},
      // allowed schemes, any letter case
      {"http://example.pl", "http://example.pl"},
      {"https://example.pl/a?b=c#d", "https://example.pl/a?b=c#d"},
      {"HTTPS://Example.PL/Droga", "https://example.pl/Droga"},
      {"ftp://ftp.example.pl/pub", "ftp://ftp.example.pl/pub"},
      {"mailto:jan@example.pl", "mailto:jan@example.pl"},
      {"MailTo:jan@example.pl?subject=Hej", "mailto:jan@example.pl?subject=Hej"},
      {"file:///etc/hosts", "file:///etc/hosts"},
      {"FILE:///etc/hosts", "file:///etc/hosts"},
      // bare addresses
      {"www.example.pl", "http://www.example.pl"},
      {" example.pl/x ", "http://example.pl/x"},
      {"example.pl:8080/x", "http://example.pl:8080/x"},
      {"localhost:3000", "http://localhost:3000"},
      {"example.pl/szukaj?q=a b", "http://example.pl/szukaj?q=a%20b"},
      {"example.pl/r?u=javascript:alert(1)", "http://example.pl/r?u=javascript:alert(1)"},
      // everything else is refused
      {"javascript:alert(1)", nullptr},
      {"JavaScript:alert(1)", nullptr},
      {"data:text/html,<b>x</b>", nullptr},
      {"vbscript:msgbox", nullptr},
      {"smb://server/share", nullptr},
      {"steam://run/10", nullptr},
      {"x-scheme-handler:foo", nullptr},
      {"c:\\Windows\\notepad.exe", nullptr},
      {"http://", nullptr},
      {"https:example.pl", nullptr},
      {"mailto:", nullptr},
      {"file:", nullptr},
      {"./plik.txt", nullptr},
      {"../plik.txt", nullptr},
      {"~/plik.txt", nullptr},
      {"ala ma kota", nullptr},
  };
  for (const Przypadek& p : przypadki) {
    // Names the failing text, since all the cases share the same checks.
    SCOPED_TRACE(p.tekst);
    const QUrl url = AdresDoOtwarcia(QString::fromUtf8(p.tekst));
    if (p.oczekiwany == nullptr) {
      EXPECT_FALSE(url.isValid()) << url.toString().toStdString();
    } else {
      ASSERT_TRUE(url.isValid());
      // URLs are compared, not strings: QUrl lower-cases scheme and host, and tolerant parsing
      // encodes spaces in the expected text too.
      EXPECT_EQ(url, QUrl(QString::fromUtf8(p.oczekiwany), QUrl::TolerantMode))
          << url.toString().toStdString();
    }
  }
}

TEST(AdresDoOtwarcia, LocalPathKeepsTheFileName) {
  // Here "%20" and "?" are literal parts of a file name, so the round trip must neither decode the
  // one nor cut at the other.
  const QString sciezka = QString::fromUtf8("/home/ja/zażółć #1 %20 ?.txt");
  const QUrl url = AdresDoOtwarcia(sciezka);
  ASSERT_TRUE(url.isLocalFile());
  EXPECT_EQ(url.toLocalFile(), sciezka);
}

TEST(OtwieraczSystemowy, RefusedAddressIsNotOpened) {
  platform::TOtwieraczSystemowy otwieracz;
  // Just refused texts are passed, so running the test starts no program.
  EXPECT_FALSE(otwieracz.Otworz("javascript:alert(1)"));
  EXPECT_FALSE(otwieracz.Otworz("  "));
}

}  // namespace
