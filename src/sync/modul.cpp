#include "sync/modul.h"

#include <QLibrary>

#include "platform/zasoby.h"

namespace synchro {

namespace {
IModulSynchronizacji* gUstawiony = nullptr;
}

void UstawModulSynchronizacji(IModulSynchronizacji* modul) { gUstawiony = modul; }

IModulSynchronizacji* ModulSynchronizacji() {
  if (gUstawiony) return gUstawiony;
  // Loaded once and never unloaded: its threads and objects live until the
  // program ends.
  static IModulSynchronizacji* const modul = []() -> IModulSynchronizacji* {
    // Beside the program (the build tree), where it is installed, or where
    // an installation moved as a whole keeps it relative to its bin/.
    const QString program = platform::FolderProgramu();
    for (const QString& folder : {program, QStringLiteral(ORGANIZER_INSTALLED_LIB_DIR),
                                  program + QStringLiteral(ORGANIZER_LIB_FROM_BIN)}) {
      QLibrary l(folder + QStringLiteral("/organizer-sync"));
      if (auto wejscie = reinterpret_cast<TWejscieModulu>(l.resolve(kWejscieModulu)))
        return wejscie();
    }
    return nullptr;
  }();
  return modul;
}

}  // namespace synchro
