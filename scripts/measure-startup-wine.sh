#!/usr/bin/env bash
# Start-up of tarvo.exe under Wine side by side with a bare window of the Windows API of the same size
# and with the floor (a plain window holding tarvo.exe's native controls, fonts and manifest and nothing
# else), in one Xvfb: the time from launch to a visible window, the median of several runs and their middle
# half, taking turns. A second tarvo.exe (an earlier build, say) takes its turns beside the others.
# Usage: scripts/measure-startup-wine.sh [RUNS] [OTHER_TARVO_EXE]   (after `make windows`)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-10}
other=${2:-}
build="$root/build-win"
for program in tarvo bare_window_win floor_window_win; do
  [ -f "$build/$program.exe" ] || { echo "build first: make windows" >&2; exit 2; }
done

work=$(mktemp -d)
cp "$build/tarvo.exe" "$build/bare_window_win.exe" "$build/floor_window_win.exe" "$work/"
[ -z "$other" ] || cp "$other" "$work/other.exe"
cp -r "$root/Labels" "$work/Labels"
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -1 "$work/display")"
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; kill "${WATCH_PID:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
wineserver -p 2>/dev/null  # one server for every run, as on a desktop where Wine is already up

coproc WATCH { stdbuf -oL xev -root -event substructure 2>/dev/null | stdbuf -oL grep '^MapNotify'; }
sleep 0.5

# Prints the milliseconds from launch to the first window mapped.
measure() {
  local start end pid line
  while read -r -t 0.05 line <&"${WATCH[0]}"; do :; done  # forget earlier windows
  start=$(date +%s%N)
  wine "$@" >/dev/null 2>&1 &
  pid=$!
  read -r -t 30 line <&"${WATCH[0]}" || { echo "no window appeared" >&2; exit 1; }
  end=$(date +%s%N)
  sleep 0.3
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  sleep 0.5  # Wine tidies up after the process
  echo $(( (end - start) / 1000000 ))
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# The middle half of the runs, from the first quartile to the third.
spread() { sort -n | awk '{a[NR]=$1} END {printf "%s-%s", a[int((NR + 3) / 4)], a[int((3 * NR + 3) / 4)]}'; }

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
measure "$work/bare_window_win.exe" >/dev/null  # the first Wine start of a session loads more
: >"$work/bare"; : >"$work/text"; : >"$work/floor"; : >"$work/tarvo"; : >"$work/other"
for _ in $(seq "$runs"); do
  measure "$work/bare_window_win.exe" >>"$work/bare"
  measure "$work/bare_window_win.exe" --with-text >>"$work/text"
  measure "$work/floor_window_win.exe" >>"$work/floor"
  measure "$work/tarvo.exe" 3D0F0340078002 19 "CAN Gateway" >>"$work/tarvo"
  [ -z "$other" ] || measure "$work/other.exe" 3D0F0340078002 19 "CAN Gateway" >>"$work/other"
done
bare=$(median <"$work/bare")
text=$(median <"$work/text")
floor=$(median <"$work/floor")
ratio() { awk -v t="$1" -v b="$2" 'BEGIN {printf "%.2f", t / b}'; }
printf 'bare window            %5s ms  [%s]\n' "$bare" "$(spread <"$work/bare")"
printf 'bare window, one label %5s ms  [%s]  (%s x the bare window)\n' "$text" "$(spread <"$work/text")" \
  "$(ratio "$text" "$bare")"
printf 'floor window           %5s ms  [%s]  (%s x the bare window)\n' "$floor" "$(spread <"$work/floor")" \
  "$(ratio "$floor" "$bare")"
for program in tarvo other; do
  [ -s "$work/$program" ] || continue
  time=$(median <"$work/$program")
  printf '%-22s %5s ms  [%s]  (%s x the bare window, %s x the floor)\n' \
    "$([ $program = tarvo ] && echo tarvo.exe || basename "$other")" "$time" "$(spread <"$work/$program")" \
    "$(ratio "$time" "$bare")" "$(ratio "$time" "$floor")"
done
printf 'medians of %s runs each [first-third quartile], taking turns; load %s before, %s after\n' "$runs" \
  "$load_before" "$(cut -d' ' -f1-3 /proc/loadavg)"
