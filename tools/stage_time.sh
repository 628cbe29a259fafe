#!/usr/bin/env bash
# Runs one stage of `make test` and says how long it took: tools/stage_time.sh NAME COMMAND [ARGS...]
# With STAGE_TIMES naming a file, the line is also appended there (.ci/run prints them all at its end, so a
# slow run shows where its time went). The command's exit status is passed on.
set -uo pipefail
name=${1:?usage: stage_time.sh NAME COMMAND [ARGS...]}
shift
start=$EPOCHREALTIME
"$@"
status=$?
line=$(awk -v a="$start" -v b="$EPOCHREALTIME" -v n="$name" -v s="$status" \
    'BEGIN {printf "%-26s %7.1f s%s", n, b - a, (s == 0 ? "" : "  (failed)")}')
echo "stage: $line"
[ -n "${STAGE_TIMES:-}" ] && echo "$line" >>"$STAGE_TIMES"
exit "$status"
