#pragma once
// The column widths of a page's grid, kept per profile in the user
// settings. The settings hold every grid's widths from the moment a profile
// opens (its design widths where the file has none), whether or not the
// page has been built: a page applies them when it is built and whenever
// they change, stores what the user drags, and a page never shown leaves
// its grid's widths in the file as they were.

#include <cstdint>
#include <vector>

#include "storage/konfiguracja.h"

class TVelmarGrid;

class TSzerokosciKolumn {
 public:
  // The grid (its columns made) starts with the design widths, then takes
  // the settings' ones. `rozciagana`: the column that takes whatever width
  // the others leave.
  TSzerokosciKolumn(TVelmarGrid& siatka, TSiatka ktora, std::vector<int32_t> projekt,
                    int rozciagana);

  // The settings' widths onto the grid, when they differ from those last
  // applied (a profile opened, or the page was just built).
  void Zastosuj();
  // The user dragged a border: the widths, fitted to the grid, go into the
  // settings.
  void Zapamietaj();
  // The grid changed its width: the remembered widths again (a moment of a
  // narrow window must not leave the columns squeezed), the stretched
  // column takes the rest. Only for a laid-out grid.
  void Rozciagnij();

 private:
  TVelmarGrid& siatka_;
  TSiatka ktora_;
  int rozciagana_;
  std::vector<int32_t> zastosowane_;  // the widths last taken from or written to the settings
};
