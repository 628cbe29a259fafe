#!/usr/bin/env bash
# Writes screenshots of the app, made by the program's own --screenshot, into a folder and prints their paths.
# Usage: tools/screenshots.sh PROGRAM OUTPUT_FOLDER
set -euo pipefail
program=${1:?program}
out=${2:?output folder}
mkdir -p "$out"

shoot() { # name, then zelvano options
    local name=$1
    shift
    if "$program" --screenshot "$out/$name.png" "$@"; then
        echo "$out/$name.png"
    else
        echo "screenshots: $name failed" >&2
        return 1
    fi
}

shoot splash-1s --at 1000 --size 1180x760
shoot after-splash --at 4000 --size 1180x760
