#!/usr/bin/env bash
# Builds the client and runs every test, headless. Usage: scripts/test.sh [ctest args...]
# The last thing it prints is CTest's summary.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
build="${PELLORIN_BUILD_DIR:-$here/build}"
jobs="$(nproc)"
# A build folder made here goes without debug information, which no test reads and which took
# much of the build's time; one configured before keeps its choice (PELLORIN_DEBUG_INFO).
fresh=()
if [ ! -f "$build/CMakeCache.txt" ]; then fresh=(-DPELLORIN_DEBUG_INFO=OFF); fi
# Every layout is built (the configured one, Malaysia unless PELLORIN_LAYOUT names another, as
# App and Pellorin; the two others beside it) and started by the tests.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLORIN_OTHER_LAYOUTS=ON \
  ${PELLORIN_LAYOUT:+-DPELLORIN_LAYOUT="$PELLORIN_LAYOUT"} "${fresh[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
status=0
# Fuzz the record readers and the link path for a bounded time when the fuzz script exists.
if [ -x "$here/scripts/fuzz.sh" ] && { [ $# -eq 0 ] || [ "${1:-}" = "--all" ]; }; then
  bash "$here/scripts/fuzz.sh" || status=1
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
exit $status
