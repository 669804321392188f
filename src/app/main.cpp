#include <QString>
#include <QStringList>

#include "app/polecenia.h"
#include "app/program.h"

int main(int argc, char** argv) {
  QStringList argumenty;
  for (int i = 0; i < argc; ++i) argumenty.append(QString::fromLocal8Bit(argv[i]));
  // A command never makes a window, so it needs no display.
  if (polecenia::ToPolecenie(argumenty)) return polecenia::Uruchom(argc, argv);
  return UruchomProgram(argc, argv);
}
