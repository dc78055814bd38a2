# The X session of the end-to-end tests, sourced by them: a private work folder, Xvfb with openbox (so
# that frames, activation and focus are real), and the helpers that start the program, find its windows
# and click into them. The sourcing script sets run=(the program's command line) before start_app.
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
wm_pid=""
# Ends the program, the window manager, Wine's server and the X server of the session.
stop_x_session() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  app_pid="" wm_pid="" xvfb_pid=""
}
cleanup() {
  stop_x_session
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  # A picture of the screen as it was, for the one who reads the failure.
  [ -n "${TARVO_E2E_SHOT:-}" ] && xwd -root -silent | convert xwd:- "$TARVO_E2E_SHOT" 2>/dev/null
  exit 1
}

# A display of our own with a screen of the size given (default: screen_size, which a script may set
# before it sources this file, else TARVO_E2E_SCREEN, else 1280x800): Xvfb picks a free number itself and tells it, so that
# runs side by side never take the same one.
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
start_x_session() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-${screen_size:-${TARVO_E2E_SCREEN:-1280x800}}}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$work/display")"
  for _ in $(seq 150); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY takes no connection"
  openbox --config-file "$e2e_dir/openbox-rc.xml" >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }
}
start_x_session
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

# Ctrl+R opens the file dialog of recipes, in the folder Recepty: the file name given is typed into it.
# The first file dialog of a new Wine prefix takes its time to show.
open_recipe() {
  local dialog=""
  xdotool key ctrl+r
  for _ in $(seq 75); do
    dialog=$(xdotool search --onlyvisible --name "^Otevrit recept$" 2>/dev/null | head -1 || true)
    [ -n "$dialog" ] && break
    sleep 0.2
  done
  [ -n "$dialog" ] || fail "Ctrl+R opened no file dialog"
  sleep 0.5
  xdotool windowactivate --sync "$dialog" type --delay 40 "$1"
  xdotool key Return
  sleep 0.5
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


# --- Helpers and scenarios that both front ends go through alike.
texts_cs="$e2e_dir/../../src/texts/texts_cs.cpp"
# A Czech text of the program, as its table holds it, by its key.
czech_text() {
  sed -n "s|^ *\"\(.*\)\", *// $1\$|\1|p" "$texts_cs"
}
# Selects the focused field's text from the keyboard and types over it (alike in a Qt and a Win32 field).
type_over() {
  xdotool key End shift+Home
  xdotool type --delay 40 "$1"
  sleep 0.3
}
# The hand-over file in the folder given holds the three lines given; the fourth argument says when.
expect_handover() {
  cmp -s <(printf '%s\r\n%s\r\n%s\r\n' "$2" "$3" "$4") "$1/from-lch.txt" ||
    fail "hand-over $5: $(od -c "$1/from-lch.txt" 2>&1 | head -5)"
}
# Tarvo.ini in the folder given begins with the bytes of the file given (the window position and
# everything the program does not own), and ends with the frames of the tool windows named ("Changes
# Overview"), each as its four values; the third argument says when.
expect_ini() {
  local length tail="" name value
  length=$(wc -c <"$2")
  for name in $3; do for value in x y width height dpi; do tail+="$name-$value=N"$'\r\n'; done; done
  cmp -s "$2" <(head -c "$length" "$1/Tarvo.ini") &&
    cmp -s <(printf '%s' "$tail") <(tail -c +$((length + 1)) "$1/Tarvo.ini" | sed -E 's/=-?[0-9]+\r$/=N\r/') ||
    fail "Tarvo.ini $4: $(od -c "$1/Tarvo.ini")"
}
# The first window given, with its title bar, and the second one, as it stands (a tool window that
# Wine frames itself), do not overlap; the third argument says which they are.
expect_apart() {
  local ax ay aw ah
  place_of "$1" unframed; ax=$FX ay=$FY aw=$((WIDTH + X - FX)) ah=$((HEIGHT + Y - FY))
  place_of "$2" unframed
  [ $((ax + aw)) -le "$FX" ] || [ $((X + WIDTH)) -le "$ax" ] || [ $((ay + ah)) -le "$FY" ] || [ $((Y + HEIGHT)) -le "$ay" ] ||
    fail "$3: $ax,$ay ${aw}x$ah overlaps $FX,$FY (client $X,$Y ${WIDTH}x$HEIGHT)"
}
# On a 1280 x 1024 screen, with the window at its default place, the overview that Ctrl+F opens leaves
# the hand-over button free: a click there hands over and does not land in the overview.
overview_leaves_the_hand_over_button_free() {
  local prog=$1
  stop_x_session
  start_x_session 1280x1024
  rm -f "$prog/Tarvo.ini" "$prog/from-lch.txt" "$prog/stop-lch.txt"
  start_app 3D0F0340078002 19 "CAN Gateway"
  xdotool key ctrl+f
  wait_for_window "^Prehled kodovani" "Ctrl+F opened no overview" >/dev/null
  sleep 0.5
  click_at $((36 + 60)) $((240 + 10))          # the hand-over button
  sleep 0.5
  expect_handover "$prog" 3D0F0340078002 19 "CAN Gateway" "by a click on the hand-over button with the overview open"
  touch "$prog/stop-lch.txt"
  wait_closed "the stop file did not close the window on the large screen"
  rm -f "$prog/stop-lch.txt"
}
# The program's message box once it shows: its id in box, its text in box_text. Wine's trace of the
# boxes it builds gives the text there (the Wine end-to-end test turns it on); the Qt box copies it
# with Ctrl+C.
read_message_box() {
  box=$(wait_for_window "^Long Coding$" "$1")
  if [ -n "${WINEPREFIX:-}" ]; then
    box_text=$(grep -a 'MSGBOX_OnInit' "$work/app.log" | tail -1)
    return 0
  fi
  printf 'none' | xclip -selection clipboard
  for _ in $(seq 10); do
    sleep 0.3  # a box just mapped may not take keys yet
    xdotool windowactivate --sync "$box" key ctrl+c
    box_text=$(xclip -o -selection clipboard)
    [ "$box_text" != none ] && return 0
  done
  fail "$1: the message box gave no text"
}
# The message box is gone and the main window still shows.
expect_box_answered() {
  for _ in $(seq 20); do xwininfo -id "$box" 2>/dev/null | grep -q IsViewable || break; sleep 0.1; done
  xwininfo -id "$box" 2>/dev/null | grep -q IsViewable && fail "$1: the message box stayed"
  xwininfo -id "$window" | grep -q IsViewable || fail "$1: the window closed"
}
# Field i of the row of byte fields, and the box of bit k, as places in the window's client area.
byte_field_x() { echo $((35 + 23 * $1 + 12)); }
bit_box_y() { echo $((112 + 16 * $1 + 7)); }

# A byte typed into the third byte field and handed over by Alt+P without leaving the field; then one
# change not handed over: Escape asks, Enter keeps the window (No is the default), and Yes closes it
# without a hand-over file.
typed_byte_and_close_question() {
  local prog=$1 question
  question=$(czech_text SCloseWithoutHandOver)
  start_app 3D0F0340078002 19 "CAN Gateway"
  click_at "$(byte_field_x 2)" 61
  type_over 7F
  xdotool key alt+p
  sleep 0.5
  expect_handover "$prog" 3D0F7F40078002 19 "CAN Gateway" "by Alt+P from a byte field typed into"
  grep -aq ';3D0F0340078002;3D0F7F40078002;' "$prog/Tarvo-log.csv" ||
    fail "no log record of the typed byte: $(tail -c 300 "$prog/Tarvo-log.csv")"

  rm "$prog/from-lch.txt"
  click_at "$(byte_field_x 1)" 61
  click_at 41 "$(bit_box_y 5)"                 # 0F -> 2F
  xdotool key Escape
  read_message_box "Escape with a change asked nothing"
  grep -qF "${question/\%d/1}" <<<"$box_text" || fail "the close question reads: $box_text"
  xdotool key Return
  expect_box_answered "Enter on the close question"
  xdotool key Escape
  read_message_box "the second Escape asked nothing"
  xdotool key alt+y
  wait_closed "Yes to the close question did not close the window"
  [ ! -e "$prog/from-lch.txt" ] || fail "closing without a hand-over wrote from-lch.txt"
}

# A coding of 26 bytes, each byte its own number: Page Up from the last field selects byte 25, which has
# no field; the decimal field shows it, and a box changes bit 7 of exactly that byte. Page Down goes back
# to byte 24, whose box changes it alone. After the hand-over Escape closes at once.
pages_beyond_the_fields() {
  local prog=$1 coding="" i
  for i in $(seq 0 25); do coding+=$(printf '%02X' "$i"); done
  start_app
  click_at 200 17
  type_over "$coding"
  click_at "$(byte_field_x 24)" 61
  xdotool key Prior
  sleep 0.3
  click_at $((328 + 16)) 85                    # the decimal field
  printf 'none' | xclip -selection clipboard
  xdotool key End shift+Home ctrl+c
  sleep 0.3
  [ "$(xclip -o -selection clipboard)" = 25 ] || fail "after Page Up the decimal field shows $(xclip -o -selection clipboard)"
  click_at 41 "$(bit_box_y 7)"                 # byte 25: 19 -> 99
  xdotool key Next
  sleep 0.3
  click_at 41 "$(bit_box_y 7)"                 # byte 24: 18 -> 98
  click_at $((36 + 60)) $((240 + 10))          # the hand-over button (no Alt+P without a coding given)
  sleep 0.5
  expect_handover "$prog" "${coding%1819}9899" "" "" "after Page Up and Page Down beyond the fields"
  xdotool key Escape
  wait_closed "Escape after the hand-over did not close the window at once"
}

# A short coding's bit field refuses an x with a message and keeps it, also when Alt+P would hand
# over; Ctrl+Z takes the typing back and the coding goes out as it came.
short_bit_refuses_a_letter() {
  local prog=$1 refusal
  refusal=$(czech_text SBitFieldDigit)
  rm -f "$prog/from-lch.txt" "$prog/stop-lch.txt"
  start_app 19 46 Komfort
  take_startup_box
  click_at "$(byte_field_x 21)" 61             # bit 0
  type_over x
  xdotool key Tab
  read_message_box "an x in a bit field was taken without a word"
  grep -qF "$refusal" <<<"$box_text" || fail "the refusal reads: $box_text"
  xdotool key Return
  expect_box_answered "the refusal of an x"
  xdotool key alt+p
  read_message_box "Alt+P took the x"
  xdotool key Return
  expect_box_answered "the refusal of an x on Alt+P"
  [ ! -e "$prog/from-lch.txt" ] || fail "a refused x was handed over: $(od -c "$prog/from-lch.txt" | head -3)"
  xdotool key ctrl+z alt+p
  sleep 0.5
  expect_handover "$prog" 19 46 Komfort "after the x was refused and taken back"
  touch "$prog/stop-lch.txt"
  wait_closed "the stop file did not close the window"
  rm -f "$prog/stop-lch.txt"
}
