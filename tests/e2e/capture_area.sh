#!/bin/bash
# "Rectangular Area": the overlay freezes the screen, the rubber band follows a
# left-button drag, and the release puts exactly the chosen area of the screen
# (never the band) into the preview and into the file "Save" writes.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"

start_program
x1=200 y1=150 x2=431 y2=287
area="$x1,$y1,$((x2 - x1)),$((y2 - y1))"

# Four directions between the same two corners give the same rectangle,
# saved under names whose extension picks the format (none: the chosen
# filter entry's, the preselected "JPEG Files").
n=0
names=(area.png area.JPG area.bmp area)
written=(area.png area.JPG area.bmp area.jpg)
formats=(PNG JPEG BMP JPEG)
for corners in "$x1 $y1 $x2 $y2" "$x2 $y2 $x1 $y1" "$x2 $y1 $x1 $y2" "$x1 $y2 $x2 $y1"; do
    start_area_capture
    # shellcheck disable=SC2086
    drag $corners
    wait_capture_done
    [ "$(state picture)" = "$((x2 - x1)),$((y2 - y1))" ] || fail "drag $corners: picture $(state picture)"
    save_as "$WORK/$n-${names[n]}"
    expect_file_shows_area "$WORK/$n-${written[n]}" "$area" "${formats[n]}"
    n=$((n + 1))
done

# While dragging, the overlay shows the frozen screen and the band in red 192;
# moving with both buttons held leaves the band where it was.
start_area_capture
xdotool mousemove 100 100 mousedown 1 mousemove 150 140 mousemove 300 260
wait_state overlay_selection "100,100,300,260"
screenshot_still "$WORK/band.png"
xdotool mousedown 3 mousemove 380 330
# The overlay has seen the pointer there (and drawn whatever it draws for it).
wait_state overlay_pointer "380,330"
screenshot_still "$WORK/both.png"
[ "$(different_pixels "$WORK/band.png" "$WORK/both.png")" = 0 ] || fail "a move with both buttons moved the band"
band_pixel=$(/usr/bin/convert "$WORK/band.png" -format '%[pixel:p{100,200}]' info:)
case "$band_pixel" in srgb\(192,0,0\) | "#C00000" | "rgb(192,0,0)") ;; *) fail "no band at its left edge: $band_pixel" ;; esac
crop "$WORK/band.png" "$WORK/inside.png" "110,110,180,140"
crop "$PATTERN" "$WORK/expected-inside.png" "110,110,180,140"
[ "$(different_pixels "$WORK/inside.png" "$WORK/expected-inside.png")" = 0 ] || fail "the overlay does not show the frozen screen"
# Releasing the right button (the left is still down) captures anchor -> here.
xdotool mouseup 3
wait_capture_done
xdotool mouseup 1
[ "$(state picture)" = "280,230" ] || fail "right-button release: picture $(state picture)"
save_as "$WORK/band.bmp"
expect_file_shows_area "$WORK/band.bmp" "100,100,280,230"

# A selection without a left press: a middle-button click captures from the
# last anchor (100,100) to the release point.
start_area_capture
xdotool mousemove 40 60 click 2
wait_capture_done
[ "$(state picture)" = "60,40" ] || fail "release without a press: picture $(state picture)"
save_as "$WORK/last-anchor.bmp"
expect_file_shows_area "$WORK/last-anchor.bmp" "40,60,60,40"

echo "ok: area captures in four directions, band, buttons, last anchor"
