#!/bin/bash
# On a screen smaller than the program's windows (320 x 200), the start-up
# splash and the main window are put at the screen's top-left corner instead
# of being centred off-screen: the main window's title bar and the "Capture
# Image" button stay visible, at every scale factor.
PRIVATE_SCREEN=320x200x24
source "$(dirname "$0")/private_session.sh.inc"

for dpi in 96 144 192; do
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' $dpi)"
    rm -f "$STATE"
    QSC_TEST_STATE_FILE=$STATE "$PROGRAM" >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    splash=$(wait_window Form2)
    wait_window_still "$splash"
    splash_corner=$(frame_origin "$splash" | tr ' ' ,)
    [ "$splash_corner" = "0,0" ] || fail "dpi $dpi: the splash starts at $splash_corner, expected 0,0"
    MAIN_WINDOW=$(wait_window "Quenvaris Screen Capture")
    wait_state main_visible 1
    wait_main_window_still
    corner=$(frame_origin "$MAIN_WINDOW" | tr ' ' ,)
    [ "$corner" = "0,0" ] || fail "dpi $dpi: the main window's frame starts at $corner, expected 0,0"
    IFS=, read -r bx by bw bh <<<"$(snap button.Capture)"
    [ "$bx" -ge 0 ] && [ "$by" -ge 0 ] && [ $((bx + bw)) -le 320 ] && [ $((by + bh)) -le 200 ] ||
        fail "dpi $dpi: Capture Image at $bx,$by ${bw}x$bh is not inside the 320 x 200 screen"
    [ $dpi = 96 ] && [ -n "${QSC_SCREENSHOT:-}" ] && screenshot "$QSC_SCREENSHOT"
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    echo "ok dpi $dpi: frame at $corner, Capture Image at $bx,$by"
done
