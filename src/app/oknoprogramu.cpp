#include "app/oknoprogramu.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The folder of the running program, from the kernel (no Qt is loaded yet).
std::string FolderProgramu() {
  char sciezka[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", sciezka, sizeof sciezka - 1);
  if (n <= 0) return ".";
  const std::string s(sciezka, std::size_t(n));
  const std::size_t ukosnik = s.rfind('/');
  return ukosnik == std::string::npos ? "." : s.substr(0, ukosnik);
}

}  // namespace

int UruchomOknoProgramu(int argc, char** argv) {
  const std::string folder = FolderProgramu();
  // Beside the program (the build tree), where it is installed, and where a
  // relocated installation keeps it relative to its bin/.
  const std::vector<std::string> miejsca = {folder, ORGANIZER_INSTALLED_LIB_DIR,
                                            folder + "/" + ORGANIZER_LIB_FROM_BIN};
  for (const std::string& m : miejsca) {
    const std::string plik = m + "/" + kPlikModuluOkna;
    if (::access(plik.c_str(), F_OK) != 0) continue;
    // Loaded for the rest of the process: the window runs inside it.
    void* modul = ::dlopen(plik.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!modul) {
      std::fprintf(stderr, "organizer: cannot load the window module: %s\n", ::dlerror());
      return 1;
    }
    const auto wejscie = reinterpret_cast<TWejscieOkna>(::dlsym(modul, kWejscieOkna));
    if (!wejscie) {
      std::fprintf(stderr, "organizer: %s is not the window module of this program\n",
                   plik.c_str());
      return 1;
    }
    return wejscie(argc, argv);
  }
  std::fprintf(stderr,
               "organizer: the window module %s is missing (looked beside the program and in "
               "%s); the commands still work: organizer --help\n",
               kPlikModuluOkna, ORGANIZER_INSTALLED_LIB_DIR);
  return 1;
}
