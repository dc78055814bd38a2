#!/usr/bin/env bash
# Runs a Windows test program under Wine in an X session of its own: its top-level windows need a display.
# Usage: tests/win/in_x_session.sh program.exe [arguments]
set -euo pipefail
# shellcheck source=../e2e/x11_session.sh
source "$(cd "$(dirname "$0")/../e2e" && pwd)/x11_session.sh"
wine "$@"
