#!/bin/bash
# Builds the readers' fuzz targets with clang (libFuzzer, ASan, UBSan) in a
# build folder of their own and runs each for a fixed time on its seed
# corpus. A finding fails the run; its input is kept under the build
# folder's findings/<target>/ and the command that reproduces it is printed.
#   tools/fuzz/run.sh [seconds per target, default 30] [build folder, default build-fuzz]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-30}
build=${2:-build-fuzz}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; no fuzz target was run" >&2
  exit 1
fi
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPONTIX_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz_targets
failed=0
passed=0
for target in "$build"/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  cp -n tools/fuzz/corpus/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
  log="$build/findings/$name.log"
  if "$target" "$corpus" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz: $name: $runs runs, no finding"
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "fuzz: $name: FINDING (log $log)"
    tail -n 30 "$log"
    for input in "$findings"/*; do
      [ -f "$input" ] && echo "fuzz: reproduce with: $target $input"
    done
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
