#!/usr/bin/env bash
# Makes the README's screenshots with the program's own --screenshot: the four screens of the Material shell in
# light and dark, and the iOS and macOS looks, at one shop time.
# Usage: tools/readme-screenshots.sh PROGRAM [OUTPUT_FOLDER]
set -euo pipefail
program=${1:?program}
out=${2:-docs/screenshots}
mkdir -p "$out"
size=1000x680
# One fixed instant (a Wednesday morning) for the Company screen's opening status, so that the pictures change only
# when the app does.
now=2026-12-16T10:00
names=(home showroom work company)
for theme in light dark; do
    for screen in 0 1 2 3; do
        "$program" --look linux --locale en_GB --theme "$theme" --size "$size" --screen "$screen" \
            --now "$now" --screenshot "$out/${names[$screen]}-$theme.png"
    done
done
for look in ios macos; do
    "$program" --look "$look" --locale en_GB --theme light --size "$size" --now "$now" --screenshot "$out/$look.png"
done
ls "$out"
