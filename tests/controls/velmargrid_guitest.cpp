/*
 * Drives a live TVelmarGrid through its own calls and through synthetic mouse and key events, then
 * reads the results back from cell records, callbacks, Qt's table interface, the accessibility
 * tree and grabbed pixels. The fixture gives each of its tests a fresh grid, which Przygotuj must
 * fill and show before geometry or painting is asked for. The grid counts its header as row 0, so
 * a data row r is row r - 1 wherever Qt's own QTableWidget calls are used. The last tests need no
 * grid: they check the colour mixing and the choice of text colour on the selection band.
 */
#include "controls/velmargrid.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "controls/ikonyprogramu.h"
#include "controls/obrazy.h"

namespace {

// A left click at a point of the grid's row area.
void Klik(TVelmarGrid& grid, QPoint punkt) {
  // The events go to the viewport, because a Qt scroll area gets its mouse input there; the point
  // must therefore be in viewport coordinates, as Srodek and checkbox_rect give them.
  QWidget* v = grid.viewport();
  for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The last button argument is the state after the event: the left button is down after the
    // press, and no button is down after the release.
    QMouseEvent e(typ, QPointF(punkt), QPointF(v->mapToGlobal(punkt)), Qt::LeftButton,
                  typ == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &e);
  }
}

// Keys go to the grid itself, not to its viewport. Space also carries its text, as a real key
// press would; the other keys are sent with an empty text.
void Klawisz(TVelmarGrid& grid, Qt::Key klawisz) {
  QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier,
              klawisz == Qt::Key_Space ? QStringLiteral(" ") : QString());
  QCoreApplication::sendEvent(&grid, &e);
}

// A shown grid of 3 columns and `wiersze` data rows, texts "c,r".
class VelmarGridTest : public ::testing::Test {
 protected:
  // Leaves row 0 without texts, so a test that needs header captions sets them itself. With
  // wiersze = 4 the grid gets 5 rows, and the data lies in rows 1 to 4.
  void Przygotuj(int wiersze, QSize rozmiar = QSize(400, 240)) {
    grid.SetColCount(3);
    grid.SetRowCount(wiersze + 1);
    for (int r = 1; r <= wiersze; ++r)
      for (int c = 0; c < 3; ++c) grid.SetCell(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    grid.resize(rozmiar);
    grid.show();
    // Lets the pending show and layout events run, so that the rectangles and visible row counts
    // read afterwards belong to the final size.
    QCoreApplication::processEvents();
  }

  // CellRect measures from the grid's corner, header included. Taking off the viewport's origin
  // gives the point that mouse events and viewport grabs use.
  QPoint Srodek(int col, int row) const {
    return grid.CellRect(col, row).center() - grid.viewport()->geometry().topLeft();
  }

  TVelmarGrid grid;
};

TEST_F(VelmarGridTest, HeaderIsRowZeroAndDataRowsFollow) {
  Przygotuj(4);
  grid.SetCell(1, 0, QStringLiteral("Nazwa"));
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.rowCount(), 4);
  EXPECT_EQ(grid.Cell(1, 0), QStringLiteral("Nazwa"));
  EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), QStringLiteral("Nazwa"));
  EXPECT_EQ(grid.Cell(2, 3), QStringLiteral("2,3"));
  // The same cell as (2, 3) above in Qt's terms: item takes the row first and does not count the
  // header, so grid row 3 is item row 2.
  EXPECT_EQ(grid.item(2, 2)->text(), QStringLiteral("2,3"));

  grid.SetRowHeight(0, 14);
  grid.SetRowHeight(2, 40);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid.RowHeight(0), 14);
  EXPECT_EQ(grid.horizontalHeader()->height(), 14);
  EXPECT_EQ(grid.RowHeight(2), 40);

  // Starts at -2, a value MouseToCell is not expected to give, so an output left unwritten cannot
  // pass for the -1 that means no cell.
  int col = -2, row = -2;
  const QRect naglowek = grid.CellRect(1, 0);
  grid.MouseToCell(naglowek.center().x(), naglowek.center().y(), col, row);
  EXPECT_EQ(std::make_pair(col, row), std::make_pair(1, 0));
  const QRect komorka = grid.CellRect(2, 2);
  // The bottom pixel row of the rectangle still belongs to the cell, which catches a boundary that
  // is off by one.
  grid.MouseToCell(komorka.center().x(), komorka.bottom(), col, row);
  EXPECT_EQ(std::make_pair(col, row), std::make_pair(2, 2));
  grid.MouseToCell(komorka.center().x(), grid.height() - 3, col, row);
  EXPECT_EQ(row, -1);  // below the last row

  // Height 0 hides the header instead of leaving a section of no height, and RowHeight must still
  // answer 0 for it.
  grid.SetRowHeight(0, 0);
  EXPECT_TRUE(grid.horizontalHeader()->isHidden());
  EXPECT_EQ(grid.RowHeight(0), 0);
}

TEST_F(VelmarGridTest, CellRecordsDefaultAndTravelWithTheirRows) {
  Przygotuj(4);
  // The defaults: no image (-1), both alignments 1, no check box, unchecked, indent 0. Reading a
  // cell that was never given a record yields these too.
  const TGridCellInfo nic = grid.CellInfo(1, 2);
  EXPECT_EQ(nic.image, -1);
  EXPECT_EQ(nic.image_halign, 1);
  EXPECT_EQ(nic.valign, 1);
  EXPECT_FALSE(nic.has_checkbox);
  EXPECT_FALSE(grid.GetCellChecked(1, 2));
  EXPECT_EQ(grid.GetCellIndent(1, 2), 0);
  EXPECT_EQ(grid.GetCellIndent(7, 70), 0);  // outside the grid: the defaults too

  // Without an image list only the alignments are written.
  grid.SetCellImage(0, 2, 1, 3, 0);
  EXPECT_EQ(grid.CellInfo(0, 2).image, -1);
  EXPECT_EQ(grid.CellInfo(0, 2).image_halign, 3);
  EXPECT_EQ(grid.CellInfo(0, 2).valign, 0);
  // With the list set, the same call as before now stores image 1 as well, so the list has to be
  // assigned before any images are.
  grid.GridImages = &IkonyFolderow();
  grid.SetCellImage(0, 2, 1, 3, 0);
  EXPECT_EQ(grid.CellInfo(0, 2).image, 1);

  // A plain table item put in by hand gets a record and keeps its text.
  grid.setItem(0, 1, new QTableWidgetItem(QStringLiteral("zwykly")));
  grid.SetCellIndent(1, 1, 8);
  grid.SetCellChecked(1, 1, true);
  EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("zwykly"));
  EXPECT_EQ(grid.GetCellIndent(1, 1), 8);
  EXPECT_TRUE(grid.GetCellChecked(1, 1));

  grid.SetCellIndent(0, 2, 24);
  // The first argument picks the side: 2 is read back below as the bottom border, and 3 gives the
  // left one in the painting test. The 3 before the colour is the thickness.
  grid.SetCellBorder(2, 0, 2, 1, 3, Qt::red);
  // Two rows go in before row 1, so old row 2 becomes row 4 and must bring its indent, border and
  // text along. The new rows 1 and 2 start empty with default records.
  grid.InsertRows(1, 2);
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(grid.GetCellIndent(0, 4), 24);
  EXPECT_EQ(grid.CellInfo(0, 4).bottom.thickness, 3);
  EXPECT_EQ(grid.Cell(0, 4), QStringLiteral("0,2"));
  EXPECT_EQ(grid.GetCellIndent(0, 2), 0);
  EXPECT_EQ(grid.Cell(0, 1), QString());

  // Removing one row above moves the marked cell up from row 4 to row 3.
  grid.DeleteRow(1);
  EXPECT_EQ(grid.GetCellIndent(0, 3), 24);

  // Rows lost and regained come back with the defaults.
  grid.SetRowCount(2);
  grid.SetRowCount(6);
  EXPECT_EQ(grid.GetCellIndent(0, 3), 0);
  EXPECT_EQ(grid.Cell(0, 3), QString());
  grid.AddRow();
  EXPECT_EQ(grid.RowCount(), 7);
  grid.SetRowCount(0);
  EXPECT_EQ(grid.RowCount(), 1);  // the header stays
}

// A cell as a screen reader reads its check box: -1 without one, else
// whether it is checked.
int PoleDlaCzytnika(TVelmarGrid& grid, int col, int row) {
  // Goes through the grid's accessibility interface, so it sees what assistive tools are told and
  // not the cell record. cellAt takes the row first and without the header, hence row - 1.
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&grid);
  QAccessibleInterface* c =
      i && i->tableInterface() ? i->tableInterface()->cellAt(row - 1, col) : nullptr;
  if (!c || !c->state().checkable) return -1;
  return c->state().checked ? 1 : 0;
}

TEST_F(VelmarGridTest, CheckBoxesFlipByMouseAndSpace) {
  Przygotuj(4);
  EXPECT_EQ(PoleDlaCzytnika(grid, 1, 2), -1);
  grid.SetCellCheckbox(1, 2, true);
  EXPECT_EQ(PoleDlaCzytnika(grid, 1, 2), 0);
  EXPECT_EQ(PoleDlaCzytnika(grid, 0, 2), -1);
  std::vector<std::tuple<int, int, bool>> zmiany, klikniecia;
  // Two separate channels: a change of state by code reports to OnCheckedChange alone, while a
  // click reports to both, each time with the new state.
  grid.OnCheckedChange = [&](int c, int r, bool z) { zmiany.emplace_back(c, r, z); };
  grid.OnCheckboxClick = [&](int c, int r, bool z) { klikniecia.emplace_back(c, r, z); };

  grid.SetCellChecked(1, 2, true);
  EXPECT_TRUE(grid.GetCellChecked(1, 2));
  ASSERT_EQ(zmiany.size(), 1u);
  EXPECT_EQ(zmiany[0], std::make_tuple(1, 2, true));
  EXPECT_TRUE(klikniecia.empty());  // only a click is a click

  grid.grab();  // paints, so the box's place is known
  const QRect pole = grid.CellInfo(1, 2).checkbox_rect;
  ASSERT_FALSE(pole.isEmpty());
  EXPECT_EQ(pole.size(), QSize(grid.CheckWidth(), grid.CheckHeight()));

  // Beside the box: the row is selected, nothing flips.
  Klik(grid, QPoint(pole.right() + 30, pole.center().y()));
  EXPECT_TRUE(grid.GetCellChecked(1, 2));
  EXPECT_EQ(grid.Row(), 2);

  EXPECT_EQ(PoleDlaCzytnika(grid, 1, 2), 1);
  // The box was checked by code above, so this click clears it, and both callbacks get false.
  Klik(grid, pole.center());
  EXPECT_FALSE(grid.GetCellChecked(1, 2));
  EXPECT_EQ(PoleDlaCzytnika(grid, 1, 2), 0);
  ASSERT_EQ(klikniecia.size(), 1u);
  EXPECT_EQ(klikniecia[0], std::make_tuple(1, 2, false));
  EXPECT_EQ(zmiany.back(), std::make_tuple(1, 2, false));

  // Space flips the box of the current row.
  grid.setFocus();
  // Space counts as a click: the box is checked again and the click list grows to 2.
  Klawisz(grid, Qt::Key_Space);
  EXPECT_TRUE(grid.GetCellChecked(1, 2));
  EXPECT_EQ(PoleDlaCzytnika(grid, 1, 2), 1);
  EXPECT_EQ(klikniecia.size(), 2u);
  grid.SetRow(3);
  Klawisz(grid, Qt::Key_Space);  // a row without a box
  EXPECT_EQ(klikniecia.size(), 2u);
}

TEST_F(VelmarGridTest, KeysMoveTheCurrentRow) {
  Przygotuj(6);
  grid.setFocus();
  grid.SetRow(3);
  // Each key with the row it must lead to, starting from row 3. The last Up is pressed on row 1
  // and stays there, since the keys do not move onto the header.
  const std::vector<std::pair<Qt::Key, int>> kroki = {
      {Qt::Key_Down, 4}, {Qt::Key_Up, 3}, {Qt::Key_End, 6}, {Qt::Key_Home, 1}, {Qt::Key_Up, 1}};
  std::vector<int> wybrane;
  // Set after SetRow(3), so the list holds only what the keys caused. Five keys give four entries,
  // because the last Up changes no row and is not reported.
  grid.OnSelectCell = [&](int, int row) { wybrane.push_back(row); };
  for (const auto& [klawisz, wiersz] : kroki) {
    Klawisz(grid, klawisz);
    EXPECT_EQ(grid.Row(), wiersz) << "key " << klawisz;
    EXPECT_EQ(grid.SelectedRows(), std::vector<int>{wiersz});
  }
  EXPECT_EQ(wybrane, (std::vector<int>{4, 3, 6, 1}));
}

TEST_F(VelmarGridTest, SelectRowsDependsOnRangeSelection) {
  Przygotuj(6);
  // The second argument is the number of rows to add below the first. Without range selection it
  // has no effect, and only row 2 is selected.
  grid.SelectRows(2, 3);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.SelectedRows(), std::vector<int>{2});

  grid.SetRangeSelect(true);
  // Now 2 and 3 more rows give 2 to 4, while the current row stays at the top of the range.
  grid.SelectRows(2, 3);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.SelectedRows(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(grid.SelectionTop(), 2);
  EXPECT_EQ(grid.SelectionBottom(), 4);
  grid.SelectRows(5, 10);  // cut at the last row
  EXPECT_EQ(grid.SelectedRows(), (std::vector<int>{5, 6}));

  // Making the header row current is how the selection is emptied.
  grid.SetRow(0);
  EXPECT_EQ(grid.Row(), 0);
  EXPECT_TRUE(grid.SelectedRows().empty());
}

TEST_F(VelmarGridTest, TopRowScrollsByWholeRows) {
  // Enough rows in a small window that the grid has to scroll; RowCount is 31 with the header.
  Przygotuj(30, QSize(300, 200));
  EXPECT_EQ(grid.TopRow(), 1);
  grid.SetTopRow(5);
  EXPECT_EQ(grid.TopRow(), 5);
  const int widoczne = grid.VisibleRowCount();
  EXPECT_GT(widoczne, 2);
  grid.SetTopRow(100);  // at most the last page
  // The last page ends with row 30, so it starts at 31 - widoczne: with 8 visible rows, for
  // example, at row 23.
  EXPECT_EQ(grid.TopRow(), 31 - widoczne);
  grid.SetTopRow(-3);
  EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(VelmarGridTest, PaintsColoursAndAContinuousSelectionBand) {
  Przygotuj(4);
  std::vector<std::pair<int, int>> pytania;  // (row, col) as the event gets them
  // This event passes the row before the column, while OnAfterDrawCell passes the column first.
  // The two lists keep the order of their own event, which matters for the pairs searched for
  // below.
  grid.OnGetCellColor = [&](int row, int col, TGridDrawState, QBrush& pedzel, TGridFont&) {
    pytania.emplace_back(row, col);
    if (row == 1) pedzel = QColor(255, 0, 0);
  };
  std::vector<std::pair<int, int>> poPomalowaniu;
  grid.OnAfterDrawCell = [&](QPainter&, int col, int row, const QRect&, TGridDrawState stan) {
    if (row > 0) poPomalowaniu.emplace_back(col, row);
    if (row == 3) {
      EXPECT_TRUE(stan & gdSelected);
    }
  };
  grid.SetGridLineColor(QColor(0, 0, 255));
  grid.SetCellBorder(3, 1, 2, 1, 3, QColor(0, 255, 0));  // left band of cell (1, 2)
  grid.SetRow(3);
  // Grabs only the viewport, so x = 0 is the left edge of column 0 and the header is not in the
  // picture. The grab also fires the two draw events recorded above.
  const QImage obraz = grid.viewport()->grab().toImage();
  EXPECT_NE(std::find(pytania.begin(), pytania.end(), std::make_pair(1, 2)), pytania.end());
  EXPECT_NE(std::find(poPomalowaniu.begin(), poPomalowaniu.end(), std::make_pair(2, 4)),
            poPomalowaniu.end());

  // Takes logical coordinates and scales them to the image, which has more pixels than the widget
  // on a high-density screen.
  auto piksel = [&](int x, int y) {
    return obraz.pixelColor(QPoint(x, y) * obraz.devicePixelRatio()).rgb();
  };
  // Row 1: the event's brush, with the grid line at the cell's right edge.
  const QPoint s1 = Srodek(0, 1);
  EXPECT_EQ(piksel(4, s1.y() - 8), QColor(255, 0, 0).rgb());
  EXPECT_EQ(piksel(grid.ColWidth(0) - 1, s1.y() - 8), QColor(0, 0, 255).rgb());

  const QPoint s2 = Srodek(1, 2);
  const int lewa = grid.ColWidth(0);
  // A border of thickness 3 covers the pixels lewa to lewa + 2; the pixel after it must already
  // have another colour.
  EXPECT_EQ(piksel(lewa + 2, s2.y() - 8), QColor(0, 255, 0).rgb());
  EXPECT_NE(piksel(lewa + 3, s2.y() - 8), QColor(0, 255, 0).rgb());

  // Row 3: one band across the cell borders and the grid lines.
  const QPoint s3 = Srodek(0, 3);
  const QRgb pasek = piksel(4, s3.y() - 8);
  // Without these two checks the loop below would also pass on a plain background with no band at
  // all.
  EXPECT_NE(pasek, QColor(255, 255, 255).rgb());
  EXPECT_NE(pasek, grid.palette().color(QPalette::Base).rgb());
  // The last pixel of column 0, where row 1 shows its grid line, then the first and last of column
  // 1 and one inside column 2: none may break the band.
  for (int x : {grid.ColWidth(0) - 1, grid.ColWidth(0), grid.ColWidth(0) + grid.ColWidth(1) - 1,
                grid.ColWidth(0) + grid.ColWidth(1) + 3})
    EXPECT_EQ(piksel(x, s3.y() - 8), pasek) << "x " << x;
}

// Widths as functions of the room (client width - 1).
struct TPrzypadekKolumn {
  // One starting layout and the layout expected after the fit. The widths are functions, since the
  // client width depends on the platform's style and is known only at run time.
  const char* nazwa;
  int rozciagnij;  // column for RozciagnijKolumne, -1: DopasujKolumny
  std::function<std::vector<int>(int)> przed, po;
};

TEST_F(VelmarGridTest, ColumnsFitTheClientWidth) {
  Przygotuj(0);
  const int m = grid.ClientWidth() - 1;
  // Keeps widths such as m - 120 well above zero, so that the cases stay meaningful.
  ASSERT_GT(m, 200);
  const std::vector<TPrzypadekKolumn> przypadki = {
      {"stretch takes the rest", 1,
       [](int) {
         return std::vector<int>{50, 60, 70};
       },
       [](int m) {
         // The other two columns take 50 + 70 = 120, and the stretched one gets all that is left.
         return std::vector<int>{50, m - 120, 70};
       }},
      {"stretch with full others keeps 32", 0,
       [](int m) {
         return std::vector<int>{50, m - 100, 100};
       },
       [](int m) {
         // The others already fill m, which leaves nothing for column 0. It still gets its minimum
         // of 32, and the last column pays for it: 100 - 32 = 68.
         return std::vector<int>{32, m - 100, 68};
       }},
      {"fit widens the last", -1,
       [](int) {
         return std::vector<int>{50, 60, 70};
       },
       [](int m) {
         return std::vector<int>{50, 60, m - 110};
       }},
      {"fit shrinks the last only as needed", -1,
       [](int m) {
         return std::vector<int>{m - 60, 40, 40};
       },
       [](int m) {
         // The widths add up to m + 20, so the last column gives up exactly 20.
         return std::vector<int>{m - 60, 40, 20};
       }},
      {"fit shrinks from the last towards the first", -1,
       [](int m) {
         return std::vector<int>{m - 40, 60, 40};
       },
       [](int m) {
         // 60 too many: the last column can give 24 before it reaches 16, and the one before it
         // gives the other 36, from 60 to 24.
         return std::vector<int>{m - 40, 24, 16};
       }},
      {"fit keeps 16 per column", -1,
       [](int m) {
         return std::vector<int>{m, m, m};
       },
       [](int m) {
         // The last two columns drop to the minimum of 16 each, and the first then takes what
         // remains, m - 32.
         return std::vector<int>{m - 32, 16, 16};
       }},
      {"fit leaves an exact fit", -1,
       [](int m) {
         return std::vector<int>{m - 100, 60, 40};
       },
       [](int m) {
         return std::vector<int>{m - 100, 60, 40};
       }},
  };
  for (const TPrzypadekKolumn& p : przypadki) {
    const std::vector<int> przed = p.przed(m);
    for (int k = 0; k < 3; ++k) grid.SetColWidth(k, przed[std::size_t(k)]);
    if (p.rozciagnij >= 0) RozciagnijKolumne(grid, p.rozciagnij);
    else DopasujKolumny(grid);
    const std::vector<int> po = {grid.ColWidth(0), grid.ColWidth(1), grid.ColWidth(2)};
    EXPECT_EQ(po, p.po(m)) << p.nazwa;
  }
}

TEST_F(VelmarGridTest, OnlyTheUserResizingAColumnReportsIt) {
  Przygotuj(2);
  std::vector<int> zgloszone;
  // Set only after the grid is prepared. Widths set by code, directly or by a column fit, must not
  // reach this handler; a resize made on the header itself must, once and with its column.
  grid.OnHeaderSized = [&](int col) { zgloszone.push_back(col); };
  grid.SetColWidth(1, 90);
  RozciagnijKolumne(grid, 0);
  EXPECT_TRUE(zgloszone.empty());
  grid.horizontalHeader()->resizeSection(1, 120);  // what dragging a header border does
  EXPECT_EQ(zgloszone, std::vector<int>{1});
}

TEST(VelmarGridKolory, MieszajKoloryBlendsEachChannel) {
  // The percentage is the share of the second colour, and values outside 0 to 100 act as the
  // nearer limit. At 20, red to blue gives 255 * 0.8 = 204 red and 255 * 0.2 = 51 blue. At 60, the
  // grey 208 gives 83.2 + 153 = 236 red and 83 in the other channels.
  const QColor czarny(0, 0, 0), bialy(255, 255, 255), czerwony(255, 0, 0), niebieski(0, 0, 255);
  const std::vector<std::tuple<QColor, QColor, int, QColor>> przypadki = {
      {czarny, bialy, 50, QColor(128, 128, 128)},  // 127.5 rounds up
      {czerwony, niebieski, 20, QColor(204, 0, 51)},
      {czerwony, niebieski, 0, czerwony},
      {czerwony, niebieski, -5, czerwony},
      {czerwony, niebieski, 100, niebieski},
      {czerwony, niebieski, 250, niebieski},
      {QColor(0xD0, 0xD0, 0xD0), QColor(255, 0, 0), 60, QColor(236, 83, 83)},
  };
  for (const auto& [a, b, procent, wynik] : przypadki)
    EXPECT_EQ(MieszajKolory(a, b, procent).rgb(), wynik.rgb()) << procent << "%";
}

}  // namespace

// Kept text colours (hour times, priorities) on the selection band: only
// where they read well there.
TEST(VelmarGridKolory, SelectedTextReadsOnTheBand) {
  const QColor czarny(Qt::black), bialy(Qt::white);
  const QColor niebieski(0x30, 0x8c, 0xc6), granatowy(0x10, 0x20, 0x60);
  const QColor jasny(0xFF, 0xFF, 0xE0);
  // The cell's own text colour, the band behind it and the colour to be used. In these cases the
  // answer is either the own colour or the white passed as the last argument.
  const struct {
    QColor wlasny, pasek, oczekiwany;
  } przypadki[] = {
      {czarny, niebieski, bialy},                    // the grid's own colour
      {QColor(0x60, 0x60, 0x90), niebieski, bialy},  // the hour times' 0x906060
      {QColor(0x70, 0x00, 0x00), niebieski, bialy},  // dark blue times
      {QColor(0xFF, 0x00, 0x00), niebieski, bialy},  // the top priority's red
      {QColor(0x70, 0x00, 0x00), granatowy, bialy},
      {jasny, granatowy, jasny},  // reads well: kept
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(KolorTekstuNaZaznaczeniu(p.wlasny, czarny, p.pasek, bialy), p.oczekiwany)
        << p.wlasny.name().toStdString() << " on " << p.pasek.name().toStdString();
  // The bound lies just under 21, the ratio of black to white, to leave room for rounding. A
  // colour against itself has the ratio 1, the lowest there is.
  EXPECT_GE(Kontrast(czarny, bialy), 20.9);
  EXPECT_DOUBLE_EQ(Kontrast(niebieski, niebieski), 1.0);
}
