#!/usr/bin/env bash
# Configures and builds the program and the tests in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh "$@"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --parallel "$(nproc)"
