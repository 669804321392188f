#pragma once
// The column widths of a page's grid, kept per profile in the user
// settings. The settings hold every grid's widths from the moment a profile
// opens (its design widths where the file has none), whether or not the
// page has been built: a page applies them when it is built and whenever
// they change, stores what the user drags, and a page never shown leaves
// its grid's widths in the file as they were.

#include <cstdint>
#include <functional>
#include <vector>

#include "storage/konfiguracja.h"

class TVelmarGrid;

// A column that holds nothing on the page as it is shown.
inline constexpr int kPustaKolumna = 6;
// A text column gives way to the stretched one down to this width.
inline constexpr int kNajwezszaTekstowa = 40;

// The widths a grid shows in `miejsce` pixels when its columns follow their
// contents: every column but the stretched one (`rozciagana`) at its
// remembered width, narrowed to what its contents need (`potrzebne`: the
// width they need, 0 for a column holding nothing, which then takes
// kPustaKolumna; a negative need keeps the remembered width). The stretched
// column takes the rest, and is never narrower than any other column: the
// widest give way first, none below kNajwezszaTekstowa; nor below 32
// pixels, even where the others then overflow the room.
std::vector<int> SzerokosciWedlugTresci(const std::vector<int32_t>& zapamietane,
                                        const std::vector<int>& potrzebne, int rozciagana,
                                        int miejsce);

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
  // The grid changed its width or its rows: the remembered widths again (a
  // moment of a narrow window must not leave the columns squeezed), the
  // stretched column takes the rest. Only for a laid-out grid.
  void Rozciagnij();
  // The columns follow their contents (SzerokosciWedlugTresci): `potrzebne`
  // gives what each column's contents need. A column the user sizes keeps
  // that width as its remembered one; the others keep theirs however they
  // are shown.
  void UstawWedlugTresci(std::function<std::vector<int>()> potrzebne);

 private:
  TVelmarGrid& siatka_;
  TSiatka ktora_;
  int rozciagana_;
  std::vector<int32_t> zastosowane_;  // the widths last taken from or written to the settings
  std::function<std::vector<int>()> potrzebne_;
  std::vector<int> pokazane_;  // the widths last shown by the contents' rule
};
