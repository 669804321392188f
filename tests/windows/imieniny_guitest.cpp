/*
 * Tests the page that lists name days by date or by name, and the editor that changes them,
 * against six names put into the shared Imieniny() list. The page tests work its grid, search and
 * commands; a command opens the editor modally, so the step to perform there has to be queued
 * beforehand. The editor tests skip the page: a Przygotuj call loads a day or a name, button
 * handlers change the editor's own copy, and only OK writes that copy back to the list. Accepted
 * through the page, an edit also rebuilds the grid, notifies the main window and saves the file.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/velmargrid.h"
#include "storage/imieniny.h"
#include "storage/konfiguracja.h"
#include "support/tymczasowy.h"
#include "windows/formedimienin.h"
#include "windows/formimieniny.h"
#include "windows/gospodarz.h"

namespace {

class TGospodarz : public IGospodarzOkien {
 public:
  QDate WybranyDzien() const override { return {}; }
  void PrzypomnieniaZmienione(bool) override {}
  // Counted so that a test can tell one notification after an accepted edit from none after a
  // cancelled one.
  void ImieninyZmienione() override { ++zmiany; }
  int zmiany = 0;
};

using TDni = std::vector<TDzienImienin>;

TImie Imie(const char* nazwa, TDni dni) { return TImie{nazwa, std::move(dni)}; }

// The names in the order the list keeps them, so that comparisons check the sorting as well.
std::vector<std::string> Nazwy() {
  std::vector<std::string> wynik;
  for (const TImie& w : Imieniny().Wpisy()) wynik.push_back(w.name);
  return wynik;
}

// Null when the name is not listed. The pointer leads into the list itself, so look the entry up
// afresh after every change.
const TImie* Wpis(const char* nazwa) {
  const int i = Imieniny().IndeksImienia(nazwa);
  return i < 0 ? nullptr : &Imieniny()[i];
}

// Runs `krok` on the editor once it is shown modally.
void WEdytorze(std::function<void(TFormEdImienin&)> krok) {
  // A zero timer fires once the event loop runs, here the one of the modal editor. So WEdytorze is
  // called before the call that opens the editor, and `krok` has to close it, or that call would
  // not return.
  QTimer::singleShot(0, [krok] {
    auto* okno = qobject_cast<TFormEdImienin*>(QApplication::activeModalWidget());
    ASSERT_NE(okno, nullptr);
    krok(*okno);
  });
}

class ImieninyTest : public ::testing::Test {
 protected:
  ImieninyTest() {
    Ustawienia() = TUstawieniaUzytkownika{};
    // Days as {day, month}.
    Imieniny().Wyczysc();
    // Given in alphabetical order, so the indices the tests use are Anna 0, Bogdan 1, Hanna 2,
    // Karol 3, Roman 4 and Zenon 5. In the name order the grid row is the index plus 1, below the
    // header.
    for (TImie w : {Imie("Anna", {{26, 7}}), Imie("Bogdan", {{1, 3}, {10, 3}}),
                    Imie("Hanna", {{1, 3}}), Imie("Karol", {{29, 2}, {4, 11}}),
                    Imie("Roman", {{28, 2}, {29, 2}}), Imie("Zenon", {{1, 3}})})
      Imieniny().Dodaj(std::move(w));
    edytor = std::make_unique<TFormEdImienin>();
    strona = std::make_unique<TFormImieniny>(gospodarz, *edytor);
    strona->resize(600, 400);
    strona->show();
    strona->odswiezimieninygrid();
  }
  ~ImieninyTest() override {
    // The page was given a reference to the editor, so it goes first.
    strona.reset();
    edytor.reset();
    Imieniny().Wyczysc();
  }

  TVelmarGrid& G() { return *strona->imiegrid(); }
  // Row heights are measured in lines of the grid's own font, so the expectations hold whichever
  // font the machine has.
  int Linia() { return QFontMetrics(G().font()).height(); }

  // The phrases come from here and not from a language file: the mies_ ones make up "March 1" in
  // the grid and the lists, miesd_03 the "1. of March" of the editor's title.
  TProfilTestowy profil{QStringLiteral("ewa"),
                        dt::ZCzesci(2026, 3, 1),
                        {{"mies_01", "January"},
                         {"mies_02", "February"},
                         {"mies_03", "March"},
                         {"mies_07", "July"},
                         {"mies_11", "November"},
                         {"mies_12", "December"},
                         {"miesd_03", "of March"},
                         {"Imieniny_w_dniu_", "Name days on:"},
                         {"Daty_imienin_dla_", "Dates for:"}}};
  TGospodarz gospodarz;
  std::unique_ptr<TFormEdImienin> edytor;
  std::unique_ptr<TFormImieniny> strona;
};

// ---------------------------------------------------------------------------
// The page

TEST_F(ImieninyTest, ByDateEveryDayOfTheLeapYearWithItsNamesOnePerLine) {
  // One header row and 366 days: 29 February has its row although the profile's clock stands in
  // 2026, which is no leap year.
  ASSERT_EQ(G().RowCount(), 1 + 366);
  EXPECT_EQ(G().ColCount(), 2);
  EXPECT_EQ(G().RowHeight(0), 14);
  const struct {
    int row;
    QString dzien, imiona;
    int linii;
  } przypadki[] = {
      {1, "January 1", "", 0},
      {60, "February 29", "Karol\nRoman", 2},
      {61, "March 1", "Bogdan\nHanna\nZenon", 3},
      {366, "December 31", "", 0},
  };
  for (const auto& c : przypadki) {
    EXPECT_EQ(G().Cell(0, c.row), c.dzien);
    EXPECT_EQ(G().Cell(1, c.row), c.imiona);
    // A row is one line higher than its names need: a day without names takes one line, 1 March
    // with three names takes four.
    EXPECT_EQ(G().RowHeight(c.row), Linia() * (c.linii + 1)) << c.row;
  }
  // The selection starts at the first day, not at the clock's 1 March, which would be row 61.
  EXPECT_EQ(G().Row(), 1);
  EXPECT_TRUE(strona->ActionImNoweImie()->isEnabled());
  EXPECT_FALSE(strona->ActionImNowaData()->isEnabled());
  strona->UstawDostepnosc(false);
  EXPECT_FALSE(strona->ActionImNoweImie()->isEnabled());
}

TEST_F(ImieninyTest, ByNameEveryNameWithItsDaysAndTheOtherCommand) {
  // A row that does not exist among the six names, so a selection carried over to the new order
  // would show.
  G().SetRow(100);
  strona->cmbSortWedlugChange(1);
  EXPECT_EQ(Ustawienia().namedays_sortby, 1);
  EXPECT_EQ(strona->cmbSortWedlug()->currentIndex(), 1);
  ASSERT_EQ(G().RowCount(), 1 + 6);
  EXPECT_EQ(G().Cell(0, 2), QStringLiteral("Bogdan"));
  EXPECT_EQ(G().Cell(1, 2), QStringLiteral("March 1\nMarch 10"));
  // Bogdan has two days, and the spare line makes three.
  EXPECT_EQ(G().RowHeight(2), Linia() * 3);
  EXPECT_EQ(G().Cell(1, 4), QStringLiteral("February 29\nNovember 4"));
  EXPECT_EQ(G().Row(), 1);  // another order starts at the top
  EXPECT_FALSE(strona->ActionImNoweImie()->isEnabled());
  EXPECT_TRUE(strona->ActionImNowaData()->isEnabled());

  // The order is the profile's setting: a rebuild follows it.
  Ustawienia().namedays_sortby = 0;
  strona->odswiezimieninygrid();
  EXPECT_EQ(G().RowCount(), 367);
  EXPECT_EQ(strona->cmbSortWedlug()->currentIndex(), 0);
}

TEST_F(ImieninyTest, SearchStartsAfterTheSelectionWrapsAndIgnoresCase) {
  // Each case gives the order (0 by date, 1 by name), the row to start from, the text, and the row
  // expected after the search. 26 July is row 208: the six months before it have 31 + 29 + 31 + 30
  // + 31 + 30 = 182 days, plus 26.
  const struct {
    int sortowanie, od;
    const char* szukany;
    int znaleziony;
  } przypadki[] = {
      {0, 1, "ANN", 61},                        // "Hanna" on 1 March
      {0, 61, "ann", 208},                      // "Anna" on 26 July
      {0, 208, "aNn", 61},                      // wraps to the top
      {0, 60, "march 1", 61},                   // the day column as well
      {0, 61, "zenon", 61},                     // only the selected row: no other match
      {0, 5, "xyz", 5},                         // no match: the selection stays
      {0, 5, "", 5},          {1, 1, "an", 2},  // Bogdan
      {1, 6, "NN", 1},                          // wraps to Anna
  };
  for (const auto& c : przypadki) {
    // Set before the row, because a change of order moves the selection to the top.
    strona->UstawSortowanie(c.sortowanie);
    G().SetRow(c.od);
    strona->szuk()->setText(QString::fromUtf8(c.szukany));
    strona->szukguzClick();
    EXPECT_EQ(G().Row(), c.znaleziony) << c.szukany << " from " << c.od;
  }
  // Enter in the field searches too.
  G().SetRow(1);
  strona->szuk()->setText(QStringLiteral("zen"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(strona->szuk(), &enter);
  // The last case left the page in the name order, where Zenon is the sixth name.
  EXPECT_EQ(G().Row(), 6);
}

TEST_F(ImieninyTest, AcceptedEditRebuildsTellsTheMainWindowAndSaves) {
  const QString plik = profil.Folder() + QStringLiteral("namedays.xml");
  G().SetRow(61);
  // Row 61 is 1 March, and in the date order the editor opens with the names of that day, which is
  // mode 0.
  WEdytorze([](TFormEdImienin& e) {
    EXPECT_EQ(e.Tryb(), 0);
    e.wpis()->setText(QStringLiteral("Adam"));
    e.dodajClick();
    e.okClick();
  });
  strona->ActionImNoweImie()->trigger();
  EXPECT_EQ(G().Cell(1, 61), QStringLiteral("Adam\nBogdan\nHanna\nZenon"));
  EXPECT_EQ(G().Row(), 61);
  EXPECT_EQ(gospodarz.zmiany, 1);
  ASSERT_TRUE(QFile::exists(plik));
  // Removed so that a save made by the cancelled edit below would show as a new file.
  QFile::remove(plik);

  // In the name order: the next-name button moves the page's selection;
  // a cancelled editor changes nothing.
  strona->UstawSortowanie(1);
  G().SetRow(2);
  WEdytorze([](TFormEdImienin& e) {
    // Row 2 is Bogdan, index 1. The next-name button goes on to Hanna, index 2, and the page
    // follows to row 3; the day then removed is Hanna's, and Cancel drops that removal.
    EXPECT_EQ(e.IndeksEdytowanego(), 1);
    e.btnWybierzPozniejsze()->click();
    e.usunClick();
    e.anul()->click();
  });
  strona->ActionImNowaData()->trigger();
  EXPECT_EQ(G().Row(), 3);
  EXPECT_EQ(Wpis("Bogdan")->dates.size(), 2u);
  EXPECT_EQ(gospodarz.zmiany, 1);
  EXPECT_FALSE(QFile::exists(plik));
}

// ---------------------------------------------------------------------------
// The editor: the names of a day

TEST_F(ImieninyTest, NamesOfADayAreListedSortedWithTheFirstInTheEntry) {
  // The year plays no part: other tests ask for the same day in 2004 and get the same names.
  edytor->PrzygotujImiona(QDate(2026, 3, 1));
  EXPECT_EQ(edytor->Pozycje(), (QStringList{"Bogdan", "Hanna", "Zenon"}));
  EXPECT_EQ(edytor->tytul()->text(), QStringLiteral("Name days on:\n1. of March"));
  EXPECT_EQ(edytor->wpis()->text(), QStringLiteral("Bogdan"));
  EXPECT_EQ(edytor->Lista()->currentRow(), 0);
  EXPECT_FALSE(edytor->wpis()->isHidden());
  EXPECT_TRUE(edytor->wpisdata()->isHidden());
  EXPECT_TRUE(edytor->btnWybierzWczesniejsze()->isHidden());

  // A name listed in another letter case is only selected.
  edytor->wpis()->setText(QStringLiteral("hANNA"));
  edytor->dodajClick();
  EXPECT_EQ(edytor->Pozycje(), (QStringList{"Bogdan", "Hanna", "Zenon"}));
  EXPECT_EQ(edytor->Lista()->currentRow(), 1);
  // A new one goes to its sorted place and is selected; a click copies.
  edytor->wpis()->setText(QStringLiteral(" Celina "));
  // The spaces around the name are cut off before it is compared and listed.
  edytor->dodajClick();
  EXPECT_EQ(edytor->Pozycje(), (QStringList{"Bogdan", "Celina", "Hanna", "Zenon"}));
  EXPECT_EQ(edytor->Lista()->currentRow(), 1);
  edytor->Lista()->setCurrentRow(3);
  EXPECT_EQ(edytor->wpis()->text(), QStringLiteral("Zenon"));
  // Removing the last row selects the one now last.
  edytor->usunClick();
  EXPECT_EQ(edytor->Lista()->currentRow(), 2);
  EXPECT_EQ(edytor->wpis()->text(), QStringLiteral("Hanna"));

  // Enter in the entry adds, Delete in the list removes.
  edytor->show();
  edytor->wpis()->setText(QStringLiteral("Ewa"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(edytor->wpis(), &enter);
  EXPECT_EQ(edytor->Pozycje(), (QStringList{"Bogdan", "Celina", "Ewa", "Hanna"}));
  QKeyEvent usun(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  // Adding Ewa also selected her, so she is the one that Delete removes.
  QApplication::sendEvent(edytor->Lista(), &usun);
  EXPECT_EQ(edytor->Pozycje(), (QStringList{"Bogdan", "Celina", "Hanna"}));
  EXPECT_TRUE(edytor->isVisible());  // neither pressed OK
  edytor->reject();
}

TEST_F(ImieninyTest, OkOnADayWritesEveryListedNameAndDropsTheRemovedOnes) {
  edytor->PrzygotujImiona(QDate(2004, 3, 1));
  // Remove Hanna and Zenon (only this day), add Anna (another day) and the
  // new Celina and Ada.
  for (const char* imie : {"Hanna", "Zenon"}) {
    // The row is looked up for each name, since a removal shifts the rows below it.
    edytor->Lista()->setCurrentRow(edytor->Pozycje().indexOf(QString::fromUtf8(imie)));
    edytor->usunClick();
  }
  // "anna" is typed in lower case on purpose: OK has to find the stored Anna and add the day to
  // her, not create a second entry.
  for (const char* imie : {"anna", "Celina", "Ada"}) {
    edytor->wpis()->setText(QString::fromUtf8(imie));
    edytor->dodajClick();
  }
  edytor->okClick();
  EXPECT_EQ(edytor->result(), QDialog::Accepted);

  // Hanna and Zenon had no other day, so losing this one takes them off the list altogether.
  EXPECT_EQ(Nazwy(),
            (std::vector<std::string>{"Ada", "Anna", "Bogdan", "Celina", "Karol", "Roman"}));
  // Days are kept in calendar order, by month and then by day, whatever the order in which they
  // were added.
  EXPECT_EQ(Wpis("Anna")->dates, (TDni{{1, 3}, {26, 7}}));
  EXPECT_EQ(Wpis("Bogdan")->dates, (TDni{{1, 3}, {10, 3}}));
  EXPECT_EQ(Wpis("Celina")->dates, (TDni{{1, 3}}));
  EXPECT_EQ(Imieniny().ImionaDnia(1, 3),
            (std::vector<std::string>{"Ada", "Anna", "Bogdan", "Celina"}));
}

TEST_F(ImieninyTest, OkOnADayKeepsANameThatHasOtherDays) {
  // Such a date needs a leap year to be valid, as 2004 is.
  edytor->PrzygotujImiona(QDate(2004, 2, 29));
  edytor->Lista()->setCurrentRow(0);  // Karol
  edytor->usunClick();
  // Removing Karol selected the row that took its place, so a second click removes Roman without a
  // new selection.
  edytor->usunClick();  // Roman
  EXPECT_TRUE(edytor->Pozycje().isEmpty());
  EXPECT_TRUE(edytor->wpis()->text().isEmpty());
  EXPECT_FALSE(edytor->usun()->isEnabled());
  // An empty list is a valid answer: the day is taken from both names, and each keeps its other
  // one.
  edytor->okClick();
  EXPECT_EQ(Wpis("Karol")->dates, (TDni{{4, 11}}));
  EXPECT_EQ(Wpis("Roman")->dates, (TDni{{28, 2}}));
}

// ---------------------------------------------------------------------------
// The editor: the days of a name

TEST_F(ImieninyTest, DaysOfANameKeepDateOrderAndReplaceTheStoredOnes) {
  ASSERT_TRUE(edytor->PrzygotujDaty(1));  // Bogdan
  EXPECT_EQ(edytor->tytul()->text(), QStringLiteral("Dates for:\nBogdan"));
  EXPECT_EQ(edytor->Pozycje(), (QStringList{"March 1", "March 10"}));
  // The editor puts days into 2004, a leap year, so 29 February can be held as a date too.
  EXPECT_EQ(edytor->DataWpisu(), QDate(2004, 3, 1));
  EXPECT_TRUE(edytor->wpis()->isHidden());
  EXPECT_TRUE(edytor->wpisdata()->isEnabled());
  EXPECT_FALSE(edytor->btnWybierzWczesniejsze()->isHidden());

  // Each step works on the list left by the one before. The order is that of the dates and not of
  // the texts, where "March 10" would come before "March 5". A day already there is only selected.
  const struct {
    QDate dzien;
    QStringList lista;
    int wybrany;
  } kroki[] = {
      {QDate(2004, 3, 5), {"March 1", "March 5", "March 10"}, 1},
      {QDate(2004, 3, 10), {"March 1", "March 5", "March 10"}, 2},  // already there
      {QDate(2004, 1, 1), {"January 1", "March 1", "March 5", "March 10"}, 0},
      {QDate(2004, 12, 31), {"January 1", "March 1", "March 5", "March 10", "December 31"}, 4},
  };
  for (const auto& k : kroki) {
    edytor->UstawDateWpisu(k.dzien);
    edytor->dodajClick();
    EXPECT_EQ(edytor->Pozycje(), k.lista);
    EXPECT_EQ(edytor->Lista()->currentRow(), k.wybrany);
  }
  edytor->Lista()->setCurrentRow(1);
  EXPECT_EQ(edytor->DataWpisu(), QDate(2004, 3, 1));
  // March 1 goes from row 1 and March 5 moves up into it, so the entry shows March 5.
  edytor->usunClick();
  EXPECT_EQ(edytor->DataWpisu(), QDate(2004, 3, 5));
  edytor->okClick();
  EXPECT_EQ(Wpis("Bogdan")->dates, (TDni{{1, 1}, {5, 3}, {10, 3}, {31, 12}}));
}

TEST_F(ImieninyTest, RemovingTheOnlyDayRemovesTheName) {
  ASSERT_TRUE(edytor->PrzygotujDaty(0));  // Anna
  edytor->usunClick();
  EXPECT_TRUE(edytor->EdytowaneDaty().empty());
  // With no day left to show, the entry falls back to 1 January.
  EXPECT_EQ(edytor->DataWpisu(), QDate(2004, 1, 1));
  edytor->okClick();
  EXPECT_EQ(Imieniny().IndeksImienia("Anna"), -1);
  EXPECT_EQ(Imieniny().Ile(), 5);
}

TEST_F(ImieninyTest, PreviousAndNextNameDiscardTheChangesAndStopAtTheEnds) {
  std::vector<int> pokazane;
  // Told the index of the name whenever a button moves to another one; this is how the page can
  // follow.
  edytor->OnPokazImie = [&](int i) { pokazane.push_back(i); };
  ASSERT_TRUE(edytor->PrzygotujDaty(0));
  EXPECT_FALSE(edytor->btnWybierzWczesniejsze()->isEnabled());
  edytor->usunClick();
  // Moving on does not save: the removal just made is dropped, as the return to Anna shows.
  edytor->btnWybierzPozniejszeClick();
  EXPECT_EQ(edytor->IndeksEdytowanego(), 1);
  EXPECT_EQ(edytor->Lista()->currentRow(), 0);
  edytor->btnWybierzWczesniejszeClick();
  EXPECT_EQ(edytor->Pozycje(), QStringList{"July 26"});  // Anna's day is back
  ASSERT_TRUE(edytor->PrzygotujDaty(5));
  EXPECT_FALSE(edytor->btnWybierzPozniejsze()->isEnabled());
  // The handler is called directly, past the disabled button, so it must stop at the last name by
  // itself.
  edytor->btnWybierzPozniejszeClick();
  EXPECT_EQ(edytor->IndeksEdytowanego(), 5);
  // Just the two moves are reported, not the PrzygotujDaty calls or the click that had nowhere to
  // go.
  EXPECT_EQ(pokazane, (std::vector<int>{1, 0}));
  EXPECT_FALSE(edytor->PrzygotujDaty(6));
}

TEST_F(ImieninyTest, CancelChangesNothing) {
  // A copy and not a reference, or the list would be compared with itself.
  const std::vector<TImie> przed = Imieniny().Wpisy();
  edytor->PrzygotujImiona(QDate(2004, 3, 1));
  edytor->usunClick();
  edytor->wpis()->setText(QStringLiteral("Celina"));
  edytor->dodajClick();
  edytor->anulClick();
  // The same editor is prepared anew, so that cancelling is checked for the days of a name as well
  // as for the names of a day.
  ASSERT_TRUE(edytor->PrzygotujDaty(1));
  edytor->usunClick();
  edytor->anulClick();
  EXPECT_EQ(edytor->result(), QDialog::Rejected);
  EXPECT_EQ(Imieniny().Wpisy(), przed);
}

// ---------------------------------------------------------------------------
// The editor: picking a day for a contact

TEST_F(ImieninyTest, PickPreselectsTheContactsDayOrTheFirstAndOnlyPicks) {
  const struct {
    QDate biezacy;
    // Bogdan has 1 and 10 March. A date in 1990 still finds row 1, as only day and month count; a
    // day he does not have, or no date at all, selects the first.
    int wiersz;
  } przypadki[] = {{QDate(1990, 3, 10), 1}, {QDate(2026, 6, 1), 0}, {QDate(), 0}};
  for (const auto& c : przypadki) {
    ASSERT_TRUE(edytor->PrzygotujWybor(1, c.biezacy));
    EXPECT_EQ(edytor->Tryb(), 2);
    EXPECT_EQ(edytor->Lista()->currentRow(), c.wiersz);
    EXPECT_EQ(edytor->DataWpisu(), edytor->EdytowaneDaty()[std::size_t(c.wiersz)]);
  }
  EXPECT_FALSE(edytor->dodaj()->isEnabled());
  EXPECT_FALSE(edytor->usun()->isEnabled());
  EXPECT_FALSE(edytor->wpisdata()->isEnabled());
  EXPECT_TRUE(edytor->btnWybierzWczesniejsze()->isHidden());
  EXPECT_TRUE(edytor->btnWybierzPozniejsze()->isHidden());

  const std::vector<TImie> przed = Imieniny().Wpisy();
  WEdytorze([](TFormEdImienin& e) {
    e.Lista()->setCurrentRow(1);
    e.ok()->click();
  });
  // The result is the stored day in 2004, not in the year of the date passed in.
  EXPECT_EQ(edytor->WybierzDzien(1, QDate(1990, 3, 1)), QDate(2004, 3, 10));
  WEdytorze([](TFormEdImienin& e) { e.anul()->click(); });
  EXPECT_FALSE(edytor->WybierzDzien(1, QDate(1990, 3, 1)).isValid());
  // No step is queued for this call: an index past the end has to give an invalid date without the
  // editor opening and waiting for an answer.
  EXPECT_FALSE(edytor->WybierzDzien(17, QDate(1990, 3, 1)).isValid());
  EXPECT_EQ(Imieniny().Wpisy(), przed);
}

}  // namespace
