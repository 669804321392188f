// The window module: the whole window program (the GUI on the core), loaded
// by the program's entry when the window starts (app/oknoprogramu.cpp).

#include "app/oknoprogramu.h"
#include "app/program.h"

// Its name is kWejscieOkna.
extern "C" __attribute__((visibility("default"))) int organizer_uruchom_okno(int argc,
                                                                             char** argv) {
  return UruchomProgram(argc, argv);
}
