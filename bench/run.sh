#!/usr/bin/env bash
# Runs the benchmarks and prints one table: each figure of the app against its floor (an empty Qt Quick Material
# window started the same way, on the same path, in the same run), the median of repeated runs, the ratio of the
# medians, the spread of the ratios of the runs taken in pairs (floor and app one after the other), and the target.
# Every row runs on two paths: Qt's offscreen platform with the software renderer, and xcb with OpenGL (Mesa's
# llvmpipe, on a fixed number of threads) in a private X server that this script starts and stops.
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

path=
row() { # FIGURE FLOOR APP RATIO SPREAD TARGET, numbers already formatted
    printf '%-9s %-50s %10s %10s %6s %11s %10s\n' "$path" "$1" "$2" "$3" "$4" "$5" "$6"
}

# Reads pairs "FLOOR APP" (one run of each) and prints "FLOOR APP RATIO SPREAD": the medians, the ratio of the
# medians and the lowest to the highest ratio of a pair.
summary() {
    # A pair with a run that failed (an empty figure) is left out.
    awk 'NF == 2 && $1 > 0 && $2 >= 0 {n++; f[n] = $1; a[n] = $2; r[n] = $2 / $1}
        function med(v, n,   i, j, t, s) {
            for (i = 1; i <= n; i++) s[i] = v[i]
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (s[j] < s[i]) { t = s[i]; s[i] = s[j]; s[j] = t }
            return (n % 2) ? s[(n + 1) / 2] : (s[n / 2] + s[n / 2 + 1]) / 2
        }
        END {
            if (n == 0) { print "- - - -"; exit }
            lo = r[1]; hi = r[1]
            for (i = 2; i <= n; i++) { if (r[i] < lo) lo = r[i]; if (r[i] > hi) hi = r[i] }
            mf = med(f, n); ma = med(a, n)
            printf "%s %s %.2f %.2f-%.2f\n", mf, ma, ma / mf, lo, hi
        }'
}

# FIGURE FORMAT TARGET, reading pairs: one row with floor, app, ratio and spread.
ratio_row() {
    local figure=$1 format=$2 target=$3 floor app ratio spread
    read -r floor app ratio spread < <(summary)
    row "$figure" "$(printf "$format" "$floor")" "$(printf "$format" "$app")" "$ratio" "$spread" "$target"
}

# Each one-run figure prints "-" when its run failed, so that columns keep their places.
first_frame() { "$bin/bench_launcher" "$@" 2>/dev/null | awk '{print $1} END {if (NR == 0) print "-"}'; }

frames() { # ARGS: one line "median p95 count longest [blanks]" per run, three runs
    local i
    for ((i = 0; i < 3; i++)); do "$bin/bench_frames" "$@" 2>/dev/null; done
}

# The figures of one column of `frames` output, side by side with another's: pairs for `summary`.
pair_columns() { # FLOOR_LINES APP_LINES COLUMN
    paste -d ' ' <(awk -v c="$3" '{print $c}' <<<"$1") <(awk -v c="$3" '{print $c}' <<<"$2")
}

opened() { # the time from asking for the showroom of ENTRIES distinct photographs to its first frame, one run
    "$bin/bench_frames" open "$photos" "$gallery" "$1" 2>/dev/null | awk '{print} END {if (NR == 0) print "-"}'
}

memory() { # the harness's resident size in KiB, one run
    "$bin/bench_memory" "$@" 2>/dev/null | awk '{print} END {if (NR == 0) print "-"}'
}

resident() { # the resident memory a program prints at rest ("resident-kib N"), one run
    "$@" 2>/dev/null | awk '$1 == "resident-kib" {print $2; found = 1} END {if (!found) print "-"}' || true
}

# The shell's own navigation in each look at the floor's window size (1280 × 720, given, since the window starts within
# the screen's room: the offscreen screen's 800 × 600 shows the Material shell's bottom bar rather than its rail): the
# item shown once the shell is there, then the destinations of Showroom, Work and Company.
shell_item() {
    case $1 in
    linux) echo NavigationTransition ;;
    ios) echo IosApp ;;
    macos) echo MacApp ;;
    esac
}
destinations() {
    case $1 in
    linux) echo railDestination1,railDestination2,railDestination3 ;;
    ios) echo iosTab1,iosTab2,iosTab3 ;;
    macos) echo macSidebarItem1,macSidebarItem2,macSidebarItem3 ;;
    esac
}

# Every row on the platform in effect (QT_QPA_PLATFORM and the rest of the environment). On the offscreen path the
# software renderer redraws only what changed and the floor's frames cost next to nothing: frame times there are
# information, without targets.
rows() {
    local gl=$1 i
    pick() { if [ "$gl" = 1 ]; then echo "$1"; else echo "$2"; fi; }

    # Start to first frame: the floor, the floor showing the splash's two pictures and the app, started in turn, so
    # that what the machine does meanwhile weighs on all alike (series one after the other gave ratios from 1.16 to
    # 1.37 for the same two programs, in turn from 1.22 to 1.33).
    first_frame "$bin/bench_floor" >/dev/null || true # warm the file cache
    first_frame "$bin/bench_floor" --pictures "$root" >/dev/null || true
    TAVRIN_BENCH_FIRST_FRAME=1 first_frame "$bin/zelvano" >/dev/null || true
    for ((i = 0; i < runs; i++)); do
        echo "$(first_frame "$bin/bench_floor") $(first_frame "$bin/bench_floor" --pictures "$root")" \
            "$(TAVRIN_BENCH_FIRST_FRAME=1 first_frame "$bin/zelvano")"
    done >"$scratch/starts"
    awk '{print $1, $3}' "$scratch/starts" | ratio_row "start to first frame (ms)" %.1f "$(pick - '<= 1.00')"
    awk '{print $2, $3}' "$scratch/starts" | ratio_row "start to first frame, floor with pictures (ms)" %.1f \
        '<= 1.00'

    # The hand-over: from the splash's timer firing to the first frame showing the Material shell with every image
    # in the window drawn, against the floor's start to first frame.
    for ((i = 0; i < runs; i++)); do
        echo "$(awk -v i=$((i + 1)) 'NR == i {print $1}' "$scratch/starts")" \
            "$(TAVRIN_BENCH_SINCE=splashHandOver TAVRIN_BENCH_FRAME_SHOWING=NavigationTransition \
                "$bin/bench_launcher" "$bin/zelvano" 2>/dev/null | awk '{print $3} END {if (NR == 0) print "-"}')"
    done | ratio_row "splash timer to shell drawn (ms)" %.1f '<= 0.50'

    # Frame times of the Material shell going from rail to bar, against an animating empty window.
    local floor_lines app_lines
    floor_lines=$(frames floor)
    app_lines=$(frames app "$root")
    pair_columns "$floor_lines" "$app_lines" 1 | ratio_row "frame time, median (ms)" %.2f -
    pair_columns "$floor_lines" "$app_lines" 2 | ratio_row "frame time, 95th percentile (ms)" %.2f \
        "$(pick '<= 16.7 ms' -)"

    # The harness: every screen and the About page made and shown in one window of 1400 × 900, without a shell.
    local floor_kib app_kib
    for ((i = 0; i < 3; i++)); do echo "$(memory floor) $(memory app "$root")"; done >"$scratch/harness"
    ratio_row "harness memory, 20 photos (KiB)" %d '<= 1.25' <"$scratch/harness"
    for ((i = 0; i < 3; i++)); do
        echo "$(awk -v i=$((i + 1)) 'NR == i {print $2}' "$scratch/harness") $(memory app "$root" 200)"
    done | ratio_row "harness memory, 200 entries/20 (KiB)" %d '< 1.50'

    # The showroom with distinct photographs (the painter's): memory and opening with 200 against 20, and a
    # steady scroll from top to end through the 200.
    for ((i = 0; i < 3; i++)); do
        echo "$(memory app "$photos" 20 "$gallery") $(memory app "$photos" 200 "$gallery")"
    done | ratio_row "harness memory, 200/20 distinct (KiB)" %d '<= 1.15'
    # Nine pairs: three gave 0.98 and 1.14 for the same build.
    for ((i = 0; i < runs; i++)); do
        echo "$(opened 20)" "$(opened 200)"
    done | ratio_row "showroom first frame, 200/20 (ms)" %.1f '<= 1.10'
    app_lines=$(frames scroll "$photos" "$gallery" 200)
    row "scroll 200 photos, frame p95 (ms)" - "$(printf %.2f "$(awk '{print $2}' <<<"$app_lines" | median)")" - - \
        "$(pick '<= 16.7 ms' -)"
    row "scroll 200 photos, longest (ms)" - "$(printf %.2f "$(awk '{print $4}' <<<"$app_lines" | median)")" - - -

    # Click to screen: a press on a destination to the first frame showing the new screen complete, over the
    # twelve changes between the four screens.
    app_lines=$(frames click "$root")
    row "click to screen, median (ms)" - "$(printf %.1f "$(awk '{print $1}' <<<"$app_lines" | median)")" - - -
    row "click to screen, p95 (ms)" - "$(printf %.1f "$(awk '{print $2}' <<<"$app_lines" | median)")" - - \
        '<= 100 ms'

    # The shipped program in each look, at zelvano's size (1280 × 720): resident memory once it rests on Home, and
    # once it rests after the shell's own navigation went through Showroom, Work and Company, against the floor
    # window of that size left standing as long; then each look's Home against the Material shell's, and the four
    # screens against the heaviest single one (each started on its own with --screen, at rest).
    # The runs of a look go side by side: each waits out the splash and its rests, using the processor for a tenth
    # of its time, and what it holds at rest does not depend on how fast it got there.
    local look n shell pids
    for ((i = 0; i < 3; i++)); do resident "$bin/bench_floor" --rest; done >"$scratch/floor_rest"
    for look in linux ios macos; do
        shell=$(shell_item "$look")
        pids=()
        for ((i = 0; i < 3; i++)); do
            for n in 0 1 2 3; do
                TAVRIN_BENCH_REST_MEMORY=$shell resident "$bin/zelvano" --look "$look" --size 1280x720 \
                    --screen "$n" >"$scratch/rest_${look}_${i}_$n" &
                pids+=($!)
            done
            TAVRIN_BENCH_REST_MEMORY=$shell,$(destinations "$look") resident "$bin/zelvano" --look "$look" \
                --size 1280x720 >"$scratch/rest_${look}_${i}_all" &
            pids+=($!)
        done
        # Not the X server, which runs beside them; a run that failed printed "-" and leaves its pair out.
        wait "${pids[@]}" || true
        # Per run: Home, Showroom, Work and Company each alone, then all four in turn.
        for ((i = 0; i < 3; i++)); do
            cat "$scratch/rest_${look}_${i}_"{0,1,2,3,all} | xargs
        done >"$scratch/rest_$look"
    done
    local name
    for look in linux ios macos; do
        case $look in linux) name=Material ;; ios) name=iOS ;; macos) name=macOS ;; esac
        paste -d ' ' "$scratch/floor_rest" <(awk '{print $1}' "$scratch/rest_$look") |
            ratio_row "zelvano $name, Home at rest (KiB)" %d "$([ $look = linux ] && echo '<= 1.35' || echo -)"
        paste -d ' ' "$scratch/floor_rest" <(awk '{print $5}' "$scratch/rest_$look") |
            ratio_row "zelvano $name, four screens (KiB)" %d -
        [ $look = linux ] ||
            paste -d ' ' <(awk '{print $1}' "$scratch/rest_linux") <(awk '{print $1}' "$scratch/rest_$look") |
            ratio_row "zelvano $name/Material, Home at rest (KiB)" %d '<= 1.05'
        awk '{m = $1; for (i = 2; i <= 4; i++) if ($i > m) m = $i; print m, $5}' "$scratch/rest_$look" |
            ratio_row "zelvano $name, four screens/heaviest one (KiB)" %d '<= 1.05'
    done

    # Drawing a still screen again and again, against the empty window at the same size; the showroom's is what its
    # resize is set against below.
    local size screen
    declare -A still
    for size in 2560x1440 1500x900; do
        floor_lines=$(frames still "$root" empty "$size")
        for screen in home showroom; do
            [ "$screen" = showroom ] && [ "$size" != 1500x900 ] && continue
            app_lines=$(frames still "$root" "$screen" "$size")
            still[$screen]=$app_lines
            pair_columns "$floor_lines" "$app_lines" 2 |
                ratio_row "still $screen $size, frame p95 (ms)" %.2f \
                    "$(pick "$([ $screen = home ] && echo '<= 1.50' || echo -)" -)"
        done
    done

    # Live resize: 1500 to 600 wide and back over 2 s, a step every 16 ms; the floor is the empty window resized
    # the same way. Set against the floor, against the same screen drawn still at 1500 × 900, and the frames in which
    # a photograph drawn the frame before was empty.
    local resize_floor resize_target
    resize_floor=$(frames resize "$root" empty)
    for screen in showroom home; do
        app_lines=$(frames resize "$root" "$screen")
        resize_target=$([ $screen = home ] && echo '<= 1.40' || echo '<= 1.25')
        pair_columns "$resize_floor" "$app_lines" 2 |
            ratio_row "resize $screen, frame p95 (ms)" %.2f "$(pick "$resize_target" -)"
        pair_columns "${still[$screen]}" "$app_lines" 2 |
            ratio_row "resize $screen, frame p95/still 1500x900 (ms)" %.2f "$(pick '<= 1.25' -)"
        pair_columns "$resize_floor" "$app_lines" 4 |
            ratio_row "resize $screen, longest frame (ms)" %.2f "$(pick '<= 1.50' -)"
        row "resize $screen, frames with a photo blanked" - "$(awk '{print $5}' <<<"$app_lines" | sort -g | tail -n 1)" \
            - - 0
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

# A private X server, large enough for the still rows' 2560 × 1440 window: -displayfd picks a free display and
# writes its number once it accepts clients.
start_xvfb() {
    local i
    Xvfb -displayfd 3 -screen 0 2560x1440x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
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
printf '%-9s %-50s %10s %10s %6s %11s %10s\n' path figure floor app ratio spread target

path=offscreen
QT_QPA_PLATFORM=offscreen rows 0

start_xvfb
# llvmpipe draws on as many threads as the machine has cores unless told: the same build gave resize ratios of 1.56
# on 15 cores and 2.14 on 3, so the OpenGL rows draw on two, as the smallest machine that runs them has.
export QT_QPA_PLATFORM=xcb QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2
renderer=$(QSG_INFO=1 "$bin/bench_launcher" "$bin/bench_floor" 2>&1 >/dev/null |
    sed -n 's/.*RENDERER: \(.*\) VERSION: \(.*\)/\1, \2/p' | head -n 1)
echo "xcb+GL: OpenGL renderer ${renderer:-unknown}, LP_NUM_THREADS=$LP_NUM_THREADS"
path=xcb+GL
rows 1

# The Debian package's size, when one is built (make package, or the packaging tests).
path=-
deb=$(ls -t "$build"/zelvano_*.deb "$build"/tests/packaging/deb/zelvano_*.deb 2>/dev/null | head -n 1 || true)
if [ -n "$deb" ]; then
    row "package size (.deb, MB)" - "$(awk -v b="$(stat -c %s "$deb")" 'BEGIN {printf "%.1f", b / 1048576}')" - - \
        '<= 15 MB'
else
    echo "package size (.deb): no package built, row skipped (make package builds one)"
fi
echo "load after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
