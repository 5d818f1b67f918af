#!/bin/bash
# Runs a ctest selection on a busy machine: every core is kept busy by
# plain busy loops (three a core by default) for as long as ctest runs, as
# a user's machine is busy with other work. A test that passes alone but
# fails here waits for a time or a count where it should wait for what it
# checks.
#   tools/busy/run.sh [ctest arguments ...]
# e.g. tools/busy/run.sh -R 'journeys/portal|tools_constructioncheck' -j3
# PONTIX_BUSY_LOOPS=n busy loops a core (default 3); the test folder is
# build/ unless the arguments give --test-dir. The loops end with ctest,
# however it ends (also when this script is interrupted or killed), and
# the script exits with ctest's exit code.
set -uo pipefail
cd "$(dirname "$0")/../.."
per_core=${PONTIX_BUSY_LOOPS:-3}
if ! [[ $per_core =~ ^[0-9]+$ ]]; then
  echo "busy/run.sh: PONTIX_BUSY_LOOPS must be a whole number, not '$per_core'" >&2
  exit 2
fi
test_dir=(--test-dir build)
for a in "$@"; do
  [[ $a == --test-dir ]] && test_dir=()
done

loops=()
tests=
stop_loops() {
  ((${#loops[@]})) || return 0
  kill "${loops[@]}" 2>/dev/null
  wait "${loops[@]}" 2>/dev/null
  loops=()
}
# Interrupted: ctest (and with it its tests) ends first, then the loops.
interrupted() {
  [[ -n $tests ]] && kill -TERM "$tests" 2>/dev/null && wait "$tests" 2>/dev/null
  exit "$1"
}
trap stop_loops EXIT
trap 'interrupted 130' INT
trap 'interrupted 143' TERM HUP

# Each loop also ends by itself once this script is gone (kill -9 leaves no
# trap to run): kill -0 is a shell built-in, so the loop stays busy.
me=$$
cores=$(nproc)
for ((core = 0; core < cores; core++)); do
  for ((n = 0; n < per_core; n++)); do
    if command -v taskset >/dev/null; then
      taskset -c "$core" bash -c 'while kill -0 '"$me"' 2>/dev/null; do :; done' &
    else
      bash -c 'while kill -0 '"$me"' 2>/dev/null; do :; done' &
    fi
    loops+=($!)
  done
done
echo "busy/run.sh: ${#loops[@]} busy loops on $cores cores" >&2

ctest "${test_dir[@]}" --output-on-failure "$@" &
tests=$!
wait "$tests"
status=$?
tests=
stop_loops
exit $status
