#!/bin/bash
# --pointer draws the mouse pointer into the picture: a known cursor (16 x 16,
# hot spot at 3,5: opaque red above opaque blue, then black at half alpha,
# then transparent; tests/support/cursor-window.py) lands with its hot spot on
# the pointer, blended with the screen by its alpha and cut to what is
# captured, with --screen, --desktop (the bitmap written strip by strip, and
# PNG), --area, --window and on standard output, at scale factors 1 and 2.
# Without --pointer the same pixels are the screen's.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"
source "$(dirname "$0")/monitors.sh.inc"

# Shows the test's cursor over every window there is now (a window mapped
# later comes above it, with a cursor of its own).
CURSOR_PID=
show_cursor() {
    [ -z "$CURSOR_PID" ] || { kill "$CURSOR_PID"; wait "$CURSOR_PID" 2>/dev/null || true; }
    python3 "$QSC_SOURCE_DIR/tests/support/cursor-window.py" >"$WORK/cursor" &
    CURSOR_PID=$!
    for _ in $(seq "$WAIT_TRIES"); do grep -q 'cursor shown' "$WORK/cursor" && break; sleep 0.1; done
    grep -q 'cursor shown' "$WORK/cursor" || fail "the test's cursor was not shown"
}
trap 'end_monitors; restore_display; kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
show_cursor

# Fails unless image $1 is image $2 with the cursor drawn over it, its hot
# spot at ($3, $4) of the image: red and blue replace the screen, the
# half-alpha black keeps (screen * 127 + 127) / 255 of each channel.
expect_cursor_over() {
    local file=$1 base=$2 x0=$(($3 - 3)) y0=$(($4 - 5)) differing w h
    read -r w h <<<"$(/usr/bin/identify -format '%w %h' "$base")"
    local hx=$((x0 + 8 < 0 ? 0 : x0 + 8)) hy=$((y0 < 0 ? 0 : y0))
    local hr=$((x0 + 12 > w ? w : x0 + 12)) hb=$((y0 + 16 > h ? h : y0 + 16))
    local half=()
    [ "$hr" -gt "$hx" ] && [ "$hb" -gt "$hy" ] &&
        half=('(' +clone -crop "$((hr - hx))x$((hb - hy))+$hx+$hy" +repage -fx 'floor((round(u*255)*127+127)/255)/255' ')'
              -geometry "+$hx+$hy" -composite)
    /usr/bin/convert "$base" -fill red -draw "rectangle $x0,$y0 $((x0 + 7)),$((y0 + 7))" \
        -fill blue -draw "rectangle $x0,$((y0 + 8)) $((x0 + 7)),$((y0 + 15))" "${half[@]}" "$WORK/with-cursor.png"
    differing=$(/usr/bin/compare -metric AE "$file" "$WORK/with-cursor.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || {
        cp "$file" "/tmp/qsc-cli-pointer-$(basename "$file")" 2>/dev/null
        cp "$WORK/with-cursor.png" /tmp/qsc-cli-pointer-expected.png 2>/dev/null
        fail "$file differs from the screen with the cursor at $3,$4 in $differing pixels"
    }
}
crop_pattern() {
    local x y w h
    IFS=, read -r x y w h <<<"$1"
    /usr/bin/convert "$PATTERN" -crop "${w}x${h}+${x}+${y}" +repage "$2"
}
point_at() {
    xdotool mousemove "$1" "$2"
    [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$1 y:$2" ] ||
        fail "the pointer is at $(xdotool getmouselocation), not $1,$2"
}

# pointer | what is asked | the screen's rectangle that lands in the file
cases=(
    "1000 400|--screen 1|$MONITOR1"
    "300 200|--screen primary|$MONITOR0"
    "1000 400|--desktop|0,0,$SCREEN_W,$SCREEN_H"
    "640 420|--desktop|0,0,$SCREEN_W,$SCREEN_H"
    "702 103|--screen 1|$MONITOR1"
    "120 90|--area 110,80,50,40|110,80,50,40"
    "1275 795|--area 1200,700,100,100|1200,700,80,100"
)
for dpi in 96 192; do
    set_dpi "$dpi"
    for ext in bmp png; do
        for entry in "${cases[@]}"; do
            IFS='|' read -r pointer asked area <<<"$entry"
            read -r px py <<<"$pointer"
            IFS=, read -r ax ay _ _ <<<"$area"
            point_at "$px" "$py"
            crop_pattern "$area" "$WORK/screen-part.png"
            # shellcheck disable=SC2086
            run $asked --pointer -o "$WORK/with.$ext"
            expect_status "$asked --pointer -o .$ext at $dpi dpi, pointer at $px,$py" 0
            expect_cursor_over "$WORK/with.$ext" "$WORK/screen-part.png" $((px - ax)) $((py - ay))
            # shellcheck disable=SC2086
            run $asked -o "$WORK/without.$ext"
            expect_status "$asked -o .$ext at $dpi dpi" 0
            expect_pattern_area "$WORK/without.$ext" "$area"
            rm -f "$WORK/with.$ext" "$WORK/without.$ext"
        done
    done
    # On standard output, and as JPEG (its pixels are JPEG's approximation).
    point_at 1000 400
    "$PROGRAM" --screen 1 --pointer -o - 2>"$WORK/err" >"$WORK/piped.bmp" || fail "--pointer -o -: $(cat "$WORK/err")"
    crop_pattern "$MONITOR1" "$WORK/screen-part.png"
    expect_cursor_over "$WORK/piped.bmp" "$WORK/screen-part.png" 300 300
    run --screen 1 --pointer -o "$WORK/with.jpg"
    expect_status "--screen 1 --pointer -o .jpg" 0
    [ "$(/usr/bin/identify -format '%m %wx%h' "$WORK/with.jpg")" = "JPEG 580x600" ] ||
        fail "the JPEG is $(/usr/bin/identify -format '%m %wx%h' "$WORK/with.jpg")"
done
set_dpi 96

# The active window: the pointer over its client area lands where it is in
# the picture of the window with its frame.
"$QSC_BIN_DIR/qsc-test-window" 240 160 9 QscCliPointer >/dev/null &
target=$(wait_window QscCliPointer)
xdotool windowactivate --sync "$target" 2>/dev/null || true
wait_active "$target"
wait_window_still "$target"
read -r left _ top _ <<<"$(frame_extents "$target")"
read -r client_x client_y _ _ <<<"$(window_geometry "$target")"
screenshot_still "$WORK/screen.png"
show_cursor
point_at $((client_x + 100)) $((client_y + 60))
run --window -o "$WORK/window.png"
expect_status "--window" 0
run --window --pointer -o "$WORK/window-with.png"
expect_status "--window --pointer" 0
expect_cursor_over "$WORK/window-with.png" "$WORK/window.png" $((left + 100)) $((top + 60))
# Outside the window, the pointer is not in its picture.
point_at 5 5
run --window --pointer -o "$WORK/window-away.png"
expect_status "--window --pointer, pointer away" 0
[ "$(/usr/bin/compare -metric AE "$WORK/window-away.png" "$WORK/window.png" null: 2>&1 || true)" = 0 ] ||
    fail "--window --pointer with the pointer outside the window changed its picture"
echo "ok: the pointer in --screen, --desktop, --area, --window, bitmap, PNG, JPEG and standard output at 96 and 192 dpi"
