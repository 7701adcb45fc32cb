#!/bin/bash
# Without a reachable display the program prints one clear line and exits
# with status 2, never a Qt abort: no DISPLAY, a display nobody serves, a
# screen number the live server does not have, and all of these with xcb
# asked for explicitly.
set -u
# The program's English texts, whatever the caller's locale.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE
program="$QSC_BIN_DIR/quenvaris-screen-capture"
live_display=$(sed -n 's/^DISPLAY=//p' "$QSC_X11_ENV")
[ -n "$live_display" ] || { echo "no live display in $QSC_X11_ENV"; exit 1; }
failures=0

# expect_refusal WHAT PLATFORM DISPLAY: "-" leaves the variable unset.
expect_refusal() {
    local what=$1 platform=$2 display=$3 out status
    local unset=(-u WAYLAND_DISPLAY) set=()
    if [ "$platform" = - ]; then unset+=(-u QT_QPA_PLATFORM); else set+=("QT_QPA_PLATFORM=$platform"); fi
    if [ "$display" = - ]; then unset+=(-u DISPLAY); else set+=("DISPLAY=$display"); fi
    out=$(timeout 20 env "${unset[@]}" "${set[@]}" "$program" 2>&1)
    status=$?
    if [ $status -ne 2 ]; then
        echo "$what: exit status $status, expected 2 ($out)"; failures=$((failures + 1)); return
    fi
    if [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || ! printf '%s' "$out" | grep -q 'no display found'; then
        echo "$what: expected one 'no display found' line, got: $out"; failures=$((failures + 1)); return
    fi
    echo "ok $what: $out"
}

for platform in - xcb xcb:nograb; do
    expect_refusal "no DISPLAY, platform $platform" "$platform" -
    expect_refusal "unserved display, platform $platform" "$platform" :9999
    expect_refusal "missing screen, platform $platform" "$platform" "${live_display%%.*}.5"
done
[ $failures -eq 0 ]
