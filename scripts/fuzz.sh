#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz: clang, libFuzzer and the sanitizers) and runs them all at
# once, each for a fixed time on its seed corpus fuzz/corpus/NAME: scripts/fuzz.sh [SECONDS]
# (25 by default). A finding (a crash, a sanitizer's report, a block-ledger problem, a timeout,
# too much memory) fails the run; its reproducer is kept in build/fuzz-findings/ and printed in
# base64. Replay it with build/fuzz/bin/fuzz_NAME FILE (any build has fuzz_NAME as a replayer).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-25}"
bash scripts/setup.sh fuzz

findings=build/fuzz-findings
work=build/fuzz-work
rm -rf "$findings" "$work"
mkdir -p "$findings" "$work"

names=()
pids=()
for target in build/fuzz/bin/fuzz_*; do
  name="${target##*/fuzz_}"
  mkdir -p "$work/$name"
  # New inputs go to the work folder; the seed corpus in the tree stays as it is. The plug-ins'
  # machine contexts outlive an input, so the leak check runs at the end, not after each input.
  "$target" -max_total_time="$seconds" -timeout=10 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$work/$name" "fuzz/corpus/$name" >"$work/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done

passed=0
failed=0
for i in "${!names[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then
    passed=$((passed + 1))
    echo "fuzz_$name: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/$name.log"), nothing found"
  else
    failed=$((failed + 1))
    echo "fuzz_$name found a fault:"
    tail -n 80 "$work/$name.log"
  fi
done
for artifact in "$findings"/*; do
  [ -e "$artifact" ] || continue
  echo "reproducer $artifact (base64):"
  base64 "$artifact"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
