#!/bin/sh
# Test fixture for the Windows tests: "baslat DIR" starts Xvfb and a persistent wineserver
# and boots a prefix in DIR; "durdur DIR" stops them. Output of every background process is
# detached so that ctest does not wait for pipes that wine's servers inherit.
set -eu
komut=$1
dir=$2
export WINEPREFIX="${WINEPREFIX:-$dir/prefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
case "$komut" in
baslat)
    mkdir -p "$WINEPREFIX"
    if [ ! -f "$dir/display" ]; then
        n=91
        while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
        Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
        echo $! >"$dir/xvfb.pid"
        echo ":$n" >"$dir/display"
        i=0
        while [ ! -e "/tmp/.X11-unix/X$n" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    fi
    export DISPLAY="$(cat "$dir/display")"
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot --init </dev/null >/dev/null 2>&1
    # Without a window manager, managed windows are slow and cannot be maximised.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    ;;
durdur)
    wineserver -k </dev/null >/dev/null 2>&1 || true
    if [ -f "$dir/xvfb.pid" ]; then kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true; fi
    rm -f "$dir/xvfb.pid" "$dir/display"
    ;;
esac
