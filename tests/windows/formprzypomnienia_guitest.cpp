/*
 * Checks the page that lists one day's reminders, birthdays and name days, and the dialog that
 * cleans up old reminders. The page tests fill the global reminder and contact tables, set the day
 * in the calendar and call odswiez, which rebuilds the grid; changes to the tables do not show
 * before that call. Row 0 of the grid is the header, so grid row r belongs to entry r - 1 of the
 * view and of the Qt model. The clock is fixed by the test profile, and questions to the user are
 * answered by a test presenter.
 */
#include "windows/formprzypomnienia.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calendar/kalendarz.h"
#include "controls/obrazy.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "model/kolekcje.h"
#include "storage/konfiguracja.h"
#include "support/tymczasowy.h"
#include "windows/formprzoczysc.h"
#include "windows/gospodarz.h"
#include "windows/szerokoscikolumn.h"

namespace {

// Friday, 15 March 2013, twenty past two in the afternoon.
const TDateTime kTeraz = dt::ZCzesci(2013, 3, 15, 14, 20);

// Sends a mouse press (and for a double click the rest of the sequence) to
// the middle of a cell.
void Mysz(TVelmarGrid& g, int col, int row, Qt::MouseButton guzik, bool podwojnie) {
  QWidget* v = g.viewport();
  // CellRect counts from the corner of the grid, but the event goes to the viewport, so the
  // viewport's offset is taken off.
  const QPoint p = g.CellRect(col, row).center() - v->geometry().topLeft();
  // Qt delivers a double click as press, release, double click, release. The grid gets the same
  // order here, so the first press selects the row before the double click acts on it.
  std::vector<QEvent::Type> typy{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
  if (podwojnie) typy.insert(typy.end(), {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
  for (QEvent::Type typ : typy) {
    const bool wcisniety = typ != QEvent::MouseButtonRelease;
    // The buttons argument tells what is held after the event, so it is empty for a release while
    // the button argument still names the one let go.
    QMouseEvent e(typ, QPointF(p), QPointF(v->mapToGlobal(p)), guzik,
                  wcisniety ? guzik : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &e);
  }
}

// The window keeps referring to kalendarz: a test changes the day there and calls odswiez to move
// to it. The calendar and the actions are therefore declared above okno and outlive it.
class FormPrzypomnieniaTest : public ::testing::Test {
 protected:
  FormPrzypomnieniaTest() {
    // The settings are reset before the window is made, because it takes its column widths from
    // them when it is built.
    Ustawienia() = TUstawieniaUzytkownika{};
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
    kalendarz.Rok = 2013;
    kalendarz.Miesiac = 3;
    kalendarz.Dzien = 15;
    okno = std::make_unique<TFormPrzypomnienia>(kalendarz);
    okno->UstawAkcje(&nowe, &edycja, &usun, &duplikuj, &wywolaj);
    okno->OnLiczniki = [this](int zwykle, int okazje) { liczniki = {zwykle, okazje}; };
    // Only the new and edit actions are recorded; for the others the tests look at whether they
    // are enabled.
    QObject::connect(&nowe, &QAction::triggered, [this] { uruchomione.push_back("new"); });
    QObject::connect(&edycja, &QAction::triggered, [this] { uruchomione.push_back("edit"); });
    okno->resize(800, 700);
    okno->show();
  }
  ~FormPrzypomnieniaTest() override {
    // The window goes first, so it never stands over emptied tables.
    okno.reset();
    Przypomnienia().Wyczysc();
    Kontakty().Wyczysc();
  }

  // Returns the entry itself, so a test can change more fields, which it must do before odswiez.
  TPrzypomnienie& Dodaj(const std::string& nazwa, int godzina, int minuta) {
    TTabelaPrzypomnien& t = Przypomnienia();
    TPrzypomnienie& p = t[t.NowyWpis()];
    p.name = nazwa;
    p.type = 1;
    p.priority = 2;
    p.fromdate = dt::ZCzesci(2013, 3, 15, godzina, minuta);
    return p;
  }
  // An occasion is a reminder with type 0 and its flag set. Its time of 0:00 does not put it in
  // the midnight slot: it is shown above the hours.
  void Okazja(const std::string& nazwa) {
    TPrzypomnienie& p = Dodaj(nazwa, 0, 0);
    p.type = 0;
    p.special_occasion = true;
  }
  // Sets the contact and also the calendar's mark for the day. The marks count days from 0, so
  // index 14 is the 15th.
  void Urodziny(const std::string& nazwa, int rok) {
    TAdresObj& k = Kontakty().Nowy();
    k.display_name = nazwa;
    k.birthday_enabled = true;
    k.birthday = dt::ZCzesci(rok, 3, 15);
    kalendarz.Urodziny[14] = true;
  }
  // The year 2000 is not the year shown, so the name day has to be found by day and month alone.
  void Imieniny(const std::string& nazwa) {
    TAdresObj& k = Kontakty().Nowy();
    k.display_name = nazwa;
    k.nameday_enabled = true;
    k.nameday = dt::ZCzesci(2000, 3, 15);
    kalendarz.Imieniny[14] = true;
  }
  TVelmarGrid& G() { return *okno->przypgrid(); }
  // Finds the first row whose title or time equals the text. Times are padded to two places, so
  // nine o'clock is " 9:00" with a leading blank. When nothing matches the test fails but goes on
  // with row 0, the header.
  int Wiersz(const QString& tekst) {
    for (int r = 1; r < G().RowCount(); ++r)
      if (G().Cell(4, r) == tekst || G().Cell(0, r) == tekst) return r;
    ADD_FAILURE() << "no row " << tekst.toStdString();
    return 0;
  }
  // Edit, delete, call now, duplicate.
  std::vector<bool> Akcje() const {
    // This order differs from the one UstawAkcje takes, where duplicate comes before call now.
    return {edycja.isEnabled(), usun.isEnabled(), wywolaj.isEnabled(), duplikuj.isEnabled()};
  }

  TProfilTestowy profil{QStringLiteral("jan"),
                        kTeraz,
                        {{"Narodziny_", "Born: "},
                         {"_urodziny_", " birthday of "},
                         {"Imieniny_", "Name day: "},
                         {"_codziennie", "daily"}}};
  TKalendarz kalendarz;
  QAction nowe, edycja, usun, duplikuj, wywolaj;
  // Held by pointer so that a test can throw the window away and build another after changing the
  // settings.
  std::unique_ptr<TFormPrzypomnienia> okno;
  std::vector<std::string> uruchomione;
  // Starts at -1 so that a count of 0 proves the window reported it.
  std::pair<int, int> liczniki{-1, -1};
};

TEST_F(FormPrzypomnieniaTest, EmptyDayShowsOneRightAlignedSlotPerHour) {
  for (const bool zwijaj : {true, false}) {
    Ustawienia().shrink_empty_rows = zwijaj;
    okno->odswiez();
    // The header and 24 hours.
    ASSERT_EQ(G().RowCount(), 25);
    EXPECT_EQ(G().ColCount(), 7);
    EXPECT_EQ(G().RowHeight(0), 14);
    for (int h = 0; h < 24; ++h) {
      EXPECT_EQ(G().Cell(0, h + 1), QString::asprintf("%2d:00", h));
      // item takes row before column and does not count the header, so item(h, 0) is the same cell
      // as Cell(0, h + 1).
      EXPECT_TRUE(G().item(h, 0)->textAlignment() & Qt::AlignRight);
      EXPECT_EQ(G().RowHeight(h + 1), zwijaj ? 15 : G().DefaultRowHeight());
    }
    EXPECT_EQ(G().Cell(0, 1), QStringLiteral(" 0:00"));
    EXPECT_EQ(liczniki, std::make_pair(0, 0));
  }
}

TEST_F(FormPrzypomnieniaTest, AllDayRowsOnTopAndAnHourSortedByTime) {
  Dodaj("A", 14, 30);
  // Added second but earliest in its hour, so the order of adding cannot pass for the order by
  // time.
  Dodaj("B", 14, 10).content = "x";
  Dodaj("C", 14, 30).priority = 4;
  Okazja("Holiday");
  Urodziny("Ala", 1983);
  Imieniny("Ola");
  okno->odswiez();

  const int d = G().DefaultRowHeight();
  // Contacts come before occasions. Ala was born in 1983 and the day shown is in 2013, which makes
  // 30.
  const std::vector<QString> naGorze{"30. birthday of Ala", "Name day: Ola", "Holiday"};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(G().Cell(4, r), naGorze[std::size_t(r - 1)]);
    EXPECT_TRUE(G().Cell(0, r).isEmpty());
    // A line under the last contact row and one under the occasions.
    const TGridCellInfo::TKrawedz dol = G().CellInfo(6, r).bottom;
    // Row 1 has no line because another contact row follows it; rows 2 and 3 each end a group.
    EXPECT_EQ(dol.shown != 0, r > 1) << r;
    if (dol.shown) {
      EXPECT_EQ(std::make_pair(dol.thickness, dol.color), std::make_pair(2, QColor(Qt::black)));
    }
    EXPECT_EQ(G().RowHeight(r), r > 1 ? d + 2 : d);
  }
  EXPECT_EQ(G().CellInfo(2, 1).image, 8);
  EXPECT_EQ(G().CellInfo(2, 2).image, 9);

  // Hour 14 is the block of its three reminders, its slot gone.
  const int b = Wiersz(QStringLiteral("14:10"));
  // Three rows on top, 14 empty slots from 0:00 to 13:00, and one for the header: row 18.
  EXPECT_EQ(b, 3 + 14 + 1);
  EXPECT_EQ(G().Cell(0, b - 1), QStringLiteral("13:00"));
  EXPECT_EQ(G().Cell(0, b + 3), QStringLiteral("15:00"));
  const std::vector<QString> godzina{G().Cell(4, b), G().Cell(4, b + 1), G().Cell(4, b + 2)};
  // B comes first at 14:10. A and C share 14:30 and stay in the order they were added.
  EXPECT_EQ(godzina, (std::vector<QString>{"B", "A", "C"}));
  EXPECT_EQ(G().Cell(0, b + 2), QStringLiteral("14:30"));
  EXPECT_EQ(G().RowHeight(b), d);
  // The image is the priority plus one: 2 gives 3 and 4 gives 5.
  EXPECT_EQ(G().CellInfo(1, b).image, 3);      // priority 2
  EXPECT_EQ(G().CellInfo(1, b + 2).image, 5);  // priority 4
  EXPECT_EQ(G().CellInfo(2, b).image, 7);      // "*reminder*"
  EXPECT_EQ(G().CellInfo(3, b).image, 7);      // an alarm
  EXPECT_EQ(G().CellInfo(5, b).image, 0);      // has content
  EXPECT_EQ(G().CellInfo(5, b + 1).image, -1);
  // Three reminders and one occasion; the birthday and the name day are in neither count.
  EXPECT_EQ(liczniki, std::make_pair(3, 1));

  // A birthday alone: its row takes both lines.
  Przypomnienia().Wyczysc();
  Kontakty().Wyczysc();
  // Clearing the contacts does not touch the calendar's marks, so the name day mark is taken off
  // by hand.
  kalendarz.Imieniny[14] = false;
  Urodziny("Ewa", 2013);
  okno->odswiez();
  // Born in the year shown, so the age would be 0 and the text for a birth is used instead.
  EXPECT_EQ(G().Cell(4, 1), QStringLiteral("Born: Ewa"));
  // This single row ends both groups, so it is higher by two lines of 2 each.
  EXPECT_EQ(G().RowHeight(1), d + 4);
  EXPECT_EQ(G().CellInfo(0, 1).bottom.thickness, 2);
  EXPECT_EQ(G().RowCount(), 26);
}

TEST_F(FormPrzypomnieniaTest, SelectionEnablesTheActionsOfItsRow) {
  Urodziny("Ala", 1983);
  Dodaj("A", 9, 15);
  okno->odswiez();
  // Nothing is selected after the first build.
  EXPECT_EQ(G().Row(), 0);
  EXPECT_EQ(Akcje(), std::vector<bool>(4, false));

  // A reminder allows all four actions, a birthday only editing, and an empty hour none.
  const struct {
    int row;
    std::vector<bool> akcje;
  } przypadki[] = {
      {Wiersz(QStringLiteral(" 9:15")), {true, true, true, true}},
      {1, {true, false, false, false}},
      {Wiersz(QStringLiteral("10:00")), {false, false, false, false}},
  };
  for (const auto& c : przypadki) {
    G().SetRow(c.row);
    EXPECT_EQ(Akcje(), c.akcje) << c.row;
    // The pointers are compared, so the result has to be the view's own entry and not a copy.
    EXPECT_EQ(okno->WybranyWiersz(), &okno->Widok().wiersze[std::size_t(c.row - 1)]);
  }

  // A right click selects; a rebuild keeps the row and its actions.
  Mysz(G(), 4, Wiersz(QStringLiteral(" 9:15")), Qt::RightButton, false);
  EXPECT_EQ(G().Row(), Wiersz(QStringLiteral(" 9:15")));
  Mysz(G(), 4, 1, Qt::RightButton, false);
  EXPECT_EQ(G().Row(), 1);
  EXPECT_EQ(Akcje(), (std::vector<bool>{true, false, false, false}));
  G().SetRow(Wiersz(QStringLiteral(" 9:15")));
  // The rebuild makes all rows anew, so the selection and the state of the actions must be put
  // back.
  okno->odswiez();
  EXPECT_EQ(G().Row(), Wiersz(QStringLiteral(" 9:15")));
  EXPECT_EQ(Akcje(), std::vector<bool>(4, true));
}

// Deleting a row of a series asks whether only this occurrence goes (its
// day is excluded) or all; a single reminder is asked about as always.
TEST_F(FormPrzypomnieniaTest, DeletingARowOfASeriesAsksWhichOnesGo) {
  TPrezenterTestowy prezenter;
  Dodaj("Single", 8, 0);
  TPrzypomnienie& seria = Dodaj("Series", 9, 15);
  // Repeats daily, so the day shown is one of its occurrences and can be excluded alone.
  seria.repeating = PowtCodziennie;
  const int32_t dzis = NumerDniaMomentu(kTeraz);
  // For the series, Tak removes only the day shown and TakNaWszystkie the whole series; for the
  // single reminder, Tak deletes it. The last field is what UsunWybrany must return.
  const struct {
    const char* wiersz;
    int odpowiedz;
    bool zmiana;
  } przypadki[] = {
      {" 9:15", komunikat::Anuluj, false},        {" 9:15", komunikat::Tak, true},  // only this one
      {" 9:15", komunikat::TakNaWszystkie, true},                                   // all of them
      {" 8:00", komunikat::Nie, false},           {" 8:00", komunikat::Tak, true},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::string(c.wiersz) + " " + std::to_string(c.odpowiedz));
    // An earlier answer may have deleted an entry or excluded the day, and its row would then be
    // missing, so both entries are restored each time. Index 0 is the single reminder and 1 the
    // series.
    Przypomnienia()[0].deleted = Przypomnienia()[1].deleted = false;
    Przypomnienia()[1].regula = {};
    okno->odswiez();
    G().SetRow(Wiersz(QString::fromLatin1(c.wiersz)));
    prezenter.pokazane.clear();
    prezenter.odpowiedz = c.odpowiedz;
    EXPECT_EQ(okno->UsunWybrany(), c.zmiana);
    ASSERT_EQ(prezenter.pokazane.size(), 1u);
    // One side is made a std::string so that the texts are compared and not the addresses of two
    // literals.
    const bool zSerii = c.wiersz == std::string(" 9:15");
    EXPECT_EQ(prezenter.pokazane[0].przyciski.size(), zSerii ? 3u : 2u);
    const TPrzypomnienie& p = Przypomnienia()[zSerii ? 1 : 0];
    EXPECT_EQ(p.deleted, c.odpowiedz == (zSerii ? komunikat::TakNaWszystkie : komunikat::Tak));
    // Excluding a day leaves the series itself undeleted, so the two results are checked apart.
    EXPECT_EQ(p.regula.Wykluczony(dzis), zSerii && c.odpowiedz == komunikat::Tak);
  }
}

TEST_F(FormPrzypomnieniaTest, DoubleClickEditsARowOrStartsANewReminderInAnEmptySlot) {
  Urodziny("Ala", 1983);
  Dodaj("A", 9, 15);
  okno->odswiez();
  Mysz(G(), 4, Wiersz(QStringLiteral("11:00")), Qt::LeftButton, true);
  // The double click has also selected the row, so a new reminder can start at its hour.
  EXPECT_EQ(okno->GodzinaWybranegoWiersza(), 11);
  Mysz(G(), 4, Wiersz(QStringLiteral("A")), Qt::LeftButton, true);
  // Row 1 is the birthday; clicking its empty time column still edits it.
  Mysz(G(), 0, 1, Qt::LeftButton, true);
  EXPECT_EQ(uruchomione, (std::vector<std::string>{"new", "edit", "edit"}));

  // Enter does the same for the selected row.
  G().SetRow(Wiersz(QStringLiteral("12:00")));
  // Keys go to the grid itself, unlike the mouse events, which go to its viewport.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(&G(), &enter);
  // The last entry before this was "edit", so "new" can only come from the Enter key.
  EXPECT_EQ(uruchomione.back(), "new");
}

TEST_F(FormPrzypomnieniaTest, HourOfTheSelectedRowWalksUpToARowWithATime) {
  Okazja("Holiday");
  Dodaj("B", 14, 10);
  okno->odswiez();
  EXPECT_EQ(okno->GodzinaWybranegoWiersza(), -1);  // nothing selected
  const int b = Wiersz(QStringLiteral("14:10"));
  // A row whose time column is empty takes the time of the rows above it.
  G().SetCell(0, b + 1, QString());
  // Row b + 1 is the 15:00 slot with its time wiped, so it takes 14 from the row above. Row 2 is
  // the 0:00 slot. Row 1 is the occasion, which has no time and only the header above it, hence
  // -1.
  const struct {
    int row, godzina;
  } przypadki[] = {{b, 14}, {b + 1, 14}, {b - 1, 13}, {2, 0}, {1, -1}};
  for (const auto& c : przypadki) {
    G().SetRow(c.row);
    EXPECT_EQ(okno->GodzinaWybranegoWiersza(), c.godzina) << c.row;
  }
}

TEST_F(FormPrzypomnieniaTest, PresentTimeRowAndRowColours) {
  Urodziny("Ala", 1983);
  Dodaj("B", 14, 10);
  Dodaj("A", 14, 30).priority = 4;
  Dodaj("N", 9, 0).priority = 0;
  okno->odswiez();
  const int b = Wiersz(QStringLiteral("14:10"));
  // At 14:20 the present row is the last one whose time has come: 14:10, not 14:30.
  EXPECT_EQ(okno->BiezacyWiersz(), b);

  // Windows colour values keep red in the lowest byte, so 0x0000FF in the table below is red and
  // not blue.
  const auto kolor = [](int32_t windows) { return KolorZWindows(windows); };
  const QColor zwykly = G().palette().color(QPalette::Text);
  // Background and text are given for each cell because the time column has text colours of its
  // own: the 10:00 row and the row with priority 4 each appear once for column 0 and once for
  // column 4.
  const struct {
    int row, col;
    QColor tlo, tekst;
    bool kursywa;
  } przypadki[] = {
      {1, 4, kolor(0xC0FFC0), zwykly, true},
      {Wiersz(QStringLiteral("10:00")), 0, kolor(0xFFE8E8), kolor(0x906060), false},
      {Wiersz(QStringLiteral("10:00")), 4, kolor(0xFFE8E8), zwykly, false},
      {b + 1, 4, kolor(0xE8E8FF), kolor(0x0000FF), false},
      {b + 1, 0, kolor(0xE8E8FF), kolor(0xA00000), false},
      {Wiersz(QStringLiteral(" 9:00")), 4, kolor(0xFFF8F8), kolor(0x800000), false},
      {b, 4, kolor(0xE0E0FF), zwykly, false},  // the present time
  };
  for (const auto& c : przypadki) {
    // The handler changes the brush and the font it is given. Each case starts from white and the
    // plain text colour, so a colour left alone can be told from one that was set.
    QBrush tlo(Qt::white);
    TGridFont czcionka{G().font(), zwykly};
    G().OnGetCellColor(c.row, c.col, 0, tlo, czcionka);
    EXPECT_EQ(tlo.color(), c.tlo) << c.row << "," << c.col;
    EXPECT_EQ(czcionka.color, c.tekst) << c.row << "," << c.col;
    EXPECT_EQ(czcionka.font.italic(), c.kursywa) << c.row << "," << c.col;
  }

  // Later in the day the band moves down; on another day there is none.
  profil.zegar.Ustaw(dt::ZCzesci(2013, 3, 15, 14, 45));
  // Finds the row again without rebuilding the grid. At 14:45 the 14:30 row has been reached.
  okno->ZnajdzBiezacyWiersz(true);
  EXPECT_EQ(okno->BiezacyWiersz(), b + 1);
  // The clock still says the 15th, so the 16th has no present row.
  kalendarz.Dzien = 16;
  okno->odswiez();
  EXPECT_EQ(okno->BiezacyWiersz(), -1);
}

TEST_F(FormPrzypomnieniaTest, ColumnWidthsComeFromAndGoToTheSettings) {
  // Widths are read when the window is built, so the old window goes, the settings change, and a
  // new window is made.
  okno.reset();
  Ustawienia().column_widths[SiatkaPrzypomnien] = {40, 20, 20, 20, 300, 20, 100};
  okno = std::make_unique<TFormPrzypomnienia>(kalendarz);
  EXPECT_EQ(G().ColWidth(0), 40);
  EXPECT_EQ(G().ColWidth(6), 100);

  // A day on which every column holds something, so that each shows its
  // remembered width: a weekly alarm with a text, an end and a long
  // repetition text.
  Frazy().DodajFraze("_co_tydzie", "co tydzień");
  Frazy().DodajFraze("od", "od");
  Frazy().DodajFraze("do", "do");
  TPrzypomnienie& p = Dodaj("Basen", 7, 0);
  p.icon = "*reminder*";
  p.content = "Czepek";
  p.repeating = 2;
  // 1 March 2013 is also a Friday, two weeks before the day shown, so the weekly series falls on
  // it and lasts to 28 June.
  p.fromdate = dt::ZCzesci(2013, 3, 1, 7, 0);
  p.todate_enabled = true;
  p.todate = dt::ZCzesci(2013, 6, 28, 8, 0);
  okno->resize(700, 400);
  okno->show();
  okno->odswiez();
  // Column 4 fills the grid.
  int razem = 0;
  for (int k = 0; k < 7; ++k) razem += G().ColWidth(k);
  // Column 4 takes what the others leave, so the widths add up to one less than the client width.
  EXPECT_EQ(razem, G().ClientWidth() - 1);

  // Resizing through the header is how a user's drag reaches the grid, and it is what makes the
  // window store the widths.
  G().horizontalHeader()->resizeSection(6, 130);
  std::vector<int32_t> widoczne;
  for (int k = 0; k < 7; ++k) widoczne.push_back(G().ColWidth(k));
  EXPECT_EQ(widoczne[0], 40);
  // The settings receive the widths as shown, with column 4 stretched to fit, not the 300 given
  // before.
  EXPECT_EQ(Ustawienia().column_widths[SiatkaPrzypomnien], widoczne);

  // A window made without saved widths shows its design widths, and the
  // settings keep what they held until the user sizes a column.
  const std::vector<int32_t> projekt{38, 26, 26, 26, 253, 26, 157};
  EXPECT_EQ(TFormPrzypomnienia::SzerokosciProjektu(), projekt);
  okno.reset();
  Ustawienia().column_widths[SiatkaPrzypomnien].clear();
  okno = std::make_unique<TFormPrzypomnienia>(kalendarz);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(G().ColWidth(k), projekt[std::size_t(k)]) << k;
  // Showing the design widths must not write them to the settings.
  EXPECT_TRUE(Ustawienia().column_widths[SiatkaPrzypomnien].empty());
}

// The page at the width of a first start: what holds nothing narrows, the
// title takes the room and a title too long for it stays on one line, cut,
// with the whole of it in the tool tip.
TEST_F(FormPrzypomnieniaTest, ALongTitleStaysOnOneLineCutWithItsToolTip) {
  const QString dlugi =
      QStringLiteral("Odebrać paczkę z paczkomatu przy ulicy Długiej przed zamknięciem");
  Dodaj(dlugi.toStdString(), 11, 15).icon = "*reminder*";
  // Gives the repetition column something to show, so that it does not count as empty.
  Dodaj("Leki", 8, 0).repeating = 1;
  // Too narrow for the long title, while "Leki" still fits.
  okno->resize(360, 400);
  okno->odswiez();
  // Lets layout work still waiting in the event queue finish before widths are read.
  QCoreApplication::processEvents();
  const int r = Wiersz(dlugi);
  // Nothing has content: its column narrows; the others leave the title at
  // least as wide as any of them.
  EXPECT_EQ(G().ColWidth(5), kPustaKolumna);
  for (int k : {0, 1, 2, 3, 5, 6}) EXPECT_GE(G().ColWidth(4), G().ColWidth(k)) << k;
  int razem = 0;
  for (int k = 0; k < 7; ++k) razem += G().ColWidth(k);
  EXPECT_EQ(razem, G().ClientWidth() - 1);
  // The long title has not wrapped, which would have made the row higher.
  EXPECT_EQ(G().RowHeight(r), G().DefaultRowHeight());
  EXPECT_TRUE(G().ColumnOneLine(4));
  EXPECT_TRUE(G().CellTextCut(4, r));
  EXPECT_FALSE(G().CellTextCut(4, Wiersz(QStringLiteral("Leki"))));

  // The tool tip over the cut title holds it whole.
  G().scrollTo(G().model()->index(r - 1, 4));
  // The model does not count the header, so grid row r is model row r - 1. The rectangle is in
  // viewport coordinates, as the event needs.
  const QRect komorka = G().visualRect(G().model()->index(r - 1, 4));
  // Asks for the tool tip directly instead of waiting for the mouse to rest over the cell.
  QHelpEvent pytanie(QEvent::ToolTip, komorka.center(),
                     G().viewport()->mapToGlobal(komorka.center()));
  QCoreApplication::sendEvent(G().viewport(), &pytanie);
  EXPECT_EQ(QToolTip::text(), dlugi);
  // There is one tool tip for the whole application, so it is taken down before another test runs.
  QToolTip::hideText();
}

// ---------------------------------------------------------------------------
// The clean-up dialog

class TGospodarzTestowy : public IGospodarzOkien {
 public:
  QDate WybranyDzien() const override { return {}; }
  // Keeps the flag of every call, so a test can check both how often the dialog reported a change
  // and whether it asked for saving.
  void PrzypomnieniaZmienione(bool zapisz) override { zmiany.push_back(zapisz); }
  void ZapiszUstawienia() override { ++zapisyUstawien; }
  std::vector<bool> zmiany;
  int zapisyUstawien = 0;
};

// Starts from four reminders, two of them old. The host is declared above the dialog, which is
// given it when built.
class FormPrzOczyscTest : public ::testing::Test {
 protected:
  FormPrzOczyscTest() {
    Ustawienia() = TUstawieniaUzytkownika{};
    Wypelnij();
  }
  ~FormPrzOczyscTest() override { Przypomnienia().Wyczysc(); }

  // Names 0 … 3; 1 and 3 ten days old.
  static void Wypelnij() {
    Przypomnienia().Wyczysc();
    for (int i = 0; i < 4; ++i) {
      TTabelaPrzypomnien& t = Przypomnienia();
      TPrzypomnienie& p = t[t.NowyWpis()];
      p.name = std::to_string(i);
      // A TDateTime counts in days, so subtracting 10 goes back ten days.
      p.fromdate = i % 2 ? kTeraz - 10 : kTeraz;
    }
  }

  // Marks deleted entries with a star. An entry in the trash is thus told from one removed from
  // the table, which is not listed at all.
  std::vector<std::string> Nazwy() const {
    std::vector<std::string> n;
    for (int i = 0; i < Przypomnienia().LiczbaWpisow(); ++i) {
      const TPrzypomnienie& p = Przypomnienia()[i];
      n.push_back(p.name + (p.deleted ? "*" : ""));
    }
    return n;
  }

  TProfilTestowy profil{QStringLiteral("jan"),
                        kTeraz,
                        {{"Czy_na_pewno_chcesz_usun_stare_przypom", "Sure?"},
                         {"oczysc_info_automatycznie", "Days since: %d."},
                         {"oczysc_info_normalne", "Choose."}}};
  TPrezenterTestowy prezenter;
  TGospodarzTestowy gospodarz;
  TFormPrzOczysc okno{gospodarz};
};

TEST_F(FormPrzOczyscTest, AnsweringNoChangesNothingAndKeepsTheDialogOpen) {
  okno.show();
  // The limit is a week: the entries ten days old are past it and today's are not, so there is
  // something to clean up and the question is asked.
  okno.UstawJakstare(1);
  okno.okClick();
  ASSERT_EQ(prezenter.pokazane.size(), 1u);
  EXPECT_EQ(prezenter.pokazane[0].tresc, QStringLiteral("Sure?"));
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_TRUE(gospodarz.zmiany.empty());
  EXPECT_TRUE(okno.isVisible());
}

TEST_F(FormPrzOczyscTest, YesMovesToTheTrashOrRemovesAndSaves) {
  // Action 0 marks the old entries as deleted and keeps them in the table; action 1 takes them
  // out.
  const struct {
    int dzialanie;
    std::vector<std::string> nazwy;
  } przypadki[] = {
      {0, {"0", "1*", "2", "3*"}},
      {1, {"0", "2"}},
  };
  prezenter.odpowiedz = komunikat::Tak;
  for (const auto& c : przypadki) {
    // The round before has changed the table, so it is filled again.
    Wypelnij();
    gospodarz.zmiany.clear();
    okno.show();
    okno.UstawJakstare(1);  // a week
    okno.UstawDzialanie(c.dzialanie);
    okno.okClick();
    EXPECT_EQ(Nazwy(), c.nazwy) << c.dzialanie;
    // Exactly one report, with saving asked for.
    EXPECT_EQ(gospodarz.zmiany, std::vector<bool>{true});
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.result(), QDialog::Accepted);
  }
}

TEST_F(FormPrzOczyscTest, ShownAutomaticallyItTellsTheDaysAndRemembersTheMoment) {
  okno.PrzygotujNormalnie();
  EXPECT_EQ(okno.lbInformacja()->text(), QStringLiteral("Choose."));

  Ustawienia().last_datetime = kTeraz - 20;
  // PokazAutomatycznie does not return until the dialog is closed, so the click on Cancel is
  // queued first and runs inside the dialog's event loop.
  QTimer::singleShot(0, okno.anuluj(), &QPushButton::click);
  okno.PokazAutomatycznie(20);
  // The number of days comes first, then an empty line and the usual text.
  EXPECT_EQ(okno.lbInformacja()->text(), QStringLiteral("Days since: 20.\n\nChoose."));
  // The moment is remembered and the settings are saved once although the user cancelled, and no
  // reminder is touched.
  EXPECT_EQ(Ustawienia().last_datetime, kTeraz);
  EXPECT_EQ(gospodarz.zapisyUstawien, 1);
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"0", "1", "2", "3"}));
}

}  // namespace
