#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UB sanitizer) into build-fuzz
# and runs each for its share of a bounded time: the record readers on the seed corpus of test
# replies (7 parts in 10), the link path on a few links (3 in 10).
# Exits nonzero on a build failure, a crash, a sanitizer report or a broken property.
# Usage: scripts/fuzz.sh [seconds]   (total, default 40; env PELLORIN_FUZZ_DIR moves the build)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${PELLORIN_FUZZ_DIR:-$here/build-fuzz}"
seconds="${1:-40}"
cxx="${CLANGXX:-clang++}"
mkdir -p "$out/obj" "$out/corpus" "$out/corpus-links"

qt_flags=$(pkg-config --cflags Qt6Core Qt6Gui)
qt_libs=$(pkg-config --libs Qt6Core Qt6Gui)
flags=(-std=c++20 -O1 -g -fPIC -fno-omit-frame-pointer
       -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
       -I"$here/src" $qt_flags)

# The readers and the pure helpers they call; fuzz/stubs.cpp stands in for the session
# settings and the site origin.
record_sources=(
  src/model/json_reader.cpp src/model/json_data.cpp src/model/lang_title.cpp src/model/game.cpp
  src/model/game_catagory.cpp src/model/game_platform.cpp src/model/hot_game.cpp src/model/jackpot.cpp
  src/model/leader_board.cpp src/model/money/p_type.cpp src/model/money/p_apply.cpp
  src/model/money/p_bind.cpp src/model/money/bank.cpp src/model/money/plugin_wallet.cpp
  src/model/money/records.cpp src/model/account/user.cpp src/model/me_view.cpp src/model/site_info.cpp
  src/model/slideshow.cpp src/model/announcement.cpp src/model/site_content.cpp src/model/promotion.cpp
  src/util/type_util.cpp src/util/log.cpp
  fuzz/stubs.cpp
  fuzz/fuzz_records.cpp
)
# The link helper; the target gives the site origin itself.
link_sources=(
  src/util/deep_link.cpp
  fuzz/fuzz_links.cpp
)

object() { echo "$out/obj/$(echo "$1" | tr '/' '_').o"; }
compile() {
  local src="$1" obj
  obj="$(object "$1")"
  # Rebuild when the source or any header under src/ changed since the object was made.
  if [ -f "$obj" ] && [ -z "$(find "$here/$src" "$here/src/model" "$here/src/util" -newer "$obj" \( -name '*.h' -o -name '*.cpp' \) -print -quit)" ]; then
    return 0
  fi
  "$cxx" "${flags[@]}" -c "$here/$src" -o "$obj"
}
pids=()
for s in "${record_sources[@]}" "${link_sources[@]}"; do
  compile "$s" &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
[ $status -eq 0 ] || { echo "fuzz: build failed" >&2; exit 1; }

objects() { for s in "$@"; do object "$s"; done; }
mapfile -t record_objs < <(objects "${record_sources[@]}")
mapfile -t link_objs < <(objects "${link_sources[@]}")
"$cxx" -fsanitize=fuzzer,address,undefined "${record_objs[@]}" -o "$out/fuzz_records" $qt_libs -lsimdjson
"$cxx" -fsanitize=fuzzer,address,undefined "${link_objs[@]}" -o "$out/fuzz_links" $qt_libs

link_seconds=$(( seconds * 3 / 10 ))
[ "$link_seconds" -ge 1 ] || link_seconds=1
record_seconds=$(( seconds - link_seconds ))
[ "$record_seconds" -ge 1 ] || record_seconds=1

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$out"
echo "fuzz: running the record readers for ${record_seconds}s"
"$out/fuzz_records" -max_total_time="$record_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 "$out/corpus" "$here/fuzz/corpus"
echo "fuzz: running the link path for ${link_seconds}s"
"$out/fuzz_links" -max_total_time="$link_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -dict="$here/fuzz/links.dict" -print_final_stats=1 "$out/corpus-links" "$here/fuzz/corpus-links"
