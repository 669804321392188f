// The weekday buttons: the week's order from the user's first day, the days
// as bits, the names a screen reader reads, and the keyboard.
#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/dnitygodnia.h"

namespace {

TEST(DniTygodnia, OrderBitsNamesAndKeys) {
  QWidget okno;
  auto* dni = new TDniTygodnia(&okno);
  new QHBoxLayout(&okno);
  okno.layout()->addWidget(dni);
  dni->UstawNazwy({"Pn", "Wt", "Śr", "Cz", "Pt", "So", "Nd"},
                  {"Poniedziałek", "Wtorek", "Środa", "Czwartek", "Piątek", "Sobota", "Niedziela"});
  dni->UstawPierwszyDzien(7);  // the week starts on Sunday
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));

  // Sunday first, then Monday … Saturday, left to right.
  const int kolejnosc[] = {7, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i + 1 < 7; ++i)
    EXPECT_LT(dni->Guzik(kolejnosc[i])->x(), dni->Guzik(kolejnosc[i + 1])->x()) << kolejnosc[i];
  EXPECT_EQ(dni->Guzik(3)->accessibleName(), QStringLiteral("Środa"));
  EXPECT_EQ(dni->Guzik(3)->text(), QStringLiteral("Śr"));

  dni->UstawDni(0x01 | 0x04);  // Monday, Wednesday
  EXPECT_EQ(dni->Dni(), 0x05);
  EXPECT_TRUE(dni->Guzik(3)->isChecked());

  // Space checks the focused day and says which; Left and Right move along
  // the row and stop at its ends.
  QSignalSpy klikniete(dni, &TDniTygodnia::Kliknieto);
  dni->Guzik(7)->setFocus();
  QTest::keyClick(dni->Guzik(7), Qt::Key_Left);
  EXPECT_TRUE(dni->Guzik(7)->hasFocus());
  QTest::keyClick(dni->Guzik(7), Qt::Key_Right);
  ASSERT_TRUE(dni->Guzik(1)->hasFocus());
  QTest::keyClick(dni->Guzik(1), Qt::Key_Right);
  ASSERT_TRUE(dni->Guzik(2)->hasFocus());
  QTest::keyClick(dni->Guzik(2), Qt::Key_Space);
  ASSERT_EQ(klikniete.size(), 1);
  EXPECT_EQ(klikniete.at(0).at(0).toInt(), 2);
  EXPECT_EQ(dni->Dni(), 0x07);
}

}  // namespace
