// Thumbnails and window icons keep proportions and transparency.
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "controls/listaobrazow.h"
#include "controls/obrazy.h"
#include "support/tymczasowy.h"

namespace {

// Left half opaque red, right half fully transparent.
QImage PolowaPrzezroczysta(int w, int h) {
  QImage obraz(w, h, QImage::Format_ARGB32);
  // A new QImage holds uninitialised memory, so this fill is what makes the right half
  // transparent.
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.fillRect(0, 0, w / 2, h, Qt::red);
  return obraz;
}

// A zero in celW or celH leaves that side to follow from the other: 64x32 with width 0 and height
// 16 comes out as 32x16.
struct PrzypadekMiniatury {
  int zrodloW, zrodloH, celW, celH, wynikW, wynikH;
};

class Miniatura : public ::testing::TestWithParam<PrzypadekMiniatury> {};

// The tighter side of the target box decides the scale: 64x32 into 16x16 shrinks four times and
// gives 16x8, not a padded square.
TEST_P(Miniatura, KeepsTheProportionsAndTransparency) {
  const auto& c = GetParam();
  TFolderTestowy folder;
  ASSERT_TRUE(PolowaPrzezroczysta(c.zrodloW, c.zrodloH).save(folder.Plik("ikona.png")));
  ASSERT_TRUE(
      MiniaturaPliku(folder.Plik("ikona.png"), folder.Plik("~thumb.ikona.png"), c.celW, c.celH));
  const QImage wynik(folder.Plik("~thumb.ikona.png"), "PNG");
  ASSERT_FALSE(wynik.isNull());
  EXPECT_EQ(wynik.size(), QSize(c.wynikW, c.wynikH));
  EXPECT_TRUE(wynik.hasAlphaChannel());
  // The samples come from the outermost columns, far from the red and transparent boundary in the
  // middle, where smooth scaling may blend the two.
  EXPECT_EQ(qAlpha(wynik.pixel(wynik.width() - 1, wynik.height() / 2)), 0);
  const QColor lewy = wynik.pixelColor(0, wynik.height() / 2);
  EXPECT_EQ(lewy.alpha(), 255);
  EXPECT_EQ(lewy.red(), 255);
}

INSTANTIATE_TEST_SUITE_P(Obrazy, Miniatura,
                         ::testing::Values(PrzypadekMiniatury{64, 32, 16, 16, 16, 8},
                                           PrzypadekMiniatury{32, 64, 16, 16, 8, 16},
                                           PrzypadekMiniatury{40, 40, 20, 20, 20, 20},
                                           PrzypadekMiniatury{64, 32, 0, 16, 32, 16},
                                           PrzypadekMiniatury{64, 32, 20, 0, 20, 10}));

TEST(Obrazy, ThumbnailOfAMissingFileFails) {
  TFolderTestowy folder;
  // A failed call must also leave no target file behind, which the next check confirms.
  EXPECT_FALSE(MiniaturaPliku(folder.Plik("brak.png"), folder.Plik("cel.png"), 16, 16));
  EXPECT_FALSE(QFile::exists(folder.Plik("cel.png")));
}

TEST(Obrazy, ScaledPictureIs32BitAndKeepsAlpha) {
  const QImage wynik = SkalujObraz(PolowaPrzezroczysta(64, 64), 20, 20);
  EXPECT_EQ(wynik.size(), QSize(20, 20));
  EXPECT_EQ(wynik.depth(), 32);
  // The boundary falls at column 10 of 20, so columns 19 and 0 are clear of any blending.
  EXPECT_EQ(qAlpha(wynik.pixel(19, 10)), 0);
  EXPECT_EQ(qAlpha(wynik.pixel(0, 10)), 255);
}

TEST(Obrazy, PngIsAppendedToTheList) {
  TFolderTestowy folder;
  ASSERT_TRUE(PolowaPrzezroczysta(20, 20).save(folder.Plik("a.png")));
  TListaObrazow lista(QSize(20, 20));
  // The empty icon takes index 0, so the picture is expected at index 1. A missing file returns -1
  // and the count stays 2.
  lista.Dodaj(QIcon());
  EXPECT_EQ(DodajPngDoListy(folder.Plik("a.png"), lista), 1);
  EXPECT_EQ(lista.Ile(), 2);
  EXPECT_EQ(DodajPngDoListy(folder.Plik("brak.png"), lista), -1);
  EXPECT_EQ(lista.Ile(), 2);
}

TEST(Obrazy, WindowIconHoldsSmallAndLargeSizes) {
  const QIcon ikona = IkonaZObrazu(PolowaPrzezroczysta(48, 48));
  const QList<QSize> rozmiary = ikona.availableSizes();
  EXPECT_TRUE(rozmiary.contains(QSize(16, 16)));
  EXPECT_TRUE(rozmiary.contains(QSize(32, 32)));
  // A null image gives a null icon, not an icon with blank sizes.
  EXPECT_TRUE(IkonaZObrazu(QImage()).isNull());
}

}  // namespace
