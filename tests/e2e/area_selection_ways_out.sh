#!/bin/bash
# Every selection has a way out that keeps what was captured: Escape (before
# and during a drag), a right click before any drag and a click without
# movement close the overlay, bring the main window back, and leave the
# preview, the capture source and what Save writes as they were.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"

start_program
click_button Capture
wait_state commands 1
wait_state picture "$SCREEN_W,$SCREEN_H"
[ "$(state mode)" = 1 ] || fail "desktop capture: mode $(state mode)"

ways=("Escape" "Escape while dragging" "right click" "click without movement")
for way in "${ways[@]}"; do
    start_area_capture
    case $way in
        "Escape") xdotool key Escape ;;
        "Escape while dragging")
            xdotool mousemove 100 100 mousedown 1 mousemove 300 250
            wait_state overlay_selection "100,100,300,250"
            xdotool key Escape
            xdotool mouseup 1 ;;
        "right click") xdotool mousemove 300 300 click 3 ;;
        "click without movement") xdotool mousemove 333 222 click 1 ;;
    esac
    wait_selection_cancelled
    [ "$(state mode)" = 1 ] || fail "$way: the capture source became $(state mode)"
    [ "$(state picture)" = "$SCREEN_W,$SCREEN_H" ] || fail "$way: the preview holds $(state picture)"
done
save_as "$WORK/kept.png"
expect_file_shows_area "$WORK/kept.png" "0,0,$SCREEN_W,$SCREEN_H" PNG
echo "ok: ${#ways[@]} ways out of a selection, the desktop capture kept and saved"
