// One fuzzer per entry point: the build names the entry point in CEL and
// its name in CEL_NAZWA.
#include <cstdio>
#include <cstdlib>

#include "cele.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t ile) {
  const std::string blad = CEL(dane, ile);
  if (!blad.empty()) {
    std::fprintf(stderr, "%s: %s\n", CEL_NAZWA, blad.c_str());
    std::abort();
  }
  return 0;
}
