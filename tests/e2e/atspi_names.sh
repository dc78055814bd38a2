#!/usr/bin/env bash
# End to end through AT-SPI: the real program under Xvfb with openbox, on a session bus and an
# accessibility bus of its own, read as a screen reader reads it (atspi_names.py).
set -euo pipefail
binary=$1
labels=$2
# A private session bus, so that the test never meets the desktop's screen reader or its programs, and a
# runtime folder of its own: the accessibility bus puts its socket there, where runs side by side would
# otherwise take each other's.
if [ -z "${TARVO_E2E_OWN_BUS:-}" ]; then
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  XDG_RUNTIME_DIR=$runtime TARVO_E2E_OWN_BUS=1 dbus-run-session -- "$0" "$@"
  exit
fi

# shellcheck source=x11_session.sh
source "$(dirname "$0")/x11_session.sh"
run=("$work/prog/tarvo")
mkdir -p "$work/prog"
cp "$binary" "$work/prog/tarvo"
cp -r "$labels" "$work/prog/Labels"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1  # Qt joins the accessibility bus without a screen reader running
start_app 3D0F0340078002 19 "CAN Gateway"
/usr/bin/python3 "$e2e_dir/atspi_names.py" || fail "AT-SPI read the window otherwise"
echo "PASS: AT-SPI"
