#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the client need.
# Safe to run again: it only calls apt-get when something is missing.
# With --versions it then prints every installed package with its version, one per line (CI
# does, so that a library found vulnerable later can be traced to the builds that used it).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git mold
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-tools-dev libqt6sql6-sqlite
  qt6-websockets-dev qt6-svg-dev qt6-webengine-dev qt6-webchannel-dev qt6-httpserver-dev
  qcoro-qt6-dev qtkeychain-qt6-dev libqrencode-dev libsimdjson-dev libbenchmark-dev libfontconfig-dev
  clang libclang-rt-14-dev
  python3 python3-aiohttp python3-socketio python3-pil
  gnome-keyring dbus dbus-x11 libglib2.0-bin libsecret-tools libsecret-1-0 xdg-utils
  zbar-tools libzbar-dev
  fonts-dejavu-core fonts-noto-cjk fonts-allerta
  xvfb libgl1-mesa-dri
)

# One dpkg-query for the whole list: one per package took seconds on a busy machine, at every
# start of the demo and of the tests. A package it does not know is left out of its output.
installed=" $({ dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true; } |
  awk '/ install ok installed$/ {print $1}' | tr '\n' ' ') "
missing=()
for p in "${packages[@]}"; do
  if [[ "$installed" != *" $p "* ]]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ "${1:-}" = "--versions" ]; then
  echo "Installed packages (name version):"
  dpkg-query -W -f='${binary:Package} ${Version}\n' | sort
fi
