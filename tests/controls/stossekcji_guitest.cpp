// The stack of folding sections: unrolled heights from the design or the
// contents, the window's height from the sections and the foot, folding by
// the header, the section that fills a taller window, the measure taken
// again when the width changes, and a hidden section.
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "controls/gradientpanel.h"
#include "controls/rollbutton.h"
#include "controls/stossekcji.h"

namespace {

// The buttons' place under the stack.
class TStopka : public QWidget {
 public:
  using QWidget::QWidget;
  QSize sizeHint() const override { return QSize(100, 30); }
};

// A window with the stack over a foot 30 pixels high; each section holds
// one widget with no margins around it.
class StosSekcji : public ::testing::Test {
 protected:
  StosSekcji() : stos(new TStosSekcji(&okno)), stopka(new TStopka(&okno)) {
    stos->UlozOkno(stopka);
    okno.resize(400, 100);
  }

  QWidget* Wnetrze(const TSekcja& s, QWidget* tresc) {
    auto* uklad = new QVBoxLayout(s.wnetrze);
    uklad->setContentsMargins(0, 0, 0, 0);
    tresc->setParent(s.wnetrze);
    uklad->addWidget(tresc);
    return tresc;
  }
  QWidget* Stala(const TSekcja& s, int wysokosc) {
    auto* w = new QWidget;
    w->setFixedHeight(wysokosc);
    return Wnetrze(s, w);
  }

  QWidget okno;
  TStosSekcji* stos;
  QWidget* stopka;
};

TEST_F(StosSekcji, FitsTheWindowToTheSectionsAndFoldsThemByTheirHeaders) {
  const TSekcja a = stos->Dodaj("pnlA", "rollbA", 60);  // more than its contents
  Stala(a, 10);
  const TSekcja b = stos->Dodaj("pnlB", "rollbB", 20);  // less than its contents
  Stala(b, 80);
  a.ZawszeOtwarta();
  stos->Zamknij();
  stos->Dopasuj();

  EXPECT_EQ(a.guzik->RCUnRolledSize(), 60);
  EXPECT_EQ(b.guzik->RCUnRolledSize(), 19 + 80);
  EXPECT_EQ(okno.height(), 60 + 1 + 99 + 30);

  b.guzik->click();
  EXPECT_TRUE(b.guzik->Rolled());
  EXPECT_TRUE(b.wnetrze->isHidden());
  EXPECT_EQ(b.panel->height(), 19);
  EXPECT_EQ(okno.height(), 60 + 1 + 19 + 30);
  stos->Zwin(1, false);
  EXPECT_FALSE(b.wnetrze->isHidden());
  EXPECT_EQ(okno.height(), 60 + 1 + 99 + 30);

  // The section that is always open ignores its header.
  a.guzik->click();
  EXPECT_FALSE(a.guzik->Rolled());
  EXPECT_EQ(okno.height(), 60 + 1 + 99 + 30);

  // A hidden section takes no room, its gap neither; shown again, it is
  // back as it was.
  stos->Ukryj(1, true);
  EXPECT_EQ(okno.height(), 60 + 30);
  stos->Ukryj(1, false);
  EXPECT_EQ(okno.height(), 60 + 1 + 99 + 30);
}

TEST_F(StosSekcji, TheFillingSectionTakesATallerWindowAndWrappedTextsAreMeasuredAgain) {
  const TSekcja a = stos->Dodaj("pnlA", "rollbA", 19);
  auto* tekst = new QLabel(QString(40, u'x').replace(u'x', QStringLiteral("word ")));
  tekst->setWordWrap(true);
  Wnetrze(a, tekst);
  const TSekcja b = stos->Dodaj("pnlB", "rollbB", 50);
  Stala(b, 10);
  stos->UstawWypelniajaca(1);
  stos->Zamknij();
  okno.show();
  stos->Dopasuj();
  const int szeroka = a.guzik->RCUnRolledSize();
  EXPECT_EQ(okno.height(), szeroka + 1 + 50 + 30);

  // Narrower: the text wraps into more lines, and the window follows.
  okno.resize(150, okno.height());
  QCoreApplication::processEvents();
  EXPECT_GT(a.guzik->RCUnRolledSize(), szeroka);
  EXPECT_EQ(okno.height(), a.guzik->RCUnRolledSize() + 1 + 50 + 30);

  okno.resize(okno.width(), okno.height() + 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(b.panel->height(), 50 + 100);
  // Folded, it gives the room back to the empty end of the stack.
  b.guzik->click();
  EXPECT_EQ(b.panel->height(), 19);
  EXPECT_EQ(okno.height(), a.guzik->RCUnRolledSize() + 1 + 19 + 30);
}

}  // namespace
