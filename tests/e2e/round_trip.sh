#!/usr/bin/env bash
# End to end: the real program in a private copy of its folder under Xvfb, driven with xdotool as a
# mechanic would drive it, the hand-over file read from disk and the clipboard read with xclip.
set -euo pipefail
binary=$1
labels=$2

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/prog"
cp "$binary" "$work/prog/tarvo"
cp -r "$labels" "$work/prog/Labels"

# A display of our own.
for n in $(seq 70 99); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM

start_app() {
  (cd "$work" && exec "$work/prog/tarvo" "$@") >"$work/app.log" 2>&1 &
  app_pid=$!
  sleep 1  # let it open its display connection before the polling starts
  for _ in $(seq 50); do
    window=$(xdotool search --name "Dlouhe kodovani" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && return 0
    sleep 0.2
  done
  cat "$work/app.log" >&2
  fail "the window did not appear"
}
geometry() { xdotool getwindowgeometry --shell "$window"; }
# Clicks at a point of the window's client area.
click_at() {
  eval "$(geometry)"
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
  sleep 0.3
}

# --- A stale stop file is deleted at start and does not close the new window.
touch "$work/prog/stop-lch.txt"
start_app 3D0F0340078002 19 "CAN Gateway"
[ -e "$work/prog/stop-lch.txt" ] && fail "the stale stop file is still there"
sleep 2
kill -0 "$app_pid" 2>/dev/null || fail "the window closed on a stale stop file"
eval "$(geometry)"
[ "$X,$Y,$WIDTH,$HEIGHT" = "200,320,684,282" ] || fail "window at $X,$Y size ${WIDTH}x$HEIGHT"
[ "$(xdotool getwindowname "$window")" = "Dlouhe kodovani CAN Gateway" ] || fail "caption: $(xdotool getwindowname "$window")"

# --- Paste a coding, click a byte, tick a box, type a decimal value, hand over.
printf '3D0F0340078082' | xclip -selection clipboard
click_at 200 17                      # the coding field
xdotool key ctrl+a ctrl+v
sleep 0.3
click_at $((35 + 23 * 1 + 12)) 61    # E_Byte1
click_at $((34 + 7)) $((112 + 16 * 5 + 7))  # CB5: 0F -> 2F
click_at $((328 + 16)) 85            # the decimal field
xdotool key ctrl+a
xdotool type --delay 30 170          # AA
click_at $((36 + 60)) $((240 + 10))  # the hand-over button; leaving the decimal field commits 170
sleep 0.5

[ -f "$work/prog/from-lch.txt" ] || fail "no hand-over file"
cmp -s <(printf '3DAA0340078082\r\n19\r\nCAN Gateway\r\n') "$work/prog/from-lch.txt" ||
  fail "hand-over file: $(od -c "$work/prog/from-lch.txt" | head -5)"
clip=$(xclip -o -selection clipboard)
[ "$clip" = "3DAA0340078082" ] || fail "clipboard holds '$clip'"

# --- The button's Alt accelerator hands over too, without leaving the coding field.
click_at 200 17
xdotool key ctrl+a
xdotool type --delay 30 3DAA0340078083
xdotool key alt+p
sleep 0.5
cmp -s <(printf '3DAA0340078083\r\n19\r\nCAN Gateway\r\n') "$work/prog/from-lch.txt" ||
  fail "hand-over by Alt+P: $(od -c "$work/prog/from-lch.txt" | head -5)"

# --- The stop file closes the window within two seconds, and the position is stored.
xdotool windowmove "$window" 150 100
sleep 0.5
touch "$work/prog/stop-lch.txt"
for _ in $(seq 20); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the stop file did not close the window within two seconds"
app_pid=""
grep -q '^Screen-x=150' "$work/prog/Tarvo.ini" || fail "Tarvo.ini: $(cat "$work/prog/Tarvo.ini")"
grep -q '^Screen-y=100' "$work/prog/Tarvo.ini" || fail "Tarvo.ini: $(cat "$work/prog/Tarvo.ini")"
grep -q '^\[Software\]' "$work/prog/Tarvo.ini" || fail "no [Software] section"

# --- The next start opens where the window was left.
rm -f "$work/prog/stop-lch.txt"
start_app
eval "$(geometry)"
[ "$X,$Y" = "150,100" ] || fail "second start at $X,$Y"
click_at 200 17  # into the coding field, then Escape
xdotool key Escape
for _ in $(seq 20); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "Escape did not close the window"
app_pid=""
echo "end-to-end round trip: 1 passed, 0 failed"
