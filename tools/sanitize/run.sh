#!/bin/bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer
# (LeakSanitizer with the suppressions of tests/lsan.supp, which name only
# leaks wholly inside system libraries) in a build folder of its own and runs
# every test, the journeys included. Green only when the project's own code
# is clean.
#   tools/sanitize/run.sh [build folder, default build-asan] [ctest arguments ...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-asan}
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPONTIX_SANITIZE=ON
cmake --build "$build"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
