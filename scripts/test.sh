#!/usr/bin/env bash
# Builds the client and runs every test, headless. Usage: scripts/test.sh [ctest args...]
# The last thing it prints is CTest's summary.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
build="${PELLORIN_BUILD_DIR:-$here/build}"
jobs="$(nproc)"
# Every layout is built (the configured one, Malaysia unless PELLORIN_LAYOUT names another, as
# App and Pellorin; the two others beside it) and started by the tests.
bash "$here/scripts/configure.sh" "$build" -DPELLORIN_OTHER_LAYOUTS=ON
cmake --build "$build" --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
status=0
# Fuzz the record readers and the link path for a bounded time when the fuzz script exists. The
# fuzz run (a clang build of its own, then about 40 s) goes on beside the tests, at a lower
# priority: run before them it added its whole length to the run, while at the end of the tests
# all processors but the one of the longest test stood idle. Its output is kept in the build
# folder and shown when it fails, so CTest's summary stays the last thing printed.
fuzz_pid=""
fuzz_log="$build/fuzz.log"
if [ -x "$here/scripts/fuzz.sh" ] && { [ $# -eq 0 ] || [ "${1:-}" = "--all" ]; }; then
  nice -n 10 bash "$here/scripts/fuzz.sh" >"$fuzz_log" 2>&1 &
  fuzz_pid=$!
  echo "fuzz: running beside the tests (output in $fuzz_log)"
fi
# Tests listed in tests/quarantine.txt are built but skipped (each line says why), unless --all.
exclude=()
if [ "${1:-}" = "--all" ]; then
  shift
else
  # An empty list (comments only) is fine: grep finding nothing must not end the script.
  names=$({ grep -v '^#' "$here/tests/quarantine.txt" || true; } | awk 'NF {print $1}' | paste -sd'|')
  if [ -n "$names" ]; then exclude=(-E "^(${names})\$"); fi
fi
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 300 "${exclude[@]}" "$@" || status=$?
if [ -n "$fuzz_pid" ] && ! wait "$fuzz_pid"; then
  cat "$fuzz_log"
  echo "fuzz: failed (output above, also in $fuzz_log)"
  status=1
fi
exit $status
