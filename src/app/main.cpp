// The program's entry. A command runs here on the core alone (QtCore and the
// file libraries); the window program is a module loaded only when the
// window starts, so a command never pays for the GUI libraries.

#include <QString>
#include <QStringList>

#include "app/oknoprogramu.h"
#include "app/polecenia.h"

int main(int argc, char** argv) {
  QStringList argumenty;
  for (int i = 0; i < argc; ++i) argumenty.append(QString::fromLocal8Bit(argv[i]));
  // A command never makes a window, so it needs no display.
  if (polecenia::ToPolecenie(argumenty)) return polecenia::Uruchom(argc, argv);
  return UruchomOknoProgramu(argc, argv);
}
