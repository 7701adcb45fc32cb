#!/bin/bash
# The command line's files on a screen whose width is of no convenient size
# (1283 pixels, a prime: rows of 3849 bytes in a file, no whole number of any
# group of pixels a packer or a strip works in) and whose height ends inside
# a strip, at scale factors 1 and 2: the whole screen and an area, as PNG and
# as bitmap, decoded by ImageMagick, equal the screen pixel for pixel, and
# the dated default file is such a PNG.
PRIVATE_SCREEN=1283x721x24
source "$(dirname "$0")/private_session.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"
# The private session goes when the script ends (command_line.sh.inc's own
# end only restores the shared screen).
trap 'kill $(jobs -p) 2>/dev/null || true; "$QSC_SOURCE_DIR/tests/support/x11-session.sh" stop "$session/x11"; rm -rf "$WORK" "$session"' EXIT

[ "$SCREEN_W" = 1283 ] && [ "$SCREEN_H" = 721 ] || fail "the private screen is ${SCREEN_W}x$SCREEN_H"
for dpi in 96 192; do
    set_dpi "$dpi"
    for ext in png bmp; do
        run --desktop -o "$WORK/desktop-$dpi.$ext"
        expect_status "--desktop -o .$ext at $dpi dpi" 0
        expect_pattern_area "$WORK/desktop-$dpi.$ext" "0,0,1283,721"
        run --area 3,1,1277,719 -o "$WORK/area-$dpi.$ext"
        expect_status "--area -o .$ext at $dpi dpi" 0
        expect_pattern_area "$WORK/area-$dpi.$ext" "3,1,1277,719"
    done
    head -c 8 "$WORK/desktop-$dpi.png" | grep -q PNG || fail "a .png name did not give a PNG file at $dpi dpi"
    mkdir "$WORK/dated-$dpi"
    (cd "$WORK/dated-$dpi" && "$PROGRAM" --desktop) || fail "--desktop without -o failed at $dpi dpi"
    dated=$(ls "$WORK/dated-$dpi")
    [[ $dated =~ ^capture-[0-9-]{17}\.png$ ]] || fail "without -o the file is called $dated"
    expect_pattern_area "$WORK/dated-$dpi/$dated" "0,0,1283,721"
done
echo "ok: 1283 x 721 screen, desktop and area as PNG and bitmap, dated PNG, at 96 and 192 dpi"
