#!/usr/bin/env bash
# Builds the organizer and its tests (installing what is missing) and runs
# every test; then the whole suite again built with AddressSanitizer and
# UBSan in build-asan/; then every fuzzer for a short time (scripts/fuzz.sh).
#   ORGANIZER_SANITIZE_TESTS=0   leaves out the sanitized suite
#   ORGANIZER_FUZZ_SECONDS=N     seconds per fuzzer (default 20; 0 leaves them out)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

if [ "${ORGANIZER_SANITIZE_TESTS:-1}" != 0 ]; then
  echo "== The test suite with AddressSanitizer and UBSan (build-asan/)"
  if [ ! -f build-asan/CMakeCache.txt ]; then
    generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    # -O1, as the sanitizers advise, and line tables for their reports: it
    # builds in about 60 % of the time of -O2 with full debug information.
    cmake -S . -B build-asan "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
      -DORGANIZER_SANITIZE=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
  fi
  cmake --build build-asan --parallel "$(nproc)"
  # Any finding stops the test that made it; leaks are checked at every exit.
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
fi

sekundy=${ORGANIZER_FUZZ_SECONDS:-20}
if [ "$sekundy" != 0 ]; then
  echo "== The fuzzers, ${sekundy} s each"
  bash scripts/fuzz.sh "$sekundy"
fi
