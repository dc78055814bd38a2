#!/usr/bin/env bash
# Start-up of the window side by side with a bare Qt window of the same size and with the floor (a Qt
# window holding the main window's widgets, fonts and palettes and nothing else, bench/floor_window.cpp),
# in one Xvfb: the time from launch to a visible window and the resident memory once it is shown, the
# median of several runs taking turns, and Tarvo's ratio against the floor.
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

# Prints "milliseconds-to-window kilobytes-resident" for one launch.
measure() {
  local start end pid line
  while read -r -t 0.05 line <&"${WATCH[0]}"; do :; done  # forget earlier windows
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  read -r -t 20 line <&"${WATCH[0]}" || { echo "no window appeared" >&2; exit 1; }
  end=$(date +%s%N)
  sleep 0.3
  local rss
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# They take turns, so that a busy moment of the machine falls on all of them alike.
kinds="bare bare+text floor tarvo"
for what in $kinds; do : >"$work/$what"; done
for _ in $(seq "$runs"); do
  for what in $kinds; do
    case $what in
      bare) measure "$bare" ;;
      bare+text) measure "$bare" --with-text ;;
      floor) measure "$floor" ;;
      tarvo) measure "$tarvo" 3D0F0340078002 19 "CAN Gateway" ;;
    esac >>"$work/$what"
  done
done
for what in $kinds; do
  cut -d' ' -f1 "$work/$what" | median >"$work/$what.ms"
  printf '%-9s  start-up %4s ms  memory %6s kB\n' "$what" "$(cat "$work/$what.ms")" \
    "$(cut -d' ' -f2 "$work/$what" | median)"
done
printf 'tarvo / floor: %s  (medians of %s runs each, taking turns)\n' \
  "$(awk -v t="$(cat "$work/tarvo.ms")" -v f="$(cat "$work/floor.ms")" 'BEGIN {printf "%.2f", t / f}')" "$runs"
