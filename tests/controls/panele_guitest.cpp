// The gradient panel's colours and frame, the roll button's folding, the
// transparent panel's paint hook and the clock's hands.
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>

#include "controls/gradientpanel.h"
#include "controls/rollbutton.h"
#include "controls/transparentpanel.h"
#include "controls/zegar.h"

namespace {

// Only what the widget paints itself, over magenta.
QImage Obraz(QWidget& w) {
  QImage obraz(w.size(), QImage::Format_RGB32);
  obraz.fill(Qt::magenta);
  // The empty flags matter: the defaults of render() also draw the window background and the
  // children, which would cover the magenta that shows where the widget painted nothing.
  w.render(&obraz, QPoint(), QRegion(), QWidget::RenderFlags());
  return obraz;
}

// --- TGradientPanel -------------------------------------------------------

struct PrzypadekPrzesuniecia {
  QRgb kolor;
  int zmiana;
  QRgb wynik;
};

class PrzesuniecieKoloru : public ::testing::TestWithParam<PrzypadekPrzesuniecia> {};

// Each channel is shifted on its own and then held in range: 0x102030 less 0x18 gives 0x00, 0x08,
// 0x18, the first stopping at zero. The upper limit of 254 holds even for a shift of 0, so white
// comes back as 0xFEFEFE.
TEST_P(PrzesuniecieKoloru, ShiftsEveryChannelBetween0And254) {
  const auto& c = GetParam();
  // QColor built from a QRgb ignores its alpha, so the literals can leave it out and both sides
  // compare as opaque colours.
  EXPECT_EQ(TGradientPanel::PrzesunKolor(QColor(c.kolor), c.zmiana).rgb(), QColor(c.wynik).rgb());
}

INSTANTIATE_TEST_SUITE_P(GradientPanel, PrzesuniecieKoloru,
                         ::testing::Values(PrzypadekPrzesuniecia{0xFFFFFF, 50, 0xFEFEFE},
                                           PrzypadekPrzesuniecia{0xFFFFFF, 0, 0xFEFEFE},
                                           PrzypadekPrzesuniecia{0x102030, -0x18, 0x000818},
                                           PrzypadekPrzesuniecia{0x80C0F0, 14, 0x8ECEFE},
                                           PrzypadekPrzesuniecia{0x808080, -255, 0x000000}));

TEST(GradientPanel, StartsWithTheButtonFaceAndAutomaticColours) {
  TGradientPanel panel;
  EXPECT_EQ(panel.Color(), panel.palette().color(QPalette::Button));
  EXPECT_TRUE(panel.GradientAutoColor());
  EXPECT_EQ(panel.GradientStartColorChange(), 50);
  EXPECT_EQ(panel.GradientEndColorChange(), -50);
  // The stored start colour is black but has no effect while the automatic colours are on.
  EXPECT_EQ(panel.GradientStartColor(), QColor(Qt::black));
  EXPECT_TRUE(panel.Frame());
  EXPECT_EQ(panel.FrameSpace(), 1);
  EXPECT_EQ(panel.FrameStyle(), fstDobuleOpaque);
  EXPECT_EQ(panel.FrameLightenLevel(), -20);
  EXPECT_FALSE(panel.TransparentForMouse());
}

// The top is 255 + 50 held to 254, the bottom 255 - 50 = 205.
TEST(GradientPanel, WhiteWithStartChange50GivesTop254) {
  TGradientPanel panel;
  panel.SetColor(Qt::white);
  EXPECT_EQ(panel.KolorGorny(), QColor(254, 254, 254));
  EXPECT_EQ(panel.KolorDolny(), QColor(205, 205, 205));
}

TEST(GradientPanel, FixedColourSwitchesAutomaticOffForBothEnds) {
  TGradientPanel panel;
  panel.SetColor(QColor(100, 100, 100));
  panel.SetGradientStartColor(QColor(10, 20, 30));
  EXPECT_FALSE(panel.GradientAutoColor());
  EXPECT_EQ(panel.KolorGorny(), QColor(10, 20, 30));
  // Only the start colour was set, so the bottom falls back to the stored end colour, still black,
  // and no longer to a shade of the panel's colour.
  EXPECT_EQ(panel.KolorDolny(), QColor(Qt::black));

  // A colour change is held within range and brings the automatic colours back.
  panel.SetGradientEndColorChange(-400);
  EXPECT_TRUE(panel.GradientAutoColor());
  EXPECT_EQ(panel.GradientEndColorChange(), -255);
  // Both ends derive from the panel's colour again: 100 + 50 = 150 at the top, and 100 - 255 held
  // to 0 at the bottom. The fixed start colour is out of use.
  EXPECT_EQ(panel.KolorGorny(), QColor(150, 150, 150));
  EXPECT_EQ(panel.KolorDolny(), QColor(0, 0, 0));
}

TEST(GradientPanel, PaintsRowsFromTopToBottomColourWithDoubleFrame) {
  TGradientPanel panel;
  // A height of 99 makes the divisor 100, so row 50 is exactly half of the end colour. Row 98
  // reaches 200 · 98 / 100 = 196, just short of it.
  panel.resize(40, 99);
  panel.SetGradientStartColor(QColor(0, 0, 0));
  panel.SetGradientEndColor(QColor(200, 100, 0));
  const QImage obraz = Obraz(panel);
  // Row y: top + y · (bottom − top) / (height + 1).
  EXPECT_EQ(obraz.pixelColor(20, 0), QColor(0, 0, 0));
  EXPECT_EQ(obraz.pixelColor(20, 50), QColor(100, 50, 0));
  EXPECT_EQ(obraz.pixelColor(20, 98), QColor(196, 98, 0));
  // Outer outline in the top colour at 1, inner one in the bottom colour at 2.
  EXPECT_EQ(obraz.pixelColor(1, 50), QColor(0, 0, 0));
  EXPECT_EQ(obraz.pixelColor(38, 50), QColor(0, 0, 0));
  EXPECT_EQ(obraz.pixelColor(2, 50), QColor(200, 100, 0));
  EXPECT_EQ(obraz.pixelColor(37, 50), QColor(200, 100, 0));
  // The outlines mirror at the far edges: in 99 rows the outer one lies on row 97 and the inner
  // one on row 96, as columns 38 and 37 do in a width of 40.
  EXPECT_EQ(obraz.pixelColor(20, 97), QColor(0, 0, 0));
  EXPECT_EQ(obraz.pixelColor(20, 96), QColor(200, 100, 0));
}

TEST(GradientPanel, LighterFrameUsesShiftedColours) {
  TGradientPanel panel;
  panel.resize(30, 49);
  // Equal ends give a flat background of 100, so any other value in the picture comes from the
  // frame, whose colour is 100 + 40 = 140.
  panel.SetGradientStartColor(QColor(100, 100, 100));
  panel.SetGradientEndColor(QColor(100, 100, 100));
  panel.SetFrameStyle(fstLighter);
  panel.SetFrameSpace(2);
  panel.SetFrameLightenLevel(40);
  const QImage obraz = Obraz(panel);
  const QColor ramka(140, 140, 140), tlo(100, 100, 100);
  // With a space of 2 the frame covers columns 2 to 27 and rows 2 to 46 of the 30x49 panel. Column
  // 1 lies outside it and keeps the background.
  EXPECT_EQ(obraz.pixelColor(2, 2), ramka);  // first row, full width
  EXPECT_EQ(obraz.pixelColor(15, 2), ramka);
  EXPECT_EQ(obraz.pixelColor(15, 46), ramka);  // last row
  EXPECT_EQ(obraz.pixelColor(2, 20), ramka);   // sides
  EXPECT_EQ(obraz.pixelColor(27, 20), ramka);
  EXPECT_EQ(obraz.pixelColor(15, 20), tlo);
  EXPECT_EQ(obraz.pixelColor(1, 20), tlo);
}

TEST(GradientPanel, PaintHookRunsAfterTheGradientAndMouseCanPassThrough) {
  TGradientPanel panel;
  panel.resize(20, 20);
  // The square would vanish under the gradient if the hook ran first. It also lies clear of the
  // default frame at 1 and 2 pixels from the edge.
  panel.OnPaint = [](QPainter& p) { p.fillRect(5, 5, 2, 2, Qt::red); };
  EXPECT_EQ(Obraz(panel).pixelColor(5, 5), QColor(Qt::red));
  panel.SetTransparentForMouse(true);
  EXPECT_TRUE(panel.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// --- TRollButton ----------------------------------------------------------

// A section of 120 pixels folding to 19; counts the button's events.
struct Sekcja {
  QWidget panel;
  TRollButton* guzik = new TRollButton(&panel);
  int przed = 0, po = 0;
  Sekcja() {
    // The height must be set before SetRolledControl(), which takes the control's current height
    // as the unfolded size.
    panel.setFixedHeight(120);
    guzik->SetRolledControl(&panel);
    guzik->SetRCRolledSize(19);
    QObject::connect(guzik, &TRollButton::OnBeforeRolledChange, [this] { ++przed; });
    QObject::connect(guzik, &TRollButton::OnRolledChange, [this] { ++po; });
  }
};

TEST(RollButton, TakesTheUnfoldedHeightFromItsControl) {
  TRollButton guzik;
  EXPECT_EQ(guzik.RCRolledSize(), 15);
  EXPECT_TRUE(guzik.RollingEnabled());
  EXPECT_TRUE(guzik.font().bold());
  Sekcja s;
  EXPECT_EQ(s.guzik->RCUnRolledSize(), 120);
  EXPECT_FALSE(s.guzik->Rolled());
  EXPECT_EQ(s.panel.height(), 120);
}

TEST(RollButton, ClickFoldsAndUnfoldsWithOneEventEach) {
  Sekcja s;
  // The state has changed when the handlers run.
  bool stanPrzed = true, stanPo = false;
  // Both flags start at the opposite of the expected value, so a handler that never runs fails the
  // test as well. While folding, the first event still reads the old state and the second one
  // reads the new.
  QObject::connect(s.guzik, &TRollButton::OnBeforeRolledChange,
                   [&](TRollButton* b) { stanPrzed = b->Rolled(); });
  QObject::connect(s.guzik, &TRollButton::OnRolledChange,
                   [&](TRollButton* b) { stanPo = b->Rolled(); });

  s.guzik->click();
  EXPECT_TRUE(s.guzik->Rolled());
  EXPECT_EQ(s.panel.maximumHeight(), 19);
  EXPECT_EQ(s.przed, 1);
  EXPECT_EQ(s.po, 1);
  EXPECT_FALSE(stanPrzed);
  EXPECT_TRUE(stanPo);

  s.guzik->click();
  EXPECT_FALSE(s.guzik->Rolled());
  EXPECT_EQ(s.panel.maximumHeight(), 120);
  EXPECT_EQ(s.przed, 2);
  EXPECT_EQ(s.po, 2);
}

// The height is changed to 70 behind the button's back. Assigning the same state brings it back to
// 19, while the counters stay at 1 from the first assignment.
TEST(RollButton, SameValueCallsNeitherEventButReappliesHeight) {
  Sekcja s;
  s.guzik->SetRolled(true);
  s.panel.setFixedHeight(70);
  s.guzik->SetRolled(true);
  EXPECT_EQ(s.przed, 1);
  EXPECT_EQ(s.po, 1);
  EXPECT_EQ(s.panel.height(), 19);
}

TEST(RollButton, DisabledRollingIgnoresClicksAndAssignments) {
  Sekcja s;
  s.guzik->SetRollingEnabled(false);
  s.guzik->click();
  s.guzik->SetRolled(true);
  EXPECT_FALSE(s.guzik->Rolled());
  EXPECT_EQ(s.panel.height(), 120);
  EXPECT_EQ(s.przed + s.po, 0);
}

TEST(RollButton, SizesApplyAtOnceAndNewControlUnfolds) {
  Sekcja s;
  s.guzik->SetRolled(true);
  s.guzik->SetRCRolledSize(25);
  EXPECT_EQ(s.panel.height(), 25);
  // While folded, a new folded size is applied at once, but a new unfolded size is only kept until
  // the section opens.
  s.guzik->SetRCUnRolledSize(80);
  EXPECT_EQ(s.panel.height(), 25);
  s.guzik->SetRolled(false);
  EXPECT_EQ(s.panel.height(), 80);

  QWidget inny;
  inny.setFixedHeight(60);
  s.guzik->SetRolled(true);
  // Taking a new control resets the folded state and replaces the unfolded size of 80 with the new
  // control's height.
  s.guzik->SetRolledControl(&inny);
  EXPECT_FALSE(s.guzik->Rolled());
  EXPECT_EQ(s.guzik->RCUnRolledSize(), 60);

  // Without a control the state stays unfolded.
  TRollButton sam;
  sam.click();
  EXPECT_FALSE(sam.Rolled());
}

TEST(RollButton, LayoutKeepsTheFoldedHeight) {
  QWidget okno;
  auto* uklad = new QVBoxLayout(&okno);
  uklad->setContentsMargins(0, 0, 0, 0);
  auto* sekcja = new QWidget;
  sekcja->setFixedHeight(100);
  auto* guzik = new TRollButton(sekcja);
  guzik->SetRolledControl(sekcja);
  guzik->SetRCRolledSize(19);
  uklad->addWidget(sekcja);
  uklad->addStretch();
  okno.resize(200, 300);
  okno.show();
  guzik->click();
  // Activating the layout recomputes it now, without waiting for the event loop to deliver the
  // layout request. The stretch below takes up the room the section gives back.
  uklad->activate();
  EXPECT_EQ(sekcja->height(), 19);
}

// --- TTransparentPanel ----------------------------------------------------

TEST(TransparentPanel, HookPaintsAloneOtherwiseTheBackground) {
  TTransparentPanel panel;
  panel.resize(10, 10);
  QPalette paleta = panel.palette();
  paleta.setColor(QPalette::Window, QColor(1, 2, 3));
  panel.setPalette(paleta);
  EXPECT_EQ(Obraz(panel).pixelColor(5, 5), QColor(1, 2, 3));

  TTransparentPanel* nadawca = nullptr;
  // Once a hook is set, the panel no longer fills its background: the magenta at (5, 5) survives.
  // The hook also receives the panel itself, so one handler can serve several.
  panel.OnPaint = [&](QPainter& p, TTransparentPanel& t) {
    nadawca = &t;
    p.fillRect(0, 0, 3, 3, Qt::green);
  };
  const QImage obraz = Obraz(panel);
  EXPECT_EQ(nadawca, &panel);
  EXPECT_EQ(obraz.pixelColor(1, 1), QColor(Qt::green));
  EXPECT_EQ(obraz.pixelColor(5, 5), QColor(Qt::magenta));
}

// --- TZegar ---------------------------------------------------------------

struct PrzypadekWskazowek {
  QTime czas;
  // The y axis points down, so twelve o'clock has a negative y.
  QPointF godzinowa, minutowa, sekundowa;  // tips on a face of radius 100 at (0, 0)
};

class Wskazowki : public ::testing::TestWithParam<PrzypadekWskazowek> {};

// Sines and cosines leave tiny rounding errors where the exact value is 0, so the points are
// compared with a tolerance.
void PorownajPunkty(const QPointF& a, const QPointF& b) {
  EXPECT_NEAR(a.x(), b.x(), 1e-6);
  EXPECT_NEAR(a.y(), b.y(), 1e-6);
}

// The minute hand moves with the seconds, but the hour hand only with whole minutes. At 6:30:30
// the hour hand stands at 6.5 · 30 = 195 degrees and the minute hand at 30.5 · 6 = 183.
TEST_P(Wskazowki, PointClockwiseFromTwelve) {
  const auto& c = GetParam();
  const TWskazowkiZegara w = WskazowkiZegara(c.czas, QPointF(0, 0), 100);
  PorownajPunkty(w.godzinowa.koniec, c.godzinowa);
  PorownajPunkty(w.minutowa.koniec, c.minutowa);
  PorownajPunkty(w.sekundowa.koniec, c.sekundowa);
}

INSTANTIATE_TEST_SUITE_P(
    Zegar, Wskazowki,
    ::testing::Values(
        PrzypadekWskazowek{QTime(0, 0, 0), {0, -60}, {0, -91}, {0, -94}},
        PrzypadekWskazowek{QTime(15, 0, 45),
                           {60, 0},
                           {91 * std::sin(M_PI * 4.5 / 180), -91 * std::cos(M_PI * 4.5 / 180)},
                           {-94, 0}},
        PrzypadekWskazowek{QTime(6, 30, 30),
                           {60 * std::sin(M_PI * 195 / 180), -60 * std::cos(M_PI * 195 / 180)},
                           {91 * std::sin(M_PI * 183 / 180), -91 * std::cos(M_PI * 183 / 180)},
                           {0, 94}}));

TEST(Zegar, TailsReachBehindTheCentre) {
  const TWskazowkiZegara w = WskazowkiZegara(QTime(3, 0, 0), QPointF(150, 150), 100);
  // At three the hour hand points right, so its tail lies 6 to the left of the centre. The other
  // two point up, with tails 9 and 10 below it.
  PorownajPunkty(w.godzinowa.ogon, {144, 150});
  PorownajPunkty(w.minutowa.ogon, {150, 159});
  PorownajPunkty(w.sekundowa.ogon, {150, 160});
}

TEST(Zegar, PaintsTheFaceOverTheBackgroundAndStaysSquare) {
  TZegar zegar;
  zegar.resize(90, 90);
  zegar.UstawKolory(QColor(10, 200, 10), QColor(200, 10, 10));
  // A set time keeps the hands away from the sampled point, which lies straight right of the
  // centre: at 10:10:00 the nearest hand is the minute hand, 30 degrees off.
  zegar.UstawCzas(QTime(10, 10, 0));
  EXPECT_TRUE(zegar.hasHeightForWidth());
  EXPECT_EQ(zegar.heightForWidth(64), 64);
  const QImage obraz = Obraz(zegar);
  EXPECT_EQ(obraz.pixelColor(0, 0), QColor(10, 200, 10));  // corner: background
  EXPECT_EQ(obraz.pixelColor(60, 45), QColor(Qt::white));  // inside the face
}

}  // namespace
