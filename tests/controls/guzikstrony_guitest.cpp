// The page buttons' captions: one font size for all six, the largest at
// which each caption fits its text area on one line or on two.
#include "controls/guzikstrony.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QFont Wzor() {
  TGuzikStrony g;
  return g.font();
}

QFont Rozmiar(int piksele) {
  QFont f = Wzor();
  f.setPixelSize(piksele);
  return f;
}

const QStringList kPolskie = {QStringLiteral("Przypomnienia"), QStringLiteral("Książka adresowa"),
                              QStringLiteral("Notatnik"),      QStringLiteral("Hasła"),
                              QStringLiteral("Baza imienin"),  QStringLiteral("Kosz")};
const QStringList kAngielskie = {QStringLiteral("Reminders"), QStringLiteral("Address book"),
                                 QStringLiteral("Notepad"),   QStringLiteral("Passwords"),
                                 QStringLiteral("Name days"), QStringLiteral("Trash")};

bool WszystkieSieMieszcza(const QStringList& napisy, QSize miejsce, int piksele) {
  const QFontMetrics fm(Rozmiar(piksele));
  const bool dwie = 2 * fm.height() <= miejsce.height();
  for (const QString& n : napisy)
    if (LinieNapisu(fm, n, miejsce.width(), dwie).isEmpty()) return false;
  return true;
}

TEST(LinieNapisu, OneLineTwoLinesOrNone) {
  const QFontMetrics fm(Rozmiar(17));
  const QString napis = QStringLiteral("Książka adresowa");
  const int calosc = fm.horizontalAdvance(napis);
  const int dluzsze = std::max(fm.horizontalAdvance(QStringLiteral("Książka")),
                               fm.horizontalAdvance(QStringLiteral("adresowa")));
  struct {
    int szerokosc;
    bool dwie;
    QStringList linie;
  } przypadki[] = {
      {calosc, false, {napis}},
      {calosc, true, {napis}},
      {dluzsze, true, {QStringLiteral("Książka"), QStringLiteral("adresowa")}},
      {dluzsze, false, {}},
      {dluzsze - 1, true, {}},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(LinieNapisu(fm, napis, p.szerokosc, p.dwie), p.linie) << p.szerokosc << p.dwie;
  // One word never breaks.
  EXPECT_TRUE(LinieNapisu(fm, QStringLiteral("Przypomnienia"), 40, true).isEmpty());
}

// Text areas of the buttons at the sizes people use: tiles and list rows
// from a narrow left panel to a maximised window.
TEST(RozmiarNapisow, TheLargestSizeAtWhichEveryCaptionFits) {
  const QSize miejsca[] = {{60, 30},  {66, 14},  {84, 40},  {110, 24}, {118, 60},
                           {150, 22}, {200, 46}, {260, 40}, {400, 100}};
  for (const QStringList* napisy : {&kPolskie, &kAngielskie})
    for (const QSize& m : miejsca) {
      SCOPED_TRACE(napisy->first().toStdString() + " " + std::to_string(m.width()) + "x" +
                   std::to_string(m.height()));
      const int r = RozmiarNapisow(Wzor(), *napisy, m, TGuzikStrony::kCzcionka,
                                   TGuzikStrony::kNajmniejszaCzcionka);
      ASSERT_LE(r, TGuzikStrony::kCzcionka);
      if (r == 0) {
        // None fits: the pictures alone.
        EXPECT_FALSE(WszystkieSieMieszcza(*napisy, m, TGuzikStrony::kNajmniejszaCzcionka));
        continue;
      }
      ASSERT_GE(r, TGuzikStrony::kNajmniejszaCzcionka);
      EXPECT_TRUE(WszystkieSieMieszcza(*napisy, m, r));
      if (r < TGuzikStrony::kCzcionka) {
        EXPECT_FALSE(WszystkieSieMieszcza(*napisy, m, r + 1));
      }
    }
  // Room enough: the design size; a short caption never keeps it alone.
  EXPECT_EQ(RozmiarNapisow(Wzor(), kPolskie, {400, 100}, 17, 9), 17);
  EXPECT_LT(RozmiarNapisow(Wzor(), kPolskie, {84, 40}, 17, 9), 17);
  // A tile too narrow for "Przypomnienia" at the smallest size shows no
  // caption at all rather than a cut one.
  const QFontMetrics najmniejsza(Rozmiar(9));
  const int waska = najmniejsza.horizontalAdvance(QStringLiteral("Przypomnienia")) - 1;
  EXPECT_EQ(RozmiarNapisow(Wzor(), kPolskie, {waska, 60}, 17, 9), 0);
  EXPECT_GT(RozmiarNapisow(Wzor(), kAngielskie, {waska, 60}, 17, 9), 0);
}

TEST(RozmiarNapisow, ACaptionTooLongForTwoLinesShrinksTheFontOfAll) {
  // "Książka adresowa" on two lines of a tall tile keeps a larger size than
  // on one line of a low one.
  const QFontMetrics fm(Rozmiar(13));
  const int szerokosc = std::max({fm.horizontalAdvance(QStringLiteral("Przypomnienia")),
                                  fm.horizontalAdvance(QStringLiteral("Książka")),
                                  fm.horizontalAdvance(QStringLiteral("adresowa"))});
  const int wysoka = RozmiarNapisow(Wzor(), kPolskie, {szerokosc, 2 * fm.height()}, 17, 9);
  const int niska = RozmiarNapisow(Wzor(), kPolskie, {szerokosc, fm.height()}, 17, 9);
  EXPECT_GE(wysoka, 13);
  EXPECT_LT(niska, wysoka);
}

}  // namespace

// Without a caption the current page's button is drawn pressed (its
// caption's colour has nothing to show on); with one, the colour alone
// marks it and the button looks as the others.
TEST(TGuzikStrony, TheCurrentPageIsMarkedWithoutACaptionToo) {
  TGuzikStrony g;
  g.setText(QStringLiteral("Kosz"));
  g.resize(120, 60);
  const auto obraz = [&g](bool biezacy) {
    g.UstawBiezacy(biezacy);
    return g.grab().toImage();
  };
  EXPECT_EQ(obraz(true), obraz(false));
  g.UstawRozmiarNapisu(0);
  EXPECT_NE(obraz(true), obraz(false));
}
