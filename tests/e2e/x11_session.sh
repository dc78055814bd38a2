# The X session of the end-to-end tests, sourced by them: a private work folder, Xvfb with openbox (so
# that frames, activation and focus are real), and the helpers that start the program, find its windows
# and click into them. The sourcing script sets run=(the program's command line) before start_app.
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
wm_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  # A picture of the screen as it was, for the one who reads the failure.
  [ -n "${TARVO_E2E_SHOT:-}" ] && xwd -root -silent | convert xwd:- "$TARVO_E2E_SHOT" 2>/dev/null
  exit 1
}

# A display of our own: Xvfb picks a free number itself and tells it, so that runs side by side never
# take the same one.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }
unset QT_QPA_PLATFORM

# Starts the program (the command in the array run) from the work folder, not its own folder.
start_app() {
  (cd "$work" && exec "${run[@]}" "$@") >"$work/app.log" 2>&1 &
  app_pid=$!
  sleep 1  # let it open its display connection before the polling starts
  for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name "${window_pattern:-kodovani}" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && return 0
    sleep 0.2
  done
  cat "$work/app.log" >&2
  fail "the window did not appear"
}
# Where a window's client area lies on the screen, and where its frame begins, once the window manager
# has framed it: sets X, Y (client), FX, FY (frame), WIDTH, HEIGHT. With a second argument "unframed",
# a window without a frame (a tool window) is taken as it is once it shows.
place_of() {
  local info framed=""
  for _ in $(seq 50); do
    info=$(xwininfo -id "$1")
    if grep -q 'Map State: IsViewable' <<<"$info" &&
       { [ "${2:-}" = unframed ] || ! grep -q 'Relative upper-left Y:  0$' <<<"$info"; }; then
      framed=yes
      break
    fi
    sleep 0.2
  done
  [ -n "$framed" ] || { echo "$info" >&2; fail "window $1 was not framed by the window manager"; }
  field() { awk -v key="$1" 'index($0, key) {print $NF}' <<<"$info"; }
  X=$(field "Absolute upper-left X"); Y=$(field "Absolute upper-left Y")
  FX=$((X - $(field "Relative upper-left X"))); FY=$((Y - $(field "Relative upper-left Y")))
  WIDTH=$(field "Width:"); HEIGHT=$(field "Height:")
}
frame_place() {
  place_of "$window"
  echo "$FX,$FY"
}
# Clicks at a point of the window's client area.
click_at() {
  place_of "$window"
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
  sleep 0.3
}
# The id of the first visible window whose name matches the pattern, once it shows; fails after five
# seconds with the message given.
wait_for_window() {
  local id=""
  for _ in $(seq 25); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || fail "$2"
  echo "$id"
}

# Ctrl+F opens the overview with the cursor in its search field: finds a bit by its text and toggles it
# there (Down into the list, onto its first line, and the space bar on its box).
toggle_in_overview() {
  xdotool key ctrl+f
  wait_for_window "^Prehled kodovani" "Ctrl+F opened no overview" >/dev/null
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 40 "$1"
  sleep 0.3
  xdotool key Down space
  sleep 0.5
}

# The lighting module's headlight type (byte 1 bits 0-2) set without knowing its bits: to LED through
# the overview (its value line "Typ svetlometu = LED"), then to Halogen through the list on the row of
# bit 0 (MainForm::ParameterListPlace(0)), two items up; each time handed over and checked in
# from-lch.txt in the folder given.
set_parameter_both_ways() {
  local prog=$1
  toggle_in_overview "led"
  click_at $((36 + 60)) $((240 + 10))          # the hand-over button
  sleep 0.5
  cmp -s <(printf '030A1200000000\r\n09\r\nOsvetleni\r\n') "$prog/from-lch.txt" ||
    fail "hand-over after LED in the overview: $(od -c "$prog/from-lch.txt" | head -5)"
  # The overview may stand over the bit rows on a small screen: it is closed first.
  xdotool windowactivate --sync "$(wait_for_window "^Prehled kodovani" "the overview went")" key Escape
  sleep 0.5
  click_at $((480 + 98)) $((112 + 8))          # byte 1 is shown: its list opens
  sleep 0.5
  xdotool key Up Up Return
  sleep 0.5
  click_at $((36 + 60)) $((240 + 10))
  sleep 0.5
  cmp -s <(printf '03081200000000\r\n09\r\nOsvetleni\r\n') "$prog/from-lch.txt" ||
    fail "hand-over after Halogen in the list: $(od -c "$prog/from-lch.txt" | head -5)"
}

# Closes the message box that start-up shows, and checks that it stood over the window.
take_startup_box() {
  local box bx by
  box=$(wait_for_window "^Long Coding$" "no message box at start")
  place_of "$box"; bx=$X; by=$Y
  place_of "$window"
  [ "$bx" -gt "$X" ] && [ "$by" -gt "$Y" ] && [ "$bx" -lt $((X + WIDTH)) ] && [ "$by" -lt $((Y + HEIGHT)) ] ||
    fail "the start-up box at $bx,$by is not over the window at $X,$Y"
  xdotool windowactivate --sync "$box" key Return
  sleep 0.5
}
# The window is gone within two seconds, and the program ends (under Wine that takes a while longer).
wait_closed() {
  for _ in $(seq 20); do xwininfo -id "$window" 2>/dev/null | grep -q IsViewable || break; sleep 0.1; done
  xwininfo -id "$window" 2>/dev/null | grep -q IsViewable && fail "$1"
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2>/dev/null && fail "$1: the program did not end"
  app_pid=""
}

