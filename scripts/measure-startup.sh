#!/usr/bin/env bash
# Start-up of the window side by side with a bare Qt window of the same size and with the floor (a Qt
# window holding the main window's widgets, fonts and palettes and nothing else, bench/floor_window.cpp),
# in one Xvfb: the time from launch to a visible window, the processor time and the resident memory once
# it is shown, the median of several runs taking turns, and Tarvo's ratios against the floor.
# Usage: scripts/measure-startup.sh [RUNS]   (after `make build bench`, which builds the bare window and
# the floor)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
tarvo="$root/build/tarvo"
bare="$root/build-bench/bench/bare_window"
floor="$root/build-bench/bench/floor_window"
[ -x "$tarvo" ] && [ -x "$bare" ] && [ -x "$floor" ] || { echo "build first: make build bench" >&2; exit 2; }

work=$(mktemp -d)
displayfile="$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; kill "${WATCH_PID:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
display=":$(head -1 "$displayfile")"
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM

# One X client watches every window that is mapped; polling with many short connections instead could
# make the server refuse the program's own connection.
coproc WATCH { stdbuf -oL xev -root -event substructure 2>/dev/null | stdbuf -oL grep '^MapNotify'; }
sleep 0.5

# Prints "milliseconds-to-window kilobytes-resident processor-milliseconds" for one launch. The processor
# time is what all its threads used until 0.3 s after the window appeared: a busy machine disturbs it less
# than the time on the clock.
measure() {
  local start end pid line rss cpu
  while read -r -t 0.05 line <&"${WATCH[0]}"; do :; done  # forget earlier windows
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  read -r -t 20 line <&"${WATCH[0]}" || { echo "no window appeared" >&2; exit 1; }
  end=$(date +%s%N)
  sleep 0.3
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  cpu=$(cat "/proc/$pid"/task/*/schedstat | awk '{ns += $1} END {printf "%.1f", ns / 1e6}')
  kill "$pid"; wait "$pid" 2>/dev/null || true
  # The next one starts once the server has taken this one's windows down, not while it does.
  xdpyinfo >/dev/null
  sleep 0.2
  echo "$(awk -v ns=$((end - start)) 'BEGIN {printf "%.1f", ns / 1e6}') $rss $cpu"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }

# They take turns, so that a busy moment of the machine falls on all of them alike, in the opposite order
# every other round, so that none always follows the same one.
kinds=(bare bare+text floor tarvo)
for what in "${kinds[@]}"; do : >"$work/$what"; done
order=("${kinds[@]}")
for _ in $(seq "$runs"); do
  for what in "${order[@]}"; do
    case $what in
      bare) measure "$bare" ;;
      bare+text) measure "$bare" --with-text ;;
      floor) measure "$floor" ;;
      tarvo) measure "$tarvo" 3D0F0340078002 19 "CAN Gateway" ;;
    esac >>"$work/$what"
  done
  mapfile -t order < <(printf '%s\n' "${order[@]}" | tac)
done
for what in "${kinds[@]}"; do
  cut -d' ' -f1 "$work/$what" | median >"$work/$what.ms"
  cut -d' ' -f3 "$work/$what" | median >"$work/$what.cpu"
  printf '%-9s  start-up %6s ms  processor %6s ms  memory %6s kB\n' "$what" "$(cat "$work/$what.ms")" \
    "$(cat "$work/$what.cpu")" "$(cut -d' ' -f2 "$work/$what" | median)"
done
printf 'tarvo / floor: start-up %s, processor %s  (medians of %s runs each, taking turns)\n' \
  "$(ratio "$(cat "$work/tarvo.ms")" "$(cat "$work/floor.ms")")" \
  "$(ratio "$(cat "$work/tarvo.cpu")" "$(cat "$work/floor.cpu")")" "$runs"
