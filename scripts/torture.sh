#!/usr/bin/env bash
# Crash and disk-full torture of the saves: a child process saves a profile
# of 20,000 reminders (with contacts, notes and passwords, the passwords also
# as the encrypted file of a master password) round after round and is
# killed KILLS times (default 300) at random moments; every file must then
# load whole and hold the contents from before or after the cut-off save
# (the encrypted file must open to one of the two), with no more backups
# than the profile keeps. Then two saves meet a
# full disk and must change nothing. Prints a summary; exit code 0 when all held.
#
#   scripts/torture.sh [KILLS]
#   REMINDERS=5000 scripts/torture.sh 100     a smaller profile
#   BUILD_DIR=/tmp/b scripts/torture.sh       another build folder (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
kills=${1:-300}

bash scripts/deps.sh
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)" --target organizer_torture
exec "$build/bin/organizer_torture" --kills "$kills" --reminders "${REMINDERS:-20000}"
