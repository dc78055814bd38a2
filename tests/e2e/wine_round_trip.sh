#!/usr/bin/env bash
# End to end on Windows: tarvo.exe under Wine, in a program folder whose name holds a blank and a
# non-ASCII letter, in Xvfb with openbox, driven with xdotool as the Linux program is: type a coding,
# tick a box, type a value, hand over, read from-lch.txt and the clipboard; the stop file closes the
# window, Tarvo.ini keeps every byte it does not own, and the next start opens at the same place.
set -euo pipefail
exe=$1
labels=$2
recipes=$3

# shellcheck source=x11_session.sh
source "$(dirname "$0")/x11_session.sh"
# Wine traces the message boxes it builds, with their text, into the program's log.
export WINEPREFIX=${WINEPREFIX:-$work/wineprefix} WINEDEBUG=-all,trace+msgbox
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
# The scale as a new prefix has it, also when a run before stopped while it was changed.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1

prog="$work/Tarvo Dílna"
mkdir -p "$prog"
cp "$exe" "$prog/tarvo.exe"
cp -r "$labels" "$prog/Labels"
cp -r "$recipes" "$prog/Recepty"
run=(wine "$prog/tarvo.exe")
# Yes in the program's questions: Wine's boxes speak the system's language, English here.
yes_key=alt+y

# Keys to the changes view, which Wine keeps from the window manager: the X keyboard stays with the main
# window, which hands the keys on to the view, until a click into the view takes it there. The keys'
# effects show where they went.
keys_to_view() { keys_to "$view $window" "the changes view, or the main window that hands it the keys" "$@"; }

# Ctrl+D takes the keyboard into the changes view with no line chosen: Enter reverts nothing, Down
# chooses the first line and Enter reverts it; Escape closes the view and gives the keyboard back to
# the window, where Alt+P hands over.
changes_view_by_the_keyboard() {
  local view
  click_at "$(byte_field_x 1)" 61
  click_at 41 "$(bit_box_y 5)"                 # 0F -> 2F
  click_at 41 "$(bit_box_y 0)"                 # 2F -> 2E
  keys ctrl+d
  view=$(wait_for_window "^Zmeny proti" "Ctrl+D opened no changes view")
  keys_to_view Return Down Return Escape       # nothing, then the first line: byte 1 bit 0 back
  wait_until "the changes view closed by Escape" no_window_shows "^Zmeny proti"
  keys alt+p
  expect_handover "$1" 3D2F0340078002 19 "CAN Gateway" "after Ctrl+D, Enter, Down, Enter"
}

# A coding on the clipboard becomes the reference by Ctrl+V in the changes view, the keyboard staying in
# its list; Ctrl+A there chooses every line and Enter takes them over: the hand-over gives the reference
# digit for digit.
take_over_a_pasted_reference() {
  local reference=3D2B0340078103 view
  set_clipboard $reference
  keys ctrl+d
  view=$(wait_for_window "^Zmeny proti" "Ctrl+D opened no changes view")
  keys_to_view ctrl+v ctrl+a Return Escape
  wait_until "the changes view closed by Escape" no_window_shows "^Zmeny proti"
  keys alt+p
  expect_handover "$1" $reference 19 "CAN Gateway" "after Ctrl+V, Ctrl+A and Enter in the changes view"
}

# The Alt letter of a Czech text of the program, by its key, as xdotool names the key.
alt_letter() {
  local letter
  letter=$(sed -n "s/.*TextKey::$1, \"[^&]*&\(.\).*/\1/p" "$texts_cs")
  echo "alt+${letter,,}"
}

# An earlier hand-over from the coding log as the reference, chosen by the list's caption letter and the
# arrow keys; the first and the third line chosen with the mouse, Ctrl held for the third, and taken over
# by the button's letter: only their bits come from the reference. (Follows the pasted reference's
# hand-over: the newest record is the coding itself, the one before it differs in three bits.)
take_over_lines_of_an_earlier_hand_over() {
  local view border caption
  keys ctrl+d
  view=$(wait_for_window "^Zmeny proti" "Ctrl+D opened no changes view" )
  keys_to_view "$(alt_letter SReferenceCaption)" Home Down Down   # 3D2F0340078002: byte 1 bit 2, bytes 5 and 6 bit 0
  place_of "$view" unframed                    # Wine draws the frame: the client area lies inside it
  border=$(((WIDTH - 560) / 2)) caption=$((HEIGHT - 300 - 2 * (WIDTH - 560) / 2))
  xdotool mousemove $((X + border + 100)) $((Y + border + caption + 70)) click 1
  xdotool mousemove $((X + border + 100)) $((Y + border + caption + 94)) keydown ctrl click 1 keyup ctrl
  keys_to_view "$(alt_letter STakeButton)" Escape
  wait_until "the changes view closed by Escape" no_window_shows "^Zmeny proti"
  keys alt+p
  expect_handover "$1" 3D2F0340078102 19 "CAN Gateway" "after two lines of an earlier hand-over taken over"
}

# Escape in an open parameter list closes only the list: Tarvo stays open with its coding.
no_popup_shows() { ! popup_shows >/dev/null || { echo "the list still open"; return 1; }; }
escape_closes_only_an_open_list() {
  start_app 03091200000000 09 Osvetleni
  click_at "$(byte_field_x 1)" 61
  click_at $((480 + 98)) $((112 + 8))          # byte 1's list of "Typ svetlometu" opens
  wait_until "the list of byte 1 open" popup_shows
  xdotool key Escape
  wait_until "the list closed by Escape" no_popup_shows
  xwininfo -id "$window" 2>/dev/null | grep -q IsViewable || fail "Escape in an open list closed Tarvo"
  keys alt+p
  expect_handover "$1" 03091200000000 09 Osvetleni "after Escape in an open list"
  keys Escape                                  # the list is closed: the window's own Escape closes it
  wait_closed "Escape in the closed list did not close the window"
}

# While the hand-over question is open, the overview takes no clicks: what goes out is the coding from
# before, and the window shows it. The same click afterwards does toggle the bit.
question_keeps_the_overview_still() {
  local prog=$1 overview coding=3D2F034007800200 line_x line_y
  keys ctrl+f
  overview=$(wait_for_window "^Prehled kodovani" "Ctrl+F opened no overview")
  click_at 200 17
  type_over $coding                            # a byte more than the original: the hand-over asks
  click_at $((36 + 60)) $((240 + 10))
  read_message_box "a coding of another length was handed over without a question"
  place_of "$overview" unframed
  # The check box of the first line (byte 0 bit 0), below the caption Wine draws itself and the search field.
  line_x=$((X + 22)) line_y=$((Y + 66))
  xdotool mousemove "$line_x" "$line_y" click 1
  xdotool windowactivate --sync "$box"
  keys_to "$box" "the hand-over question, activated" "$yes_key"
  expect_handover "$prog" $coding 19 "CAN Gateway" "after a click into the overview behind the question"
  wait_until "the coding handed over on the clipboard" clipboard_holds $coding
  wait_until "a log record of the hand-over" file_has "$prog/Tarvo-log.csv" ";3D0F0340078002;$coding;"
  click_at 200 17
  set_clipboard none
  keys End shift+Home ctrl+c
  wait_until "the window showing $coding, copied by Ctrl+C" clipboard_holds $coding
  xdotool mousemove "$line_x" "$line_y" click 1
  click_at $((36 + 60)) $((240 + 10))
  read_message_box "the second hand-over asked nothing"
  keys_to "$box" "the second hand-over question" "$yes_key"
  expect_handover "$prog" 3C${coding#3D} 19 "CAN Gateway" "after the same click with no question open"
}

# Ctrl+R opens the file dialog in Recepty, and the gateway's recipe typed into it opens in the preview
# beside the window: two steps will change (byte 1, bits 5 and 6), one is refused (the 7-byte labels
# have its text in byte 6). Enter asks first: No changes nothing and keeps the preview, F6 goes on to the
# window; Enter in the preview again and Yes apply both steps and close it, and one Ctrl+Z takes them
# back. Escape closes a preview opened anew, and Tarvo.ini keeps its frame.
recipe_by_the_keyboard() {
  local prog=$1 preview
  rm -f "$prog/Tarvo.ini" "$prog/from-lch.txt" "$prog/stop-lch.txt"
  start_app 3D0F0340078002 19 "CAN Gateway"
  open_recipe Gateway-parkovaci-asistent.tvr
  preview=$(wait_for_window "^Recept: Parkovaci asistent" "the recipe opened in no preview")
  expect_apart "$window" "$preview" "the recipe's preview and the window"
  xdotool windowactivate --sync "$preview"
  keys_to "$preview" "the preview, activated" Return
  read_message_box "a recipe with a refused step was applied without a question"
  grep -qF "Pouzit 2 z 3 kroku?" <<<"$box_text" || fail "the question reads: $box_text"
  xdotool windowactivate --sync "$box"
  keys_to "$box" "the question before applying, activated" alt+n
  expect_box_answered "the question before applying"
  xwininfo -id "$preview" | grep -q IsViewable || fail "No closed the preview"
  xdotool windowactivate --sync "$preview"
  keys_to "$preview" "the preview, activated" F6   # on to the window, where Alt+P hands over
  # Wine activates the window without telling the window manager: the X keyboard stays in the preview,
  # which hands the keys on.
  keys_to "$window $preview" "the main window after F6 in the preview" alt+p
  expect_handover "$prog" 3D0F0340078002 19 "CAN Gateway" "after No to the recipe and F6"
  xdotool windowactivate --sync "$preview"
  keys_to "$preview" "the preview, activated" Return
  read_message_box "the second Enter in the preview asked nothing"
  xdotool windowactivate --sync "$box"
  keys_to "$box" "the question before applying, activated" "$yes_key"
  expect_box_answered "the question before applying"
  wait_until "the applied recipe's preview closed" window_gone "$preview"
  keys alt+p
  expect_handover "$prog" 3D6F0340078002 19 "CAN Gateway" "after the recipe was applied"
  click_at 200 17
  keys ctrl+z alt+p
  expect_handover "$prog" 3D0F0340078002 19 "CAN Gateway" "after one Ctrl+Z of the recipe"
  open_recipe Gateway-parkovaci-asistent.tvr
  preview=$(wait_for_window "^Recept: Parkovaci asistent" "the recipe opened in no preview the second time")
  xdotool windowactivate --sync "$preview"
  keys_to "$preview" "the preview, activated" Escape
  wait_until "the preview closed by Escape" window_gone "$preview"
  keys alt+p
  expect_handover "$prog" 3D0F0340078002 19 "CAN Gateway" "after Escape in the preview"
  touch "$prog/stop-lch.txt"
  wait_closed "the stop file did not close the window after the recipe"
  rm -f "$prog/stop-lch.txt"
  for value in x y width height; do
    tr -d '\r' <"$prog/Tarvo.ini" | grep -Eq "^Recipe-$value=-?[0-9]+$" ||
      fail "Tarvo.ini keeps no Recipe-$value: $(od -c "$prog/Tarvo.ini")"
  done
}

# --- The tool windows and the modal question, before anything else is stored.
escape_closes_only_an_open_list "$prog"
start_app 3D0F0340078002 19 "CAN Gateway"
changes_view_by_the_keyboard "$prog"
take_over_a_pasted_reference "$prog"
take_over_lines_of_an_earlier_hand_over "$prog"
question_keeps_the_overview_still "$prog"
touch "$prog/stop-lch.txt"
wait_closed "the stop file did not close the window"
rm -f "$prog/stop-lch.txt"

printf '; shared\r\n[Diag]\r\nPath=C:\\Tools\\Diag\r\nName=K\xf3d\r\n' >"$prog/Tarvo.ini"
touch "$prog/stop-lch.txt"
start_app 3D0F0340078002 19 "CAN Gateway"
wait_until "the stale stop file deleted at start" no_file "$prog/stop-lch.txt"
place_of "$window"
[ "$WIDTH,$HEIGHT" = "684,282" ] || fail "client area ${WIDTH}x$HEIGHT"
first_place=$(frame_place)
[ "$(xdotool getwindowname "$window")" = "Dlouhe kodovani CAN Gateway" ] || fail "caption: $(xdotool getwindowname "$window")"

# --- Type a coding, click a byte, tick a box, type a decimal value, hand over.
click_at 200 17
type_over 3D0F0340078082
click_at $((35 + 23 * 1 + 12)) 61            # byte field 1
click_at $((34 + 7)) $((112 + 16 * 5 + 7))   # bit box 5: 0F -> 2F
click_at $((328 + 16)) 85                    # the decimal field
type_over 170
click_at $((36 + 60)) $((240 + 10))          # the hand-over button; leaving the decimal field takes 170
expect_handover "$prog" 3DAA0340078082 19 "CAN Gateway" "by the button"
wait_until "the coding handed over on the clipboard" clipboard_holds 3DAA0340078082

# --- Alt+P hands over from the coding field, without leaving it.
click_at 200 17
type_over 3DAA0340078083
keys alt+p
expect_handover "$prog" 3DAA0340078083 19 "CAN Gateway" "by Alt+P"

# --- Ctrl+D opens the changes view; "revert all" there, then Ctrl+Z in the window undoes it.
keys ctrl+d
view=$(wait_for_window "^Zmeny proti" "Ctrl+D opened no changes view")
place_of "$view" unframed
xdotool mousemove $((X + 16 + 130 + 40)) $((Y + HEIGHT - 18)) click 1   # "Vratit vse"
click_at $((36 + 60)) $((240 + 10))          # hand over
expect_handover "$prog" 3D0F0340078002 19 "CAN Gateway" "after revert all"
click_at 200 17
keys ctrl+z alt+p
expect_handover "$prog" 3DAA0340078083 19 "CAN Gateway" "after undo"

# --- Find a bit in the overview by its text, toggle it there, hand over in the main window.
toggle_in_overview "parking aid"
click_at $((36 + 60)) $((240 + 10))          # the hand-over button
expect_handover "$prog" 3D8A0340078083 19 "CAN Gateway" "after a toggle in the overview"

# --- A label file with parameters: a value set through the overview and through the row's list.
keys Escape
wait_closed "Escape did not close the window"
start_app 03091200000000 09 Osvetleni
set_parameter_both_ways "$prog"

# --- The stop file closes the window; Tarvo.ini gains the position and the frames of the tool windows
# opened, and keeps everything else.
touch "$prog/stop-lch.txt"
wait_closed "the stop file did not close the window"
printf '; shared\r\n[Diag]\r\nPath=C:\\Tools\\Diag\r\nName=K\xf3d\r\n[Software]\r\nScreen-x=200\r\nScreen-y=320\r\n' >"$work/ini.expected"
expect_ini "$prog" "$work/ini.expected" "Changes Overview" "after the stop file"

# --- The next start opens where the window was; Escape closes it.
rm -f "$prog/stop-lch.txt"
start_app
[ "$(frame_place)" = "$first_place" ] || fail "second start at $(frame_place), first at $first_place"
click_at 200 17
keys Escape
wait_closed "Escape did not close the window"

typed_byte_and_close_question "$prog"
pages_beyond_the_fields "$prog"
short_bit_refuses_a_letter "$prog"
recipe_by_the_keyboard "$prog"

# --- Tarvo.ini as Notepad saves it (UTF-8 with a byte order mark), made read-only: its Language=en
# is found, the stop file closes the window with no error box in the way, and the file stays as it was.
chmod u+w "$prog/Tarvo.ini"
printf '\xef\xbb\xbf[Software]\r\nLanguage=en\r\nScreen-x=210\r\nScreen-y=330\r\n' >"$prog/Tarvo.ini"
chmod a-w "$prog/Tarvo.ini"
cp "$prog/Tarvo.ini" "$work/Tarvo.ini.before"
window_pattern="coding"
start_app 3D0F0340078002 19 "CAN Gateway"
[ "$(xdotool getwindowname "$window")" = "Long coding CAN Gateway" ] || fail "caption: $(xdotool getwindowname "$window")"
touch "$prog/stop-lch.txt"
wait_closed "with a read-only Tarvo.ini the stop file did not close the window"
cmp -s "$work/Tarvo.ini.before" "$prog/Tarvo.ini" || fail "read-only Tarvo.ini: $(od -c "$prog/Tarvo.ini")"
[ ! -e "$prog/Tarvo.ini.new" ] || fail "a Tarvo.ini.new was left beside it"

# --- The English edition on a Czech system (Wine takes windows-1250 from LC_ALL) is handed a module
# text with a letter windows-1252 has not: the caption shows it, its label file is found, and
# from-lch.txt gives it back in windows-1250, as the diagnostic program reads it.
chmod u+w "$prog/Tarvo.ini"
rm -f "$prog/stop-lch.txt"
printf '[Software]\r\nLanguage=en\r\n' >"$prog/Tarvo.ini"
cp "$prog/Labels/19-CAN Gateway-7Byte.xpl" "$prog/Labels/19-Převodovka-7Byte.xpl"
# A Czech locale of our own, so that Wine also reads the UTF-8 command line as such.
mkdir -p "$work/locale"
localedef -i cs_CZ -f UTF-8 "$work/locale/cs_CZ.UTF-8" >/dev/null 2>&1 || [ -d "$work/locale/cs_CZ.UTF-8" ] ||
  fail "no Czech locale could be made (Debian's package locales)"
window_pattern="coding"
LOCPATH="$work/locale" LC_ALL=cs_CZ.UTF-8 start_app 3D0F0340078002 19 "Převodovka"
[ "$(xdotool getwindowname "$window")" = "Long coding Převodovka" ] || fail "caption: $(xdotool getwindowname "$window")"
click_at $((36 + 60)) $((240 + 10))          # the hand-over button
expect_handover "$prog" 3D0F0340078002 19 $'P\xf8evodovka' "of a Czech module text"
touch "$prog/stop-lch.txt"
wait_closed "the stop file did not close the English window"

# --- A stored place beyond every monitor (one unplugged) opens on the screen, and Tarvo.ini is left as
# it was when the window is not moved.
rm -f "$prog/stop-lch.txt"
printf '[Software]\r\nScreen-x=3000\r\nScreen-y=320\r\n' >"$prog/Tarvo.ini"
window_pattern="kodovani"
start_app
place_of "$window"
[ "$FX" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] || fail "a stored place beyond the screen opened at $FX,$FY"
touch "$prog/stop-lch.txt"
wait_closed "the stop file did not close the window brought onto the screen"
cmp -s <(printf '[Software]\r\nScreen-x=3000\r\nScreen-y=320\r\n') "$prog/Tarvo.ini" ||
  fail "Tarvo.ini of an unmoved window: $(od -c "$prog/Tarvo.ini")"

# --- At 144 dpi everything is half as large again: the client area is 1026 x 423.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver -w
rm -f "$prog/stop-lch.txt"
start_app 3D0F0340078002 19 "CAN Gateway"
place_of "$window"
[ "$WIDTH,$HEIGHT" = "1026,423" ] || fail "client area at 144 dpi ${WIDTH}x$HEIGHT"
keys ctrl+d                                  # the changes view, shrunk beside the window
expect_apart "$window" "$(wait_for_window "^Zmeny proti" "Ctrl+D opened no changes view at 144 dpi")" \
  "at 144 dpi the changes view and the window"
touch "$prog/stop-lch.txt"
wait_closed "the stop file did not close the window at 144 dpi"

# --- At 192 dpi the window would be 1368 pixels wide: it steps down to 168 dpi and its frame lies on
# the 1280-wide screen.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
wineserver -w
rm -f "$prog/stop-lch.txt"
start_app 3D0F0340078002 19 "CAN Gateway"
place_of "$window"
[ "$WIDTH,$HEIGHT" = "1197,494" ] && [ "$FX" -ge 0 ] && [ $((X + WIDTH + X - FX)) -le 1280 ] ||
  fail "at 192 dpi the client area is ${WIDTH}x$HEIGHT at $X, the frame from $FX"
touch "$prog/stop-lch.txt"
wait_closed "the stop file did not close the window at 192 dpi"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
wineserver -w

overview_leaves_the_hand_over_button_free "$prog"

# --- The program carries its icon and its version resource.
strings -el "$prog/tarvo.exe" | grep -qx "ProductName" || fail "tarvo.exe has no version resource"
echo "Windows end-to-end round trip under Wine: 1 passed, 0 failed"
