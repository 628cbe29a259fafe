#!/usr/bin/env bash
# Runs the benchmarks and prints one table: each figure of the app against the floor (an empty Qt Quick
# Material window started the same way), the median of repeated runs, the ratio and its target.
# Usage: bench/run.sh BUILD_FOLDER [RUNS]
set -euo pipefail
build=${1:?build folder}
runs=${2:-9}
bin=$build/bin
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

measure() { # program and arguments; prints the median start-to-first-frame in ms
    local i
    "$bin/bench_launcher" "$@" >/dev/null 2>&1 || true # warm the file cache
    for ((i = 0; i < runs; i++)); do
        "$bin/bench_launcher" "$@" 2>/dev/null | awk '{print $1}'
    done | median
}

floor=$(measure "$bin/bench_floor")
app=$(TAVRIN_BENCH_FIRST_FRAME=1 measure "$bin/zelvano")

printf '%-34s %10s %10s %8s %8s\n' "figure" "floor" "app" "ratio" "target"
printf '%-34s %10.1f %10.1f %8.2f %8s\n' "start to first frame (ms)" "$floor" "$app" \
    "$(awk -v a="$app" -v f="$floor" 'BEGIN {print a / f}')" "<= 1.30"
