#!/usr/bin/env bash
# Builds the fuzzers of fuzz/ (clang, libFuzzer, AddressSanitizer and UBSan)
# in build-fuzz/ and runs each for SECONDS (default 60), printing the
# executions of each. An input that crashes, leaks, hangs or allocates
# without bound is written to fuzz/crashes/<target>/ and fails the script;
# once the fault is fixed it goes into fuzz/regression/<target>/, where the
# ordinary test suite replays it.
#
#   scripts/fuzz.sh [SECONDS]
#   FUZZ_TARGETS="ical vcard"  only these targets
#   FUZZ_JOBS=N                targets run at the same time (default: the cores)
#   FUZZ_BUILD_DIR=dir         build folder (default build-fuzz)
#
# What the fuzzers find worth keeping stays in <build>/korpus/<target>/ and
# is the starting point of the next run.
set -euo pipefail
cd "$(dirname "$0")/.."

sekundy=${1:-60}
[[ $sekundy =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2; }
budowa=${FUZZ_BUILD_DIR:-build-fuzz}
zadania=${FUZZ_JOBS:-$(nproc)}

bash scripts/deps.sh

if [ ! -f "$budowa/CMakeCache.txt" ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  CC=clang CXX=clang++ cmake -S . -B "$budowa" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    -DORGANIZER_FUZZ=ON -DORGANIZER_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$budowa" --target fuzzery --parallel "$(nproc)"

# The longest input of each target: a little above its largest seed, so
# that the fuzzer spends its time on structure rather than on length.
dlugosc() {
  case "$1" in
    odszyfruj) echo 512 ;;
    glowna | ustawienia | lokalizacje | blok | wbudowane) echo 4096 ;;
    *) echo 8192 ;;
  esac
}

cele=${FUZZ_TARGETS:-$(sed -n '/set(ORGANIZER_FUZZ_CELE/,/)/p' fuzz/CMakeLists.txt |
                      sed 's/set(ORGANIZER_FUZZ_CELE//; s/)//')}

# A smaller quarantine than the default keeps the allocator from paging.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=64"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"

logi="$budowa/logi"
mkdir -p "$logi"

uruchom() {
  local cel=$1
  local korpus="$budowa/korpus/$cel" awarie="fuzz/crashes/$cel"
  mkdir -p "$korpus" "$awarie"
  local opcje=(-max_total_time="$sekundy" -max_len="$(dlugosc "$cel")" -timeout=10
               -rss_limit_mb=2048 -malloc_limit_mb=512 -error_exitcode=77 -timeout_exitcode=77
               -print_final_stats=1 -artifact_prefix="$awarie/")
  [ -f "fuzz/slowniki/$cel.dict" ] && opcje+=(-dict="fuzz/slowniki/$cel.dict")
  local zrodla=("$korpus" "fuzz/corpus/$cel")
  [ -d "fuzz/regression/$cel" ] && zrodla+=("fuzz/regression/$cel")
  local wynik=0
  "$budowa/bin/fuzz_$cel" "${opcje[@]}" "${zrodla[@]}" >"$logi/$cel.log" 2>&1 || wynik=$?
  rmdir "$awarie" 2>/dev/null || true
  echo "$wynik" >"$logi/$cel.wynik"
}
export -f uruchom dlugosc
export budowa sekundy logi

echo "Fuzzing for ${sekundy} s per target, ${zadania} at a time: $(echo $cele)"
rm -f "$logi"/*.wynik
printf '%s\n' $cele | xargs -P "$zadania" -I{} bash -c 'uruchom {}'

blad=0
printf '%-14s %12s %10s %8s  %s\n' target executions "exec/s" corpus result
for cel in $cele; do
  log="$logi/$cel.log"
  wykonania=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  tempo=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  korpus=$(find "$budowa/korpus/$cel" -type f | wc -l)
  wynik=$(cat "$logi/$cel.wynik" 2>/dev/null || echo "?")
  if [ "$wynik" = 0 ]; then
    stan=ok
  else
    stan="FAILED (exit $wynik), see $log"
    blad=1
  fi
  printf '%-14s %12s %10s %8s  %s\n' "$cel" "${wykonania:-?}" "${tempo:-?}" "$korpus" "$stan"
done
if [ "$blad" -ne 0 ]; then
  echo "New faulty inputs:" >&2
  find fuzz/crashes -type f >&2 || true
  exit 1
fi
