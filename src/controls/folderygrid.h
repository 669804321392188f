#pragma once
// The routines shared by the windows whose elements live in folders (address
// book, notepad, passwords): filling the grid with folder and element rows,
// filtering, folding, the tree lines, dragging rows between folders, the
// state of the window's actions, and adding, renaming and listing folders.
//
// The element list's `rows` map the grid's data rows: grid row r (r >= 1)
// is rows[r - 1], a folder (by id) or an element (by position). It is valid
// until the next fill.

#include <qnamespace.h>
#include <QLine>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "model/foldery.h"

class QComboBox;
class QObject;
class QPainter;
class TVelmarGrid;

// The drag of one folder window.
struct TStanPrzeciagania {
  bool aktywne = false;    // a drag of this window's grid is under way
  bool czyFolder = false;  // the dragged row is a folder
  int32_t indeks = 0;      // the folder id, or the element position
};

// Writes an element's cells into grid row `row`; `glebokosc` is the depth of
// its folder (0 for a top-level one).
using TWypelnijWiersz =
    std::function<void(TVelmarGrid& grid, int row, int glebokosc, const TElementObj& element)>;
// Whether the element is shown for the filter text.
using TFiltrElementu = std::function<bool(const TElementObj& element, const QString& filtr)>;
// Enables the window's actions: (folder actions, element actions).
using TWlaczAkcje = std::function<void(bool folderowe, bool elementowe)>;

// Rebuilds the grid and the row map: folders in tree order, each followed by
// its sub-folders and then its own elements; folded folders show only their
// own row; with a filter, folders without matches anywhere below disappear.
// Folder rows show IkonyFolderow() pictures (assigned as the grid's
// GridImages when it has none). Returns the number of elements not in the
// trash (all of them, shown or not).
int WypelnijGrid(TElementObjLista& lista, TVelmarGrid& grid, const TFiltrElementu& filtruj,
                 bool zachowajPozycje, const TWypelnijWiersz& wypelnij, const QString& filtr);

// The tree lines of a row of column 0 in a cell rectangle: the segments to
// draw (end points included). Empty for other columns and rows without an
// indent of at least 24 pixels.
std::vector<QLine> LinieGalezi(const TElementObjLista& lista, const TVelmarGrid& grid, int col,
                               int row, const QRect& rect);
// Draws them (from the window's OnAfterDrawCell).
void RysujGalezie(const TElementObjLista& lista, const TVelmarGrid& grid, QPainter& p, int col,
                  int row, const QRect& rect);

// The id of a folder row's folder, or an element row's folder_id; -1 for
// any other row.
int32_t IdFolderuWiersza(const TElementObjLista& lista, int row);
// The folder index of that folder, or -1.
int IndeksFolderuWiersza(const TElementObjLista& lista, int row);

// Fills the drag state from the first selected row; a root folder is never
// dragged.
void ZacznijPrzeciaganie(const TElementObjLista& lista, const TVelmarGrid& grid,
                         TStanPrzeciagania& stan);
// Whether a drop at (x, y), in the grid's coordinates, is accepted.
bool MoznaUpuscic(const TElementObjLista& lista, const TVelmarGrid& grid,
                  const TStanPrzeciagania& stan, const QObject* source, int x, int y);
// Moves the dragged folder or element into the folder under (x, y), when the
// drop comes from this grid onto this grid and is accepted; the target
// folder is unfolded.
void Upusc(TElementObjLista& lista, const TVelmarGrid& grid, const TStanPrzeciagania& stan,
           const QObject* sender, const QObject* source, int x, int y);
// Ends an active drag and asks the window to refill (on_change with 1).
void ZakonczPrzeciaganie(TElementObjLista& lista, const TVelmarGrid& grid, TStanPrzeciagania& stan);
// From the window's mouse-move handler, while the left button is held: arms
// a drag of a data row (it starts after 25 pixels) and, while one is under
// way, scrolls by a row when y is within 20 pixels of the grid's top or
// bottom.
void PrzewijajPrzyPrzeciaganiu(const TElementObjLista& lista, TVelmarGrid& grid,
                               const TStanPrzeciagania& stan, Qt::MouseButtons przyciski, int y);
// Connects the grid's mouse and drag events to the routines above: a press
// remembers the mouse-down cell, a release forgets it, moves arm and scroll
// the drag, and the drag events go to ZacznijPrzeciaganie, MoznaUpuscic,
// Upusc and ZakonczPrzeciaganie.
void PodlaczPrzeciaganie(TElementObjLista& lista, TVelmarGrid& grid, TStanPrzeciagania& stan);

// Calls wlacz(folder actions, element actions) for the row: an element row
// enables the element actions, a root folder's row neither, any other row
// the folder actions.
void UstawAkcjeWiersza(const TElementObjLista& lista, int row, const TWlaczAkcje& wlacz);
// Folds or unfolds the folder of the current row, when it is a folder row.
void ZwinRozwinWybrany(TElementObjLista& lista, const TVelmarGrid& grid);
// Toggles the folder's `folded` and calls on_change with 1.
void PrzelaczZwiniecie(TElementObjLista& lista, int32_t id);

// Checks a new name (indeks -1) or a changed one (the folder's index): it
// must not be empty and no other folder may bear it in any letter case.
// Otherwise a warning is shown and the result is false.
bool SprawdzNazweFolderu(const TElementObjLista& lista, const QString& nazwa, int indeks);
// Adds a folder under `idRodzica` (indeks -1) or renames the folder at the
// index; the name loses its trailing spaces and the parent is unfolded.
void ZapiszFolder(TElementObjLista& lista, const QString& nazwa, int indeks, int32_t idRodzica);
// Every folder's name in folder-index order, indented by its depth.
void WypelnijListeFolderow(const TElementObjLista& lista, QComboBox& pole);
