/*
 * Turns a folder tree and its elements into grid rows, and turns actions on those rows back into
 * changes of the list. WypelnijGrid rebuilds lista.rows, the map from grid rows to folders and
 * elements, together with each visited folder's matched flag; the tree lines, drags and folding
 * all read that map, so it must agree with what the grid shows. The functions that move, fold or
 * rename change only the data and do not call WypelnijGrid themselves. A drag runs through one
 * TStanPrzeciagania: filled at the start, tested while over a row, used by the drop and cleared at
 * the end.
 */
#include "controls/folderygrid.h"

#include <QComboBox>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "controls/ikonyprogramu.h"
#include "controls/velmargrid.h"
#include "lang/frazy.h"
#include "lang/komunikat.h"
#include "lang/tekst.h"

namespace {

constexpr int kWciecie = 24;           // indent of one tree level
constexpr int kProgPrzeciagania = 25;  // pixels the mouse moves before a drag starts
constexpr int kPasPrzewijania = 20;    // edge band that scrolls during a drag

// The row map entry of a grid row; null for the header and beyond the end.
const TWierszSiatki* Wpis(const TElementObjLista& lista, int row) {
  if (row < 1 || row > int(lista.rows.size())) return nullptr;
  // Grid row 1 is rows[0], as the header has no entry. The pointer leads into the vector, so it
  // must not be kept across a refill.
  return &lista.rows[std::size_t(row - 1)];
}

// The target folder of a drop: the folder of the row under the point.
int32_t FolderPod(const TElementObjLista& lista, const TVelmarGrid& grid, int x, int y,
                  bool& jest) {
  int col, row;
  grid.MouseToCell(x, y, col, row);
  jest = Wpis(lista, row) != nullptr;
  return jest ? IdFolderuWiersza(lista, row) : -1;
}

// The node's ancestor at the given depth (the node itself at its own depth).
const TWezelFolderu* PrzodekNaPoziomie(const TWezelFolderu* w, int poziom) {
  if (!w) return nullptr;
  int glebokosc = w->folder.Poziom();
  if (poziom > glebokosc || poziom < 0) return nullptr;
  // Counts on Poziom() being the number of rodzic steps up to a top folder; the checks above keep
  // the walk from running past it.
  for (; glebokosc > poziom; --glebokosc) w = w->rodzic;
  return w;
}

}  // namespace

// ---------------------------------------------------------------------------
// Filling

int WypelnijGrid(TElementObjLista& lista, TVelmarGrid& grid, const TFiltrElementu& filtruj,
                 bool zachowajPozycje, const TWypelnijWiersz& wypelnij, const QString& filtr) {
  int gora = 1;
  int wybrany = 1;
  // Read before the grid is cut down to its header, after which the old position could not be
  // relied on.
  if (zachowajPozycje) {
    gora = grid.TopRow();
    wybrany = grid.SelectionTop();
  }
  grid.SetRowCount(1);
  lista.rows.clear();
  grid.SetRowHeight(0, 14);
  if (!grid.GridImages) grid.GridImages = &IkonyFolderow();
  const bool filtrAktywny = !filtr.isEmpty();

  // Elements out of the trash that pass the filter, by folder, in list order.
  std::unordered_map<int32_t, std::vector<int>> elementy;
  // Counted before the filter is applied, so the result doesn't depend on it: of 10 elements with
  // 2 in the trash, 8 is returned even if just one matches.
  int nieusuniete = 0;
  for (int i = 0; i < lista.Count(); ++i) {
    const TElementObj& e = *lista.Element(i);
    if (e.deleted) continue;
    ++nieusuniete;
    if (!filtruj || filtruj(e, filtr)) elementy[e.folder_id].push_back(i);
  }
  auto wlasne = [&](int32_t id) -> const std::vector<int>* {
    const auto it = elementy.find(id);
    return it == elementy.end() ? nullptr : &it->second;
  };

  // Marking: which folders have content and which show their elements.
  std::unordered_set<const TWezelFolderu*> pokazane;
  // Works from the bottom up and returns whether anything in the folder's subtree is to be shown.
  // A folded folder is looked into only while a filter is active, so that its row can appear when
  // a match lies inside; it stays folded all the same. The matched flag is set only for an
  // unfolded folder with passing elements of its own.
  std::function<bool(TWezelFolderu*)> oznacz = [&](TWezelFolderu* w) {
    TFolderObj& f = w->folder;
    f.matched = false;
    bool tresc = false;
    if (!f.folded || filtrAktywny) {
      for (const auto& d : w->dzieci)
        if (oznacz(d.get())) tresc = true;
      if (wlasne(f.id)) {
        tresc = true;
        if (!f.folded) f.matched = true;
      }
    }
    // Without a filter even an empty folder gets a row; with one, only a folder that holds a match
    // itself or further down.
    if (tresc || !filtrAktywny) pokazane.insert(w);
    return tresc;
  };
  for (const auto& k : lista.folders.Korzenie()) oznacz(k.get());

  // Emitting: a folder, its sub-folders, then its own elements.
  std::vector<int> glebokosci;
  // Relies on the marks made by oznacz, so it has to run after it. Rows and glebokosci grow
  // together and share their indexes.
  std::function<void(const TWezelFolderu*, int)> emituj = [&](const TWezelFolderu* w, int gl) {
    if (!pokazane.count(w)) return;
    const TFolderObj& f = w->folder;
    lista.rows.push_back({true, f.id, -1});
    glebokosci.push_back(gl);
    if (f.folded) return;
    for (const auto& d : w->dzieci) emituj(d.get(), gl + 1);
    if (!f.matched) return;
    // Dereferencing is sound because matched is true only where wlasne found a list.
    for (int pozycja : *wlasne(f.id)) {
      lista.rows.push_back({false, f.id, pozycja});
      // An element is given its folder's own depth, not one more. The indent is left to wypelnij,
      // and LinieGalezi later reads it back from column 0.
      glebokosci.push_back(gl);
    }
  };
  for (const auto& k : lista.folders.Korzenie()) emituj(k.get(), 0);

  grid.SetRowCount(int(lista.rows.size()) + 1);
  for (std::size_t i = 0; i < lista.rows.size(); ++i) {
    const TWierszSiatki& w = lista.rows[i];
    const int row = int(i) + 1;
    if (w.folder) {
      // The id was taken from this same tree a moment ago, so the folder is found.
      const TFolderObj* f = lista.folders.FolderPoId(w.id);
      grid.SetCell(0, row, QString::fromStdString(f->name));
      grid.SetCellIndent(0, row, kWciecie * glebokosci[i]);
      grid.SetCellImage(0, row, f->folded ? 1 : 0, 3, 1);
    } else if (wypelnij) {
      wypelnij(grid, row, glebokosci[i], *lista.Element(w.element));
    }
  }

  const int ostatni = grid.RowCount() - 1;
  if (zachowajPozycje) {
    // Fewer rows may be left than before: with row 12 selected and 8 rows now, row 8 is selected.
    // With no rows at all nothing is selected.
    if (ostatni >= 1) {
      grid.SetTopRow(std::min(gora, ostatni));
      grid.SelectRows(std::min(wybrany, ostatni), 1);
    }
  } else if (ostatni >= 1) {
    grid.SelectRows(1, 1);
  }
  return nieusuniete;
}

// ---------------------------------------------------------------------------
// Tree lines

std::vector<QLine> LinieGalezi(const TElementObjLista& lista, const TVelmarGrid& grid, int col,
                               int row, const QRect& rect) {
  std::vector<QLine> linie;
  const TWierszSiatki* wpis = Wpis(lista, row);
  if (col != 0 || !wpis) return linie;
  // The depth is recovered from the indent, for example 48 / 24 = 2; rows at depth 0 have no
  // lines.
  const int poziom = grid.GetCellIndent(0, row) / kWciecie;
  if (poziom < 1) return linie;

  // The map is searched because a sibling in the tree may have no row, when the filter hides it,
  // and a line must not lead to it.
  std::unordered_set<int32_t> zWierszem;  // folders that have a row
  for (const TWierszSiatki& w : lista.rows)
    if (w.folder) zWierszem.insert(w.id);

  // A folder's branch goes on below its rows when a later sibling is shown,
  // or else when its parent's own elements follow.
  auto folderDalej = [&](const TWezelFolderu* w) {
    if (!w || !w->rodzic) return false;
    const auto& rodzenstwo = w->rodzic->dzieci;
    auto it = std::find_if(rodzenstwo.begin(), rodzenstwo.end(),
                           [w](const auto& s) { return s.get() == w; });
    if (it != rodzenstwo.end())
      for (++it; it != rodzenstwo.end(); ++it)
        if (zWierszem.count((*it)->folder.id)) return true;
    // Own elements are emitted after all sub-folders, so even the last sub-folder's line goes on
    // when the parent shows some.
    return w->rodzic->folder.matched;
  };

  const TWezelFolderu* wezel = nullptr;  // the folder row's node, or the element's folder
  bool elementDalej = false;
  if (wpis->folder) {
    wezel = lista.folders.ZnajdzFolder(wpis->id);
  } else {
    const int32_t folder = lista.Element(wpis->element)->folder_id;
    wezel = lista.folders.ZnajdzFolder(folder);
    // Elements close their folder's block, so the next row alone decides: any folder, or an
    // element of another folder, ends this branch.
    const TWierszSiatki* nastepny = Wpis(lista, row + 1);
    elementDalej =
        nastepny && !nastepny->folder && lista.Element(nastepny->element)->folder_id == folder;
  }

  const int gora = rect.top();
  const int dol = rect.top() + rect.height() - 1;
  const int srodek = rect.top() + rect.height() / 2;
  // One vertical line per level, from the row's own level outwards. An outer level whose branch
  // has ended gets none, while the row's own level always gets at least the upper half, down to
  // the bend.
  for (int k = poziom; k >= 1; --k) {
    const bool dalej =
        !wpis->folder && k == poziom ? elementDalej : folderDalej(PrzodekNaPoziomie(wezel, k));
    // The line stands in the middle of its level's indent: for depth 2 at left + 36 and left + 12.
    const int x = rect.left() + kWciecie * k - kWciecie / 2;
    if (dalej) linie.emplace_back(x, gora, x, dol);
    else if (k == poziom) linie.emplace_back(x, gora, x, srodek);
  }
  // The bend towards the cell's content, for depth 2 from left + 36 to left + 47.
  linie.emplace_back(rect.left() + kWciecie * poziom - kWciecie / 2, srodek,
                     rect.left() + kWciecie * poziom - 1, srodek);
  return linie;
}

void RysujGalezie(const TElementObjLista& lista, const TVelmarGrid& grid, QPainter& p, int col,
                  int row, const QRect& rect) {
  const std::vector<QLine> linie = LinieGalezi(lista, grid, col, row, rect);
  if (linie.empty()) return;
  p.save();
  // Without smoothing the one-pixel lines stay sharp and join from row to row.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::SolidLine, Qt::FlatCap));
  p.drawLines(linie.data(), int(linie.size()));
  p.restore();
}

// ---------------------------------------------------------------------------
// Rows and folders

int32_t IdFolderuWiersza(const TElementObjLista& lista, int row) {
  const TWierszSiatki* w = Wpis(lista, row);
  if (!w) return -1;
  return w->folder ? w->id : lista.Element(w->element)->folder_id;
}

int IndeksFolderuWiersza(const TElementObjLista& lista, int row) {
  const int32_t id = IdFolderuWiersza(lista, row);
  return id < 0 ? -1 : lista.folders.IndeksFolderu(id);
}

// ---------------------------------------------------------------------------
// Dragging

void ZacznijPrzeciaganie(const TElementObjLista& lista, const TVelmarGrid& grid,
                         TStanPrzeciagania& stan) {
  // Cleared first, so that a drag begun on the header or on a root folder stays inactive and can't
  // be dropped.
  stan = TStanPrzeciagania();
  const TWierszSiatki* w = Wpis(lista, grid.SelectionTop());
  if (!w) return;
  if (!w->folder) {
    // The third field is an element's position in the list here but a folder's id below; czyFolder
    // tells which.
    stan = {true, false, w->element};
    return;
  }
  const TFolderObj* f = lista.folders.FolderPoId(w->id);
  if (f && !f->root) stan = {true, true, w->id};
}

bool MoznaUpuscic(const TElementObjLista& lista, const TVelmarGrid& grid,
                  const TStanPrzeciagania& stan, const QObject* source, int x, int y) {
  // Only drops from the same grid count, since the index in stan has a meaning only in this grid's
  // list.
  if (!stan.aktywne || source != &grid) return false;
  bool jest = false;
  const int32_t cel = FolderPod(lista, grid, x, y, jest);
  if (!jest) return false;
  if (stan.czyFolder) return lista.folders.MoznaPrzeniesc(stan.indeks, cel);
  // The position was noted when the drag began, so it is checked against the list as it is now.
  if (stan.indeks < 0 || stan.indeks >= lista.Count()) return false;
  // An element's present folder is refused as a target, because the drop would change nothing.
  return lista.folders.FolderPoId(cel) && cel != lista.Element(stan.indeks)->folder_id;
}

void Upusc(TElementObjLista& lista, const TVelmarGrid& grid, const TStanPrzeciagania& stan,
           const QObject* sender, const QObject* source, int x, int y) {
  // The full test is made again, so a drop is never carried out on the strength of an earlier
  // answer.
  if (sender != &grid || source != &grid || !MoznaUpuscic(lista, grid, stan, source, x, y)) return;
  bool jest = false;
  const int32_t cel = FolderPod(lista, grid, x, y, jest);
  if (stan.czyFolder) lista.folders.Przenies(stan.indeks, cel);
  else lista.Element(stan.indeks)->folder_id = cel;
  // The target is unfolded so that what was dropped there has a row at the next fill.
  if (TFolderObj* f = lista.folders.FolderPoId(cel)) f->folded = false;
}

void ZakonczPrzeciaganie(TElementObjLista& lista, const TVelmarGrid&, TStanPrzeciagania& stan) {
  if (!stan.aktywne) return;
  // Cleared before the change is reported, so a second call does nothing. The report follows every
  // drag that became active, whether or not it ended in a drop.
  stan.aktywne = false;
  lista.Zmieniono(1);
}

void PrzewijajPrzyPrzeciaganiu(const TElementObjLista&, TVelmarGrid& grid,
                               const TStanPrzeciagania& stan, Qt::MouseButtons przyciski, int y) {
  if (!(przyciski & Qt::LeftButton)) return;
  // The row where the button went down counts; if none is recorded, the row now under the
  // pointer's height is taken, looked up at the middle of the grid.
  int row = grid.MouseDownRow();
  if (row < 0) {
    int col;
    grid.MouseToCell(grid.width() / 2, y, col, row);
  }
  // The header row can't start a drag, nor can a point outside the rows.
  if (!grid.Dragging() && row >= 1 && row < grid.RowCount()) grid.BeginDrag(kProgPrzeciagania);
  if (!stan.aktywne) return;
  // Scrolls one row per call, which comes with each mouse move. In a grid 300 high, a y below 20
  // scrolls up and one above 280 scrolls down; row 1 is the highest top row, as row 0 is the
  // header.
  const int gora = grid.TopRow();
  if (y < kPasPrzewijania && gora > 1) grid.SetTopRow(gora - 1);
  else if (y > grid.height() - kPasPrzewijania && gora < grid.RowCount() - 1)
    grid.SetTopRow(gora + 1);
}

// The handlers keep references to the list and the state and a pointer to the grid, so all three
// must outlive them. Both press and release must be handled: the recorded cell lets
// PrzewijajPrzyPrzeciaganiu find the row a drag starts from, and the release forgets it.
void PodlaczPrzeciaganie(TElementObjLista& lista, TVelmarGrid& grid, TStanPrzeciagania& stan) {
  TVelmarGrid* g = &grid;
  grid.OnMouseDown = [g](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    int col, row;
    g->MouseToCell(x, y, col, row);
    if (col >= 0 && row >= 0) g->SetMouseDownCell(col, row);
    else g->SetMouseDownCell(-1, -1);
  };
  grid.OnMouseUp = [g](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    g->SetMouseDownCell(-1, -1);
  };
  grid.OnMouseMove = [&lista, g, &stan](Qt::MouseButtons przyciski, Qt::KeyboardModifiers, int,
                                        int y) {
    PrzewijajPrzyPrzeciaganiu(lista, *g, stan, przyciski, y);
  };
  grid.OnStartDrag = [&lista, g, &stan] { ZacznijPrzeciaganie(lista, *g, stan); };
  grid.OnDragOver = [&lista, g, &stan](const QObject* source, int x, int y) {
    return MoznaUpuscic(lista, *g, stan, source, x, y);
  };
  grid.OnDragDrop = [&lista, g, &stan](const QObject* source, int x, int y) {
    Upusc(lista, *g, stan, g, source, x, y);
  };
  grid.OnEndDrag = [&lista, g, &stan](bool) { ZakonczPrzeciaganie(lista, *g, stan); };
}

// ---------------------------------------------------------------------------
// Actions and folding

void UstawAkcjeWiersza(const TElementObjLista& lista, int row, const TWlaczAkcje& wlacz) {
  // The callback gets false, true for an element, false, false for a root folder, and true, false
  // for any other folder as well as when there is no such row.
  if (!wlacz) return;
  if (const TWierszSiatki* w = Wpis(lista, row)) {
    if (!w->folder) {
      wlacz(false, true);
      return;
    }
    const TFolderObj* f = lista.folders.FolderPoId(w->id);
    if (f && f->root) {
      wlacz(false, false);
      return;
    }
  }
  wlacz(true, false);
}

void ZwinRozwinWybrany(TElementObjLista& lista, const TVelmarGrid& grid) {
  const TWierszSiatki* w = Wpis(lista, grid.Row());
  if (w && w->folder) PrzelaczZwiniecie(lista, w->id);
}

void PrzelaczZwiniecie(TElementObjLista& lista, int32_t id) {
  TFolderObj* f = lista.folders.FolderPoId(id);
  if (!f) return;
  // Just this folder's flag changes; its sub-folders keep theirs and look as before once it is
  // opened again.
  f->folded = !f->folded;
  lista.Zmieniono(1);
}

// ---------------------------------------------------------------------------
// Folder names

bool SprawdzNazweFolderu(const TElementObjLista& lista, const QString& nazwa, int indeks) {
  // Checked as it will be stored.
  const QString n = BezOdstepowNaKoncu(nazwa);
  if (n.isEmpty()) {
    Komunikat(komunikat::Ostrzezenie, Fraza("Musisz_podac_nazwe_folderu"));
    return false;
  }
  bool zajeta = false;
  int i = 0;
  // The counter must advance for every folder, so it stands first in the condition. The folder at
  // indeks is passed over, which lets it keep its name or change only the case, such as "Dom" to
  // "dom"; a negative indeks passes over none. Returning false ends the walk at the first clash.
  lista.folders.PoKolei([&](const TWezelFolderu* w) {
    if (i++ != indeks &&
        QString::fromStdString(w->folder.name).compare(n, Qt::CaseInsensitive) == 0)
      zajeta = true;
    return !zajeta;
  });
  if (zajeta) {
    Komunikat(komunikat::Ostrzezenie, Fraza("Juz_istnieje_folder_o_tej_nazwie"));
    return false;
  }
  return true;
}

// A negative indeks adds a folder under idRodzica; otherwise the folder with that number is
// renamed and idRodzica is not used. Either way the direct parent is unfolded, while folders above
// it stay as they are.
void ZapiszFolder(TElementObjLista& lista, const QString& nazwa, int indeks, int32_t idRodzica) {
  const std::string n = BezOdstepowNaKoncu(nazwa).toStdString();
  if (indeks < 0) {
    const TWezelFolderu* w = lista.folders.DodajFolderDo(n, idRodzica);
    if (w && w->rodzic) w->rodzic->folder.folded = false;
    return;
  }
  TFolderObj* f = lista.folders.FolderNr(indeks);
  if (!f) return;
  f->name = n;
  if (TFolderObj* r = f->Rodzic()) r->folded = false;
}

void WypelnijListeFolderow(const TElementObjLista& lista, QComboBox& pole) {
  pole.clear();
  // One entry per folder in the order of PoKolei, so an entry's index is the number
  // SprawdzNazweFolderu counts by.
  lista.folders.PoKolei([&](const TWezelFolderu* w) {
    const int glebokosc = w->folder.Poziom();
    // Depth 0 has no prefix, depth 1 only the arrow part, and depth 3 has 2 * 2 = 4 spaces before
    // it.
    QString tekst(2 * std::max(0, glebokosc - 1), QLatin1Char(' '));
    if (glebokosc >= 1) tekst += QStringLiteral("  » ");
    pole.addItem(tekst + QString::fromStdString(w->folder.name));
    return true;
  });
}
