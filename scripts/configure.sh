#!/usr/bin/env bash
# Configures the build folder that scripts/run-demo.sh and scripts/test.sh share.
# Usage: scripts/configure.sh <build folder> [cmake args...]
#
# The layout is named at every run: PELLORIN_LAYOUT from the environment, else Malaysia ("my",
# the default of a build). Left to the cache, one PELLORIN_LAYOUT=origin run would make every
# later plain run build and run the default layout.
#
# A build folder made here is made for one clean build, whichever script comes first: no debug
# information (no test reads it), App and the tests compiled in batches of files, and no
# precompiled headers (loading their 300 MB into each compiler cost more than it saved, with few
# files per program left to share them). A folder configured before keeps those three choices
# (PELLORIN_DEBUG_INFO, PELLORIN_UNITY_BUILD, CMAKE_DISABLE_PRECOMPILE_HEADERS), so a developer's
# own debug build stays one.
#
# A folder whose cache already holds every setting asked for is not configured again: the build
# that follows runs CMake itself when a CMake file, or the set of sources, changed since. A new
# setting (another layout, say) configures here.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
shift
fresh=()
if [ ! -f "$build/CMakeCache.txt" ]; then
  fresh=(-DPELLORIN_DEBUG_INFO=OFF -DPELLORIN_UNITY_BUILD=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON)
fi
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLORIN_LAYOUT="${PELLORIN_LAYOUT:-my}" "${fresh[@]}" "$@")

# Whether the cache holds each -D<name>[:<type>]=<value> of the arguments; anything else (another
# kind of argument, a folder never generated) asks for a configure run.
cached() {
  [ -f "$build/CMakeCache.txt" ] && [ -f "$build/build.ninja" ] || return 1
  local arg name value
  for arg in "${args[@]}"; do
    case "$arg" in
      -D?*=*) ;;
      *) return 1 ;;
    esac
    name="${arg#-D}"
    name="${name%%=*}"
    name="${name%%:*}"
    value="${arg#*=}"
    grep -qxF -e "$name:BOOL=$value" -e "$name:STRING=$value" -e "$name:PATH=$value" \
      -e "$name:FILEPATH=$value" -e "$name:UNINITIALIZED=$value" -e "$name:INTERNAL=$value" \
      "$build/CMakeCache.txt" || return 1
  done
}

if ! cached; then
  cmake -S "$here" -B "$build" -G Ninja "${args[@]}" >/dev/null
fi
