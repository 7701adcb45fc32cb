#!/bin/bash
# Captures at scale factors 1, 1.5 and 2 (Xft.dpi 96, 144, 192): the desktop
# capture is as large as the screen in device pixels and shown one picture
# pixel per device pixel; the overlay shows the frozen screen one to one and
# an area dragged in device pixels is what lands in the preview; "Save"
# writes exactly the captured device pixels. One table of cases.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"
trap 'xprop -root -remove RESOURCE_MANAGER 2>/dev/null || true; set_root_picture "$WORK/black.png"
      kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT

# dpi, then an area's corners in device pixels (odd ones, which fall between
# logical pixels at 1.5 and 2).
cases=(
    "96 201 151 433 288"
    "144 201 151 433 288"
    "192 203 155 641 417"
)

for case in "${cases[@]}"; do
    read -r dpi x1 y1 x2 y2 <<<"$case"
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
    start_program
    what="at $dpi dpi"

    # Desktop: the screen's device size, shown one to one from the workspace's corner.
    press_button Capture
    wait_state commands 1
    [ "$(state picture)" = "$SCREEN_W,$SCREEN_H" ] || fail "$what: desktop picture $(state picture)"
    wait_state preview "0,0,$SCREEN_W,$SCREEN_H"
    screenshot_main_window "$WORK/screen.png"
    IFS=, read -r vx vy vw vh <<<"$(snap workspace_global)"
    # The part of the workspace on the screen (at 2 x the window is wider
    # than this screen), scroll bars left out.
    sx=$((vx > 0 ? vx : 0)) sy=$((vy > 0 ? vy : 0))
    ex=$(((vx + vw < SCREEN_W ? vx + vw : SCREEN_W) - 40))
    ey=$(((vy + vh < SCREEN_H ? vy + vh : SCREEN_H) - 40))
    crop "$WORK/screen.png" "$WORK/shown.png" "$sx,$sy,$((ex - sx)),$((ey - sy))"
    crop "$PATTERN" "$WORK/expected.png" "$((sx - vx)),$((sy - vy)),$((ex - sx)),$((ey - sy))"
    [ "$(different_pixels "$WORK/shown.png" "$WORK/expected.png")" = 0 ] || {
        cp "$WORK/screen.png" "/tmp/qsc-scales-$dpi-screen.png"
        fail "$what: the workspace does not show the desktop one to one (see /tmp/qsc-scales-$dpi-screen.png)"
    }
    save_as "$WORK/desktop-$dpi.png"
    expect_file_shows_area "$WORK/desktop-$dpi.png" "0,0,$SCREEN_W,$SCREEN_H" PNG

    # Area: the overlay shows the frozen screen one to one while the band is drawn.
    start_area_capture
    xdotool mousemove "$x1" "$y1" mousedown 1 mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) mousemove "$x2" "$y2"
    wait_state overlay_selection "$x1,$y1,$x2,$y2"
    screenshot_still "$WORK/band.png"
    inside="$((x1 + 2)),$((y1 + 2)),$((x2 - x1 - 4)),$((y2 - y1 - 4))"
    crop "$WORK/band.png" "$WORK/inside.png" "$inside"
    crop "$PATTERN" "$WORK/expected-inside.png" "$inside"
    [ "$(different_pixels "$WORK/inside.png" "$WORK/expected-inside.png")" = 0 ] || {
        cp "$WORK/band.png" "/tmp/qsc-scales-$dpi-overlay.png"
        fail "$what: the overlay does not show the frozen screen one to one (see /tmp/qsc-scales-$dpi-overlay.png)"
    }
    band_pixel=$(/usr/bin/convert "$WORK/band.png" -format "%[pixel:p{$x1,$(((y1 + y2) / 2))}]" info:)
    case "$band_pixel" in srgb\(192,0,0\) | "#C00000" | "rgb(192,0,0)") ;; *) fail "$what: no band at $x1: $band_pixel" ;; esac
    xdotool mouseup 1
    wait_capture_done
    [ "$(state picture)" = "$((x2 - x1)),$((y2 - y1))" ] || fail "$what: area picture $(state picture)"
    save_as "$WORK/area-$dpi.bmp"
    expect_file_shows_area "$WORK/area-$dpi.bmp" "$x1,$y1,$((x2 - x1)),$((y2 - y1))"

    stop_program
done
echo "ok: desktop, area and save pixel for pixel at 96, 144 and 192 dpi"
