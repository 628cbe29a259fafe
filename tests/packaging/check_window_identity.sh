#!/usr/bin/env bash
# The program's window as an X11 desktop sees it, in Xvfb: WM_CLASS names the program as the desktop entry's
# StartupWMClass does, and the window carries the app's icon (_NET_WM_ICON) in every size it offers.
#
# check_window_identity.sh PROGRAM DESKTOP_FILE "16 32 ..."
set -euo pipefail

program=$1
desktop_file=$2
icon_sizes=$3

if [ -z "${ZELVANO_IN_XVFB:-}" ]; then
    exec env ZELVANO_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' EXIT

# The program's top-level window, once it is mapped and its icon is set (the app sets the icon once it runs).
window=""
deadline=$((SECONDS + 60))
while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: zelvano ended before its window appeared" >&2; exit 1; }
    for id in $(xwininfo -root -children | sed -nE 's/^ +(0x[0-9a-f]+) .*/\1/p'); do
        [ "$(xprop -id "$id" -notype _NET_WM_PID 2>/dev/null | sed -nE 's/.* = ([0-9]+)$/\1/p')" = "$pid" ] || continue
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        xprop -id "$id" _NET_WM_ICON | grep -q 'Icon (' && window=$id
    done
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no mapped window of zelvano with an icon within 60 s" >&2; exit 1; }

problems=0
problem() {
    echo "FAIL: $*" >&2
    problems=$((problems + 1))
}

wm_class=$(xprop -id "$window" -notype WM_CLASS | sed -nE 's/^WM_CLASS = //p')
echo "WM_CLASS: $wm_class"
startup_class=$(sed -nE 's/^StartupWMClass=//p' "$desktop_file")
[ "$wm_class" = "\"$startup_class\", \"Zelvano\"" ] ||
    problem "WM_CLASS is $wm_class; the desktop entry's StartupWMClass is $startup_class, the application name Zelvano"

# xprop draws each icon of _NET_WM_ICON under a heading "Icon (W x H):".
sizes=$(xprop -id "$window" _NET_WM_ICON | sed -nE 's/.*Icon \(([0-9]+) x \1\):.*/\1/p' | sort -n | tr '\n' ' ')
echo "_NET_WM_ICON sizes: $sizes"
[ "$sizes" = "$icon_sizes " ] || problem "_NET_WM_ICON holds the sizes '$sizes', not '$icon_sizes'"

[ "$problems" -eq 0 ] || exit 1
echo "window identity checked"
