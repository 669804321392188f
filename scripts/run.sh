#!/usr/bin/env bash
# Builds the organizer (installing what is missing) and starts it.
# Arguments are passed to the program (for example "t" to start in the tray).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/bin/organizer "$@"
