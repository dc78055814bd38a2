#!/usr/bin/env bash
# A picture of the main window under Wine with a high-contrast black scheme, into
# docs/tarvo-windows-high-contrast.png. Wine keeps high contrast off whatever its settings say, so the
# window is the one of the Windows test program's high-contrast test (tests/win/accessibility_test.cpp),
# which turns it on for the program and sets the scheme's system colours; it stays up for the picture.
# Usage: scripts/windows-high-contrast-screenshot.sh build-win/tests/tarvo_win_tests.exe [docs]
set -euo pipefail
exe=$(realpath "$1")
docs=${2:-docs}
root=$(cd "$(dirname "$0")/.." && pwd)
docs=$(cd "$docs" && pwd)
# shellcheck source=../tests/e2e/x11_session.sh
source "$root/tests/e2e/x11_session.sh"
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all
wineboot -i >/dev/null 2>&1
# The scheme in Wine's settings as well, as a user of Wine sets it: the system draws its controls from them.
for colour in "Window 0 0 0" "WindowText 255 255 255" "Hilight 26 235 255" "HilightText 0 0 0" \
              "HotTrackingColor 255 255 0" "ButtonFace 0 0 0" "ButtonText 255 255 255" "ButtonHilight 255 255 255" \
              "ButtonLight 0 0 0" "ButtonShadow 255 255 255" "ButtonDkShadow 0 0 0" "WindowFrame 255 255 255" \
              "GrayText 63 242 63"; do
  wine reg add 'HKCU\Control Panel\Colors' /v "${colour%% *}" /t REG_SZ /d "${colour#* }" /f >/dev/null 2>&1
done
wineserver -w
run=(env TARVO_HOLD_MS=6000 wine "$exe" --gtest_filter=MainWindowHighContrast.*)
start_app
sleep 2
place_of "$window"
xwd -root -silent | convert xwd:- -crop "$((X - FX + WIDTH + X - FX))x$((Y - FY + HEIGHT + X - FX))+$FX+$FY" +repage \
  "$docs/tarvo-windows-high-contrast.png"
wait "$app_pid" || fail "the high-contrast test failed: $(cat "$work/app.log")"
app_pid=""
