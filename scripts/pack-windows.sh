#!/usr/bin/env bash
# Packs the Windows programs: both .exe files, the Labels and Recepty folders and a short read-me, in one zip.
set -euo pipefail
build=$1
zip=$2
root=$(cd "$(dirname "$0")/.." && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/Tarvo"
cp "$build/tarvo.exe" "$build/tarvo-explain.exe" "$stage/Tarvo/"
cp -r "$root/Labels" "$stage/Tarvo/Labels"
cp -r "$root/Recepty" "$stage/Tarvo/Recepty"
# The read-me in Windows line ends, for Notepad.
sed 's/$/\r/' "$root/docs/windows-readme.txt" >"$stage/Tarvo/README.txt"
mkdir -p "$(dirname "$zip")"
rm -f "$zip"
zip_path=$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")
(cd "$stage" && cmake -E tar cf "$zip_path" --format=zip Tarvo)
echo "packed $zip"
