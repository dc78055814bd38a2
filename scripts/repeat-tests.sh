#!/usr/bin/env bash
# Runs the end-to-end tests N times in a row: on Linux the round trip and what AT-SPI reads (build/),
# under Wine the round trip and the accessibility test (build-win/); a folder missing is built first.
# Prints each run's result and time, and at the end "N passed, N failed".
# Usage: scripts/repeat-tests.sh [--busy] [--cores N] [N]
#   --busy     one busy loop per core for the whole series (stress-ng when installed)
#   --cores N  the tests run on the first N cores only (taskset)
# The output of a failed run is kept in build/repeat-logs/.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=20 busy="" cores=""
while [ $# -gt 0 ]; do
  case $1 in
    --busy) busy=yes ;;
    --cores) cores=${2:?--cores needs a number}; shift ;;
    -h|--help) sed -n '2,8s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) runs=$1 ;;
  esac
  shift
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [--busy] [--cores N] [N]" >&2; exit 2; }

[ -d build ] || make build JOBS="${JOBS:-3}"
[ -d build-win ] || make windows JOBS="${JOBS:-3}"

load_pids=()
stop_load() {
  [ ${#load_pids[@]} -eq 0 ] || kill "${load_pids[@]}" 2>/dev/null || true
  load_pids=()
}
trap stop_load EXIT
trap 'exit 130' INT TERM
if [ -n "$busy" ]; then
  if command -v stress-ng >/dev/null; then
    stress-ng --cpu "$(nproc)" --quiet &
    load_pids+=($!)
  else
    for _ in $(seq "$(nproc)"); do
      sh -c 'while :; do :; done' &
      load_pids+=($!)
    done
  fi
fi
pin=()
[ -z "$cores" ] || pin=(taskset -c "0-$((cores - 1))")

logs=$PWD/build/repeat-logs
mkdir -p "$logs"
echo "$runs runs${busy:+, every core busy}${cores:+, on $cores cores}; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
passed=0 failed=0
for run in $(seq "$runs"); do
  log="$logs/run-$run.log"
  start=$(date +%s.%N)
  result=passed
  (cd build && "${pin[@]}" ctest -R '^e2e\.(round_trip|atspi_names)$' --output-on-failure) >"$log" 2>&1 || result=failed
  (cd build-win && "${pin[@]}" ctest -R '^win\.(e2e\.round_trip|accessibility)$' --output-on-failure) >>"$log" 2>&1 ||
    result=failed
  seconds=$(awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN { printf "%.1f", end - start }')
  [ $result = passed ] && passed=$((passed + 1)) || failed=$((failed + 1))
  # Each test's time, as ctest gives it.
  each=$(sed -En 's/.*Test +#[0-9]+: ([^ ]+) \.* *(\*\*\*)?([A-Za-z]+) +([0-9.]+) sec.*/\1 \3 \4 s/p' "$log" | paste -sd, -)
  printf 'run %d: %s in %s s (load %s): %s\n' "$run" "$result" "$seconds" "$(cut -d' ' -f1 /proc/loadavg)" "$each"
  if [ $result = passed ]; then rm "$log"; else grep -a -A1 -e '^FAIL' -e '\*\*\*' "$log" | sed 's/^/    /'; echo "    (all of it in $log)"; fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
