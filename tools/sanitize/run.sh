#!/bin/bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer
# (LeakSanitizer with the suppressions of tests/lsan.supp, which name only
# leaks wholly inside system libraries, and the settings every sanitized test
# gets: PONTIX_LSAN_OPTIONS in cmake/Pontix.cmake, held by tests/sanitize) in
# a build folder of its own and runs every test, the journeys included. Green
# only when the project's own code is clean.
#   tools/sanitize/run.sh [build folder, default build-asan] [ctest arguments ...]
# PONTIX_JOBS=n limits the parallel jobs of the build and of the tests (the
# sanitized build needs much memory per compile; default: every core).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-asan}
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPONTIX_SANITIZE=ON
cmake --build "$build" ${PONTIX_JOBS:+-j "$PONTIX_JOBS"}
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
  ctest --test-dir "$build" --output-on-failure -j"${PONTIX_JOBS:-$(nproc)}" "$@"
