#!/bin/sh
# Runs a Windows test program under Wine, in the prefix and X display that the
# wine_hazirla test fixture prepared (see cmake/wine-hazirla.sh).
: "${OV_WINE_DIR:=${PWD}/wine}"
export WINEPREFIX="${WINEPREFIX:-$OV_WINE_DIR/prefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$OV_WINE_DIR/display" ] && export DISPLAY="$(cat "$OV_WINE_DIR/display")"
exec wine "$@"
