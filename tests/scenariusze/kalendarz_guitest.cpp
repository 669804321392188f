// Scenarios of the calendar and the day's list: whatever way the user picks
// a day, the list shows that day's reminders.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include "calendar/panelkalendarza.h"
#include "controls/obrazy.h"
#include "controls/velmargrid.h"
#include "support/scenariusz.h"
#include "windows/formprzypomnienia.h"

namespace {

using dt::ZCzesci;

class Kalendarz : public TScenariusz {
 protected:
  void SetUp() override {
    Profil(QStringLiteral("Ewa"), {Alarm("Dentysta", ZCzesci(2026, 12, 15, 10, 0)),
                                   Alarm("Fryzjer", ZCzesci(2026, 12, 16, 12, 0)),
                                   Alarm("Urlop", ZCzesci(2026, 12, 20, 8, 0)),
                                   Alarm("Kolęda", ZCzesci(2027, 1, 6, 18, 0))});
    Uruchom();
  }

  // The list's day and titles together, as the user reads them.
  void Widac(const QDate& dzien, const QStringList& tytuly) {
    SCOPED_TRACE(dzien.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(DzienListy(), dzien);
    EXPECT_EQ(Okno().WybranyDzien(), dzien);
    EXPECT_EQ(TytulyListy(), tytuly) << dzien.toString(Qt::ISODate).toStdString();
  }

  TPanelKalendarza& Panel() { return *Okno().PanelKalendarza(); }
};

TEST_F(Kalendarz, TheListShowsTheDayHoweverItWasChosen) {
  const QDate dzis(2026, 12, 15);
  Widac(dzis, {QStringLiteral("Dentysta")});

  // A click on a cell, the arrow keys and Enter on the grid.
  KliknijDzien(QDate(2026, 12, 16));
  Widac(QDate(2026, 12, 16), {QStringLiteral("Fryzjer")});
  Klawisz(Panel().pntKalendarz(), Qt::Key_Right);
  Widac(QDate(2026, 12, 17), {});
  Klawisz(Panel().pntKalendarz(), Qt::Key_Up);
  Widac(QDate(2026, 12, 10), {});

  // "Show today" as a command (Ctrl+T, the menus) and as Home on the grid.
  EXPECT_TRUE(Polecenie(Okno().ActionPokDzis()));
  Widac(dzis, {QStringLiteral("Dentysta")});
  Klawisz(Panel().pntKalendarz(), Qt::Key_Down);
  Klawisz(Panel().pntKalendarz(), Qt::Key_Home);
  Widac(dzis, {QStringLiteral("Dentysta")});

  // The day field: a typed day, then its arrow; the month's arrow.
  Panel().wybdzien()->UstawTekst(QStringLiteral("20"));
  Klawisz(Panel().wybdzien(), Qt::Key_Return);
  Widac(QDate(2026, 12, 20), {QStringLiteral("Urlop")});
  Klawisz(Panel().wybdzien(), Qt::Key_Down);
  Widac(QDate(2026, 12, 19), {});
  Panel().Button2()->click();
  QApplication::processEvents();
  Widac(QDate(2027, 1, 19), {});
  KliknijDzien(QDate(2027, 1, 6));
  Widac(QDate(2027, 1, 6), {QStringLiteral("Kolęda")});

  // The year view: a click selects the day, a double click shows its list.
  Okno().pokazramke(TFormGlowny::StronaRoku);
  KliknijWRoku(QDate(2027, 3, 19));
  Widac(QDate(2027, 3, 19), {});
  KliknijWRoku(QDate(2027, 1, 6), true);
  EXPECT_EQ(Okno().BiezacaStrona(), TFormGlowny::StronaPrzypomnien);
  Widac(QDate(2027, 1, 6), {QStringLiteral("Kolęda")});
}

TEST_F(Kalendarz, AClickOnAnotherPageBringsTheListOfThatDay) {
  Okno().pokazramke(TFormGlowny::StronaNotatek);
  KliknijDzien(QDate(2026, 12, 20));
  EXPECT_EQ(Okno().BiezacaStrona(), TFormGlowny::StronaPrzypomnien);
  Widac(QDate(2026, 12, 20), {QStringLiteral("Urlop")});

  // Keys on the grid while another page shows; Enter then brings the list.
  Okno().pokazramke(TFormGlowny::StronaAdresow);
  Klawisz(Panel().pntKalendarz(), Qt::Key_Left);
  Klawisz(Panel().pntKalendarz(), Qt::Key_Left);
  Klawisz(Panel().pntKalendarz(), Qt::Key_Left);
  Klawisz(Panel().pntKalendarz(), Qt::Key_Left);
  Klawisz(Panel().pntKalendarz(), Qt::Key_Return);
  EXPECT_EQ(Okno().BiezacaStrona(), TFormGlowny::StronaPrzypomnien);
  Widac(QDate(2026, 12, 16), {QStringLiteral("Fryzjer")});
}

TEST_F(Kalendarz, MidnightMovesTheDayThatWasTodayAndLeavesAChosenOne) {
  CzasDo(ZCzesci(2026, 12, 16, 0, 1));
  Widac(QDate(2026, 12, 16), {QStringLiteral("Fryzjer")});

  // A day the user chose stays chosen over midnight.
  KliknijDzien(QDate(2026, 12, 20));
  CzasDo(ZCzesci(2026, 12, 17, 0, 1));
  Widac(QDate(2026, 12, 20), {QStringLiteral("Urlop")});

  // A suspend over two midnights: today again.
  Polecenie(Okno().ActionPokDzis());
  Przeskok(ZCzesci(2026, 12, 20, 7, 30));
  Widac(QDate(2026, 12, 20), {QStringLiteral("Urlop")});
}

TEST_F(Kalendarz, AnotherProfileShowsItsOwnToday) {
  PrzypomnieniaProfilu(QStringLiteral("Ola"), {Alarm("Basen", ZCzesci(2026, 12, 15, 17, 0))});
  OstatniProfil(QStringLiteral("Ola"));  // a second profile
  KonfiguracjaGlowna().last_username = "Ewa";
  KliknijDzien(QDate(2026, 12, 20));
  Okno().odswiezlisteuzytkownikow();
  QAction* ola = nullptr;
  for (QAction* a : Okno().MenuUzytkownikow()->actions())
    if (a->text() == QStringLiteral("Ola")) ola = a;
  ASSERT_NE(ola, nullptr);
  EXPECT_TRUE(Polecenie(ola));
  Widac(QDate(2026, 12, 15), {QStringLiteral("Basen")});
}

// The selected row's kept colours (the time of a reminder, the hours) give
// way to the selection's text colour where they would not read.
TEST_F(Kalendarz, TheSelectedRowReadsOnItsBand) {
  WybierzWiersz(QStringLiteral("Dentysta"));
  TVelmarGrid* g = Okno().FormPrzypomnienia()->przypgrid();
  const QRect czas = g->visualRect(g->model()->index(g->Row() - 1, 0));
  const QImage obraz = g->viewport()->grab().toImage();
  const QColor tekst = g->palette().color(QPalette::Active, QPalette::HighlightedText);
  int jakTekst = 0;
  for (int y = czas.top(); y <= czas.bottom(); ++y)
    for (int x = czas.left(); x <= czas.right(); ++x)
      if (Kontrast(obraz.pixelColor(x * obraz.width() / g->viewport()->width(),
                                    y * obraz.height() / g->viewport()->height()),
                   tekst) < 1.3)
        ++jakTekst;
  EXPECT_GT(jakTekst, 5);
}

// Only a press on the left panel's own background may move the window; a
// press on the calendar or a label never does.
TEST_F(Kalendarz, APressOnTheCalendarNeverMovesTheWindow) {
  QWidget* pole = Panel().pntKalendarz();
  QMouseEvent nacisniecie(QEvent::MouseButtonPress, QPointF(20, 40),
                          pole->mapToGlobal(QPointF(20, 40)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
  QApplication::sendEvent(pole, &nacisniecie);
  EXPECT_TRUE(nacisniecie.isAccepted());  // taken by the grid, not passed to the panel
  EXPECT_FALSE(Okno().TloPrzesuwaOkno(Okno().PanelLewy(),
                                      Panel().mapTo(Okno().PanelLewy(), QPoint(20, 40))));
  QWidget* licznik = Okno().LicznikStrony(3);
  EXPECT_FALSE(Okno().TloPrzesuwaOkno(licznik->parentWidget(), licznik->geometry().center()));
  EXPECT_TRUE(Okno().TloPrzesuwaOkno(licznik->parentWidget(), QPoint(3, 3)));
}

}  // namespace
