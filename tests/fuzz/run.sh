#!/usr/bin/env bash
# Runs every fuzz target for a while: tests/fuzz/run.sh BUILD_DIR SECONDS_PER_TARGET
# Each target starts from its committed seeds (tests/fuzz/corpus/<target>/, only read) and from what earlier
# runs found (BUILD_DIR/corpus/<target>/). A crash, a sanitizer report, a hang or a broken property fails the
# run; the input is kept in BUILD_DIR/findings/<target>/ and the log in BUILD_DIR/logs/<target>.log.
# Replay a finding: BUILD_DIR/fuzz_<target> BUILD_DIR/findings/<target>/crash-...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: run.sh BUILD_DIR SECONDS}" && pwd)
seconds=${2:?usage: run.sh BUILD_DIR SECONDS}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Stack traces with function names and lines, where the symbolizer is installed.
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"

# Locale names are short; longer inputs only slow the search down.
declare -A maxLength=([locale]=256 [command_line]=4096 [notices]=8192)

# One target's run; its summary goes to BUILD_DIR/logs/<target>.summary, a failure leaves no summary.
fuzz_one() {
    local target=$1 work="$build/corpus/$1" findings="$build/findings/$1" log="$build/logs/$1.log" runs speed
    mkdir -p "$work" "$findings" "$(dirname "$log")"
    rm -f "$build/logs/$target.summary"
    "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="${maxLength[$target]}" -print_final_stats=1 -print_funcs=0 -dict="$here/$target.dict" \
        -artifact_prefix="$findings/" "$work" "$here/corpus/$target" >"$log" 2>&1 || return 1
    runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz_$target: ${runs:-?} (${speed:-?}/s), corpus $(find "$work" -type f | wc -l) inputs, no findings" \
        >"$build/logs/$target.summary"
}

# Each target is one process on one core: they run side by side, each for the whole time given.
targets=(locale command_line notices)
pids=()
for target in "${targets[@]}"; do
    fuzz_one "$target" &
    pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then
        cat "$build/logs/$target.summary"
    else
        echo "fuzz_$target: FAILED, last lines of $build/logs/$target.log:" >&2
        tail -n 60 "$build/logs/$target.log" >&2
        failed+=("$target")
    fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzzing found faults in: ${failed[*]}" >&2; exit 1; }
