#pragma once
// TVelmarGrid: the string grid every list window shows its rows in. On top of
// a plain table it gives each cell a small picture from an image list, a
// check box, a left indent and coloured borders, draws word-wrapped,
// vertically centred text and a selection band that runs across the whole
// row, and reports its painting, colouring and check-box clicks through
// events.
//
// Rows are numbered as in a string grid with one fixed header row: row 0 is
// the header (shown as the table's horizontal header, so it stays in place
// while the rows scroll) and the data rows are 1 … RowCount() - 1. Every
// routine of the grid, its events and its mouse coordinates use that
// numbering; x and y are in the grid's own coordinates, the header included.
// Columns are 0-based.
//
// Screen readers read the grid as a table: its columns by their headers'
// names (SetColumnHeader), its rows without a header of their own.
//
// Row heights: SetDefaultRowHeight() sets the data rows; the header keeps the
// style's natural height until SetRowHeight(0, …) sets it (0 hides it).
//
// Selection is always by whole rows; SetRangeSelect(true) lets the user pick
// several rows with Shift and Ctrl.
//
// The selection band is the style's item-view selection. Its text takes the
// palette's highlighted-text colour; when OnGetCellColor is assigned, a
// colour that the event set (anything but the grid's normal text colour) is
// kept on the band, so that marks such as red holidays stay visible.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QPoint>
#include <QRect>
#include <QTableWidget>

#include <functional>
#include <vector>

class QPainter;
class QStyleOptionViewItem;
class TListaObrazow;

// The extras of one cell.
struct TGridCellInfo {
  // A filled band along one side of the cell.
  struct TKrawedz {
    int shown = 0;  // 0: hidden
    int thickness = 1;
    QColor color = Qt::black;
  };

  int image = -1;        // index into GridImages; none when negative
  int image_halign = 1;  // 0 left, 1 centre, 2 right, 3 left with the text after it
  int valign = 1;        // image and check box: 0 top, 1 centre, 2 bottom
  bool has_checkbox = false;
  bool checked = false;
  QRect checkbox_rect;  // where the check box was last drawn (hit testing)
  int indent = 0;       // pixels left free at the left edge
  TKrawedz bottom, top, right, left;
};

// Drawing state of a cell, as passed to the events.
enum TGridDrawStateFlag : unsigned { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = unsigned;

// The font of a cell with its colour, as OnGetCellColor may change them.
struct TGridFont {
  QFont font;
  QColor color;
};

class TVelmarGrid : public QTableWidget {
 public:
  explicit TVelmarGrid(QWidget* parent = nullptr);
  ~TVelmarGrid() override;

  // --- The string grid ------------------------------------------------------

  int ColCount() const { return columnCount(); }
  void SetColCount(int ile);
  // The header row included: always at least 1.
  int RowCount() const { return rowCount() + 1; }
  // Rows gained start with empty texts and default cell extras; rows lost
  // take theirs with them.
  void SetRowCount(int ile);

  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& tekst);
  // Horizontal placement of a cell's text (left by default).
  void SetCellAlignment(int col, int row, Qt::Alignment wyrownanie);
  // The data cells of a one-line column show their text on one line, cut
  // with "…" where it does not fit; the full text is then the cell's tool
  // tip. The header row is always one line.
  void SetColumnOneLine(int col, bool jednaLinia);
  bool ColumnOneLine(int col) const;
  // Whether the cell's text is cut at the cell's present width.
  bool CellTextCut(int col, int row) const;
  // A column's header: its caption (may be empty where the column is too
  // narrow for one) and what the column holds, the name a screen reader
  // reads and the header's tool tip (the caption when empty).
  void SetColumnHeader(int col, const QString& napis, const QString& opis = {});
  // What a data cell shows, for a screen reader: where it holds a picture
  // only, its meaning.
  void SetCellDescription(int col, int row, const QString& opis);

  int ColWidth(int col) const;
  void SetColWidth(int col, int szerokosc);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int wysokosc);
  int DefaultRowHeight() const;
  void SetDefaultRowHeight(int wysokosc);

  // First data row at the top of the visible area (1 when there is none).
  int TopRow() const;
  void SetTopRow(int row);
  // Data rows that fit fully into the visible area.
  int VisibleRowCount() const;
  // Current row; 0 (the header) when no data row is current.
  int Row() const;
  // Makes the data row current and the only selected one; 0 clears both.
  void SetRow(int row);
  int Col() const;
  // First and last selected data rows; both Row() when nothing is selected.
  int SelectionTop() const;
  int SelectionBottom() const;
  // All selected data rows, ascending.
  std::vector<int> SelectedRows() const;
  bool RangeSelect() const;
  void SetRangeSelect(bool wlaczone);

  QColor GridLineColor() const { return kolorLinii_; }
  void SetGridLineColor(const QColor& kolor);
  int GridLineWidth() const { return gruboscLinii_; }
  void SetGridLineWidth(int grubosc);
  // Which lines between data cells are drawn (both by default).
  void SetGridLines(bool poziome, bool pionowe);

  // Width of the area the columns share.
  int ClientWidth() const;
  // The cell at a point; -1 for a coordinate outside every column or row.
  void MouseToCell(int x, int y, int& col, int& row) const;
  // A cell's rectangle in the grid's coordinates; empty when not visible.
  QRect CellRect(int col, int row) const;

  // --- Cell extras ----------------------------------------------------------

  const TListaObrazow* GridImages = nullptr;

  // Every cell reads as the defaults until something is written to it.
  TGridCellInfo CellInfo(int col, int row) const;
  // The image index is written only while GridImages is assigned; the
  // alignments always.
  void SetCellImage(int col, int row, int obraz, int wyrownanieH, int wyrownanieV);
  void SetCellCheckbox(int col, int row, bool jest);
  bool GetCellChecked(int col, int row) const;
  // Sets the flag, calls OnCheckedChange and repaints.
  void SetCellChecked(int col, int row, bool zaznaczone);
  int GetCellIndent(int col, int row) const;
  void SetCellIndent(int col, int row, int piksele);
  // Side: 0 top, 1 right, 2 bottom, 3 left.
  void SetCellBorder(int bok, int col, int row, int widoczna, int grubosc, const QColor& kolor);

  void AddRow();
  // `ile` empty rows at `row`; the rows from there on move down.
  void InsertRows(int row, int ile);
  void DeleteRow(int row);
  // With range selection: the block of rows across all columns, the first
  // one current. Without: the first row becomes the current row.
  void SelectRows(int row, int ile);

  // The style's check-box size, read when the grid was created.
  int CheckWidth() const { return chkW_; }
  int CheckHeight() const { return chkH_; }

  // The cell the last press went to; (-1, -1) when none. Set and cleared by
  // the list windows' mouse handlers.
  int MouseDownCol() const { return mysz_.x(); }
  int MouseDownRow() const { return mysz_.y(); }
  void SetMouseDownCell(int col, int row) { mysz_ = QPoint(col, row); }

  // --- Dragging rows --------------------------------------------------------
  //
  // A drag of this grid's rows inside the grid itself. BeginDrag() during a
  // press arms it; it starts once the mouse has moved `prog` pixels from the
  // press (OnStartDrag), every move asks OnDragOver whether a drop there is
  // accepted (the cursor shows it), releasing the button drops
  // (OnDragDrop, when accepted) and OnEndDrag always ends it. Escape or a
  // lost mouse cancels.

  void BeginDrag(int prog);
  // Armed or under way.
  bool Dragging() const { return przeciaganie_ != Przeciaganie::Brak; }
  void CancelDrag();

  // --- Events ---------------------------------------------------------------

  // Data cells: may change the brush the cell is filled with and its font.
  std::function<void(int row, int col, TGridDrawState, QBrush&, TGridFont&)> OnGetCellColor;
  std::function<void(int col, int row, bool checked)> OnCheckedChange;
  std::function<void(int col, int row, bool checked)> OnCheckboxClick;
  std::function<void(QPainter&, int col, int row, const QRect&, TGridDrawState)> OnBeforeDrawCell;
  std::function<void(QPainter&, int col, int row, const QRect&, TGridDrawState)> OnAfterDrawCell;

  // The current cell changed (row 0: no data row is current).
  std::function<void(int col, int row)> OnSelectCell;
  // A double click on a data row (not on a check box).
  std::function<void(int col, int row)> OnDblClick;
  std::function<void(int col, int row)> OnRightClickCell;
  // The user resized a column by its header.
  std::function<void(int col)> OnHeaderSized;
  // The area the columns share changed its size.
  std::function<void()> OnResize;
  // Mouse in grid coordinates; for a move, `buttons` are those held.
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseDown;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseUp;
  std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y)> OnMouseMove;
  std::function<void()> OnStartDrag;
  std::function<bool(const QObject* source, int x, int y)> OnDragOver;
  std::function<void(const QObject* source, int x, int y)> OnDragDrop;
  // `dropped`: the drag ended with an accepted drop.
  std::function<void(bool dropped)> OnEndDrag;

  // Paints one cell the way the grid does (used by its item painter and its
  // header).
  void RysujKomorke(QPainter& p, const QRect& rect, int col, int row, TGridDrawState stan);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  QModelIndex moveCursor(CursorAction akcja, Qt::KeyboardModifiers mod) override;
  void currentChanged(const QModelIndex& biezacy, const QModelIndex& poprzedni) override;

 private:
  enum class Przeciaganie { Brak, Uzbrojone, Trwa };

  TGridCellInfo* Info(int col, int row);
  const TGridCellInfo* Info(int col, int row) const;
  TGridCellInfo& InfoDoZapisu(int col, int row);
  QTableWidgetItem* KomorkaDoZapisu(int col, int row);
  // A left press at a viewport point that hits a drawn check box flips it.
  bool KlikniecieWPole(const QPoint& punkt);
  void PrzelaczPole(int col, int row);
  // The cell's check box as its check state, for screen readers.
  void UstawStanPola(int col, int row);
  QPoint WSiatce(const QPoint& wWidoku) const;
  void ZakonczPrzeciaganie(bool upusc, const QPoint& punkt);

  int chkW_ = 13;
  int chkH_ = 13;
  QPoint mysz_{-1, -1};
  QColor kolorLinii_;
  int gruboscLinii_ = 1;
  bool liniePoziome_ = true;
  bool liniePionowe_ = true;
  int wysokoscNaglowka_ = -1;            // -1: the style's own
  std::vector<TGridCellInfo> naglowek_;  // extras of the header cells
  bool ustawiamKolumny_ = false;
  std::vector<bool> jednaLinia_;  // by column
  // Where the cell's text goes inside its rectangle.
  QRect ProstokatTekstu(int col, int row, const QRect& komorka) const;
  Przeciaganie przeciaganie_ = Przeciaganie::Brak;
  int progPrzeciagania_ = 0;
  QPoint poczatekPrzeciagania_;
  QPoint ostatnieNacisniecie_;

  friend class TNaglowekSiatki;
};

// Column fitting, for the list windows' resize and header handlers.
// Column `col` takes the client width - 1 minus all other columns, at least
// 32 pixels; then DopasujKolumny.
void RozciagnijKolumne(TVelmarGrid& grid, int col);
// Shrinks columns from the last one (to at least 16 pixels each) until all
// fit into the client width - 1, then widens the last one to fill it.
void DopasujKolumny(TVelmarGrid& grid);

// `a` blended `procent` percent towards `b` (0 or less: a, 100 or more: b).
QColor MieszajKolory(const QColor& a, const QColor& b, int procent);

// The text colour of a selected cell: the cell's own colour (`wlasny`, when
// OnGetCellColor gave it one other than the grid's `zwykly`) where it reads
// well on the selection band, else the band's text colour.
QColor KolorTekstuNaZaznaczeniu(const QColor& wlasny, const QColor& zwykly, const QColor& pasek,
                                const QColor& tekstPaska);
