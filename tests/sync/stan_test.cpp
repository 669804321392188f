// The sync state's collection: its href and UID look-ups stay true to the
// entries as entries are removed (the last one moves into the freed slot).
#include <gtest/gtest.h>

#include <string>

#include "support/tymczasowy.h"
#include "sync/stan.h"

namespace {

using namespace synchro;

TEST(StanKolekcji, LookupsFollowRemovalsAndTheMovedEntry) {
  TStanKolekcji k;
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    // Entry 2 has no UID: a removal must leave the others' UIDs alone.
    k.Ustaw({i == 2 ? "" : "u" + n, "/h" + n, "e" + n, "", ""});
  }
  k.UsunHref("/h1");  // the last (4) moves into slot 1
  k.UsunUid("u0");    // then 3 moves into slot 0
  k.UsunHref("/none");
  k.UsunUid("");
  ASSERT_EQ(k.Wpisy().size(), 3u);
  EXPECT_EQ(k.PoHref("/h0"), nullptr);
  EXPECT_EQ(k.PoHref("/h1"), nullptr);
  EXPECT_EQ(k.PoUid("u1"), nullptr);
  EXPECT_EQ(k.PoUid("u0"), nullptr);
  for (const char* n : {"2", "3", "4"}) {
    const TWpisStanu* w = k.PoHref(std::string("/h") + n);
    ASSERT_NE(w, nullptr) << n;
    EXPECT_EQ(w->etag, std::string("e") + n);
    if (std::string(n) != "2") {
      EXPECT_EQ(k.PoUid(std::string("u") + n), w) << n;
    }
  }
  // A UID that moves to another href replaces its old entry.
  k.Ustaw({"u3", "/h9", "e9", "", ""});
  ASSERT_EQ(k.Wpisy().size(), 3u);
  EXPECT_EQ(k.PoHref("/h3"), nullptr);
  EXPECT_EQ(k.PoUid("u3")->href, "/h9");
  EXPECT_EQ(k.PoHref("/h4")->uid, "u4");
  while (!k.Wpisy().empty()) k.UsunHref(std::string(k.Wpisy().front().href));
  EXPECT_EQ(k.PoUid("u4"), nullptr);
  EXPECT_EQ(k.PoHref("/h2"), nullptr);
}

// The outcome alone reads as the whole state's does, a file that is no
// state file or is missing included.
TEST(StanKolekcji, LastOutcomeAloneAsInTheWholeState) {
  TStan s;
  s.zdarzenia.Ustaw({"u", "/h", "e", "", ""});
  s.ostatni.czas = QDateTime(QDate(2026, 3, 14), QTime(7, 30), Qt::UTC);
  s.ostatni.ok = true;
  s.ostatni.wyslane = 1;
  s.ostatni.pobrane = 2;
  s.ostatni.doKosza = 3;
  s.ostatni.usuniete = 4;
  s.ostatni.konflikty = 5;
  s.ostatni.pominiete = 6;
  s.ostatni.komunikat = QStringLiteral("Zażółć & <gęślą>");
  TFolderTestowy f;
  const auto takieSame = [&](const char* jaki) {
    const TOstatniWynik a = WczytajStan(f.Sciezka()).ostatni, b = WczytajOstatniWynik(f.Sciezka());
    EXPECT_EQ(a.czas, b.czas) << jaki;
    EXPECT_EQ(a.ok, b.ok) << jaki;
    EXPECT_EQ(std::vector({a.wyslane, a.pobrane, a.doKosza, a.usuniete, a.konflikty, a.pominiete}),
              std::vector({b.wyslane, b.pobrane, b.doKosza, b.usuniete, b.konflikty, b.pominiete}))
        << jaki;
    EXPECT_EQ(a.komunikat, b.komunikat) << jaki;
    return b;
  };
  takieSame("missing");
  ZapiszStan(f.Sciezka(), s);
  const TOstatniWynik o = takieSame("written");
  EXPECT_EQ(o.czas, s.ostatni.czas);
  EXPECT_EQ(o.pominiete, 6);
  EXPECT_EQ(o.komunikat, s.ostatni.komunikat);
  f.Zapisz(QStringLiteral("syncstate.xml"), "<other><last time=\"2026-03-14T07:30:00Z\"/></other>");
  EXPECT_FALSE(takieSame("no state file").czas.isValid());
  f.Zapisz(QStringLiteral("syncstate.xml"), "<sync_state><last ok=\"true\">x</last>");
  EXPECT_FALSE(takieSame("damaged").ok);
}

}  // namespace
