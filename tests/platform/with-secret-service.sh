#!/usr/bin/env bash
# Runs a test against a Secret Service of its own: a private session bus, a fresh HOME and a
# gnome-keyring holding an unlocked login keyring. The keyring's pid is handed to the test in
# PELLORIN_KEYRING_PID so that it can make the service stop answering, and its password in
# PELLORIN_KEYRING_PASSWORD so that it can unlock the keyring it has locked.
set -euo pipefail
if [ "$#" -eq 0 ]; then
  echo "usage: $0 <test program> [args...]" >&2
  exit 2
fi
for tool in dbus-run-session gnome-keyring-daemon gdbus; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p -m 700 "$home/run"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/.local/share" \
  XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
unset GNOME_KEYRING_CONTROL SSH_AUTH_SOCK

inner='
set -eu
# A non-empty password: with an empty one the daemon wants a prompt to create the keyring. The
# test is given it too, to open the keyring again after it has locked it.
PELLORIN_KEYRING_PASSWORD="pellorin-test"
printf %s "$PELLORIN_KEYRING_PASSWORD" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
PELLORIN_KEYRING_PID=$!
export PELLORIN_KEYRING_PID PELLORIN_KEYRING_PASSWORD
gdbus wait --session --timeout 30 org.freedesktop.secrets
status=0
"$@" || status=$?
kill -CONT "$PELLORIN_KEYRING_PID" 2>/dev/null || true
kill "$PELLORIN_KEYRING_PID" 2>/dev/null || true
wait "$PELLORIN_KEYRING_PID" 2>/dev/null || true
exit $status
'
status=0
dbus-run-session -- bash -c "$inner" bash "$@" 2> >(grep -v "Failed to set fd limit" >&2) || status=$?
exit $status
