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
    for (const QString& folder : platform::FolderyModulow()) {
      QLibrary l(folder + QStringLiteral("/organizer-sync"));
      if (auto wejscie = reinterpret_cast<TWejscieModulu>(l.resolve(kWejscieModulu)))
        return wejscie();
    }
    return nullptr;
  }();
  return modul;
}

}  // namespace synchro
