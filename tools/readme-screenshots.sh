#!/usr/bin/env bash
# Makes the README's screenshots with the program's own --screenshot: the four screens of the Material shell in
# light and dark, and the iOS and macOS looks. Usage: tools/readme-screenshots.sh PROGRAM [OUTPUT_FOLDER]
set -euo pipefail
program=${1:?program}
out=${2:-docs/screenshots}
mkdir -p "$out"
size=1000x680
names=(home showroom work company)
for theme in light dark; do
    for screen in 0 1 2 3; do
        "$program" --look linux --locale en_GB --theme "$theme" --size "$size" --screen "$screen" \
            --screenshot "$out/${names[$screen]}-$theme.png"
    done
done
for look in ios macos; do
    "$program" --look "$look" --locale en_GB --theme light --size "$size" --screenshot "$out/$look.png"
done
ls "$out"
