#!/usr/bin/env bash
# Runs every fuzz target for a while on its seed corpus; fails on the first finding.
set -euo pipefail
build=$1
seconds=${2:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/fuzz-out"
mkdir -p "$out"
status=0
for corpus in "$root"/fuzz/corpus/*/; do
  target=$(basename "$corpus")
  work="$out/corpus-$target"
  mkdir -p "$work"
  echo "== fuzz_$target for ${seconds}s"
  extra=()
  # The form target's inputs are event sequences: long ones from the start make every run count.
  [ "$target" = form_events ] && extra=(-len_control=0 -max_len=2048)
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
       "${extra[@]}" -artifact_prefix="$out/$target-" "$work" "$corpus" >"$out/$target.log" 2>&1; then
    tail -30 "$out/$target.log"
    echo "fuzz_$target: FINDING (input saved in $out/$target-*)"
    status=1
  else
    grep -E '^#[0-9]+.*(DONE|pulse)|^form events run' "$out/$target.log" | tail -2 || true
  fi
done
[ $status -eq 0 ] && echo "fuzzing: $(ls -d "$root"/fuzz/corpus/*/ | wc -l) passed, 0 failed"
exit $status
