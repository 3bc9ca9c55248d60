#!/bin/bash
# SPDX-License-Identifier: MIT
# Start-up of the keyboard window next to an empty Qt window of the same size, measured the same
# way in the same run on one private Xvfb: time from process start to the first painted frame,
# and peak resident memory (see bench/startup_probe.cpp). Then the in-process start-up benchmarks.
# Usage: bench/run_startup_comparison.sh [BUILD_DIR]   (default: build-release, built if needed)
#        RUNS=20 sets the number of starts of each program.
# Goals: first frame within 1.15 x the empty window's, peak memory within 8 MiB of it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
runs=${RUNS:-20}

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target pelisato bench_bare_window bench_first_frame bench_startup -j2 \
    >"$build/startup-comparison-build.log" 2>&1 || { tail -n 30 "$build/startup-comparison-build.log"; exit 1; }
type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
[[ $type == Release ]] || echo "warning: $build is a '$type' build, not Release" >&2

source "$root/tests/e2e/lib.sh"
e2e_start_x
# Both programs start alike: no session bus, a fresh private home, no arguments.
unset DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$E2E_DIR/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# measure NAME PROGRAM: one start in a fresh home; appends "frame_ms rss_kib cpu_ms" to $E2E_DIR/NAME.
measure() {
    local home out
    home=$(mktemp -d "$E2E_DIR/home.XXXXXX")
    out=$(HOME=$home XDG_CONFIG_HOME=$home/.config "$build/bench/bench_first_frame" "$2") ||
        e2e_fail "could not measure $2"
    sed -E 's/.*frame_ms=([0-9.]+) max_rss_kib=([0-9]+) cpu_ms=([0-9.]+).*/\1 \2 \3/' <<<"$out" \
        >>"$E2E_DIR/$1"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

measure warmup "$build/pelisato"            # fills the font and file caches for both
measure warmup "$build/bench/bench_bare_window"
for ((i = 0; i < runs; i++)); do          # interleaved, so both see the same machine load
    measure pelisato "$build/pelisato"
    measure bare "$build/bench/bench_bare_window"
done

frame_app=$(cut -d' ' -f1 "$E2E_DIR/pelisato" | median)
frame_bare=$(cut -d' ' -f1 "$E2E_DIR/bare" | median)
rss_app=$(cut -d' ' -f2 "$E2E_DIR/pelisato" | median)
rss_bare=$(cut -d' ' -f2 "$E2E_DIR/bare" | median)
cpu_app=$(cut -d' ' -f3 "$E2E_DIR/pelisato" | median)
cpu_bare=$(cut -d' ' -f3 "$E2E_DIR/bare" | median)

echo "Window start-up, medians of $runs starts each ($build):"
awk -v fa="$frame_app" -v fb="$frame_bare" -v ra="$rss_app" -v rb="$rss_bare" \
    -v ca="$cpu_app" -v cb="$cpu_bare" 'BEGIN {
    form = "  %-16s first frame %6.1f ms   peak RSS %5.1f MiB   CPU time %6.1f ms\n"
    printf form, "pelisato", fa, ra / 1024, ca
    printf form, "empty Qt window", fb, rb / 1024, cb
    ratio = fa / fb; extra = (ra - rb) / 1024
    printf "  first frame ratio %.2f (goal <= 1.15: %s)\n", ratio, ratio <= 1.15 ? "met" : "MISSED"
    printf "  extra memory %.1f MiB (goal <= 8: %s)\n", extra, extra <= 8 ? "met" : "MISSED"
}'

echo "In-process start-up (goals: Load <= 5 ms, FindKeyEntry <= 100 ns):"
"$build/bench/bench_startup" 2>&1 | grep -E '^(Benchmark|BM_)'
