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

# The shell's first frame after the splash, which hands over a fixed time after start (RunSplashState's
# handOverDelay): the floor of that row is the empty window's first frame plus the hand-over delay. The Material
# shell shows once its typefaces have loaded; its navigation is the first thing it draws.
splash_ms=3000
shell=$(TAVRIN_BENCH_FRAME_SHOWING=NavigationTransition measure "$bin/zelvano")
shell_floor=$(awk -v f="$floor" -v s="$splash_ms" 'BEGIN {print f + s}')

printf '%-34s %10s %10s %8s %8s\n' "figure" "floor" "app" "ratio" "target"
printf '%-34s %10.1f %10.1f %8.2f %8s\n' "start to first frame (ms)" "$floor" "$app" \
    "$(awk -v a="$app" -v f="$floor" 'BEGIN {print a / f}')" "<= 1.30"
printf '%-34s %10.1f %10.1f %8.2f %8s\n' "start to shell after splash (ms)" "$shell_floor" "$shell" \
    "$(awk -v a="$shell" -v f="$shell_floor" 'BEGIN {print a / f}')" "<= 1.30"

frames() { # prints "median p95": the medians of the runs' medians and of their p95s
    local i out
    out=$(for ((i = 0; i < 3; i++)); do "$bin/bench_frames" "$@" 2>/dev/null; done)
    echo "$(awk '{print $1}' <<<"$out" | median) $(awk '{print $2}' <<<"$out" | median)"
}
read -r floor_median floor_p95 < <(frames floor)
read -r app_median app_p95 < <(frames app "$(cd "$(dirname "$0")/.." && pwd)")
printf '%-34s %10.2f %10.2f %8.2f %8s\n' "frame time, median (ms)" "$floor_median" "$app_median" \
    "$(awk -v a="$app_median" -v f="$floor_median" 'BEGIN {print a / f}')" "-"
printf '%-34s %10.2f %10.2f %8.2f %8s\n' "frame time, 95th percentile (ms)" "$floor_p95" "$app_p95" \
    "$(awk -v a="$app_p95" -v f="$floor_p95" 'BEGIN {print a / f}')" "<= 16.7 ms"

memory() { # prints the median resident size in KiB
    local i
    for ((i = 0; i < 3; i++)); do "$bin/bench_memory" "$@" 2>/dev/null; done | median
}
root="$(cd "$(dirname "$0")/.." && pwd)"
floor_kib=$(memory floor)
app_kib=$(memory app "$root")
gallery_kib=$(memory app "$root" 200)
printf '%-34s %10d %10d %8.2f %8s\n' "resident memory, 20 photos (KiB)" "$floor_kib" "$app_kib" \
    "$(awk -v a="$app_kib" -v f="$floor_kib" 'BEGIN {print a / f}')" "<= 2.00"
printf '%-34s %10d %10d %8.2f %8s\n' "resident memory, 200 entries (KiB)" "$app_kib" "$gallery_kib" \
    "$(awk -v a="$gallery_kib" -v f="$app_kib" 'BEGIN {print a / f}')" "< 1.50"

# The Debian package's size, when one is built (make package, or the packaging tests).
deb=$(ls -t "$build"/zelvano_*.deb "$build"/tests/packaging/deb/zelvano_*.deb 2>/dev/null | head -n 1 || true)
if [ -n "$deb" ]; then
    printf '%-34s %10s %10.1f %8s %8s\n' "package size (.deb, MB)" "-" \
        "$(awk -v b="$(stat -c %s "$deb")" 'BEGIN {print b / 1048576}')" "-" "<= 15 MB"
else
    echo "package size (.deb): no package built, row skipped (make package builds one)"
fi
