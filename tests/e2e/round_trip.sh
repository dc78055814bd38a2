#!/usr/bin/env bash
# End to end: the real program in a private copy of its folder under Xvfb with a window manager
# (openbox, so that frames, activation and focus are real), driven with xdotool as a mechanic would
# drive it; the hand-over file and Tarvo.ini read from disk byte by byte, the clipboard with xclip.
set -euo pipefail
binary=$1
labels=$2
explain="$(dirname "$binary")/tarvo-explain"

# shellcheck source=x11_session.sh
source "$(dirname "$0")/x11_session.sh"
run=("$work/prog/tarvo")
# Yes in the program's questions: Qt speaks Czech (Ano), with its own Alt letter.
yes_key=alt+a

mkdir -p "$work/prog"
cp "$binary" "$work/prog/tarvo"
cp -r "$labels" "$work/prog/Labels"

# Tarvo.ini shared with other programs: comments, backslashes, code-page text, CR LF, other case.
printf '; shared with the diagnostic program\r\n[Diag]\r\nPath=C:\\Tools\\Diag\r\nName=K\xf3d\r\n[SOFTWARE]\r\nscreen-x = 210\r\nScreen-Y=330\r\n' >"$work/prog/Tarvo.ini"
expected_ini() {
  printf '; shared with the diagnostic program\r\n[Diag]\r\nPath=C:\\Tools\\Diag\r\nName=K\xf3d\r\n[SOFTWARE]\r\nscreen-x = %s\r\nScreen-Y=%s\r\n' "$1" "$2"
}

# --- A stale stop file is deleted at start and does not close the new window.
touch "$work/prog/stop-lch.txt"
start_app 3D0F0340078002 19 "CAN Gateway"
[ -e "$work/prog/stop-lch.txt" ] && fail "the stale stop file is still there"
# That something does not happen takes a time to see: the program looks for the stop file every
# second, so after 2.5 s it has looked at least twice.
sleep 2.5
kill -0 "$app_pid" 2>/dev/null || fail "the window closed on a stale stop file"
place_of "$window"
[ "$WIDTH,$HEIGHT" = "684,282" ] || fail "window size ${WIDTH}x$HEIGHT"
[ "$(frame_place)" = "210,330" ] || fail "window frame at $(frame_place), not at the stored 210,330"
[ "$(xdotool getwindowname "$window")" = "Dlouhe kodovani CAN Gateway" ] || fail "caption: $(xdotool getwindowname "$window")"

# --- Paste a coding, click a byte, tick a box, type a decimal value, hand over.
set_clipboard 3D0F0340078082
click_at 200 17                      # the coding field
keys ctrl+a ctrl+v
click_at $((35 + 23 * 1 + 12)) 61    # byte field 1
click_at $((34 + 7)) $((112 + 16 * 5 + 7))  # bit box 5: 0F -> 2F
click_at $((328 + 16)) 85            # the decimal field
keys ctrl+a
xdotool type --delay 30 170          # AA
click_at $((36 + 60)) $((240 + 10))  # the hand-over button; leaving the decimal field commits 170
expect_handover "$work/prog" 3DAA0340078082 19 "CAN Gateway" "by the button"
wait_until "the coding handed over on the clipboard" clipboard_holds 3DAA0340078082

# --- The button's Alt accelerator hands over too, without leaving the coding field.
click_at 200 17
keys ctrl+a
xdotool type --delay 30 3DAA0340078083
xdotool key alt+p
expect_handover "$work/prog" 3DAA0340078083 19 "CAN Gateway" "by Alt+P"

# --- A paste of two lines keeps the first; the hand-over file holds exactly three lines.
set_clipboard $'3D0F0340078002\r\nnext line\r\n'
click_at 200 17
keys ctrl+a ctrl+v
# --- The arrows move from a box to the hand-over button, and Enter presses it.
click_at $((35 + 23 * 6 + 12)) 61    # byte field 6
click_at $((34 + 7)) $((112 + 16 * 7 + 7))  # bit box 7: 02 -> 82
keys Down Return
expect_handover "$work/prog" 3D0F0340078082 19 "CAN Gateway" "after a two-line paste"

# --- Changes by the keyboard: tick a box, Ctrl+D takes the keyboard into the changes view, Down and
# Enter revert its first line, F6 goes back to the window where Ctrl+Z undoes the revert, Escape closes
# the view and leaves Tarvo open; hand over. The coding log names the changed bits in words.
click_at $((35 + 23 * 1 + 12)) 61            # byte field 1
click_at $((34 + 7)) $((112 + 16 * 5 + 7))   # bit box 5: 0F -> 2F
keys ctrl+d
view=$(wait_for_window "^Zmeny proti" "Ctrl+D opened no changes view")
keys_to "$view" "the changes view that Ctrl+D opened" Down Return   # byte 1 bit 5 back
xdotool key F6
keys_to "$window" "the main window, after F6 in the changes view" ctrl+z   # undoes the revert
xdotool key F6
keys_to "$view" "the changes view, after F6 in the window" Escape
wait_until "the changes view closed by Escape" no_window_shows "^Zmeny proti"
keys_to "$window" "the main window, after Escape in the changes view" alt+p
expect_handover "$work/prog" 3D2F0340078082 19 "CAN Gateway" "after revert and undo"
wait_until "the log record of the revert and undo" file_has "$work/prog/Tarvo-log.csv" ';3D2F0340078082;'
log=$("$explain" --log "$work/prog/Tarvo-log.csv")
grep -q '19  CAN Gateway  3D0F0340078002 -> 3D2F0340078082$' <<<"$log" || fail "coding log: $log"
grep -q '^    byte 1 bit 5: 0 -> 1 Parking aid$' <<<"$log" || fail "coding log: $log"
grep -q '^    byte 6 bit 7: 0 -> 1' <<<"$log" || fail "coding log: $log"

# --- Find a bit in the overview by its text, toggle it there, hand over in the main window.
toggle_in_overview "parking aid"
click_at $((36 + 60)) $((240 + 10))          # the hand-over button
expect_handover "$work/prog" 3D0F0340078082 19 "CAN Gateway" "after a toggle in the overview"

# --- A recipe by the keyboard: Ctrl+R opens the file dialog in Recepty, the preview lists the steps
# with the one the labels refuse (its text stands in byte 6), Enter asks first, Yes applies the other
# two as one change of the coding, and the preview closes; the hand-over file holds the result.
mkdir -p "$work/prog/Recepty"
printf ';Parkovani;e2e\r\nByte 01 Bit 5 = 1 Parking aid\r\nByte 01 Bit 6 = 1 Trailer module\r\nByte 03 Bit 0 = 1 Gateway in transport mode\r\n' \
  >"$work/prog/Recepty/e2e.tvr"
open_recipe e2e.tvr
preview=$(wait_for_window "^Recept: Parkovani" "the recipe opened no preview")
keys_to "$preview" "the preview of the recipe opened" Return
question=$(wait_for_window "^Long Coding$" "applying with a refused step asked nothing")
xdotool windowactivate --sync "$question"
keys_to "$question" "the question before applying the recipe" "$yes_key"
wait_until "the preview closed after applying" window_gone "$preview"
keys alt+p
expect_handover "$work/prog" 3D6F0340078082 19 "CAN Gateway" "after the recipe"

# --- A recipe opened while another's preview is open: the new preview takes the keyboard and keeps it
# (the main window's activation as the file dialog closes must not start the two windows taking it in turns).
open_recipe e2e.tvr
preview=$(wait_for_window "^Recept: Parkovani" "the recipe opened no preview")
wait_keyboard_in "$preview" "the preview of the recipe opened"
click_at 300 17  # the main window, where Ctrl+R waits for the keyboard
open_recipe e2e.tvr
wait_keyboard_in "$preview" "the preview of the recipe opened again"
# That the keyboard stays takes a time to see: the windows taking it in turns would show within 1.5 s.
for _ in 1 2 3 4 5; do
  keyboard_in "$preview" >"$work/seen" || fail "the second preview did not keep the keyboard: $(<"$work/seen")"
  sleep 0.3
done
xdotool key Escape
wait_until "the preview closed by Escape" window_gone "$preview"

# --- A sister car's coding as the reference: Ctrl+D, then Ctrl+V with the coding on the clipboard takes
# it as the reference and leaves the keyboard in the list, where Ctrl+A chooses both lines and Enter
# takes them over; the hand-over file holds the reference digit for digit, its case included.
set_clipboard 3d2f0340078002
keys ctrl+d
view=$(wait_for_window "^Zmeny proti" "Ctrl+D opened no changes view for a reference")
keys_to "$view" "the changes view that Ctrl+D opened" ctrl+v ctrl+a
coding_field=$(picture_of "$window" 506x18+36+8)
xdotool key Return
# Once the window shows the coding taken over, the keyboard is where the take-over left it.
wait_until "the coding taken over shown in the window" picture_changed "$window" 506x18+36+8 "$coding_field"
keyboard_in "$view" >"$work/seen" || fail "the take-over left the changes view: $(<"$work/seen")"
xdotool key Escape
wait_until "the changes view closed by Escape" window_gone "$view"
keys alt+p
expect_handover "$work/prog" 3d2f0340078002 19 "CAN Gateway" "of a reference taken over"

# --- A label file with parameters: a value set through the overview and through the row's list; the
# log names the parameter by its values.
keys Escape
wait_closed "Escape did not close the window"
start_app 03091200000000 09 Osvetleni
set_parameter_both_ways "$work/prog"
wait_until "the log record of Halogen" file_has "$work/prog/Tarvo-log.csv" ';03081200000000;'
log=$("$explain" --log "$work/prog/Tarvo-log.csv")
grep -q '^    Byte 1 Typ svetlometu: Xenon -> LED$' <<<"$log" || fail "coding log: $log"
grep -q '^    Byte 1 Typ svetlometu: Xenon -> Halogen$' <<<"$log" || fail "coding log: $log"

# --- The stop file closes the window; Tarvo.ini changes in its two values alone, and gains the frames
# of the tool windows opened.
xdotool windowmove --sync "$window" 150 100
place=$(frame_place)
touch "$work/prog/stop-lch.txt"
wait_closed "the stop file did not close the window"
expected_ini "${place%,*}" "${place#*,}" >"$work/ini.expected"
expect_ini "$work/prog" "$work/ini.expected" "Changes Overview Recipe" "after the stop file"
cp "$work/prog/Tarvo.ini" "$work/ini.after-stop"

# --- A short coding from the diagnostic program, with no label file: the start-up box stands over
# the window, which opens where it was left, and the coding comes back unchanged.
rm -f "$work/prog/stop-lch.txt"
for turn in 1 2 3; do
  start_app 19 46 Komfort
  take_startup_box
  [ "$(frame_place)" = "$place" ] || fail "start $turn: window frame at $(frame_place), not at $place"
  keys alt+p
  expect_handover "$work/prog" 19 46 Komfort "of the short coding, start $turn"
  touch "$work/prog/stop-lch.txt"
  wait_closed "the stop file did not close the window"
  rm -f "$work/prog/stop-lch.txt"
done
cmp -s "$work/ini.after-stop" "$work/prog/Tarvo.ini" || fail "Tarvo.ini after three starts: $(od -c "$work/prog/Tarvo.ini")"

typed_byte_and_close_question "$work/prog"
pages_beyond_the_fields "$work/prog"
short_bit_refuses_a_letter "$work/prog"

# --- Escape closes the window.
start_app
click_at 200 17
keys Escape
wait_closed "Escape did not close the window"

overview_leaves_the_hand_over_button_free "$work/prog"
echo "end-to-end round trip: 1 passed, 0 failed"
