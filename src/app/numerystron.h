#pragma once
// The pages of the main window's content area by number: 1 to 6 have the
// buttons of the left panel, 7 is the year view behind the calendar's
// whole-year button.

enum TStronaOkna : int {
  BrakStrony = 0,
  StronaPrzypomnien = 1,
  StronaAdresow = 2,
  StronaNotatek = 3,
  StronaHasel = 4,
  StronaImion = 5,
  StronaKosza = 6,
  StronaRoku = 7,
};
