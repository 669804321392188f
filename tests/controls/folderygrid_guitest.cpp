/*
 * Checks the functions that show a tree of folders and their elements in a grid and let the user
 * fold, drag, name and list the folders. WypelnijGrid writes the grid's cells and lista.rows
 * together, and the row lookups, drag and drop and branch lines then work from that pair. A change
 * to the tree or to a folded flag therefore shows up in the rows only after another fill. Folding
 * and a finished drag report through on_change and leave the refill to its receiver; the fixture's
 * own receiver just records the codes.
 */
#include "controls/folderygrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ikonyprogramu.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "support/tymczasowy.h"

namespace {

struct TElementTestowy : TElementObj {
  std::string nazwa;
};

// A collection with a grid, filled the way the folder windows fill theirs:
// element rows show the name, indented one level below their folder.
class FolderyGridTest : public ::testing::Test {
 protected:
  FolderyGridTest() {
    grid.SetColCount(1);
    grid.SetColWidth(0, 250);
    lista.on_change = [this](int co) { zmiany.push_back(co); };
  }

  // Returns the folder's id, which is not its position in lista.folders; functions taking one do
  // not accept the other. A parent of -1 makes a top-level folder.
  int32_t Folder(const char* nazwa, int32_t rodzic = -1) {
    return lista.folders.DodajFolderDo(nazwa, rodzic)->folder.id;
  }
  // Returns the element's index in lista, counted in order of creation and independent of where
  // the element appears in the grid. Deleted elements keep their index but get no row.
  int Element(const char* nazwa, int32_t folder, bool usuniety = false) {
    auto e = std::make_unique<TElementTestowy>();
    e->nazwa = nazwa;
    e->folder_id = folder;
    e->deleted = usuniety;
    return lista.Dodaj(std::move(e));
  }
  // The result counts the elements that are not deleted, including those hidden by the filter or
  // by a folded folder. With zachowaj the selected row is kept, otherwise the first data row is
  // selected.
  int Wypelnij(const QString& filtr = QString(), bool zachowaj = false) {
    return WypelnijGrid(
        lista, grid,
        [](const TElementObj& e, const QString& f) {
          // The cast holds because the fixture puts nothing but TElementTestowy into lista. The
          // match is sensitive to letter case, and an empty filter lets everything through.
          return f.isEmpty() ||
                 QString::fromStdString(static_cast<const TElementTestowy&>(e).nazwa).contains(f);
        },
        zachowaj,
        [](TVelmarGrid& g, int row, int glebokosc, const TElementObj& e) {
          g.SetCell(0, row, QString::fromStdString(static_cast<const TElementTestowy&>(e).nazwa));
          // glebokosc is the depth of the element's folder: r1 in the root R has 0 and gets 24
          // pixels, a1 in A has 1 and gets 48.
          g.SetCellIndent(0, row, 24 * (glebokosc + 1));
        },
        filtr);
  }
  // Column 0 of every data row: "text/indent".
  std::vector<std::string> Wiersze() const {
    std::vector<std::string> w;
    // Row 0 is the header, so the data starts at row 1.
    for (int r = 1; r < grid.RowCount(); ++r)
      w.push_back(grid.Cell(0, r).toStdString() + "/" + std::to_string(grid.GetCellIndent(0, r)));
    return w;
  }
  // The point in the middle of a row, in grid coordinates.
  QPoint Punkt(int row) const { return grid.CellRect(0, row).center(); }
  void Pokaz(QSize rozmiar = QSize(300, 400)) {
    grid.resize(rozmiar);
    grid.show();
    // Lets the pending show and resize events run before a test reads cell positions or the grid's
    // height.
    QCoreApplication::processEvents();
  }

  TListaElementow<TElementTestowy> lista;
  TVelmarGrid grid;
  std::vector<int> zmiany;
};

// R with sub-folder A holding two elements, and one element directly in R.
class FolderyGridDrzewo : public FolderyGridTest {
 protected:
  // r1 is added between a1 and a2, so the order of creation differs from the order of the rows. A
  // fill that ignored the tree would show up at once.
  FolderyGridDrzewo() {
    r = Folder("R");
    a = Folder("A", r);
    Element("a1", a);
    Element("r1", r);
    Element("a2", a);
    Element("kosz", a, true);
  }
  int32_t r = 0, a = 0;
};

TEST_F(FolderyGridDrzewo, FillsFoldersBeforeTheirElements) {
  EXPECT_EQ(Wypelnij(), 3);  // elements out of the trash
  EXPECT_EQ(Wiersze(), (std::vector<std::string>{"R/0", "A/24", "a1/48", "a2/48", "r1/24"}));
  // lista.rows has no entry for the header: rows[i] describes grid row i + 1, so A is rows[1] and
  // sits in grid row 2.
  ASSERT_EQ(lista.rows.size(), 5u);
  EXPECT_TRUE(lista.rows[0].folder);
  EXPECT_EQ(lista.rows[1].id, a);
  // Element indexes go 0, 2, 1 here, because both elements of A come before r1, which lies
  // directly in R.
  EXPECT_EQ(lista.rows[2].element, 0);
  EXPECT_EQ(lista.rows[3].element, 2);
  EXPECT_EQ(lista.rows[4].element, 1);
  EXPECT_EQ(grid.RowHeight(0), 14);
  EXPECT_EQ(grid.GridImages, &IkonyFolderow());
  EXPECT_EQ(grid.CellInfo(0, 2).image, 0);  // open
  EXPECT_EQ(grid.CellInfo(0, 2).image_halign, 3);
  EXPECT_EQ(grid.Row(), 1);

  // Folding takes a1 and a2 out of the rows but not out of the count, which stays at 3.
  lista.folders.FolderPoId(a)->folded = true;
  EXPECT_EQ(Wypelnij(), 3);
  EXPECT_EQ(Wiersze(), (std::vector<std::string>{"R/0", "A/24", "r1/24"}));
  EXPECT_EQ(grid.CellInfo(0, 2).image, 1);  // folded
}

TEST_F(FolderyGridDrzewo, FilterHidesFoldersWithoutMatches) {
  const int32_t b = Folder("B", a);
  Folder("C", r);
  Element("b1", b);
  lista.folders.FolderPoId(b)->folded = true;

  // Only an element of the folded B matches: its ancestors and B stay, folded.
  EXPECT_EQ(Wypelnij(QStringLiteral("b1")), 4);
  EXPECT_EQ(Wiersze(), (std::vector<std::string>{"R/0", "A/24", "B/48"}));
  EXPECT_EQ(grid.CellInfo(0, 3).image, 1);

  // B and C disappear because nothing in their subtrees contains "a". A folder's own name does not
  // keep it in view.
  Wypelnij(QStringLiteral("a"));
  EXPECT_EQ(Wiersze(), (std::vector<std::string>{"R/0", "A/24", "a1/48", "a2/48"}));
  Wypelnij(QStringLiteral("nic"));
  EXPECT_TRUE(Wiersze().empty());
  // With no data rows left the selection falls back to the header row, which stands for nothing
  // selected.
  EXPECT_EQ(grid.Row(), 0);
  Wypelnij();
  // Without a filter the empty folder C is listed too, and b1 stays out because B is still folded.
  EXPECT_EQ(Wiersze(),
            (std::vector<std::string>{"R/0", "A/24", "B/48", "a1/48", "a2/48", "C/24", "r1/24"}));
}

TEST_F(FolderyGridDrzewo, RefillKeepsThePositionWithinTheRows) {
  Wypelnij();
  grid.SetRow(4);
  Wypelnij(QString(), true);
  EXPECT_EQ(grid.Row(), 4);
  lista.folders.FolderPoId(a)->folded = true;
  Wypelnij(QString(), true);  // three rows left: the last one
  EXPECT_EQ(grid.Row(), 3);
  // Without the keep flag the selection returns to the first data row.
  Wypelnij();
  EXPECT_EQ(grid.Row(), 1);
}

TEST_F(FolderyGridDrzewo, RowsTellTheirFolders) {
  const int32_t s = Folder("S");
  Wypelnij();
  // An element row gives the folder the element lies in: row 3 is a1 and gives A, row 5 is r1 and
  // gives R. The header and row 7, one past the last, give -1.
  const std::vector<std::pair<int, int32_t>> przypadki = {{0, -1}, {1, r}, {2, a}, {3, a},
                                                          {5, r},  {6, s}, {7, -1}};
  for (const auto& [row, id] : przypadki) {
    EXPECT_EQ(IdFolderuWiersza(lista, row), id) << "row " << row;
    EXPECT_EQ(IndeksFolderuWiersza(lista, row), id < 0 ? -1 : lista.folders.IndeksFolderu(id));
  }

  struct TAkcje {
    bool folder, element;
    bool operator==(const TAkcje&) const = default;
  };
  // The flags arrive as (folder, element). A root folder gets neither, which agrees with the drag
  // code refusing to move it.
  const std::vector<std::pair<int, TAkcje>> akcje = {
      {0, {true, false}},   // the header: no row selected
      {1, {false, false}},  // a root folder
      {2, {true, false}},   // a sub-folder
      {3, {false, true}},   // an element
  };
  for (const auto& [row, oczekiwane] : akcje) {
    TAkcje dostalem{};
    UstawAkcjeWiersza(lista, row, [&](bool f, bool e) { dostalem = {f, e}; });
    EXPECT_EQ(dostalem, oczekiwane) << "row " << row;
  }
}

TEST_F(FolderyGridDrzewo, FoldingTheSelectedFolderAsksForARefill) {
  Wypelnij();
  grid.SetRow(3);  // an element: nothing happens
  ZwinRozwinWybrany(lista, grid);
  EXPECT_TRUE(zmiany.empty());
  grid.SetRow(2);
  // Flips the folded flag and sends code 1 through on_change; the grid keeps its old rows until
  // someone fills it again.
  ZwinRozwinWybrany(lista, grid);
  EXPECT_TRUE(lista.folders.FolderPoId(a)->folded);
  EXPECT_EQ(zmiany, std::vector<int>{1});
  // Takes a folder id instead of the selected row, and a second flip opens the folder again.
  PrzelaczZwiniecie(lista, a);
  EXPECT_FALSE(lista.folders.FolderPoId(a)->folded);
}

// R { A { B }, C }, elements: e1 in A, c1 in C.
class FolderyGridPrzeciaganie : public FolderyGridTest {
 protected:
  FolderyGridPrzeciaganie() {
    r = Folder("R");
    a = Folder("A", r);
    b = Folder("B", a);
    c = Folder("C", r);
    Element("e1", a);
    Element("c1", c);
    // The rows must exist before the grid is shown, since the drag tests turn row numbers into
    // points through the cell rectangles.
    Wypelnij();  // R, A, B, e1, C, c1
    Pokaz();
  }
  // A drag starts from the selected row, so the selection has to be set before ZacznijPrzeciaganie
  // fills in the state.
  TStanPrzeciagania Zacznij(int row) {
    grid.SetRow(row);
    TStanPrzeciagania stan;
    ZacznijPrzeciaganie(lista, grid, stan);
    return stan;
  }
  bool Mozna(const TStanPrzeciagania& stan, int row) {
    const QPoint p = Punkt(row);
    return MoznaUpuscic(lista, grid, stan, &grid, p.x(), p.y());
  }
  int32_t r = 0, a = 0, b = 0, c = 0;
};

TEST_F(FolderyGridPrzeciaganie, WhatADragCarries) {
  const TStanPrzeciagania element = Zacznij(4);
  EXPECT_TRUE(element.aktywne);
  EXPECT_FALSE(element.czyFolder);
  // indeks has two meanings: for an element it is the index in lista (e1 is 0), for a folder it is
  // the folder's id. czyFolder tells which one applies.
  EXPECT_EQ(element.indeks, 0);
  const TStanPrzeciagania folder = Zacznij(3);
  EXPECT_TRUE(folder.aktywne);
  EXPECT_TRUE(folder.czyFolder);
  EXPECT_EQ(folder.indeks, b);
  EXPECT_FALSE(Zacznij(1).aktywne);  // a root folder is never dragged
}

TEST_F(FolderyGridPrzeciaganie, WhichDropsAreAccepted) {
  struct TPrzypadek {
    const char* opis;
    int z, na;
    bool przyjmie;
  };
  // z is the dragged row and na the row under the pointer. An element row as target stands for its
  // folder, so 4 onto 6 moves e1 from A to C, while 4 onto 4 would leave it in A. A folder is
  // refused where it already lies and anywhere inside itself, which would cut its subtree off from
  // the tree.
  const std::vector<TPrzypadek> przypadki = {
      {"element onto its own folder", 4, 2, false},
      {"element onto an element of its own folder", 4, 4, false},
      {"element onto another folder", 4, 5, true},
      {"element onto an element of another folder", 4, 6, true},
      {"folder onto its current parent", 3, 2, false},
      {"folder onto itself", 2, 2, false},
      {"folder onto its own child", 2, 3, false},
      {"folder onto an element of its own subtree", 2, 4, false},
      {"folder onto another folder", 3, 5, true},
      {"folder onto the root", 3, 1, true},
      {"root folder", 1, 5, false},
  };
  for (const TPrzypadek& p : przypadki) {
    const TStanPrzeciagania stan = Zacznij(p.z);
    EXPECT_EQ(Mozna(stan, p.na), p.przyjmie) << p.opis;
  }
  TStanPrzeciagania stan = Zacznij(4);
  const QPoint naglowek = grid.CellRect(0, 0).center();
  EXPECT_FALSE(MoznaUpuscic(lista, grid, stan, &grid, naglowek.x(), naglowek.y()));
  EXPECT_FALSE(MoznaUpuscic(lista, grid, stan, &grid, 10, grid.height() - 5));  // below the rows
  QObject obcy;
  // The same drag onto row 5 is accepted when it comes from the grid, so the foreign source alone
  // causes the refusal.
  EXPECT_FALSE(MoznaUpuscic(lista, grid, stan, &obcy, Punkt(5).x(), Punkt(5).y()));
}

TEST_F(FolderyGridPrzeciaganie, DropMovesAndUnfoldsTheTarget) {
  lista.folders.FolderPoId(c)->folded = false;
  TStanPrzeciagania stan = Zacznij(3);  // B onto C
  // Changes just the flag: without a refill row 5 is still C. The drop has to open C so that the
  // moved folder will be visible.
  lista.folders.FolderPoId(c)->folded = true;
  QObject obcy;
  Upusc(lista, grid, stan, &obcy, &grid, Punkt(5).x(), Punkt(5).y());
  EXPECT_EQ(lista.folders.FolderPoId(b)->Rodzic()->id, a);  // not from this grid: nothing
  Upusc(lista, grid, stan, &grid, &grid, Punkt(5).x(), Punkt(5).y());
  EXPECT_EQ(lista.folders.FolderPoId(b)->Rodzic()->id, c);
  EXPECT_FALSE(lista.folders.FolderPoId(c)->folded);

  // The drop moved B in the tree but left the rows alone, so they must be rebuilt before row
  // numbers are used again. Row 3 is now e1 and row 5 is B.
  Wypelnij();  // R, A, e1, C, B, c1
  stan = Zacznij(3);
  Upusc(lista, grid, stan, &grid, &grid, Punkt(2).x(), Punkt(2).y());  // refused: own folder
  EXPECT_EQ(lista[0].folder_id, a);
  Upusc(lista, grid, stan, &grid, &grid, Punkt(5).x(), Punkt(5).y());
  EXPECT_EQ(lista[0].folder_id, b);

  // Two drops have succeeded without a notice. The single notice comes from ZakonczPrzeciaganie,
  // so a receiver refills once per drag.
  EXPECT_TRUE(zmiany.empty());
  ZakonczPrzeciaganie(lista, grid, stan);
  EXPECT_FALSE(stan.aktywne);
  EXPECT_EQ(zmiany, std::vector<int>{1});
  ZakonczPrzeciaganie(lista, grid, stan);  // only an active drag ends
  EXPECT_EQ(zmiany.size(), 1u);
}

TEST_F(FolderyGridTest, DraggingNearTheEdgesScrollsOneRowPerMove) {
  const int32_t f = Folder("F");
  // Gives the 200-pixel grid enough rows to have something to scroll.
  for (int i = 0; i < 40; ++i) Element("e", f);
  Wypelnij();
  Pokaz(QSize(300, 200));
  grid.SetTopRow(3);
  TStanPrzeciagania stan{true, false, 0};
  PrzewijajPrzyPrzeciaganiu(lista, grid, stan, Qt::NoButton, 19);  // the button is not held
  EXPECT_EQ(grid.TopRow(), 3);
  // The scrolling zone is the 20 pixels along an edge: y = 19 scrolls and y = 20 does not. At the
  // bottom, height - 19 scrolls and height - 20 does not.
  PrzewijajPrzyPrzeciaganiu(lista, grid, stan, Qt::LeftButton, 20);
  EXPECT_EQ(grid.TopRow(), 3);
  // Each call moves one row, from 3 to 2 to 1, and then stops at 1, the first row below the
  // header.
  for (int oczekiwany : {2, 1, 1}) {
    PrzewijajPrzyPrzeciaganiu(lista, grid, stan, Qt::LeftButton, 19);
    EXPECT_EQ(grid.TopRow(), oczekiwany);
  }
  PrzewijajPrzyPrzeciaganiu(lista, grid, stan, Qt::LeftButton, grid.height() - 19);
  EXPECT_EQ(grid.TopRow(), 2);
  PrzewijajPrzyPrzeciaganiu(lista, grid, stan, Qt::LeftButton, grid.height() - 20);
  EXPECT_EQ(grid.TopRow(), 2);
  stan.aktywne = false;  // no drag under way: no scrolling
  PrzewijajPrzyPrzeciaganiu(lista, grid, stan, Qt::LeftButton, 19);
  EXPECT_EQ(grid.TopRow(), 2);
}

// The whole gesture through the grid's mouse events.
TEST_F(FolderyGridPrzeciaganie, MouseGestureMovesAnElement) {
  TStanPrzeciagania stan;
  // The connected handlers work on this very stan, so the test can follow the drag by reading it
  // between events.
  PodlaczPrzeciaganie(lista, grid, stan);
  // Replaces the fixture's recorder with one that also refills, as a real receiver would, so the
  // rows change while the release is still being handled.
  lista.on_change = [&](int co) {
    zmiany.push_back(co);
    Wypelnij(QString(), true);
  };
  QWidget* v = grid.viewport();
  // Punkt gives grid coordinates but the events go to the viewport, so the viewport's offset
  // inside the grid is subtracted from each point.
  const QPoint przesuniecie = v->geometry().topLeft();
  auto wyslij = [&](QEvent::Type typ, QPoint wSiatce, Qt::MouseButtons trzymane) {
    const QPoint wWidoku = wSiatce - przesuniecie;
    QMouseEvent e(typ, QPointF(wWidoku), QPointF(v->mapToGlobal(wWidoku)), Qt::LeftButton, trzymane,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(v, &e);
  };
  const QPoint start = Punkt(4);  // e1
  wyslij(QEvent::MouseButtonPress, start, Qt::LeftButton);
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_EQ(grid.MouseDownRow(), 4);
  // Ten pixels make the grid report a drag, but the drag state turns active only at a longer
  // distance, so a slightly shaky click moves nothing.
  wyslij(QEvent::MouseMove, start + QPoint(10, 0), Qt::LeftButton);
  EXPECT_TRUE(grid.Dragging());
  EXPECT_FALSE(stan.aktywne);   // not yet 25 pixels
  const QPoint cel = Punkt(6);  // c1, in C
  wyslij(QEvent::MouseMove, cel, Qt::LeftButton);
  EXPECT_TRUE(stan.aktywne);
  EXPECT_EQ(grid.Row(), 4);  // the selection stays on the dragged row
  // On release the button is named as the cause but no longer counts as held, hence NoButton.
  wyslij(QEvent::MouseButtonRelease, cel, Qt::NoButton);
  EXPECT_FALSE(grid.Dragging());
  EXPECT_FALSE(stan.aktywne);
  EXPECT_EQ(grid.MouseDownRow(), -1);
  EXPECT_EQ(lista[0].folder_id, c);
  EXPECT_EQ(zmiany, std::vector<int>{1});
  // e1 stands before c1 because its index in lista is lower, although it came to C later.
  EXPECT_EQ(Wiersze(), (std::vector<std::string>{"R/0", "A/24", "B/48", "C/24", "e1/48", "c1/48"}));
}

// Tree lines: R { A { a1, a2 }, B { b1 } } with r1 in R.
class FolderyGridGalezie : public FolderyGridTest {
 protected:
  FolderyGridGalezie() {
    r = Folder("R");
    a = Folder("A", r);
    b = Folder("B", r);
    Element("a1", a);
    Element("a2", a);
    Element("b1", b);
    // The index is kept so that a test can later delete r1 and make B the last branch of R.
    r1 = Element("r1", r);
  }
  // Lines of a row in the cell (0, 0, 200, 20), as "x:y1-y2" for verticals
  // and "h" for the horizontal one (always the last).
  std::vector<std::string> Linie(int row) const {
    std::vector<std::string> w;
    for (const QLine& l : LinieGalezi(lista, grid, 0, row, QRect(0, 0, 200, 20))) {
      // Equal y values mark the horizontal piece. The cell is 20 pixels high, so a vertical 0-19
      // runs through it and 0-10 ends in the middle.
      if (l.y1() == l.y2())
        w.push_back("h" + std::to_string(l.x1()) + "-" + std::to_string(l.x2()) + "@" +
                    std::to_string(l.y1()));
      else
        w.push_back(std::to_string(l.x1()) + ":" + std::to_string(l.y1()) + "-" +
                    std::to_string(l.y2()));
    }
    return w;
  }
  int32_t r = 0, a = 0, b = 0;
  int r1 = 0;
};

// Verticals stand in the middle of each 24-pixel indent step, the deepest first: a1 has one at 36
// for its place in A and one at 12 for A's place in R. A vertical runs the full height when
// something visible follows on that level and stops at y = 10 for the last one. The horizontal
// joins the deepest vertical to the text, from 36 to 47 for an indent of 48.
TEST_F(FolderyGridGalezie, SegmentsFollowTheBranches) {
  Wypelnij();
  ASSERT_EQ(Wiersze(),
            (std::vector<std::string>{"R/0", "A/24", "a1/48", "a2/48", "B/24", "b1/48", "r1/24"}));
  using L = std::vector<std::string>;
  EXPECT_EQ(Linie(1), L{});                                     // R: no indent
  EXPECT_EQ(Linie(2), (L{"12:0-19", "h12-23@10"}));             // A: B follows
  EXPECT_EQ(Linie(3), (L{"36:0-19", "12:0-19", "h36-47@10"}));  // a1: a2 follows
  EXPECT_EQ(Linie(4), (L{"36:0-10", "12:0-19", "h36-47@10"}));  // a2: the last of A
  EXPECT_EQ(Linie(5), (L{"12:0-19", "h12-23@10"}));             // B: R's own r1 follows
  EXPECT_EQ(Linie(6), (L{"36:0-10", "12:0-19", "h36-47@10"}));  // b1
  EXPECT_EQ(Linie(7), (L{"12:0-10", "h12-23@10"}));             // r1: the end
  EXPECT_TRUE(LinieGalezi(lista, grid, 1, 3, QRect(0, 0, 200, 20)).empty());  // column 0 only

  // Without R's element, B ends the branch; a folded B shows no elements.
  lista[r1].deleted = true;
  lista.folders.FolderPoId(b)->folded = true;
  // The lines depend on which rows are visible, so the grid is filled again after the flags
  // change.
  Wypelnij();
  ASSERT_EQ(Wiersze(), (std::vector<std::string>{"R/0", "A/24", "a1/48", "a2/48", "B/24"}));
  EXPECT_EQ(Linie(5), (L{"12:0-10", "h12-23@10"}));
  // A hidden sibling does not carry the line on: the filter keeps A only.
  Wypelnij(QStringLiteral("a"));
  EXPECT_EQ(Linie(2), (L{"12:0-10", "h12-23@10"}));
}

class FolderyGridNazwy : public FolderyGridTest {
 protected:
  FolderyGridNazwy() {
    // The warnings are phrases from the program-wide list, so they are registered here and cleared
    // in the destructor, before another test can see them.
    Frazy().DodajFraze("Musisz_podac_nazwe_folderu", "Enter a folder name");
    Frazy().DodajFraze("Juz_istnieje_folder_o_tej_nazwie", "Folder exists");
    dom = Folder("Dom");
    praca = Folder("Praca");
    Folder("Łódź", praca);
  }
  ~FolderyGridNazwy() override { Frazy().Wyczysc(); }
  // Collects the messages raised during a test in pokazane, where their kind and text can be
  // checked.
  TPrezenterTestowy prezenter;
  int32_t dom = 0, praca = 0;
};

TEST_F(FolderyGridNazwy, NamesMustBeGivenAndUnique) {
  struct TPrzypadek {
    const char* nazwa;
    int indeks;
    const char* komunikat;  // null: accepted
  };
  // indeks is the position of the folder being renamed, or -1 for a new one. Names are compared
  // over the whole tree, ignoring letter case and blanks at the end: "łódź " clashes with Łódź
  // when given to Praca (1) but is accepted for Łódź itself (2).
  const std::vector<TPrzypadek> przypadki = {
      {"", -1, "Enter a folder name"}, {"   ", -1, "Enter a folder name"},
      {"Nowy", -1, nullptr},           {"DOM", 0, nullptr},  // renaming Dom keeps its own name
      {"ŁÓDŹ", -1, "Folder exists"},                         // another branch, another letter case
      {"łódź ", 1, "Folder exists"},   {"łódź", 2, nullptr},
      {"praca", 0, "Folder exists"},
  };
  for (const TPrzypadek& p : przypadki) {
    prezenter.pokazane.clear();
    const bool wynik = SprawdzNazweFolderu(lista, QString::fromUtf8(p.nazwa), p.indeks);
    EXPECT_EQ(wynik, p.komunikat == nullptr) << p.nazwa;
    if (p.komunikat) {
      // Stops here if no message came, since the next lines read the first one.
      ASSERT_EQ(prezenter.pokazane.size(), 1u) << p.nazwa;
      EXPECT_EQ(prezenter.pokazane[0].rodzaj, komunikat::Ostrzezenie);
      EXPECT_EQ(prezenter.pokazane[0].tresc, QString::fromUtf8(p.komunikat));
    } else {
      EXPECT_TRUE(prezenter.pokazane.empty()) << p.nazwa;
    }
  }
}

TEST_F(FolderyGridNazwy, SavingAddsOrRenamesAndUnfoldsTheParent) {
  lista.folders.FolderPoId(praca)->folded = true;
  // Position -1 adds a folder under the given parent. The blanks at the end are cut off before the
  // name is stored.
  ZapiszFolder(lista, QStringLiteral("Projekty  "), -1, praca);
  ASSERT_EQ(lista.folders.Count(), 4);
  EXPECT_EQ(lista.folders.FolderNr(3)->name, "Projekty");
  EXPECT_EQ(lista.folders.FolderNr(3)->Rodzic()->id, praca);
  EXPECT_FALSE(lista.folders.FolderPoId(praca)->folded);

  lista.folders.FolderPoId(praca)->folded = true;
  // Position 2 renames Łódź. The parent of -1 does not move it: it stays under Praca, and Praca is
  // unfolded to show it.
  ZapiszFolder(lista, QStringLiteral("Wrocław "), 2, -1);
  EXPECT_EQ(lista.folders.FolderNr(2)->name, "Wrocław");
  EXPECT_FALSE(lista.folders.FolderPoId(praca)->folded);
  ZapiszFolder(lista, QStringLiteral("Dom2"), 0, -1);  // a top-level folder has no parent
  EXPECT_EQ(lista.folders.FolderNr(0)->name, "Dom2");

  const int32_t p = lista.folders.FolderNr(3)->id;
  ZapiszFolder(lista, QStringLiteral("Stare"), -1, p);
  QComboBox pole;
  // An entry from before the fill, which must be gone afterwards.
  pole.addItem(QStringLiteral("old"));
  WypelnijListeFolderow(lista, pole);
  QStringList teksty;
  for (int i = 0; i < pole.count(); ++i) teksty << pole.itemText(i);
  // Each level below the top adds two spaces before the "»". Wrocław comes before Projekty because
  // folders of one parent keep their stored order instead of being sorted by name.
  EXPECT_EQ(teksty, (QStringList{QStringLiteral("Dom2"), QStringLiteral("Praca"),
                                 QStringLiteral("  » Wrocław"), QStringLiteral("  » Projekty"),
                                 QStringLiteral("    » Stare")}));
}

}  // namespace
