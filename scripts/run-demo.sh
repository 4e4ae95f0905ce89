#!/usr/bin/env bash
# Builds the client, starts the bundled demo site on this machine and runs the client against it.
# Extra arguments go to the client (e.g. a deep link: scripts/run-demo.sh 'pellorin://open?code=ABC').
# PELLORIN_LAYOUT=origin (or t5) in the environment runs another layout; without it, Malaysia.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
build="${PELLORIN_BUILD_DIR:-$here/build}"
bash "$here/scripts/configure.sh" "$build"
cmake --build "$build" --parallel "$(nproc)" --target Pellorin App

# The site origin the client was built for (loopback by default).
origin="$(sed -n 's/^PELLORIN_SITE_ORIGIN:STRING=//p' "$build/CMakeCache.txt")"
port="$(printf '%s' "$origin" | sed -n 's#^http://\(127\.[0-9.]*\|localhost\):\([0-9]*\).*#\2#p')"

server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT

port_open() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

if [ -n "$port" ] && port_open "$port"; then
  # A second site could not bind the port, and the readiness check below would be answered by
  # the first one anyway: use the site that is already there.
  echo "A site already answers on $origin: the client uses it."
elif [ -f "$here/demo/server.py" ] && [ -n "$port" ]; then
  echo "Starting the demo site on $origin"
  /usr/bin/python3 "$here/demo/server.py" "$port" &
  server_pid=$!
  up=""
  for _ in $(seq 1 150); do
    if ! kill -0 "$server_pid" 2>/dev/null; then
      echo "the demo site did not start" >&2
      exit 1
    fi
    if port_open "$port"; then
      up=1
      break
    fi
    sleep 0.2
  done
  if [ -z "$up" ]; then
    echo "the demo site did not open port $port" >&2
    exit 1
  fi
elif [ -n "$port" ]; then
  echo "No demo site in this tree yet (demo/server.py): starting the client on its own."
else
  echo "The client is built for $origin, not a local demo site: starting the client on its own."
fi

# Chromium refuses its sandbox when run as root (containers); the web views then run without it.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

layout="$(sed -n 's/^PELLORIN_LAYOUT:STRING=//p' "$build/CMakeCache.txt")"
case "$layout" in
  my) echo "Layout: my (Malaysia)" ;;
  origin) echo "Layout: origin (the default layout)" ;;
  t5) echo "Layout: t5 (template-5)" ;;
  *) echo "Layout: $layout" ;;
esac

status=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: running the client inside a virtual X server (xvfb-run)."
  # -noreset: the server would otherwise reset when its last client leaves, refusing any that
  # connects meanwhile.
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$build/Pellorin" "$@" || status=$?
else
  "$build/Pellorin" "$@" || status=$?
fi
exit $status
