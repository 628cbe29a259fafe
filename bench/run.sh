#!/usr/bin/env bash
# Runs the benchmarks and prints one table: each figure of the app against the floor (an empty Qt Quick
# Material window started the same way, on the same path, in the same run), the median of repeated runs, the
# ratio and its target. Every row runs on two paths: Qt's offscreen platform with the software renderer, and
# xcb with OpenGL (Mesa's llvmpipe) in a private X server that this script starts and stops.
# Usage: bench/run.sh BUILD_FOLDER [RUNS]
set -euo pipefail
build=${1:?build folder}
runs=${2:-9}
bin=$build/bin
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$scratch}
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v f="$2" 'BEGIN {print a / f}'; }

path=
row() { # FIGURE FLOOR APP RATIO TARGET, numbers already formatted
    printf '%-9s %-36s %10s %10s %7s %11s\n' "$path" "$1" "$2" "$3" "$4" "$5"
}

measure() { # program and arguments; prints the median start-to-first-frame in ms
    local i
    "$bin/bench_launcher" "$@" >/dev/null 2>&1 || true # warm the file cache
    for ((i = 0; i < runs; i++)); do
        "$bin/bench_launcher" "$@" 2>/dev/null | awk '{print $1}'
    done | median
}

frames() { # prints "median p95 longest": the medians of the runs' medians, p95s and longest frames
    local i out
    out=$(for ((i = 0; i < 3; i++)); do "$bin/bench_frames" "$@" 2>/dev/null; done)
    echo "$(awk '{print $1}' <<<"$out" | median) $(awk '{print $2}' <<<"$out" | median)" \
        "$(awk '{print $4}' <<<"$out" | median)"
}

opened() { # prints the median time from asking for the showroom to its first frame, in ms
    local i
    for ((i = 0; i < 3; i++)); do "$bin/bench_frames" open "$@" 2>/dev/null; done | median
}

memory() { # prints the median resident size in KiB
    local i
    for ((i = 0; i < 3; i++)); do "$bin/bench_memory" "$@" 2>/dev/null; done | median
}

starts() { # prints "FLOOR APP": the median start-to-first-frame in ms of the floor and of the app, started in turn
    local i
    "$bin/bench_launcher" "$bin/bench_floor" >/dev/null 2>&1 || true # warm the file cache
    TAVRIN_BENCH_FIRST_FRAME=1 "$bin/bench_launcher" "$bin/zelvano" >/dev/null 2>&1 || true
    # In turn, not one series after the other: what the machine does meanwhile then weighs on both alike. Series
    # one after the other gave ratios from 1.16 to 1.37 for the same two programs, in turn from 1.22 to 1.33.
    for ((i = 0; i < runs; i++)); do
        echo "floor $("$bin/bench_launcher" "$bin/bench_floor" 2>/dev/null | awk '{print $1}')"
        echo "app $(TAVRIN_BENCH_FIRST_FRAME=1 "$bin/bench_launcher" "$bin/zelvano" 2>/dev/null | awk '{print $1}')"
    done >"$scratch/starts"
    echo "$(awk '$1 == "floor" {print $2}' "$scratch/starts" | median)" \
        "$(awk '$1 == "app" {print $2}' "$scratch/starts" | median)"
}

# Every row on the platform in effect (QT_QPA_PLATFORM and the rest of the environment).
rows() {
    local floor app shell shell_floor floor_median floor_p95 app_median app_p95 floor_kib app_kib gallery_kib
    read -r floor app < <(starts)
    row "start to first frame (ms)" "$(printf %.1f "$floor")" "$(printf %.1f "$app")" \
        "$(printf %.2f "$(ratio "$app" "$floor")")" "<= 1.10"

    # The shell's first frame after the splash, which hands over a fixed time after start (RunSplashState's
    # handOverDelay): the floor of that row is the empty window's first frame plus the hand-over delay. The
    # Material shell shows once its typefaces have loaded; its navigation is the first thing it draws.
    local splash_ms=3000
    shell=$(TAVRIN_BENCH_FRAME_SHOWING=NavigationTransition measure "$bin/zelvano")
    shell_floor=$(awk -v f="$floor" -v s="$splash_ms" 'BEGIN {print f + s}')
    row "start to shell after splash (ms)" "$(printf %.1f "$shell_floor")" "$(printf %.1f "$shell")" \
        "$(printf %.2f "$(ratio "$shell" "$shell_floor")")" "<= 1.30"

    read -r floor_median floor_p95 _ < <(frames floor)
    read -r app_median app_p95 _ < <(frames app "$root")
    row "frame time, median (ms)" "$(printf %.2f "$floor_median")" "$(printf %.2f "$app_median")" \
        "$(printf %.2f "$(ratio "$app_median" "$floor_median")")" "-"
    row "frame time, 95th percentile (ms)" "$(printf %.2f "$floor_p95")" "$(printf %.2f "$app_p95")" \
        "$(printf %.2f "$(ratio "$app_p95" "$floor_p95")")" "<= 16.7 ms"

    floor_kib=$(memory floor)
    app_kib=$(memory app "$root")
    gallery_kib=$(memory app "$root" 200)
    row "resident memory, 20 photos (KiB)" "$floor_kib" "$app_kib" \
        "$(printf %.2f "$(ratio "$app_kib" "$floor_kib")")" "<= 1.25"
    row "resident memory, 200 entries (KiB)" "$app_kib" "$gallery_kib" \
        "$(printf %.2f "$(ratio "$gallery_kib" "$app_kib")")" "< 1.50"

    # The showroom with distinct photographs (the painter's): memory and opening with 200 against 20, and a
    # steady scroll from top to end through the 200.
    local distinct20 distinct200 open20 open200 scroll_p95 scroll_longest
    distinct20=$(memory app "$photos" 20 "$gallery")
    distinct200=$(memory app "$photos" 200 "$gallery")
    row "resident memory, 200/20 distinct (KiB)" "$distinct20" "$distinct200" \
        "$(printf %.2f "$(ratio "$distinct200" "$distinct20")")" "<= 1.15"
    open20=$(opened "$photos" "$gallery" 20)
    open200=$(opened "$photos" "$gallery" 200)
    row "showroom first frame, 200/20 (ms)" "$(printf %.1f "$open20")" "$(printf %.1f "$open200")" \
        "$(printf %.2f "$(ratio "$open200" "$open20")")" "<= 1.10"
    read -r _ scroll_p95 scroll_longest < <(frames scroll "$photos" "$gallery" 200)
    row "scroll 200 photos, frame p95 (ms)" "-" "$(printf %.2f "$scroll_p95")" "-" "<= 16.7 ms"
    row "scroll 200 photos, longest (ms)" "-" "$(printf %.2f "$scroll_longest")" "-" "-"

    # Click to screen: a press on a destination to the first frame showing the new screen complete, over the
    # twelve changes between the four screens.
    local click_median click_p95
    read -r click_median click_p95 _ < <(frames click "$root")
    row "click to screen, median (ms)" "-" "$(printf %.1f "$click_median")" "-" "-"
    row "click to screen, p95 (ms)" "-" "$(printf %.1f "$click_p95")" "-" "<= 100 ms"

    # Live resize: 1500 to 600 wide and back over 2 s, a step every 16 ms; the floor is the empty window
    # resized the same way.
    local screen resize_p95 resize_longest floor_resize_p95 floor_resize_longest
    read -r _ floor_resize_p95 floor_resize_longest < <(frames resize "$root" empty)
    for screen in showroom home; do
        read -r _ resize_p95 resize_longest < <(frames resize "$root" "$screen")
        row "resize $screen, frame p95 (ms)" "$(printf %.2f "$floor_resize_p95")" "$(printf %.2f "$resize_p95")" \
            "$(printf %.2f "$(ratio "$resize_p95" "$floor_resize_p95")")" "<= 16.7 ms"
        row "resize $screen, longest frame (ms)" "$(printf %.2f "$floor_resize_longest")" \
            "$(printf %.2f "$resize_longest")" "$(printf %.2f "$(ratio "$resize_longest" "$floor_resize_longest")")" \
            "<= 50 ms"
    done
}

# 200 distinct showroom photographs, painted once into the build folder (fixed seeds, so always the same), in
# an asset folder beside the app's own images.
photos=$(cd "$build" && pwd)/bench-photos
gallery=assets/showroom
if [ "$(find "$photos/$gallery" -name 'Zelvano_Boeket_*.jpg' 2>/dev/null | wc -l)" -lt 200 ]; then
    [ -x "$bin/zelvano_painter" ] || cmake --build "$build" --target zelvano_painter >/dev/null
    "$bin/zelvano_painter" --bouquets 200 "$photos/$gallery"
fi
ln -sfn "$root/assets/images" "$photos/assets/images"
ln -sfn "$root/assets/fonts" "$photos/assets/fonts"

# A private X server: -displayfd picks a free display and writes its number once it accepts clients.
start_xvfb() {
    local i
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for ((i = 0; i < 200; i++)); do
        grep -q '^[0-9]' "$scratch/display" 2>/dev/null && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    grep -q '^[0-9]' "$scratch/display" 2>/dev/null || { echo "Xvfb did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(head -n 1 "$scratch/display")"
}

echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo), load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-9s %-36s %10s %10s %7s %11s\n' "path" "figure" "floor" "app" "ratio" "target"

path=offscreen
QT_QPA_PLATFORM=offscreen rows

start_xvfb
export QT_QPA_PLATFORM=xcb QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1
renderer=$(QSG_INFO=1 "$bin/bench_launcher" "$bin/bench_floor" 2>&1 >/dev/null |
    sed -n 's/.*RENDERER: \(.*\) VERSION: \(.*\)/\1, \2/p' | head -n 1)
echo "xcb+GL: OpenGL renderer ${renderer:-unknown}"
path=xcb+GL
rows

# The Debian package's size, when one is built (make package, or the packaging tests).
path=-
deb=$(ls -t "$build"/zelvano_*.deb "$build"/tests/packaging/deb/zelvano_*.deb 2>/dev/null | head -n 1 || true)
if [ -n "$deb" ]; then
    row "package size (.deb, MB)" "-" "$(awk -v b="$(stat -c %s "$deb")" 'BEGIN {printf "%.1f", b / 1048576}')" "-" \
        "<= 15 MB"
else
    echo "package size (.deb): no package built, row skipped (make package builds one)"
fi
echo "load after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
