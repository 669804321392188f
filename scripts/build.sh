#!/usr/bin/env bash
# Configures and builds the program and the tests in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh "$@"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f build/CMakeCache.txt ]; then
  # Line tables are debug information enough for stack traces and the
  # profilers, and cost a quarter less to build than full information.
  cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
fi
cmake --build build --parallel "$(nproc)"
