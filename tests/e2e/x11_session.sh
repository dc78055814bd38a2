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
  # The display's number is free for the next session once its server has ended.
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  app_pid="" wm_pid="" xvfb_pid=""
}
cleanup() {
  stop_x_session
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  local i where=""
  for ((i = ${#FUNCNAME[@]} - 2; i > 0; i--)); do where+=" ${BASH_SOURCE[i + 1]##*/}:${BASH_LINENO[i]}"; done
  echo "FAIL: $*" >&2
  echo "  at$where" >&2
  # A picture of the screen as it was, for the one who reads the failure.
  [ -n "${TARVO_E2E_SHOT:-}" ] && xwd -root -silent | convert xwd:- "$TARVO_E2E_SHOT" 2>/dev/null
  exit 1
}

# --- Waiting for a state, never for a time. How long a state is awaited before the test fails:
# 15 s, times TARVO_E2E_WAIT_SCALE on a slow machine.
wait_ms=$(awk -v scale="${TARVO_E2E_WAIT_SCALE:-1}" 'BEGIN { printf "%d", 15000 * scale }')
# The time in milliseconds (the locale may write the decimal point as a comma).
now_ms() { local now=${EPOCHREALTIME//[.,]/}; echo $((now / 1000)); }
# Runs the command until it succeeds; it prints what it sees while it does not. When the time is up,
# the test fails with what was awaited (the description) and what was seen last.
wait_until() {
  local description=$1 deadline
  shift
  deadline=$(($(now_ms) + wait_ms))
  until "$@" >"$work/seen" 2>&1; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "awaited $description, saw $(tr '\n' ' ' <"$work/seen")"
    sleep 0.05
  done
}

# What a window is called, for the one who reads a failure.
window_name() { xdotool getwindowname "$1" 2>/dev/null || echo "window $1"; }
# The window that has the keyboard: the X focus. (Under Wine it is the X window through which Wine takes
# the keys and hands them on to the window it has made active, which the window manager may not know.)
focused_window() { xdotool getwindowfocus 2>/dev/null || echo none; }
# The keyboard is in one of the windows given.
keyboard_in() {
  local focus id
  focus=$(focused_window)
  for id in "$@"; do [ "$focus" = "$id" ] && return 0; done
  echo "it in '$(window_name "$focus")'"
  return 1
}
# Waits until the window given has the keyboard (or one of the windows given, a list in one argument);
# the second argument says which window it is.
wait_keyboard_in() {
  local id names=""
  for id in $1; do names+="${names:+ or }'$(window_name "$id")'"; done
  # shellcheck disable=SC2086 # the list of windows
  wait_until "the keyboard in $names ($2)" keyboard_in $1
}
# Keys to a window once it has the keyboard: keys_to WINDOW WHICH KEY...
keys_to() {
  wait_keyboard_in "$1" "$2"
  shift 2
  xdotool key "$@"
}
# Text typed into a window once it has the keyboard: type_to WINDOW WHICH TEXT
type_to() {
  wait_keyboard_in "$1" "$2"
  xdotool type --delay 40 "$3"
}
# Keys to the program's main window, once it has the keyboard.
keys() { keys_to "$window" "the main window" "$@"; }

# The first visible window whose name matches the pattern: its id in found.
window_shows() {
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
  [ -n "$found" ] || { echo "no window named '$1', the keyboard in '$(window_name "$(focused_window)")'"; return 1; }
}
no_window_shows() {
  local id
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
  [ -z "$id" ] || { echo "'$(window_name "$id")' still open"; return 1; }
}
# The id of the first visible window whose name matches the pattern, once it shows; the second argument
# says what its absence means.
wait_for_window() {
  wait_until "a window named '$1' ($2)" window_shows "$1"
  echo "$found"
}
# The window given is unmapped or gone.
window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || { echo "'$(window_name "$1")' still shown"; return 1; }; }
program_ended() { ! kill -0 "$app_pid" 2>/dev/null || { echo "the program still running"; return 1; }; }
# A list that the program opened: a window the window manager does not frame, drawn by the program and
# not a tooltip.
popup_shows() {
  local id info properties
  for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
    info=$(xwininfo -id "$id")
    grep -q 'Map State: IsViewable' <<<"$info" || continue
    grep -q 'Override Redirect State: yes' <<<"$info" || continue
    properties=$(xprop -id "$id" WM_CLASS _NET_WM_WINDOW_TYPE 2>/dev/null)
    grep -q 'WM_CLASS(STRING) = "' <<<"$properties" && ! grep -q TOOLTIP <<<"$properties" && return 0
  done
  echo "no open list, the keyboard in '$(window_name "$(focused_window)")'"
  return 1
}
# A fingerprint of what a part of a window shows (WIDTHxHEIGHT+X+Y in its client area): a state that
# only the picture tells.
picture_of() { xwd -silent -id "$1" | convert xwd:- -crop "$2" +repage rgb:- | md5sum; }
picture_changed() { [ "$(picture_of "$1" "$2")" != "$3" ] || { echo "the same picture as before"; return 1; }; }
no_file() { [ ! -e "$1" ] || { echo "$1 still there"; return 1; }; }
# The file given holds exactly the text given.
file_holds() {
  cmp -s <(printf '%s' "$2") "$1" || { echo "$1 holding: $(od -c "$1" 2>&1 | head -5)"; return 1; }
}
clipboard_holds() {
  local clip
  clip=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ "$clip" = "$1" ] || { echo "the clipboard holding '$clip'"; return 1; }
}
# Puts the text given on the clipboard, as another program would, and waits until it is there.
set_clipboard() {
  printf '%s' "$1" | xclip -selection clipboard
  wait_until "the clipboard holding '$1'" clipboard_holds "$(printf '%s' "$1")"
}

# A display of our own with a screen of the size given (default: screen_size, which a script may set
# before it sources this file, else TARVO_E2E_SCREEN, else 1280x800): Xvfb picks a free number itself and tells it, so that
# runs side by side never take the same one.
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
display_named() { [ -s "$work/display" ] || { echo "no display number from Xvfb"; return 1; }; }
display_answers() { xdpyinfo >/dev/null 2>&1 || { echo "no answer on $DISPLAY"; return 1; }; }
window_manager_runs() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "no window manager; openbox says: $(tr '\n' ' ' <"$work/openbox.log")"; return 1; }
}
start_x_session() {
  rm -f "$work/display"
  # No reset when the last client leaves: the window manager's connection would meet a server resetting.
  Xvfb -displayfd 3 -screen 0 "${1:-${screen_size:-${TARVO_E2E_SCREEN:-1280x800}}}x24" -nolisten tcp -noreset \
    3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  wait_until "Xvfb started" display_named
  export DISPLAY=":$(head -1 "$work/display")"
  wait_until "Xvfb taking connections" display_answers
  openbox --config-file "$e2e_dir/openbox-rc.xml" >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until "openbox started" window_manager_runs
}
start_x_session
unset QT_QPA_PLATFORM

# The program's window, or what the program says when it ended without one.
program_window_shows() {
  window_shows "${window_pattern:-kodovani}" && { window=$found; return 0; }
  kill -0 "$app_pid" 2>/dev/null || echo "the program ended: $(tail -c 600 "$work/app.log")"
  return 1
}
# Starts the program (the command in the array run) from the work folder, not its own folder, and
# waits for its window (a Wine program's first start in a new prefix takes longer).
start_app() {
  box=""  # a box of the program before is gone, and its id may come again
  (cd "$work" && exec "${run[@]}" "$@") >"$work/app.log" 2>&1 &
  app_pid=$!
  wait_ms=$((wait_ms * 2)) wait_until "the window named '${window_pattern:-kodovani}' (the window did not appear)" program_window_shows
}
# Where a window's client area lies on the screen, and where its frame begins, once the window manager
# has framed it: sets X, Y (client), FX, FY (frame), WIDTH, HEIGHT. With a second argument "unframed",
# a window without a frame (a tool window) is taken as it is once it shows.
framed() {
  info=$(xwininfo -id "$1" 2>&1)
  if grep -q 'Map State: IsViewable' <<<"$info" &&
     { [ "${2:-}" = unframed ] || ! grep -q 'Relative upper-left Y:  0$' <<<"$info"; }; then
    return 0
  fi
  echo "$info"
  return 1
}
place_of() {
  local info
  wait_until "window $1 shown${2:+ }${2:-, framed by the window manager}" framed "$@"
  field() { awk -v key="$1" 'index($0, key) {print $NF}' <<<"$info"; }
  X=$(field "Absolute upper-left X"); Y=$(field "Absolute upper-left Y")
  FX=$((X - $(field "Relative upper-left X"))); FY=$((Y - $(field "Relative upper-left Y")))
  WIDTH=$(field "Width:"); HEIGHT=$(field "Height:")
}
frame_place() {
  place_of "$window"
  echo "$FX,$FY"
}
# Clicks at a point of the window's client area. The click's effect needs no wait: the program takes
# the events of its windows in the order they come, and keys wait for the keyboard (keys_to).
click_at() {
  place_of "$window"
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}

# Ctrl+F opens the overview with the cursor in its search field: finds a bit by its text and toggles it
# there (Down into the list, onto its first line, and the space bar on its box).
toggle_in_overview() {
  local overview count
  # The changes button counts the changed bits: its picture tells when the toggle has been made, before
  # the next step clicks elsewhere.
  count=$(picture_of "$window" 105x21+175+29)
  keys ctrl+f
  overview=$(wait_for_window "^Prehled kodovani" "Ctrl+F opened no overview")
  keys_to "$overview" "the overview that Ctrl+F opened" ctrl+a
  xdotool type --delay 40 "$1"
  xdotool key Down space
  wait_until "the toggle in the overview counted on the changes button" picture_changed "$window" 105x21+175+29 "$count"
}

# The lighting module's headlight type (byte 1 bits 0-2) set without knowing its bits: to LED through
# the overview (its value line "Typ svetlometu = LED"), then to Halogen through the list on the row of
# bit 0 (MainForm::ParameterListPlace(0)), two items up; each time handed over and checked in
# from-lch.txt in the folder given.
set_parameter_both_ways() {
  local prog=$1 overview
  toggle_in_overview "led"
  click_at $((36 + 60)) $((240 + 10))          # the hand-over button
  expect_handover "$prog" 030A1200000000 09 Osvetleni "after LED in the overview"
  # The overview may stand over the bit rows on a small screen: it is closed first.
  overview=$(wait_for_window "^Prehled kodovani" "the overview went")
  xdotool windowactivate --sync "$overview"
  keys_to "$overview" "the overview, activated" Escape
  wait_until "the overview closed by Escape" no_window_shows "^Prehled kodovani"
  click_at $((480 + 98)) $((112 + 8))          # byte 1 is shown: its list opens
  wait_until "the list of byte 1 open" popup_shows
  xdotool key Up Up Return
  click_at $((36 + 60)) $((240 + 10))
  expect_handover "$prog" 03081200000000 09 Osvetleni "after Halogen in the list"
}

# Ctrl+R opens the file dialog of recipes, in the folder Recepty: the file name given is typed into it.
# The first file dialog of a new Wine prefix takes its time to show.
open_recipe() {
  local dialog
  keys ctrl+r
  dialog=$(wait_ms=$((wait_ms * 2)) wait_for_window "^Otevrit recept$" "Ctrl+R opened no file dialog")
  xdotool windowactivate --sync "$dialog"
  type_to "$dialog" "the file dialog of recipes" "$1"
  xdotool key Return
}

# Closes the message box that start-up shows, and checks that it stood over the window.
take_startup_box() {
  local box bx by
  box=$(wait_for_window "^Long Coding$" "no message box at start")
  place_of "$box"; bx=$X; by=$Y
  place_of "$window"
  [ "$bx" -gt "$X" ] && [ "$by" -gt "$Y" ] && [ "$bx" -lt $((X + WIDTH)) ] && [ "$by" -lt $((Y + HEIGHT)) ] ||
    fail "the start-up box at $bx,$by is not over the window at $X,$Y"
  xdotool windowactivate --sync "$box"
  keys_to "$box" "the start-up box" Return
  wait_until "the start-up box closed" window_gone "$box"
}
# The window is gone, and the program ends (under Wine that takes a while longer); the argument says
# what the window's staying means.
wait_closed() {
  wait_until "the window closed ($1)" window_gone "$window"
  wait_until "the program ended ($1)" program_ended
  app_pid=""
}


# --- Helpers and scenarios that both front ends go through alike.
texts_cs="$e2e_dir/../../src/texts/texts_cs.cpp"
# A Czech text of the program, as its table holds it, by its key.
czech_text() {
  local text
  text=$(sed -n "s|^ *{TextKey::$1, \"\(.*\)\"},\$|\1|p" "$texts_cs")
  [ -n "$text" ] || fail "no Czech text $1 in $texts_cs"
  printf '%s' "$text"
}
# Selects the text of the main window's focused field from the keyboard and types over it (alike in a
# Qt and a Win32 field).
type_over() {
  keys End shift+Home
  xdotool type --delay 40 "$1"
}
# from-lch.txt as the last check of a hand-over saw it (its inode and time, which every hand-over
# changes, as it puts a new file in the old one's place): a check waits for a hand-over after it.
handover_seen=""
file_stamp() { stat -c '%i %y' "$1" 2>/dev/null || echo none; }
handed_over() {
  [ "$(file_stamp "$1/from-lch.txt")" != "$handover_seen" ] ||
    { echo "from-lch.txt not written since the hand-over checked before"; return 1; }
  file_holds "$1/from-lch.txt" "$2"
}
# The hand-over file in the folder given is written with the three lines given; the fourth argument
# says when.
expect_handover() {
  local content
  printf -v content '%s\r\n%s\r\n%s\r\n' "$2" "$3" "$4"
  wait_until "the hand-over $5 ($2, $3, $4 in from-lch.txt)" handed_over "$1" "$content"
  handover_seen=$(file_stamp "$1/from-lch.txt")
}
# The file given holds the text given somewhere.
file_has() { grep -aqF -- "$2" "$1" 2>/dev/null || { echo "$1 ending in: $(tail -c 300 "$1" 2>&1)"; return 1; }; }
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
  keys ctrl+f
  place_of "$(wait_for_window "^Prehled kodovani" "Ctrl+F opened no overview")" unframed
  click_at $((36 + 60)) $((240 + 10))          # the hand-over button
  expect_handover "$prog" 3D0F0340078002 19 "CAN Gateway" "by a click on the hand-over button with the overview open"
  touch "$prog/stop-lch.txt"
  wait_closed "the stop file did not close the window on the large screen"
  rm -f "$prog/stop-lch.txt"
}
# The program's message box once it shows (an earlier one gone first): its id in box, its text in
# box_text. Wine's trace of the boxes it builds gives the text there (the Wine end-to-end test turns it
# on), written before the box shows; the Qt box copies it with Ctrl+C.
box=""
box_copied() {
  xdotool key ctrl+c
  box_text=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ "$box_text" != none ] || { echo "no text copied"; return 1; }
}
read_message_box() {
  [ -z "$box" ] || wait_until "the message box before closed ($1)" window_gone "$box"
  box=$(wait_for_window "^Long Coding$" "$1")
  if [ -n "${WINEPREFIX:-}" ]; then
    box_text=$(grep -a 'MSGBOX_OnInit' "$work/app.log" | tail -1)
    return 0
  fi
  set_clipboard none
  xdotool windowactivate --sync "$box"
  wait_keyboard_in "$box" "the message box: $1"
  wait_until "the message box's text copied by Ctrl+C ($1)" box_copied
}
# The message box is gone and the main window still shows.
expect_box_answered() {
  wait_until "the message box closed ($1)" window_gone "$box"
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
  question=$(czech_text SCloseWithoutHandOverOne)
  start_app 3D0F0340078002 19 "CAN Gateway"
  click_at "$(byte_field_x 2)" 61
  type_over 7F
  keys alt+p
  expect_handover "$prog" 3D0F7F40078002 19 "CAN Gateway" "by Alt+P from a byte field typed into"
  wait_until "a log record of the typed byte" file_has "$prog/Tarvo-log.csv" ';3D0F0340078002;3D0F7F40078002;'

  rm "$prog/from-lch.txt"
  click_at "$(byte_field_x 1)" 61
  click_at 41 "$(bit_box_y 5)"                 # 0F -> 2F
  keys Escape
  read_message_box "Escape with a change asked nothing"
  grep -qF "$question" <<<"$box_text" || fail "the close question reads: $box_text"
  keys_to "$box" "the close question" Return
  expect_box_answered "Enter on the close question"
  keys Escape
  read_message_box "the second Escape asked nothing"
  keys_to "$box" "the second close question" "$yes_key"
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
  keys Prior
  click_at $((328 + 16)) 85                    # the decimal field
  set_clipboard none
  keys End shift+Home ctrl+c
  wait_until "the decimal field showing 25 after Page Up, copied by Ctrl+C" clipboard_holds 25
  click_at 41 "$(bit_box_y 7)"                 # byte 25: 19 -> 99
  keys Next
  click_at 41 "$(bit_box_y 7)"                 # byte 24: 18 -> 98
  click_at $((36 + 60)) $((240 + 10))          # the hand-over button (no Alt+P without a coding given)
  expect_handover "$prog" "${coding%1819}9899" "" "" "after Page Up and Page Down beyond the fields"
  keys Escape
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
  keys Tab
  read_message_box "an x in a bit field was taken without a word"
  grep -qF "$refusal" <<<"$box_text" || fail "the refusal reads: $box_text"
  keys_to "$box" "the refusal of an x" Return
  expect_box_answered "the refusal of an x"
  keys alt+p
  read_message_box "Alt+P took the x"
  keys_to "$box" "the refusal of an x on Alt+P" Return
  expect_box_answered "the refusal of an x on Alt+P"
  [ ! -e "$prog/from-lch.txt" ] || fail "a refused x was handed over: $(od -c "$prog/from-lch.txt" | head -3)"
  keys ctrl+z alt+p
  expect_handover "$prog" 19 46 Komfort "after the x was refused and taken back"
  touch "$prog/stop-lch.txt"
  wait_closed "the stop file did not close the window"
  rm -f "$prog/stop-lch.txt"
}
