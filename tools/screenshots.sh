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
for theme in light dark; do
    for size in 900x700 1400x900; do
        for screen in 0 1 2 3; do
            shoot "screen$screen-$theme-$size" --look linux --theme "$theme" --size "$size" --screen "$screen"
        done
    done
done
for look in ios macos; do
    shoot "$look" --look "$look" --size 1280x860
done
