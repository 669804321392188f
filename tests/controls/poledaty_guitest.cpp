// The date field that names the months with the program's own names: typed
// and stepped part by part, with and without the year.
#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "controls/poledaty.h"

namespace {

// Keys sent to the date field, and the date they leave.
void Klawisze(TPoleDaty& pole, const QString& klawisze) {
  // For digits and Latin letters the upper-case code equals the Qt key code. The four marks stand
  // for arrow keys, sent without text as a keyboard would, so the letter v itself cannot be typed
  // here.
  for (const QChar z : klawisze) {
    int klawisz = z.toUpper().unicode();
    QString tekst(z);
    if (z == u'<') klawisz = Qt::Key_Left, tekst.clear();
    if (z == u'>') klawisz = Qt::Key_Right, tekst.clear();
    if (z == u'^') klawisz = Qt::Key_Up, tekst.clear();
    if (z == u'v') klawisz = Qt::Key_Down, tekst.clear();
    QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
    QCoreApplication::sendEvent(&pole, &e);
  }
}

TEST(PoleDaty, IsTypedAndSteppedByParts) {
  // Stepping wraps within its own part: 31 December goes up to 1 December. A shorter month pulls
  // the day back, so 31 January becomes 28 February, and an unfinished year such as 19 shows in
  // the text but leaves the date alone.
  struct {
    // Without a year the date is kept in 2004, a leap year, so 29 February can be reached.
    bool zRokiem;
    QDate start;
    const char* klawisze;
    QDate wynik;
    const char* tekst;
  } przypadki[] = {
      {true, QDate(2026, 12, 15), "31", QDate(2026, 12, 31), "31 Grudzień 2026"},
      {true, QDate(2026, 12, 15), "4l", QDate(2026, 2, 4), "4 Luty 2026"},  // on after one digit
      {true, QDate(2026, 1, 15), ">li", QDate(2026, 7, 15), "15 Lipiec 2026"},
      {true, QDate(2026, 1, 31), ">l", QDate(2026, 2, 28), "28 Luty 2026"},
      {true, QDate(2026, 12, 15), ">>1980", QDate(1980, 12, 15), "15 Grudzień 1980"},
      {true, QDate(2026, 12, 15), ">>19", QDate(2026, 12, 15), "15 Grudzień 19"},
      {true, QDate(2026, 12, 31), "^", QDate(2026, 12, 1), "1 Grudzień 2026"},
      {true, QDate(2026, 12, 15), ">^", QDate(2026, 1, 15), "15 Styczeń 2026"},
      {true, QDate(2024, 2, 29), ">>^", QDate(2025, 2, 28), "28 Luty 2025"},
      {true, QDate(2026, 12, 15), ">>>>v<<v", QDate(2025, 12, 14), "14 Grudzień 2025"},
      {false, QDate(2026, 2, 28), "^", QDate(2004, 2, 29), "29 Luty"},
      {false, QDate(2026, 3, 10), "29.2", QDate(2004, 2, 29), "29 Luty"},
      {false, QDate(2026, 3, 10), ">>v", QDate(2004, 2, 10), "10 Luty"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.klawisze);
    TPoleDaty pole(c.zRokiem);
    pole.UstawMiesiace({"Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec", "Lipiec",
                        "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"});
    pole.setDate(c.start);
    int zmiany = 0;
    // Connected after setDate(), so that setting the start date is not counted.
    QObject::connect(&pole, &TPoleDaty::dateChanged, [&zmiany] { ++zmiany; });
    Klawisze(pole, QString::fromLatin1(c.klawisze));
    EXPECT_EQ(pole.date(), c.wynik);
    EXPECT_EQ(pole.text(), QString::fromUtf8(c.tekst));
    // The start is moved to 2004 for a field without a year, because that is the date it really
    // holds before the keys. Only the presence of a signal is checked, not how many came.
    EXPECT_EQ(zmiany > 0,
              c.wynik != (c.zRokiem ? c.start : QDate(2004, c.start.month(), c.start.day())));
  }
}

}  // namespace
