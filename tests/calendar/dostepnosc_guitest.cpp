// What a screen reader gets from the calendar's painted controls, through
// Qt's accessibility interfaces: the month grid as a table of days with
// their dates and marks, the choosers' names, today's panel as text, the
// clock's time and the selected day's caption, in the current language.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

#include <tuple>
#include <utility>

#include "app/formglowny.h"
#include "calendar/dostepnosc.h"
#include "calendar/frmrok.h"
#include "calendar/kalendarz.h"
#include "calendar/paneldzisiaj.h"
#include "calendar/panelkalendarza.h"
#include "controls/zegar.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "storage/konfiguracja.h"
#include "support/oknoglowne.h"
#include "support/tymczasowy.h"
#include "windows/formprzypomnienia.h"

namespace {

using dt::ZCzesci;

class Dostepnosc : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FolderJezykow();
    UstawFolderJezykow(QStringLiteral(ORGANIZER_SOURCE_DIR "/Lng/"));
    ASSERT_TRUE(WczytajJezyk(QStringLiteral("English")));
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
    tydzien_ = KonfiguracjaGlowna().week_begin;
    KonfiguracjaGlowna().week_begin = 1;
  }
  void TearDown() override {
    KonfiguracjaGlowna().week_begin = tydzien_;
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
    Frazy().Wyczysc();
    UstawFolderJezykow(folder_);
  }

  TProfilTestowy profil_{QStringLiteral("test"), ZCzesci(2024, 10, 15, 13, 5, 9)};
  QString folder_;
  int tydzien_ = 1;
};

TEST_F(Dostepnosc, TheMonthGridIsATableOfDaysWithTheirMarks) {
  TPrzypomnienie& p = Przypomnienia()[Przypomnienia().NowyWpis()];
  p.fromdate = ZCzesci(2024, 10, 22, 9, 0);
  p.type = 1;
  TAdresObj& osoba = Kontakty().Nowy();
  osoba.birthday_enabled = true;
  osoba.birthday = ZCzesci(1990, 10, 22);

  TKalendarz k;
  TPanelKalendarza panel(k);
  panel.resize(300, 280);
  panel.show();
  QApplication::processEvents();
  k.UstawDate(2024, 10, 22);
  k.Przelicz();
  panel.odswiezkalendarz();

  QAccessibleInterface* siatka = QAccessible::queryAccessibleInterface(panel.pntKalendarz());
  ASSERT_NE(siatka, nullptr);
  EXPECT_EQ(siatka->role(), QAccessible::Table);
  EXPECT_EQ(siatka->text(QAccessible::Name), QStringLiteral("Month calendar, October 2024"));
  QAccessibleTableInterface* tabela = siatka->tableInterface();
  ASSERT_NE(tabela, nullptr);
  EXPECT_EQ(tabela->rowCount(), 6);
  EXPECT_EQ(tabela->columnCount(), 7);
  EXPECT_EQ(siatka->childCount(), 42);
  EXPECT_EQ(tabela->columnDescription(0), QStringLiteral("Monday"));

  // The selected day: its date, its marks, selected; found again by its
  // place on the screen.
  ASSERT_EQ(tabela->selectedCellCount(), 1);
  QAccessibleInterface* wybrana = tabela->selectedCells().first();
  EXPECT_EQ(wybrana->role(), QAccessible::Cell);
  EXPECT_EQ(wybrana->text(QAccessible::Name), QStringLiteral("Tuesday, 22 October 2024"));
  EXPECT_EQ(wybrana->text(QAccessible::Description), QStringLiteral("reminders: 1, birthday"));
  EXPECT_TRUE(wybrana->state().selected);
  EXPECT_EQ(siatka->childAt(wybrana->rect().center().x(), wybrana->rect().center().y()), wybrana);
  EXPECT_EQ(siatka->indexOfChild(wybrana), 7 * wybrana->tableCellInterface()->rowIndex() +
                                               wybrana->tableCellInterface()->columnIndex());

  // Today, and a grey day of the next month (1 October 2024 is a Tuesday:
  // row 0 holds the last days of September).
  const QAccessibleInterface* dzis = tabela->cellAt(2, 1);
  EXPECT_EQ(dzis->text(QAccessible::Name), QStringLiteral("Tuesday, 15 October 2024"));
  EXPECT_EQ(dzis->text(QAccessible::Description), QStringLiteral("today"));
  EXPECT_EQ(tabela->cellAt(0, 0)->text(QAccessible::Name),
            QStringLiteral("Monday, 30 September 2024"));
  EXPECT_TRUE(tabela->cellAt(0, 0)->text(QAccessible::Description).isEmpty());

  // The choosers have names.
  const std::pair<QWidget*, const char*> pola[] = {
      {panel.wybdzien(), "Day"}, {panel.wybrok(), "Year"}, {panel.Button1(), "Previous month"}};
  for (const auto& [pole, nazwa] : pola) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(pole);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(nazwa));
  }
  // The day and year fields read as their numbers, within their ranges.
  for (const auto& [pole, wartosc, najwieksza] :
       {std::tuple<QWidget*, int, int>{panel.wybdzien(), 22, 31}, {panel.wybrok(), 2024, 9999}}) {
    QAccessibleValueInterface* v = QAccessible::queryAccessibleInterface(pole)->valueInterface();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->currentValue().toInt(), wartosc);
    EXPECT_EQ(v->minimumValue().toInt(), 1);
    EXPECT_EQ(v->maximumValue().toInt(), najwieksza);
  }
  // A combo box reads as its text; what it chooses is in its description.
  QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(panel.wybmies());
  EXPECT_EQ(lista->text(QAccessible::Value), QStringLiteral("October"));
  EXPECT_EQ(lista->text(QAccessible::Description), QStringLiteral("Month"));
}

TEST_F(Dostepnosc, TodaysPanelReadsAsTextAndTheClockGivesItsTime) {
  TPanelDzisiaj panel;
  panel.UstawDzien(QDate(2024, 10, 15));
  panel.UstawOkazje(QStringLiteral("Teachers' Day"));
  panel.UstawImiona({QStringLiteral("Teresa"), QStringLiteral("Jadwiga")});
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&panel);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->role(), QAccessible::StaticText);
  EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Today"));
  EXPECT_EQ(i->text(QAccessible::Description),
            QStringLiteral("Tuesday, 15 October 2024, 289") + Fraza("_dzie_roku") +
                QStringLiteral(". Teachers' Day. ") + Fraza("Imieniny_obchodz_").trimmed() +
                QStringLiteral(" Teresa, Jadwiga"));

  TZegar zegar;
  zegar.UstawCzas(QTime(13, 5, 9));
  QAccessibleInterface* z = QAccessible::queryAccessibleInterface(&zegar);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->role(), QAccessible::Clock);
  EXPECT_EQ(z->text(QAccessible::Name), QStringLiteral("Clock"));
  EXPECT_EQ(z->text(QAccessible::Value), QStringLiteral("13:05:09"));
}

// The year view's twelve months, each a table of its days as in the month
// grid: the selected day selected and focused, the grey days of other
// months not to be chosen, found by their place on the screen, and those
// scrolled out of sight marked so.
TEST_F(Dostepnosc, EachMonthOfTheYearViewIsATableOfItsDays) {
  TPrzypomnienie& p = Przypomnienia()[Przypomnienia().NowyWpis()];
  p.fromdate = ZCzesci(2024, 10, 22, 9, 0);
  p.type = 1;
  const TUstawieniaUzytkownika ustawienia = Ustawienia();
  Ustawienia().column_count = 4;
  Ustawienia().vertical = false;
  Ustawienia().zoom = 100;
  TKalendarz glowny;
  glowny.UstawDate(2024, 10, 22);
  TfrmRok widok(glowny);
  widok.resize(600, 333);
  widok.show();
  QApplication::processEvents();
  QAccessibleInterface* rok = QAccessible::queryAccessibleInterface(widok.pntRok());
  ASSERT_NE(rok, nullptr);
  ASSERT_EQ(rok->childCount(), 12);
  // Before its first refresh the view holds the months of today's year.
  EXPECT_EQ(rok->child(11)->text(QAccessible::Name), QStringLiteral("December 2024"));
  widok.PokazRok(2024);

  EXPECT_EQ(rok->text(QAccessible::Name), QStringLiteral("Whole year"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(widok.scrollBarRok())->text(QAccessible::Name),
            QStringLiteral("Whole year"));
  QAccessibleInterface* pazdziernik = rok->child(9);
  EXPECT_EQ(pazdziernik->role(), QAccessible::Table);
  EXPECT_EQ(pazdziernik->parent(), rok);
  EXPECT_EQ(rok->indexOfChild(pazdziernik), 9);
  EXPECT_EQ(pazdziernik->text(QAccessible::Name), QStringLiteral("October 2024"));
  QAccessibleTableInterface* tabela = pazdziernik->tableInterface();
  ASSERT_NE(tabela, nullptr);
  EXPECT_EQ(tabela->rowCount(), 6);
  EXPECT_EQ(tabela->columnCount(), 7);
  EXPECT_EQ(pazdziernik->childCount(), 42);
  EXPECT_EQ(rok->child(0)->tableInterface()->selectedCellCount(), 0);

  ASSERT_EQ(tabela->selectedCellCount(), 1);
  QAccessibleInterface* wybrana = tabela->selectedCells().first();
  EXPECT_EQ(wybrana->text(QAccessible::Name), QStringLiteral("Tuesday, 22 October 2024"));
  EXPECT_EQ(wybrana->text(QAccessible::Description), QStringLiteral("reminders: 1"));
  EXPECT_EQ(wybrana->parent(), pazdziernik);
  const QPoint srodek = wybrana->rect().center();
  EXPECT_EQ(rok->childAt(srodek.x(), srodek.y()), pazdziernik);
  EXPECT_EQ(pazdziernik->childAt(srodek.x(), srodek.y()), wybrana);
  // A grey day of September is painted but not chosen by a click.
  QAccessibleInterface* szary = tabela->cellAt(0, 0);
  EXPECT_EQ(szary->text(QAccessible::Name), QStringLiteral("Monday, 30 September 2024"));
  EXPECT_FALSE(szary->state().invisible);
  EXPECT_FALSE(szary->state().selectable);
  EXPECT_TRUE(tabela->cellAt(2, 1)->state().selectable);

  // A click on 3 March moves the selection there; with the focus in the
  // view the day is focused too.
  QApplication::setActiveWindow(&widok);
  widok.pntRok()->setFocus();
  ASSERT_TRUE(widok.pntRok()->hasFocus());
  QAccessibleInterface* trzeciMarca = rok->child(2)->tableInterface()->cellAt(0, 6);
  ASSERT_EQ(trzeciMarca->text(QAccessible::Name), QStringLiteral("Sunday, 3 March 2024"));
  const QPoint punkt = widok.pntRok()->mapFromGlobal(trzeciMarca->rect().center());
  QMouseEvent puszczony(QEvent::MouseButtonRelease, punkt, widok.pntRok()->mapToGlobal(punkt),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widok.pntRok(), &puszczony);
  EXPECT_TRUE(trzeciMarca->state().selected);
  EXPECT_TRUE(trzeciMarca->state().focused);
  EXPECT_EQ(rok->focusChild(), trzeciMarca);
  EXPECT_EQ(tabela->selectedCellCount(), 0);

  // Zoomed and scrolled to the end, January is out of sight and October in it.
  widok.trPowiekszenie()->setValue(200);
  widok.scrollBarRok()->setValue(widok.scrollBarRok()->maximum());
  QAccessibleInterface* styczen = rok->child(0);
  EXPECT_TRUE(styczen->state().invisible);
  EXPECT_TRUE(styczen->state().offscreen);
  EXPECT_TRUE(styczen->tableInterface()->cellAt(2, 2)->state().offscreen);
  EXPECT_FALSE(pazdziernik->state().offscreen);
  EXPECT_FALSE(tabela->cellAt(2, 1)->state().offscreen);
  const QPoint wDole = tabela->cellAt(2, 1)->rect().center();
  EXPECT_EQ(pazdziernik->childAt(wDole.x(), wDole.y()), tabela->cellAt(2, 1));

  Ustawienia() = ustawienia;
}

// In the main window, in Polish: the selected day's caption over the list
// says its day.
TEST(DostepnoscOkna, TheSelectedDaysCaptionSaysItsDay) {
  TSrodowiskoOknaGlownego srodowisko;
  TPrezenterTestowy prezenter;
  srodowisko.OstatniProfil(QStringLiteral("Ewa"));
  {
    TFormGlowny okno(true);
    okno.start();
    okno.resize(900, 600);
    okno.show();
    okno.Kalendarz().UstawDate(2026, 12, 24);
    okno.PanelKalendarza()->odswiezkalendarz();
    okno.PanelKalendarza()->pntKalendarzMouseUp(Qt::NoButton, 0, 0);
    QApplication::processEvents();
    QWidget* podpis = okno.findChild<QWidget*>(QStringLiteral("pntWybDzien"));
    ASSERT_NE(podpis, nullptr);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(podpis);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Wybrany dzień"));
    EXPECT_EQ(i->text(QAccessible::Description), QStringLiteral("Czwartek, 24 grudnia 2026"));
    okno.ZapiszWszystko();
  }
  Frazy().Wyczysc();
}

}  // namespace
