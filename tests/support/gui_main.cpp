// Widget tests run on the offscreen platform with one application object.
#include <QApplication>

#include <gtest/gtest.h>

#include "app/program.h"
#include "sync/modul.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  InicjujZasoby();
  // The sync module is linked in, never loaded beside the tests.
  synchro::UstawModulSynchronizacji(synchro::ModulWbudowany());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
