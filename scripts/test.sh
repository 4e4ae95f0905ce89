#!/usr/bin/env bash
# Builds the client and runs every test, headless. Usage: scripts/test.sh [ctest args...]
# The last thing it prints is CTest's summary.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
build="${PELLORIN_BUILD_DIR:-$here/build}"
jobs="$(nproc)"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
status=0
# Fuzz the record readers for a bounded time when the fuzz script exists.
if [ -x "$here/scripts/fuzz.sh" ] && [ $# -eq 0 ]; then
  bash "$here/scripts/fuzz.sh" || status=1
fi
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" "$@" || status=$?
exit $status
