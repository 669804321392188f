#!/usr/bin/env bash
# The performance suite: builds the program and its benchmarks, installs the
# two calendars the command line is compared with (calcurse and Remind) when
# they are missing, runs every measurement twice (plainly, then with glibc's
# malloc on huge pages: GLIBC_TUNABLES=glibc.malloc.hugetlb=1) and prints one
# table. About 30 minutes on a 2-core machine; never part of the test run.
#
#   scripts/bench.sh                        everything
#   BENCH_FILTER=agenda scripts/bench.sh    only the measurements whose name matches
#   BUILD_DIR=/tmp/b scripts/bench.sh       another build folder (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

bash scripts/deps.sh

# The calendars compared with; without them their rows stay empty.
porownanie=(calcurse remind)
missing=()
for p in "${porownanie[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Not installed (their rows stay empty): ${missing[*]}; install them with:" \
         "sudo apt-get install ${missing[*]}" >&2
  fi
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)" \
  --target organizer organizer_golyokno organizer_bench
if [ ! -x "$build/bin/organizer_bench" ]; then
  echo "organizer_bench was not built: Google Benchmark (libbenchmark-dev) is missing" >&2
  exit 1
fi

wyniki=$(mktemp -d /tmp/organizer-bench.XXXXXX)
filtr=()
[ -n "${BENCH_FILTER:-}" ] && filtr=(--benchmark_filter="$BENCH_FILTER")

echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -1)," \
     "$(free -g | awk '/^Mem:/ {print $2}') GiB RAM; $(uname -sr)"
echo "Runs and their logs: $wyniki"
echo "Plain pass…" >&2
"$build/bin/organizer_bench" "${filtr[@]}" --benchmark_out="$wyniki/plain.json" \
  --benchmark_out_format=json >"$wyniki/plain.log" 2>&1
echo "Pass with glibc.malloc.hugetlb=1…" >&2
GLIBC_TUNABLES=glibc.malloc.hugetlb=1 "$build/bin/organizer_bench" "${filtr[@]}" \
  --benchmark_out="$wyniki/hugetlb.json" --benchmark_out_format=json >"$wyniki/hugetlb.log" 2>&1
echo
"$build/bin/organizer_bench" --table "$wyniki/plain.json" "$wyniki/hugetlb.json"
