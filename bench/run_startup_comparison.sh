#!/bin/bash
# SPDX-License-Identifier: MIT
# Start-up of the keyboard window next to two Qt windows of the same size, measured the same way
# in the same run on one private Xvfb:
#   the floor: a window drawing the keyboard's 60 Japanese keys and a text box (what any window
#     drawing Japanese pays: the font database, shaping the faces), bench/startup_japanese.cpp;
#   the empty window: no text at all, bench/startup_bare.cpp, a second reference.
# Measured: time from process start to the first painted frame and peak resident memory, in
# interleaved rounds (see bench/startup_probe.cpp); instructions under callgrind, which the
# machine's load does not change: to the first frame (the program is stopped as soon as it is
# seen), and to four idle seconds after it (work put off until after the frame still counts).
# Then the in-process start-up benchmarks.
# Usage: bench/run_startup_comparison.sh [BUILD_DIR]   (default: build-release, built if needed)
#        RUNS=25 sets the rounds; CALLGRIND=0 skips the instruction count (it takes a minute);
#        PELISATO=path measures that build of the program (an older one, say) instead;
#        STARTUP_FUNCTIONS=write rewrites src/app/startup-functions.txt, the functions the link
#        lays out first, from the program's two callgrind runs (otherwise it counts those missing).
# Goals against the floor: first frame <= 1.0 x, instructions <= 1.1 x, peak memory <= +1 MiB.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
runs=${RUNS:-25}
callgrind=${CALLGRIND:-1}

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j2 --target pelisato bench_japanese_window bench_bare_window \
    bench_first_frame bench_startup >"$build/startup-comparison-build.log" 2>&1 ||
    { tail -n 30 "$build/startup-comparison-build.log"; exit 1; }
type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
[[ $type == Release ]] || echo "warning: $build is a '$type' build, not Release" >&2
if [[ $callgrind == 1 ]] && ! command -v valgrind >/dev/null; then
    echo "warning: no valgrind, no instruction counts" >&2
    callgrind=0
fi

source "$root/tests/e2e/lib.sh"
e2e_start_x
# Every program starts alike: no session bus, a fresh private home, no arguments.
unset DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$E2E_DIR/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

names=(pelisato japanese bare)
declare -A program=(
    [pelisato]=${PELISATO:-$build/pelisato}
    [japanese]=$build/bench/bench_japanese_window
    [bare]=$build/bench/bench_bare_window
)
declare -A label=([pelisato]=pelisato [japanese]="Japanese window" [bare]="empty window")

# probe NAME [WRAPPER...]: one start of NAME's program in a fresh home; prints the probe's line.
probe() {
    local name=$1 home
    shift
    home=$(mktemp -d "$E2E_DIR/home.XXXXXX")
    HOME=$home XDG_CONFIG_HOME=$home/.config "$build/bench/bench_first_frame" "$@" \
        "${program[$name]}" || e2e_fail "could not measure ${program[$name]}"
}

# measure NAME: appends "frame_ms rss_kib cpu_ms" of one start to $E2E_DIR/NAME.
measure() {
    probe "$1" | sed -E 's/.*frame_ms=([0-9.]+) max_rss_kib=([0-9]+) cpu_ms=([0-9.]+).*/\1 \2 \3/' \
        >>"$E2E_DIR/$1"
}

# instructions NAME IDLE_MS: the instructions NAME's program ran to its first frame and IDLE_MS
# after it. The count is dumped just before the program is stopped: how a program exits on
# SIGTERM (an orderly close, or none at all) is no part of its start.
instructions() {
    local out=$E2E_DIR/callgrind.$1.$2
    FIRST_FRAME_IDLE_MS=$2 FIRST_FRAME_TIMEOUT_S=300 \
        FIRST_FRAME_BEFORE_STOP="callgrind_control --dump" \
        probe "$1" valgrind --tool=callgrind --callgrind-out-file="$out" --demangle=no \
        --compress-strings=no >/dev/null 2>&1
    sed -n 's/^summary: *//p; s/^totals: *//p' "$out.1" | head -n1
}

# startup_functions FILE...: the program's own functions that ran in these callgrind runs,
# mangled, sorted (so that the list changes only where the functions do).
startup_functions() {
    awk -v program="/$(basename "${program[pelisato]}")" '
        /^ob=/ { own = substr($0, 4) ~ (program "$") }
        /^fn=/ && own && substr($0, 4) ~ /^[A-Za-z_][A-Za-z0-9_.]*$/ { print substr($0, 4) }' "$@" |
        LC_ALL=C sort -u
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

for name in "${names[@]}"; do probe "$name" >/dev/null; done # fills the font and file caches
for ((i = 0; i < runs; i++)); do # interleaved, so all see the same machine load
    for name in "${names[@]}"; do measure "$name"; done
done

declare -A frame rss cpu instr idle
for name in "${names[@]}"; do
    frame[$name]=$(cut -d' ' -f1 "$E2E_DIR/$name" | median)
    rss[$name]=$(cut -d' ' -f2 "$E2E_DIR/$name" | median)
    cpu[$name]=$(cut -d' ' -f3 "$E2E_DIR/$name" | median)
    instr[$name]=0
    idle[$name]=0
    if [[ $callgrind == 1 ]]; then
        instr[$name]=$(instructions "$name" 0)
        idle[$name]=$(instructions "$name" 4000)
    fi
done

echo "Window start-up, medians of $runs interleaved starts each ($build):"
for name in "${names[@]}"; do
    awk -v n="${label[$name]}" -v f="${frame[$name]}" -v r="${rss[$name]}" -v c="${cpu[$name]}" \
        -v i="${instr[$name]}" -v j="${idle[$name]}" 'BEGIN {
        printf "  %-16s first frame %6.1f ms   peak RSS %5.1f MiB   CPU %6.1f ms", n, f, r / 1024, c
        if (i > 0) printf "   instructions %6.1f M (%6.1f M with 4 s idle)", i / 1e6, j / 1e6
        printf "\n"
    }'
done
# ratios REFERENCE: pelisato against that program.
ratios() {
    awk -v n="${label[$1]}" -v fa="${frame[pelisato]}" -v fb="${frame[$1]}" \
        -v ra="${rss[pelisato]}" -v rb="${rss[$1]}" -v ia="${instr[pelisato]}" -v ib="${instr[$1]}" \
        -v ja="${idle[pelisato]}" -v jb="${idle[$1]}" -v goals="$2" 'BEGIN {
        ratio = fa / fb; extra = (ra - rb) / 1024
        if (goals) printf "Against the floor, the %s (goals):\n", n
        else printf "Against the %s (for reference):\n", n
        printf "  first frame ratio %.2f", ratio
        if (goals) printf " (goal <= 1.0: %s)", ratio <= 1.0 ? "met" : "MISSED"
        printf "\n"
        if (ib > 0) {
            printf "  instruction ratio %.2f", ia / ib
            if (goals) printf " (goal <= 1.1: %s)", ia / ib <= 1.1 ? "met" : "MISSED"
            printf "; with 4 s idle %.2f\n", ja / jb
        }
        printf "  extra peak memory %+.1f MiB", extra
        if (goals) printf " (goal <= 1: %s)", extra <= 1 ? "met" : "MISSED"
        printf "\n"
    }'
}
ratios japanese 1
ratios bare 0

if [[ $callgrind == 1 ]]; then
    listed=$root/src/app/startup-functions.txt
    startup_functions "$E2E_DIR/callgrind.pelisato.0.1" "$E2E_DIR/callgrind.pelisato.4000.1" \
        >"$E2E_DIR/startup-functions"
    if [[ ${STARTUP_FUNCTIONS:-} == write ]]; then
        { sed -n '/^#/p' "$listed"; cat "$E2E_DIR/startup-functions"; } >"$E2E_DIR/listed"
        mv "$E2E_DIR/listed" "$listed"
        echo "Wrote the $(wc -l <"$E2E_DIR/startup-functions") start-up functions to $listed"
    else
        missing=$(grep -cvxFf <(grep -v '^#' "$listed") "$E2E_DIR/startup-functions" || true)
        echo "Start-up functions the link does not lay out first: $missing" \
            "(STARTUP_FUNCTIONS=write rewrites $listed)"
    fi
fi

echo "In-process start-up (goals: Load <= 5 ms, FindKeyEntry <= 100 ns):"
"$build/bench/bench_startup" 2>&1 | grep -E '^(Benchmark|BM_)'
