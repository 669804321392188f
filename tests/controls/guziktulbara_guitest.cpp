// Tool-bar pictures on the frame colour follow the texts' black-or-white
// rule: white on a dark frame (dimmer when disabled), their own colours on a
// light one; the other controls of the band keep the desktop's look.
#include "controls/guziktulbara.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include "controls/ikonyprogramu.h"

namespace {

// The brightest and the most opaque of the picture's pixels, over a
// transparent background: its lines' colour.
struct TLinie {
  int jasnosc = 0;  // 0 … 255
  int krycie = 0;   // 0 … 255
};

TLinie Linie(const QIcon& ikona, QIcon::Mode tryb) {
  const QImage obraz =
      ikona.pixmap(QSize(24, 24), 2.0, tryb).toImage().convertToFormat(QImage::Format_ARGB32);
  TLinie l;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) {
      const QColor c = obraz.pixelColor(x, y);
      if (c.alpha() > l.krycie) l = {qGray(c.rgb()), c.alpha()};
    }
  return l;
}

TEST(IkonaWKolorze, TheShapeInOneColourDimmedWhenDisabled) {
  const QIcon nowe = IkonaUi("new");
  const TLinie wlasne = Linie(nowe, QIcon::Normal);
  EXPECT_LT(wlasne.jasnosc, 100);  // dark lines of its own
  const QIcon biale = IkonaWKolorze(nowe, Qt::white);
  const TLinie normalne = Linie(biale, QIcon::Normal);
  EXPECT_GT(normalne.jasnosc, 240);
  EXPECT_EQ(normalne.krycie, wlasne.krycie);
  const TLinie wylaczone = Linie(biale, QIcon::Disabled);
  EXPECT_GT(wylaczone.jasnosc, 240);
  EXPECT_LT(wylaczone.krycie, normalne.krycie * 2 / 3);
  // Sharp at a double scale: the picture is drawn at that scale.
  EXPECT_EQ(biale.pixmap(QSize(24, 24), 2.0).size(), QSize(48, 48));
}

TEST(UstawIkonyNaRamce, OnlyTheToolButtonsOfADarkBandTakeTheLightPictures) {
  QWidget pasek;
  auto* uklad = new QHBoxLayout(&pasek);
  QToolButton* guzik = GuzikTulbara(&pasek, "nowe");
  guzik->setIcon(IkonaUi("new"));
  auto* pole = new QLineEdit(&pasek);
  uklad->addWidget(guzik);
  uklad->addWidget(pole);
  pasek.show();
  QStyle* zwykly = pole->style();

  const auto jasnoscIkony = [guzik] {
    const QImage obraz = guzik->grab().toImage();
    // The plus sign's middle.
    return qGray(obraz.pixel(obraz.width() / 2, obraz.height() / 2));
  };
  const QColor tloGuzika = guzik->palette().color(QPalette::Button);

  UstawIkonyNaRamce(pasek, QColor(0x20, 0x20, 0x80));
  EXPECT_GT(jasnoscIkony(), 200);
  EXPECT_EQ(pole->style(), zwykly);
  EXPECT_EQ(guzik->palette().color(QPalette::Button), tloGuzika);

  UstawIkonyNaRamce(pasek, QColor(0xC4, 0xC7, 0xCC));
  EXPECT_LT(jasnoscIkony(), 100);
}

}  // namespace
