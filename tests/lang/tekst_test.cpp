/*
 * Checks two rules for cutting the end of a string, one dropping trailing spaces only, the other
 * all trailing white space.
 */
#include "lang/tekst.h"

#include <gtest/gtest.h>

namespace {

// The two rules differ only in what counts as the space to cut.
TEST(Tekst, TrailingSpacesOrAllTrailingWhiteSpaceGo) {
  // In "Ala \t\n " the space rule stops at the newline, and U+00A0 goes only under the wider rule.
  // Leading and inner white space stays.
  const struct {
    QString tekst, bezSpacji, bezOdstepow;
  } przypadki[] = {
      {QStringLiteral("Ala  "), QStringLiteral("Ala"), QStringLiteral("Ala")},
      {QStringLiteral(" Ala\tma kota"), QStringLiteral(" Ala\tma kota"),
       QStringLiteral(" Ala\tma kota")},
      {QStringLiteral("Ala \t\n "), QStringLiteral("Ala \t\n"), QStringLiteral("Ala")},
      {QStringLiteral("Ala\u00A0"), QStringLiteral("Ala\u00A0"), QStringLiteral("Ala")},
      {QStringLiteral("   "), QString(), QString()},
      {QString(), QString(), QString()},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(BezSpacjiNaKoncu(p.tekst), p.bezSpacji) << p.tekst.toStdString();
    EXPECT_EQ(BezOdstepowNaKoncu(p.tekst), p.bezOdstepow) << p.tekst.toStdString();
  }
}

}  // namespace
