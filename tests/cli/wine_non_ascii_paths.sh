#!/usr/bin/env bash
# tarvo-explain.exe under Wine on files whose names hold letters beyond ASCII, in a program folder named
# so as well: a label file checked, a log's history, and a missing file named in its message as typed.
# Usage: wine_non_ascii_paths.sh tarvo-explain.exe LABELS_FOLDER
set -euo pipefail
exe=$1
labels=$2
work=$(mktemp -d)
# Wine's server ends with the test: a test after it starts its own, with its own display.
trap 'wineserver -w; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prog="$work/Dílna Tarvo"
mkdir -p "$prog"
cp "$exe" "$prog/tarvo-explain.exe"
# é is in every Western and Central European code page, ř only in the Central European one.
cp "$labels/19-CAN Gateway-7Byte.xpl" "$prog/é ř.xpl"
printf 'Time;Module;Module text;Original coding;New coding;Changes\r\n2026-12-28T09:00:00;19;Gateway;3D0F0340078002;3D2F0340078002;\r\n' \
  >"$prog/Tarvo-log.csv"

# Runs the program; its exit status in status, its output in out and err.
run() {
  status=0
  wine "$prog/tarvo-explain.exe" "$@" >"$work/out" 2>"$work/err" || status=$?
  out=$(tr -d '\r' <"$work/out")
  err=$(tr -d '\r' <"$work/err")
}

run --check "$prog/é ř.xpl"
[ "$status" = 0 ] || fail "--check on 'é ř.xpl' gave exit $status: $err"
[ -z "$out$err" ] || fail "--check on a clean label file printed: $out$err"

run --history "$prog/Tarvo-log.csv"
[ "$status" = 0 ] || fail "--history in 'Dílna Tarvo' gave exit $status: $err"
grep -q '3D0F0340078002 -> 3D2F0340078002' <<<"$out" || fail "--history listed no hand-over: $out"

run --check "$prog/chybí ř.xpl"
[ "$status" = 2 ] || fail "--check on a missing file gave exit $status: $err"
grep -qF "chybí ř.xpl: " <<<"$err" || fail "the message did not name 'chybí ř.xpl' as typed: $err"
echo "tarvo-explain.exe reads and names files beyond ASCII"
