#!/usr/bin/env bash
# Pictures of tarvo.exe under Wine on a 1280 x 1024 screen at 96, 120, 144 and 192 dpi (at 192 dpi the
# window steps down to fit the screen), of the about box at 120 dpi, of the changes view at 96 and
# 144 dpi, and of the preview of the gateway's sample recipe with its refused step at 96 and 144 dpi, into
# docs/. Byte 0 bit 7 carries a long text, to show how a text too long for the window ends.
# Usage: scripts/windows-screenshots.sh build-win/tarvo.exe [docs]
set -euo pipefail
exe=$1
docs=${2:-docs}
root=$(cd "$(dirname "$0")/.." && pwd)
docs=$(cd "$docs" && pwd)
export TARVO_E2E_SCREEN=${TARVO_E2E_SCREEN:-1280x1024}
# shellcheck source=../tests/e2e/x11_session.sh
source "$root/tests/e2e/x11_session.sh"
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all
wineboot -i >/dev/null 2>&1

prog="$work/Tarvo"
mkdir -p "$prog"
cp "$exe" "$prog/tarvo.exe"
cp -r "$root/Labels" "$prog/Labels"
cp -r "$root/Recepty" "$prog/Recepty"
sed -i 's/^Byte 00 Bit 7 .*/Byte 00 Bit 7 All-wheel drive with the electronically controlled centre differential, the torque vectoring rear axle and its own fault memory/' \
  "$prog/Labels/19-CAN Gateway-7Byte.xpl"
run=(wine "$prog/tarvo.exe")

# The changes view against a reference, two of its lines chosen: at 96 dpi the last of two earlier
# hand-overs in the coding log, at 144 dpi a coding pasted from the clipboard.
shoot_changes_view() {
  local dpi=$1 coding letter
  at() { echo $(($1 * dpi / 96)); }
  for coding in 3D2F0340078002 3D2F0340078003 3D2B0341078003; do
    click_at "$(at 200)" "$(at 17)"
    type_over $coding
    [ $coding = 3D2B0341078003 ] || xdotool key alt+p
    sleep 0.5
  done
  printf '3D2B0340078103' | xclip -selection clipboard
  xdotool key ctrl+d
  view=$(wait_for_window "^Zmeny proti" "Ctrl+D opened no changes view at $dpi dpi")
  sleep 1
  if [ "$dpi" = 96 ]; then
    # The reference list's caption letter, then the last hand-over, then on into the list.
    letter=$(sed -n 's/.*TextKey::SReferenceCaption, "[^&]*&\(.\).*/\1/p' "$root/src/texts/texts_cs.cpp")
    xdotool key "alt+${letter,,}" Down Tab Tab
  else
    xdotool key ctrl+v
  fi
  sleep 0.5
  xdotool key Down shift+Down
  sleep 1
  place_of "$view" unframed              # Wine draws the tool window's frame itself
  xwd -root -silent | convert xwd:- -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$docs/tarvo-windows-changes-${dpi}dpi.png"
  xdotool key Escape
  sleep 0.5
}

shoot() {  # the window's frame, as a user sees it; "unframed": a tool window, which Wine frames itself
  place_of "$1" "${3:-}"
  xwd -root -silent | convert xwd:- -crop "$((X - FX + WIDTH + X - FX))x$((Y - FY + HEIGHT + X - FX))+$FX+$FY" +repage "$2"
}

for dpi in ${DPIS:-96 120 144 192}; do
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -w
  printf '[Software]\r\nScreen-x=20\r\nScreen-y=40\r\n' >"$prog/Tarvo.ini"
  start_app 3D0F0340078002 19 "CAN Gateway"
  sleep 1
  shoot "$window" "$docs/tarvo-windows-${dpi}dpi.png"
  place_of "$window"
  echo "$dpi dpi: frame at $FX,$FY, client ${WIDTH}x$HEIGHT"
  if [ "$dpi" = 120 ]; then
    click_at 200 17
    xdotool key F1
    about=$(wait_for_window "O programu" "F1 opened no about box")
    # Under Wine with openbox the box's first drawing reaches the screen only once the box has moved.
    place_of "$about"
    xdotool windowmove "$about" "$FX" "$FY"
    sleep 1
    shoot "$about" "$docs/tarvo-windows-about-120dpi.png"
    xdotool key Escape
    sleep 0.5
  fi
  if [ "$dpi" = 96 ] || [ "$dpi" = 144 ]; then shoot_changes_view "$dpi"; fi
  if [ "$dpi" = 96 ] || [ "$dpi" = 144 ]; then
    open_recipe Gateway-parkovaci-asistent.tvr
    preview=$(wait_for_window "^Recept: Parkovaci asistent" "the recipe opened in no preview")
    sleep 1
    shoot "$preview" "$docs/tarvo-windows-recipe-${dpi}dpi.png" unframed
    xdotool windowactivate --sync "$preview" key Escape
    sleep 0.5
  fi
  touch "$prog/stop-lch.txt"
  wait_closed "the stop file did not close the window at $dpi dpi"
  rm -f "$prog/stop-lch.txt"
done
