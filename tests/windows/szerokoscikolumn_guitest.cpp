// The reminder list's columns follow what the shown day holds: columns
// holding nothing narrow, the others keep their remembered widths or what
// their contents need, and the title takes the room.
#include "windows/szerokoscikolumn.h"

#include <gtest/gtest.h>

namespace {

const std::vector<int32_t> kProjekt{38, 26, 26, 26, 253, 26, 157};
constexpr int P = kPustaKolumna;

TEST(SzerokosciWedlugTresci, EmptyColumnsNarrowAndTheTitleTakesTheRoom) {
  struct {
    const char* opis;
    std::vector<int32_t> zapamietane;
    std::vector<int> potrzebne;  // -1: as remembered, 0: nothing
    int miejsce;
    std::vector<int> szerokosci;
  } przypadki[] = {
      {"roomy, a short repetition",
       kProjekt,
       {-1, -1, -1, -1, -1, 0, 60},
       700,
       {38, 26, 26, 26, 700 - 38 - 78 - P - 60, P, 60}},
      {"an empty day",
       kProjekt,
       {-1, 0, 0, 0, -1, 0, 0},
       360,
       {38, P, P, P, 360 - 38 - 5 * P, P, P}},
      // The default size: the long repetition gives way until the title is
      // as wide as it is.
      {"a long repetition in little room",
       kProjekt,
       {-1, -1, -1, -1, -1, -1, 300},
       340,
       {38, 26, 26, 26, 99, 26, 99}},
      {"a repetition narrowed by the user",
       {38, 26, 26, 26, 253, 26, 50},
       {-1, -1, -1, -1, -1, 0, 80},
       400,
       {38, 26, 26, 26, 400 - 38 - 78 - P - 50, P, 50}},
      // Never below the narrowest text column nor the stretched minimum:
      // the grid then scrolls.
      {"far too narrow",
       kProjekt,
       {-1, -1, -1, -1, -1, -1, 100},
       150,
       {38, 26, 26, 26, 32, 26, 40}},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(SzerokosciWedlugTresci(p.zapamietane, p.potrzebne, 4, p.miejsce), p.szerokosci)
        << p.opis;
}

}  // namespace
