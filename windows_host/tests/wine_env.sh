#!/usr/bin/env bash
# The Wine environment of the Windows host tests: one prefix and one X server per ctest run.
#   wine_env.sh setup DIR            fresh prefix in DIR/prefix, Xvfb, test registry settings, wineserver kept up
#   wine_env.sh run DIR PROGRAM ARGS  runs a Windows program there, bounded, without a tty; passes its exit code on
#   wine_env.sh cleanup DIR          stops wineserver and Xvfb and deletes DIR
set -u

command=${1:?command}
dir=${2:?directory}
shift 2
here=$(cd "$(dirname "$0")" && pwd)

export WINEPREFIX="$dir/prefix"
export WINEDEBUG=-all
# mscoree/mshtml: no Mono or Gecko installer; winemenubuilder: no desktop menu entries;
# dwmapi: the test dwmapi.dll beside the programs logs what the host asks the window manager for.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;dwmapi=n,b"
# Non-ASCII arguments are garbled under any other locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WINELOADER WINESERVER

display_of() { [ -s "$dir/display" ] && echo ":$(head -n1 "$dir/display")"; }

stop_all() {
    if [ -d "$WINEPREFIX" ]; then
        timeout -k 5 20 wineserver -k </dev/null >/dev/null 2>&1
    fi
    if [ -s "$dir/xvfb.pid" ]; then
        kill "$(cat "$dir/xvfb.pid")" 2>/dev/null
        rm -f "$dir/xvfb.pid"
    fi
}

case "$command" in
setup)
    stop_all
    rm -rf "$dir"
    mkdir -p "$dir"
    # -displayfd makes Xvfb choose a free display and write its number; setsid keeps it out of ctest's way.
    setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp \
        </dev/null >"$dir/xvfb.log" 2>&1 3>"$dir/display" &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    DISPLAY=$(display_of) || { echo "Xvfb did not start:"; cat "$dir/xvfb.log"; exit 1; }
    export DISPLAY
    echo "X server $DISPLAY, prefix $WINEPREFIX"
    timeout -k 5 180 wine wineboot --init </dev/null >"$dir/wineboot.log" 2>&1
    timeout -k 5 60 wineserver -w </dev/null >/dev/null 2>&1
    (cd "$here" && timeout -k 5 60 wine regedit /S wine_settings.reg </dev/null >>"$dir/wineboot.log" 2>&1) ||
        { echo "importing the test settings failed:"; cat "$dir/wineboot.log"; exit 1; }
    # Kept up for the whole run, so each test does not start its own server and desktop process; started
    # once the lingering server of the steps above has gone, or it would just hand over to that one.
    timeout -k 5 60 wineserver -w </dev/null >/dev/null 2>&1
    setsid wineserver -p </dev/null >/dev/null 2>&1
    exit 0
    ;;
run)
    program=${1:?program}
    shift
    DISPLAY=$(display_of) || { echo "no X server: run the setup test first"; exit 1; }
    export DISPLAY
    out="$dir/$(basename "$program").$$.out"
    err="$dir/$(basename "$program").$$.err"
    cd "$(dirname "$program")" || exit 1
    timeout -k 5 240 wine "$program" "$@" </dev/null >"$out" 2>"$err"
    status=$?
    cat "$out"
    cat "$err" >&2
    if grep -q "wine: Unhandled" "$err"; then
        echo "the program crashed" >&2
        [ "$status" -eq 0 ] && status=70
    fi
    rm -f "$out" "$err"
    exit "$status"
    ;;
cleanup)
    stop_all
    rm -rf "$dir"
    exit 0
    ;;
*)
    echo "usage: $0 setup|run|cleanup DIR [PROGRAM ARGS...]" >&2
    exit 2
    ;;
esac
