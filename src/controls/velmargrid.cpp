/*
 * Makes a Qt table widget into a string grid that paints its own cells. Row 0 is the horizontal
 * header and row n is model row n - 1. Texts, flags and alignment live in table items; indent,
 * picture, check box and borders live in a TGridCellInfo, kept in the cell's item or, for row 0,
 * in naglowek_. The item delegate and the header view both paint through RysujKomorke, which
 * records where it drew a check box so that KlikniecieWPole can test clicks against it. Mouse
 * handlers get points counted from the grid's corner, while Qt counts from the viewport's.
 */
#include "controls/velmargrid.h"

#include <QFontMetrics>

#include <QApplication>
#include <QHelpEvent>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "controls/listaobrazow.h"
#include "controls/obrazy.h"

namespace {

// A data cell: its text and flags as any table item, plus the extras.
class TKomorkaSiatki : public QTableWidgetItem {
 public:
  static constexpr int Typ = QTableWidgetItem::UserType + 1;
  TKomorkaSiatki() : QTableWidgetItem(Typ) {}
  TKomorkaSiatki(const TKomorkaSiatki&) = default;
  // Takes over the texts and flags of a plain table item.
  explicit TKomorkaSiatki(const QTableWidgetItem& inna) : QTableWidgetItem(Typ) {
    // Qt's assignment copies data and flags but not the type, which the constructor above has
    // already set.
    QTableWidgetItem::operator=(inna);
  }
  // Qt clones the prototype when the table has to make an item itself, so those cells carry the
  // extras as well.
  QTableWidgetItem* clone() const override { return new TKomorkaSiatki(*this); }

  TGridCellInfo info;
};

// Hands every data cell to the grid's own painting.
class TMalarzSiatki : public QStyledItemDelegate {
 public:
  explicit TMalarzSiatki(TVelmarGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  // A text cut in a one-line column shows whole in the tool tip.
  bool helpEvent(QHelpEvent* e, QAbstractItemView* widok, const QStyleOptionViewItem& opcje,
                 const QModelIndex& indeks) override {
    // A cell with a tool tip of its own is left to the base class, which shows that one.
    if (e->type() == QEvent::ToolTip && grid_->ColumnOneLine(indeks.column()) &&
        !indeks.data(Qt::ToolTipRole).isValid()) {
      const int row = indeks.row() + 1;
      if (grid_->CellTextCut(indeks.column(), row))
        QToolTip::showText(e->globalPos(), grid_->Cell(indeks.column(), row), widok, opcje.rect);
      else QToolTip::hideText();
      // Reported as handled even when nothing is cut, so that the base class does not go on with
      // the same event.
      return true;
    }
    return QStyledItemDelegate::helpEvent(e, widok, opcje, indeks);
  }

  // The grid flips its check boxes itself (a press on the painted box, or
  // Space); the cells' check state only tells screen readers of them.
  bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                   const QModelIndex&) override {
    return false;
  }

  void paint(QPainter* p, const QStyleOptionViewItem& opcje,
             const QModelIndex& indeks) const override {
    TGridDrawState stan = 0;
    if (opcje.state & QStyle::State_Selected) stan |= gdSelected;
    if (opcje.state & QStyle::State_HasFocus) stan |= gdFocused;
    // Model rows count from 0 and grid rows from 1, the header being row 0.
    grid_->RysujKomorke(*p, opcje.rect, indeks.column(), indeks.row() + 1, stan);
  }

 private:
  TVelmarGrid* grid_;
};

int Suma(const TVelmarGrid& grid) {
  int suma = 0;
  for (int i = 0; i < grid.ColCount(); ++i) suma += grid.ColWidth(i);
  return suma;
}

// Top of a picture or check box of height `h` in the cell by the vertical
// alignment.
int PionowoWKomorce(const QRect& r, int h, int wyrownanie) {
  // In a cell with top 0 and height 24, a box 13 high gets top 0 for 0, 24 - 13 - 1 = 10 for 2,
  // and 11 / 2 = 5 for the rest.
  switch (wyrownanie) {
    case 0: return r.top();
    case 2: return r.top() + r.height() - h - 1;
    default: return r.top() + (r.height() - h) / 2;
  }
}

// The band of `grubosc` pixels along a side of the rectangle: 0 top, 1 right,
// 2 bottom, 3 left.
QRect PasBoku(const QRect& r, int bok, int grubosc) {
  switch (bok) {
    case 0: return QRect(r.left(), r.top(), r.width(), grubosc);
    // QRect::right() is the last pixel inside, hence the + 1: with left 10, width 50 and thickness
    // 2 the band starts at 59 - 2 + 1 = 58 and covers 58 and 59.
    case 1: return QRect(r.right() - grubosc + 1, r.top(), grubosc, r.height());
    case 2: return QRect(r.left(), r.bottom() - grubosc + 1, r.width(), grubosc);
    default: return QRect(r.left(), r.top(), grubosc, r.height());
  }
}

}  // namespace

// The header row: the style's header sections with the grid's cell contents.
class TNaglowekSiatki : public QHeaderView {
 public:
  explicit TNaglowekSiatki(TVelmarGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

  QSize sizeHint() const override {
    QSize s = QHeaderView::sizeHint();
    // A negative wysokoscNaglowka_ leaves the height to the style. RowHeight(0) reads the result
    // from here too.
    if (grid_->wysokoscNaglowka_ >= 0) s.setHeight(grid_->wysokoscNaglowka_);
    return s;
  }

 protected:
  void paintSection(QPainter* p, const QRect& rect, int kolumna) const override {
    if (!rect.isValid()) return;
    QStyleOptionHeader opcje;
    initStyleOption(&opcje);
    initStyleOptionForIndex(&opcje, kolumna);
    opcje.rect = rect;
    // The style draws only the empty section; text and picture come from RysujKomorke and would
    // otherwise appear twice.
    opcje.text.clear();
    opcje.icon = QIcon();
    p->save();
    style()->drawControl(QStyle::CE_Header, &opcje, p, this);
    p->restore();
    grid_->RysujKomorke(*p, rect, kolumna, 0, gdFixed);
  }

 private:
  TVelmarGrid* grid_;
};

// ---------------------------------------------------------------------------
// Construction

TVelmarGrid::TVelmarGrid(QWidget* parent) : QTableWidget(parent) {
  // Replaces the table's own header, so it must come before the settings and the sectionResized
  // connection below, which belong to the new one.
  setHorizontalHeader(new TNaglowekSiatki(this));
  setItemPrototype(new TKomorkaSiatki());
  setItemDelegate(new TMalarzSiatki(this));

  QHeaderView* h = horizontalHeader();
  h->setSectionsClickable(false);
  h->setHighlightSections(false);
  h->setStretchLastSection(false);
  h->setSectionResizeMode(QHeaderView::Interactive);
  // Without this the style's minimum would keep SetColWidth from making a column very narrow or 0
  // wide. The vertical header gets the same for row heights.
  h->setMinimumSectionSize(0);
  h->setDefaultSectionSize(64);
  h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  QHeaderView* v = verticalHeader();
  v->hide();
  v->setSectionResizeMode(QHeaderView::Fixed);
  v->setMinimumSectionSize(0);
  v->setDefaultSectionSize(24);

  // The lines are drawn cell by cell in RysujKomorke, with their own colour, width and directions.
  setShowGrid(false);
  setWordWrap(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setTabKeyNavigation(false);

  // The size of the check box is read once and shared by painting and by ProstokatTekstu, so the
  // text starts where the box ends.
  chkW_ = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
  chkH_ = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
  QStyleOptionViewItem opcje;
  initViewItemOption(&opcje);
  kolorLinii_ = QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &opcje, this)));

  connect(this, &QTableWidget::currentCellChanged, this, [this](int wiersz, int kolumna, int, int) {
    // Qt reports -1 for no current cell: the handler then gets row 0, which stands for "none", and
    // column 0.
    if (OnSelectCell) OnSelectCell(std::max(kolumna, 0), wiersz + 1);
  });
  // The rows have no header (the vertical one is hidden), but the table
  // view would give screen readers each row's number as its row header,
  // read before the row's cells: every row gets an empty one.
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int pierwszy, int ostatni) {
            for (int r = pierwszy; r <= ostatni; ++r)
              setVerticalHeaderItem(r, new QTableWidgetItem);
          });
  connect(h, &QHeaderView::sectionResized, this, [this](int kolumna, int, int) {
    // Silent while SetColWidth is at work, so a handler that sets widths itself does not call
    // itself again.
    if (!ustawiamKolumny_ && OnHeaderSized) OnHeaderSized(kolumna);
  });
}

TVelmarGrid::~TVelmarGrid() = default;

// ---------------------------------------------------------------------------
// The string grid

void TVelmarGrid::SetColCount(int ile) {
  ile = std::max(0, ile);
  setColumnCount(ile);
  // The header's extras and the one-line flags are indexed by column and have to keep pace with
  // the column count; new columns start with defaults.
  naglowek_.resize(std::size_t(ile));
  jednaLinia_.resize(std::size_t(ile), false);
}

void TVelmarGrid::SetColumnOneLine(int col, bool jednaLinia) {
  if (col < 0 || col >= ColCount()) return;
  // Brings the flags up to the present column count before indexing, should it have changed
  // without SetColCount.
  jednaLinia_.resize(std::size_t(ColCount()), false);
  jednaLinia_[std::size_t(col)] = jednaLinia;
  viewport()->update();
}

bool TVelmarGrid::ColumnOneLine(int col) const {
  return col >= 0 && col < int(jednaLinia_.size()) && jednaLinia_[std::size_t(col)];
}

QRect TVelmarGrid::ProstokatTekstu(int col, int row, const QRect& komorka) const {
  // Shared by painting and CellTextCut, so that the tool tip appears for just the room the text is
  // painted in. The offsets add up: indent 4, a box of 13 and a picture of 16 start the text at 33
  // before the margin. A picture moves the text only with alignment 3, where it stands in front of
  // it; a centred or right-hand one does not.
  const TGridCellInfo c = CellInfo(col, row);
  int przesuniecie = c.indent;
  if (c.has_checkbox) przesuniecie += chkW_;
  if (GridImages && GridImages->Jest(c.image) && c.image_halign == 3)
    przesuniecie += GridImages->Szerokosc();
  Qt::Alignment poziomo = Qt::AlignLeft;
  if (row > 0)
    if (const QTableWidgetItem* k = item(row - 1, col))
      if (const auto a = Qt::Alignment(k->textAlignment()) & Qt::AlignHorizontal_Mask) poziomo = a;
  // The margin goes only to the side the text leans on; centred text gets none.
  const int margines = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  QRect r = komorka.adjusted(przesuniecie, 0, 0, 0);
  if (poziomo & (Qt::AlignLeft | Qt::AlignLeading | Qt::AlignJustify)) r.adjust(margines, 0, 0, 0);
  else if (poziomo & (Qt::AlignRight | Qt::AlignTrailing)) r.adjust(0, 0, -margines, 0);
  return r;
}

bool TVelmarGrid::CellTextCut(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return false;
  // Works on a made-up rectangle at the origin, so a cell scrolled out of sight can be asked about
  // too. Only the width matters for the answer.
  const QString tekst = Cell(col, row);
  if (tekst.isEmpty()) return false;
  const QRect r =
      ProstokatTekstu(col, row, QRect(0, 0, ColWidth(col), std::max(1, RowHeight(row))));
  // In the font the cell is painted with.
  TGridFont czcionka{font(), palette().color(QPalette::Text)};
  if (row == 0) {
    czcionka.font = horizontalHeader()->font();
  } else if (OnGetCellColor) {
    QBrush pedzel;
    // The colour handler is called outside painting here, with state 0, and only the font it
    // leaves is used. It must therefore not depend on a paint being under way.
    OnGetCellColor(row, col, 0, pedzel, czcionka);
  }
  return QFontMetrics(czcionka.font).horizontalAdvance(tekst) > r.width();
}

// The count includes the header: 5 gives 4 model rows, while 0 and 1 both leave the header alone.
void TVelmarGrid::SetRowCount(int ile) { setRowCount(std::max(1, ile) - 1); }

QString TVelmarGrid::Cell(int col, int row) const {
  if (col < 0 || col >= ColCount()) return {};
  if (row == 0) {
    const QTableWidgetItem* n = horizontalHeaderItem(col);
    return n ? n->text() : QString();
  }
  const QTableWidgetItem* k = item(row - 1, col);
  return k ? k->text() : QString();
}

void TVelmarGrid::SetCell(int col, int row, const QString& tekst) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  if (row == 0) {
    if (QTableWidgetItem* n = horizontalHeaderItem(col)) n->setText(tekst);
    else setHorizontalHeaderItem(col, new QTableWidgetItem(tekst));
    return;
  }
  KomorkaDoZapisu(col, row)->setText(tekst);
}

void TVelmarGrid::SetColumnHeader(int col, const QString& napis, const QString& opis) {
  if (col < 0 || col >= ColCount()) return;
  SetCell(col, 0, napis);
  // Not null: SetCell has just made the header item if there was none.
  QTableWidgetItem* n = horizontalHeaderItem(col);
  const QString nazwa = opis.isEmpty() ? napis : opis;
  n->setData(Qt::AccessibleTextRole, nazwa);
  // An invalid value stands for "no tool tip", where an empty string would still count as one set.
  n->setData(Qt::ToolTipRole, nazwa.isEmpty() ? QVariant() : QVariant(nazwa));
}

void TVelmarGrid::SetCellDescription(int col, int row, const QString& opis) {
  if (col < 0 || col >= ColCount() || row < 1 || row >= RowCount()) return;
  // An empty description clears the role, and a screen reader falls back on the cell's text.
  KomorkaDoZapisu(col, row)->setData(Qt::AccessibleTextRole,
                                     opis.isEmpty() ? QVariant() : QVariant(opis));
}

void TVelmarGrid::SetCellAlignment(int col, int row, Qt::Alignment wyrownanie) {
  if (col < 0 || col >= ColCount() || row < 1 || row >= RowCount()) return;
  KomorkaDoZapisu(col, row)->setTextAlignment(wyrownanie);
}

int TVelmarGrid::ColWidth(int col) const { return columnWidth(col); }

void TVelmarGrid::SetColWidth(int col, int szerokosc) {
  if (col < 0 || col >= ColCount()) return;
  // Tells the sectionResized handler that this change comes from the program, so OnHeaderSized
  // stays silent.
  ustawiamKolumny_ = true;
  setColumnWidth(col, std::max(0, szerokosc));
  ustawiamKolumny_ = false;
}

int TVelmarGrid::RowHeight(int row) const {
  // Taken from the size hint, not the current height, so it is right before the header has been
  // laid out.
  if (row == 0) return horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
  return rowHeight(row - 1);
}

void TVelmarGrid::SetRowHeight(int row, int wysokosc) {
  wysokosc = std::max(0, wysokosc);
  if (row == 0) {
    // The header's sizeHint hands this value to the view. Height 0 hides the header altogether,
    // and updateGeometries then gives the viewport the freed or lost room at once.
    wysokoscNaglowka_ = wysokosc;
    horizontalHeader()->setVisible(wysokosc > 0);
    horizontalHeader()->updateGeometry();
    updateGeometries();
    return;
  }
  if (row < RowCount()) setRowHeight(row - 1, wysokosc);
}

int TVelmarGrid::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void TVelmarGrid::SetDefaultRowHeight(int wysokosc) {
  verticalHeader()->setDefaultSectionSize(std::max(0, wysokosc));
}

int TVelmarGrid::TopRow() const {
  // Rows scroll one by one: the scroll position is the top row's index (at
  // the very end the view shows the last row whole, the one above cut).
  if (rowCount() == 0) return 1;
  return std::clamp(verticalScrollBar()->value(), 0, rowCount() - 1) + 1;
}

void TVelmarGrid::SetTopRow(int row) {
  if (rowCount() == 0) return;
  row = std::clamp(row, 1, RowCount() - 1);
  // Rows just added may still await their layout, with the scroll bar's range as it was; the value
  // set below would be cut to that old range.
  executeDelayedItemsLayout();
  verticalScrollBar()->setValue(row - 1);
}

int TVelmarGrid::VisibleRowCount() const {
  const int wysokosc = viewport()->height();
  int ile = 0;
  int y = 0;
  for (int w = TopRow() - 1; w < rowCount(); ++w) {
    y += rowHeight(w);
    // Only rows that fit whole are counted: in 100 pixels, rows of 24 give 4, as the fifth would
    // end at 120.
    if (y > wysokosc) break;
    ++ile;
  }
  return ile;
}

int TVelmarGrid::Row() const {
  const QModelIndex i = currentIndex();
  // 0 means no current row, and SetRow(0) brings that state about.
  return i.isValid() ? i.row() + 1 : 0;
}

void TVelmarGrid::SetRow(int row) {
  if (row == 0) {
    // The selection and the current cell are separate in Qt, so both are cleared; NoUpdate keeps
    // the second call from touching the selection.
    selectionModel()->clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return;
  }
  if (row < 1 || row >= RowCount() || ColCount() == 0) return;
  // The current column is kept, so moving between rows by program does not throw the user back to
  // the first one.
  const int kolumna = std::max(currentIndex().column(), 0);
  selectionModel()->setCurrentIndex(
      model()->index(row - 1, kolumna),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TVelmarGrid::Col() const { return std::max(currentIndex().column(), 0); }

std::vector<int> TVelmarGrid::SelectedRows() const {
  std::vector<int> wiersze;
  for (const QModelIndex& i : selectionModel()->selectedRows()) wiersze.push_back(i.row() + 1);
  // Qt gives the selected rows in no set order, and SelectionTop and SelectionBottom take the
  // first and the last of this list.
  std::sort(wiersze.begin(), wiersze.end());
  return wiersze;
}

int TVelmarGrid::SelectionTop() const {
  const std::vector<int> w = SelectedRows();
  // With nothing selected the current row stands in, which may be 0; SelectionBottom does the
  // same.
  return w.empty() ? Row() : w.front();
}

int TVelmarGrid::SelectionBottom() const {
  const std::vector<int> w = SelectedRows();
  return w.empty() ? Row() : w.back();
}

bool TVelmarGrid::RangeSelect() const {
  return selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TVelmarGrid::SetRangeSelect(bool wlaczone) {
  setSelectionMode(wlaczone ? QAbstractItemView::ExtendedSelection
                            : QAbstractItemView::SingleSelection);
}

void TVelmarGrid::SetGridLineColor(const QColor& kolor) {
  kolorLinii_ = kolor;
  viewport()->update();
}

void TVelmarGrid::SetGridLineWidth(int grubosc) {
  gruboscLinii_ = std::max(0, grubosc);
  viewport()->update();
}

void TVelmarGrid::SetGridLines(bool poziome, bool pionowe) {
  liniePoziome_ = poziome;
  liniePionowe_ = pionowe;
  viewport()->update();
}

int TVelmarGrid::ClientWidth() const { return viewport()->width(); }

QPoint TVelmarGrid::WSiatce(const QPoint& wWidoku) const {
  // The viewport lies inside the frame and under the header: if its corner is at (1, 25), the
  // point (10, 5) in it is (11, 30) in the grid. MouseToCell subtracts the same offset.
  return wWidoku + viewport()->geometry().topLeft();
}

void TVelmarGrid::MouseToCell(int x, int y, int& col, int& row) const {
  // Both results are set whatever the point: col is -1 beside the columns, row is -1 outside the
  // rows and 0 on the header. One can be valid without the other, so callers test both.
  const QPoint w = QPoint(x, y) - viewport()->geometry().topLeft();
  col = columnAt(w.x());
  row = -1;
  if (w.y() >= 0) {
    if (w.y() < viewport()->height()) {
      const int r = rowAt(w.y());
      if (r >= 0) row = r + 1;
    }
  } else if (!horizontalHeader()->isHidden() && horizontalHeader()->geometry().contains(x, y)) {
    row = 0;
  }
}

QRect TVelmarGrid::CellRect(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return {};
  if (row == 0) {
    const QHeaderView* h = horizontalHeader();
    if (h->isHidden()) return {};
    return QRect(h->geometry().left() + h->sectionViewportPosition(col), h->geometry().top(),
                 columnWidth(col), h->height());
  }
  const QRect r = visualRect(model()->index(row - 1, col));
  // A row scrolled out of view gives an empty rectangle, one partly in view its whole rectangle,
  // not the visible part.
  if (!r.isValid() || !r.intersects(viewport()->rect())) return {};
  return r.translated(viewport()->geometry().topLeft());
}

// ---------------------------------------------------------------------------
// Cell extras

const TGridCellInfo* TVelmarGrid::Info(int col, int row) const {
  // Null means the cell has no extras yet: no item, or a plain table item. Reading never creates a
  // record, which keeps painting and queries from filling the table with items.
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return nullptr;
  if (row == 0) return col < int(naglowek_.size()) ? &naglowek_[std::size_t(col)] : nullptr;
  if (const auto* k = dynamic_cast<const TKomorkaSiatki*>(item(row - 1, col))) return &k->info;
  return nullptr;
}

TGridCellInfo* TVelmarGrid::Info(int col, int row) {
  // as_const picks the const overload; without it the method would call itself without end. The
  // cast is sound because this grid is not const here.
  return const_cast<TGridCellInfo*>(std::as_const(*this).Info(col, row));
}

QTableWidgetItem* TVelmarGrid::KomorkaDoZapisu(int col, int row) {
  // For data rows only, with col and row already checked by the caller. A cell that has the right
  // kind of item is returned as it is.
  QTableWidgetItem* k = item(row - 1, col);
  if (dynamic_cast<TKomorkaSiatki*>(k)) return k;
  // A cell without a record (or holding a plain table item) gets one.
  TKomorkaSiatki* nowa = k ? new TKomorkaSiatki(*k) : new TKomorkaSiatki();
  // The table owns the new item and deletes the one it replaces, so pointers to the old item must
  // not be used after this.
  setItem(row - 1, col, nowa);
  return nowa;
}

TGridCellInfo& TVelmarGrid::InfoDoZapisu(int col, int row) {
  // The reference returned holds only until naglowek_ is resized or the cell's item is replaced,
  // so it is for use at once.
  if (row == 0) {
    if (int(naglowek_.size()) < ColCount()) naglowek_.resize(std::size_t(ColCount()));
    return naglowek_[std::size_t(col)];
  }
  // The static cast holds because KomorkaDoZapisu returns nothing but a TKomorkaSiatki.
  return static_cast<TKomorkaSiatki*>(KomorkaDoZapisu(col, row))->info;
}

TGridCellInfo TVelmarGrid::CellInfo(int col, int row) const {
  const TGridCellInfo* i = Info(col, row);
  return i ? *i : TGridCellInfo();
}

void TVelmarGrid::SetCellImage(int col, int row, int obraz, int wyrownanieH, int wyrownanieV) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  TGridCellInfo& i = InfoDoZapisu(col, row);
  // Without an image list the picture number stays as it was, but the two alignments are still
  // stored.
  if (GridImages) i.image = obraz;
  i.image_halign = wyrownanieH;
  i.valign = wyrownanieV;
  viewport()->update();
}

void TVelmarGrid::SetCellCheckbox(int col, int row, bool jest) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  InfoDoZapisu(col, row).has_checkbox = jest;
  // After the extras, since UstawStanPola reads them back to set the item's flags and check state.
  UstawStanPola(col, row);
  viewport()->update();
}

void TVelmarGrid::UstawStanPola(int col, int row) {
  // The check box is painted by the grid; a screen reader reads the cell
  // as checkable with its state. (The item painter never flips it itself.)
  if (row < 1) return;
  const TGridCellInfo c = CellInfo(col, row);
  QTableWidgetItem* k = KomorkaDoZapisu(col, row);
  k->setFlags(c.has_checkbox ? k->flags() | Qt::ItemIsUserCheckable
                             : k->flags() & ~Qt::ItemIsUserCheckable);
  // Without a check box the state is an invalid value, not Unchecked; otherwise the cell would
  // still be read out as checkable.
  k->setData(Qt::CheckStateRole,
             c.has_checkbox ? QVariant(c.checked ? Qt::Checked : Qt::Unchecked) : QVariant());
}

bool TVelmarGrid::GetCellChecked(int col, int row) const {
  const TGridCellInfo* i = Info(col, row);
  return i && i->checked;
}

void TVelmarGrid::SetCellChecked(int col, int row, bool zaznaczone) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  InfoDoZapisu(col, row).checked = zaznaczone;
  UstawStanPola(col, row);
  // Called on every set, also by the program and also with an unchanged value. A handler that
  // calls SetCellChecked without a condition would therefore recurse.
  if (OnCheckedChange) OnCheckedChange(col, row, zaznaczone);
  viewport()->update();
}

int TVelmarGrid::GetCellIndent(int col, int row) const {
  const TGridCellInfo* i = Info(col, row);
  return i ? i->indent : 0;
}

void TVelmarGrid::SetCellIndent(int col, int row, int piksele) {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  InfoDoZapisu(col, row).indent = piksele;
  viewport()->update();
}

void TVelmarGrid::SetCellBorder(int bok, int col, int row, int widoczna, int grubosc,
                                const QColor& kolor) {
  if (bok < 0 || bok > 3 || col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return;
  TGridCellInfo& i = InfoDoZapisu(col, row);
  // The order top, right, bottom, left is the numbering of PasBoku and of the border loop in
  // RysujKomorke; the three have to change together.
  TGridCellInfo::TKrawedz* boki[] = {&i.top, &i.right, &i.bottom, &i.left};
  *boki[bok] = {widoczna, grubosc, kolor};
  viewport()->update();
}

void TVelmarGrid::AddRow() { setRowCount(rowCount() + 1); }

void TVelmarGrid::InsertRows(int row, int ile) {
  // RowCount() itself is allowed and appends: with 3 data rows it is 4, and model row 3 comes
  // after the last. A count of 0 or less inserts nothing.
  row = std::clamp(row, 1, RowCount());
  for (int i = 0; i < ile; ++i) insertRow(row - 1);
}

void TVelmarGrid::DeleteRow(int row) {
  if (row >= 1 && row < RowCount()) removeRow(row - 1);
}

void TVelmarGrid::SelectRows(int row, int ile) {
  if (row < 1 || row >= RowCount() || ColCount() == 0) return;
  if (!RangeSelect()) {
    SetRow(row);
    return;
  }
  // Cut to the existing rows and never less than one: row 3 with 5 rows in a grid of RowCount() 6
  // gives clamp(7, 3, 5) = 5, so rows 3 to 5.
  const int ostatni = std::clamp(row + ile - 1, row, RowCount() - 1);
  const QItemSelection blok(model()->index(row - 1, 0),
                            model()->index(ostatni - 1, ColCount() - 1));
  // The current cell moves first without touching the selection, and the block is then selected in
  // one step.
  selectionModel()->setCurrentIndex(model()->index(row - 1, Col()), QItemSelectionModel::NoUpdate);
  selectionModel()->select(blok, QItemSelectionModel::ClearAndSelect);
}

// ---------------------------------------------------------------------------
// Painting

void TVelmarGrid::RysujKomorke(QPainter& p, const QRect& rect, int col, int row,
                               TGridDrawState stan) {
  static const TGridCellInfo domyslne;
  // May be null, and then the shared defaults are drawn; only a cell with its own record can
  // remember its check box.
  TGridCellInfo* wlasne = Info(col, row);
  const TGridCellInfo& c = wlasne ? *wlasne : domyslne;
  const bool naglowek = row == 0;
  const bool zObrazem = GridImages && GridImages->Jest(c.image);

  p.save();
  p.setClipRect(rect);

  TGridFont czcionka{font(), palette().color(QPalette::Text)};
  if (naglowek) {
    const QHeaderView* h = horizontalHeader();
    czcionka = {h->font(), h->palette().color(QPalette::ButtonText)};
  } else {
    // Kept from before the colour handler runs, so that the selection can tell a colour of the
    // cell's own from the ordinary one.
    const QColor zwykly = czcionka.color;
    QBrush pedzel(palette().color(QPalette::Base));
    if (OnGetCellColor) OnGetCellColor(row, col, stan, pedzel, czcionka);
    p.fillRect(rect, pedzel);
    if (gruboscLinii_ > 0) {
      // The lines lie above the background but under the selection band, the contents and the
      // cell's own borders. They run along the bottom and the right side, so neighbouring cells do
      // not double them.
      if (liniePoziome_) p.fillRect(PasBoku(rect, 2, gruboscLinii_), kolorLinii_);
      if (liniePionowe_) p.fillRect(PasBoku(rect, 1, gruboscLinii_), kolorLinii_);
    }
    // For a data cell this comes after the background and before the selection, so the band is
    // drawn over what the handler paints. A header cell has its turn further down, as its
    // background is already there.
    if (OnBeforeDrawCell) OnBeforeDrawCell(p, col, row, rect, stan);

    if (stan & gdSelected) {
      // Widened into the neighbouring cells and clipped, so that the band of
      // a row reads as one piece whatever the style draws at its ends.
      const bool pierwsza = col == 0;
      const bool ostatnia = col == ColCount() - 1;
      QStyleOptionViewItem pas;
      pas.initFrom(this);
      pas.rect = rect.adjusted(pierwsza ? 0 : -4, 0, ostatnia ? 0 : 4, 0);
      pas.state |= QStyle::State_Selected;
      if (isActiveWindow()) pas.state |= QStyle::State_Active;
      pas.showDecorationSelected = true;
      pas.viewItemPosition = pierwsza && ostatnia ? QStyleOptionViewItem::OnlyOne
                             : pierwsza           ? QStyleOptionViewItem::Beginning
                             : ostatnia           ? QStyleOptionViewItem::End
                                                  : QStyleOptionViewItem::Middle;
      style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &pas, &p, this);
      const QPalette::ColorGroup grupa = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
      // Decided against the band's colour for the active or inactive window, whichever the style
      // has just been told to draw.
      czcionka.color = KolorTekstuNaZaznaczeniu(
          czcionka.color, zwykly, pas.palette.color(grupa, QPalette::Highlight),
          pas.palette.color(grupa, QPalette::HighlightedText));
    }
  }
  if (naglowek && OnBeforeDrawCell) OnBeforeDrawCell(p, col, row, rect, stan);

  // Text: word-wrapped (on one line, cut with "…", in the header and in a
  // one-line column), centred vertically, a small margin at its side.
  const QString tekst = Cell(col, row);
  if (!tekst.isEmpty()) {
    Qt::Alignment poziomo = Qt::AlignLeft;
    if (!naglowek)
      if (const QTableWidgetItem* k = item(row - 1, col))
        if (const auto a = Qt::Alignment(k->textAlignment()) & Qt::AlignHorizontal_Mask)
          poziomo = a;
    // The same rectangle as CellTextCut measures, here with the cell's real position and height.
    const QRect r = ProstokatTekstu(col, row, rect);
    p.setFont(czcionka.font);
    p.setPen(czcionka.color);
    const int wyrownanie = int(poziomo | Qt::AlignVCenter);
    const QFontMetrics fm(czcionka.font);
    // Headers and one-line columns end in "…" on their one line; a text
    // that does not fit even wrapped does so too, rather than end in a line
    // cut through the middle.
    if (naglowek || ColumnOneLine(col) ||
        fm.boundingRect(r, wyrownanie | Qt::TextWordWrap, tekst).height() > r.height())
      p.drawText(r, wyrownanie | Qt::TextSingleLine,
                 fm.elidedText(QString(tekst).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                               Qt::ElideRight, r.width()));
    else p.drawText(r, wyrownanie | Qt::TextWordWrap, tekst);
  }

  // x moves right past the indent, then the box. ProstokatTekstu adds up the same steps, so a
  // change here needs one there.
  int x = rect.left() + c.indent;
  if (c.has_checkbox) {
    QStyleOptionButton pole;
    pole.initFrom(this);
    pole.rect = QRect(x, PionowoWKomorce(rect, chkH_, c.valign), chkW_, chkH_);
    // initFrom takes focus and hover from the whole grid; left in, they would mark every box
    // whenever the mouse is over the grid.
    pole.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    pole.state |= c.checked ? QStyle::State_On : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &pole, &p, this);
    // For data cells this is in viewport coordinates, as KlikniecieWPole expects. A repaint after
    // scrolling or resizing brings it up to date.
    if (wlasne) wlasne->checkbox_rect = pole.rect;
    x += chkW_;
  }

  if (zObrazem) {
    const int w = GridImages->Szerokosc();
    const int h = GridImages->Wysokosc();
    // In a cell from 0 to 100 with x at 20 and a picture 16 wide, alignment 1 gives 20 + (100 - 20
    // - 16) / 2 = 52 and alignment 2 gives 100 - 16 - 1 = 83. Other values leave it at x, after
    // the box.
    int ox = x;
    if (c.image_halign == 1) ox = x + (rect.left() + rect.width() - x - w) / 2;
    else if (c.image_halign == 2) ox = rect.left() + rect.width() - w - 1;
    GridImages->Rysuj(p, ox, PionowoWKomorce(rect, h, c.valign), c.image);
  }

  // Borders are drawn last, over text and pictures, so a thick one covers contents that reach the
  // edge.
  const TGridCellInfo::TKrawedz* krawedzie[] = {&c.top, &c.right, &c.bottom, &c.left};
  for (int bok = 0; bok < 4; ++bok)
    if (const TGridCellInfo::TKrawedz& k = *krawedzie[bok]; k.shown)
      p.fillRect(PasBoku(rect, bok, k.thickness), k.color);

  // Restored first, so the handler below starts from the painter as it came in, with its own save
  // and clip; nothing it sets reaches the next cell.
  p.restore();
  if (OnAfterDrawCell) {
    p.save();
    p.setClipRect(rect);
    OnAfterDrawCell(p, col, row, rect, stan);
    p.restore();
  }
}

// ---------------------------------------------------------------------------
// Mouse and keyboard

bool TVelmarGrid::KlikniecieWPole(const QPoint& punkt) {
  // The point is in viewport coordinates. True means that the box was flipped and the handlers
  // were called; a press beside the box, even in the same cell, returns false.
  const QModelIndex i = indexAt(punkt);
  if (!i.isValid()) return false;
  const TGridCellInfo* c = Info(i.column(), i.row() + 1);
  if (!c || !c->has_checkbox || !c->checkbox_rect.contains(punkt)) return false;
  PrzelaczPole(i.column(), i.row() + 1);
  return true;
}

void TVelmarGrid::PrzelaczPole(int col, int row) {
  const bool nowy = !GetCellChecked(col, row);
  // Two calls follow a flip by the user: OnCheckedChange from in here, then OnCheckboxClick, which
  // changes made by the program do not raise.
  SetCellChecked(col, row, nowy);
  if (OnCheckboxClick) OnCheckboxClick(col, row, nowy);
  viewport()->update();
}

void TVelmarGrid::mousePressEvent(QMouseEvent* e) {
  const QPoint wWidoku = e->position().toPoint();
  const QPoint p = WSiatce(wWidoku);
  // Noted before any handler can run, because BeginDrag takes its starting point from here.
  ostatnieNacisniecie_ = p;
  // The base class goes first, so the handlers below find the current row and selection as the
  // press left them.
  QTableWidget::mousePressEvent(e);
  if (e->button() == Qt::LeftButton) KlikniecieWPole(wWidoku);
  if (e->button() == Qt::RightButton && OnRightClickCell) {
    int col, row;
    MouseToCell(p.x(), p.y(), col, row);
    if (col >= 0 && row >= 1) OnRightClickCell(col, row);
  }
  if (OnMouseDown) OnMouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void TVelmarGrid::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = WSiatce(e->position().toPoint());
  // Called in every drag state and before the state is looked at, so a drag armed in the handler
  // takes part in this same move.
  if (OnMouseMove) OnMouseMove(e->buttons(), e->modifiers(), p.x(), p.y());
  switch (przeciaganie_) {
    case Przeciaganie::Brak: QTableWidget::mouseMoveEvent(e); return;
    case Przeciaganie::Uzbrojone:
      // The button may have been let go where the grid did not hear of it; the armed drag is then
      // dropped.
      if (!(e->buttons() & Qt::LeftButton)) {
        przeciaganie_ = Przeciaganie::Brak;
        return;
      }
      // Movement along either axis is enough: with a threshold of 5, going from (10, 10) to (12,
      // 15) starts the drag. Until then the base class gets no moves, so it does not extend the
      // selection meanwhile.
      if (std::abs(p.x() - poczatekPrzeciagania_.x()) < progPrzeciagania_ &&
          std::abs(p.y() - poczatekPrzeciagania_.y()) < progPrzeciagania_)
        return;
      przeciaganie_ = Przeciaganie::Trwa;
      if (OnStartDrag) OnStartDrag();
      break;
    case Przeciaganie::Trwa: break;
  }
  // Checked again because OnStartDrag may have cancelled the drag.
  if (przeciaganie_ != Przeciaganie::Trwa) return;
  // With no OnDragOver set, nothing accepts the rows and the cursor shows "forbidden".
  const bool przyjmie = OnDragOver && OnDragOver(this, p.x(), p.y());
  viewport()->setCursor(przyjmie ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TVelmarGrid::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = WSiatce(e->position().toPoint());
  if (e->button() == Qt::LeftButton) {
    // A drag that was only armed ends silently: no drop and no OnEndDrag, just an ordinary click.
    if (przeciaganie_ == Przeciaganie::Trwa) ZakonczPrzeciaganie(true, p);
    else przeciaganie_ = Przeciaganie::Brak;
  }
  QTableWidget::mouseReleaseEvent(e);
  if (OnMouseUp) OnMouseUp(e->button(), e->modifiers(), p.x(), p.y());
}

void TVelmarGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint wWidoku = e->position().toPoint();
  // The second press of a double click on a check box flips it once more.
  if (e->button() == Qt::LeftButton && KlikniecieWPole(wWidoku)) {
    e->accept();
    return;
  }
  QTableWidget::mouseDoubleClickEvent(e);
  // Only a left double click on a data cell is passed on; the header and the empty room give row 0
  // or -1.
  if (e->button() != Qt::LeftButton || !OnDblClick) return;
  const QPoint p = WSiatce(wWidoku);
  int col, row;
  MouseToCell(p.x(), p.y(), col, row);
  if (col >= 0 && row >= 1) OnDblClick(col, row);
}

void TVelmarGrid::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && Dragging()) {
    CancelDrag();
    e->accept();
    return;
  }
  if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
    const int row = Row();
    if (row >= 1) {
      // The current cell's check box, or else the first one of the row.
      int col = Col();
      // The record is tested for null first, as a cell without extras has none.
      if (!Info(col, row) || !Info(col, row)->has_checkbox) {
        col = -1;
        for (int k = 0; k < ColCount() && col < 0; ++k)
          if (const TGridCellInfo* c = Info(k, row); c && c->has_checkbox) col = k;
      }
      if (col >= 0) {
        PrzelaczPole(col, row);
        e->accept();
        return;
      }
    }
  }
  // Space in a row without check boxes ends up here too, as does Space with a modifier, and keeps
  // its usual meaning in the table.
  QTableWidget::keyPressEvent(e);
}

QModelIndex TVelmarGrid::moveCursor(CursorAction akcja, Qt::KeyboardModifiers mod) {
  // Home and End go to the first and the last row, as the list windows' rows
  // are what the user moves through.
  if ((akcja == MoveHome || akcja == MoveEnd) && rowCount() > 0 && columnCount() > 0)
    return model()->index(akcja == MoveHome ? 0 : rowCount() - 1, Col());
  return QTableWidget::moveCursor(akcja, mod);
}

void TVelmarGrid::currentChanged(const QModelIndex& biezacy, const QModelIndex& poprzedni) {
  // The table view tells screen readers that the focus moved to its new
  // current cell whether it has the focus or not, shown or hidden: a list
  // refreshed out of sight would take the reader's focus from the control
  // the user works in. Only a grid in sight with the focus says so; the
  // item view's own work (repaint, scrolling into sight) is done either way.
  if (isVisible() && hasFocus()) QTableWidget::currentChanged(biezacy, poprzedni);
  else QAbstractItemView::currentChanged(biezacy, poprzedni);
}

void TVelmarGrid::focusOutEvent(QFocusEvent* e) {
  // With a mouse button still down the drag survives the loss of focus, as its release can yet end
  // it. With none down it is called off.
  if (Dragging() && QApplication::mouseButtons() == Qt::NoButton) CancelDrag();
  QTableWidget::focusOutEvent(e);
}

void TVelmarGrid::resizeEvent(QResizeEvent* e) {
  QTableWidget::resizeEvent(e);
  if (OnResize) OnResize();
}

// ---------------------------------------------------------------------------
// Dragging rows

void TVelmarGrid::BeginDrag(int prog) {
  // Only arms the drag: OnStartDrag follows from mouseMoveEvent once the mouse has gone `prog`
  // pixels from the last press. With 0 the next move with the left button down starts it. A second
  // call during a drag does nothing.
  if (przeciaganie_ != Przeciaganie::Brak) return;
  przeciaganie_ = Przeciaganie::Uzbrojone;
  progPrzeciagania_ = std::max(0, prog);
  poczatekPrzeciagania_ = ostatnieNacisniecie_;
}

void TVelmarGrid::CancelDrag() {
  // A running drag ends through OnEndDrag(false); an armed one has not been announced to the
  // handlers, so they hear nothing.
  if (przeciaganie_ == Przeciaganie::Trwa) ZakonczPrzeciaganie(false, QPoint());
  else przeciaganie_ = Przeciaganie::Brak;
}

void TVelmarGrid::ZakonczPrzeciaganie(bool upusc, const QPoint& punkt) {
  // The state is reset before the handlers are called, so they find no drag running and may begin
  // another.
  przeciaganie_ = Przeciaganie::Brak;
  viewport()->unsetCursor();
  bool upuszczono = false;
  // The target is asked once more at the very point of release, as the last move may have been
  // elsewhere. OnEndDrag comes after the drop, with whether it was accepted.
  if (upusc && OnDragOver && OnDragOver(this, punkt.x(), punkt.y())) {
    if (OnDragDrop) OnDragDrop(this, punkt.x(), punkt.y());
    upuszczono = true;
  }
  if (OnEndDrag) OnEndDrag(upuszczono);
}

// ---------------------------------------------------------------------------
// Column fitting and colours

void RozciagnijKolumne(TVelmarGrid& grid, int col) {
  if (col < 0 || col >= grid.ColCount()) return;
  // The column gets what the others leave: a client width of 401 with 250 taken gives 400 - 250 =
  // 150. The floor of 32 can push the sum past the room, which DopasujKolumny then takes back from
  // the last columns.
  const int inne = Suma(grid) - grid.ColWidth(col);
  grid.SetColWidth(col, std::max(32, grid.ClientWidth() - 1 - inne));
  DopasujKolumny(grid);
}

void DopasujKolumny(TVelmarGrid& grid) {
  const int ile = grid.ColCount();
  if (ile == 0) return;
  const int miejsce = grid.ClientWidth() - 1;
  int razem = Suma(grid);
  // Columns shrink from the last one back, each to no less than 16, until the sum fits. Three of
  // 100 in a room of 200: the last becomes 16, the sum 216, and the middle one 200 + 100 - 216 =
  // 84. If all reach 16 and it is still too much, the grid scrolls sideways.
  for (int k = ile - 1; k >= 0 && razem > miejsce; --k) {
    grid.SetColWidth(k, std::max(16, miejsce + grid.ColWidth(k) - razem));
    razem = Suma(grid);
  }
  // Room left over goes to the last column alone.
  if (razem < miejsce)
    grid.SetColWidth(ile - 1, std::max(16, miejsce + grid.ColWidth(ile - 1) - razem));
}

QColor MieszajKolory(const QColor& a, const QColor& b, int procent) {
  if (procent <= 0) return a;
  if (procent >= 100) return b;
  const double p = procent / 100.0;
  // Rounded to the nearest step per channel: 25 percent from 0 to 200 gives 50. Alpha is not
  // mixed, so a real mix is opaque, while the two ends return their colour unchanged.
  auto kanal = [p](int x, int y) { return int(std::lround((1 - p) * x + p * y)); };
  return QColor(kanal(a.red(), b.red()), kanal(a.green(), b.green()), kanal(a.blue(), b.blue()));
}

// A colour equal to `zwykly` counts as not chosen by the cell, so a handler that sets the ordinary
// text colour on purpose gets the band's text colour as well.
QColor KolorTekstuNaZaznaczeniu(const QColor& wlasny, const QColor& zwykly, const QColor& pasek,
                                const QColor& tekstPaska) {
  // A cell's own colour stays on the band only where it reads well there;
  // otherwise the selection's text colour, as for plain cells.
  if (wlasny == zwykly || Kontrast(wlasny, pasek) < 4.5) return tekstPaska;
  return wlasny;
}
