#!/usr/bin/env bash
# Pictures of tarvo.exe under Wine on a 1280 x 1024 screen at 96, 120, 144 and 192 dpi (at 192 dpi the
# window steps down to fit the screen), and of the about box at 120 dpi, into docs/. Byte 0 bit 7 carries
# a long text, to show how a text too long for the window ends. At 96 and 144 dpi the preview of the
# gateway's sample recipe follows, with its refused step.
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
