#!/usr/bin/env bash
# Runs a test on an X server of its own: an Xvfb on a display number it picks itself (the first
# free one), with Qt's xcb platform, so the test sees what a player's desktop does (offscreen
# Qt never loads an OpenGL driver). The server ends with the test. It never resets (-noreset): by
# default it resets when its last client leaves and refuses a client that connects meanwhile, as
# a test's second client, started while its first is ending, can.
set -euo pipefail
if [ "$#" -eq 0 ]; then
  echo "usage: $0 <test program> [args...]" >&2
  exit 2
fi
command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
displayfd="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfd" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$displayfd"' EXIT
for _ in $(seq 100); do
  [ -s "$displayfd" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$displayfd" ] || { echo "Xvfb named no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$displayfd")" QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit $status
