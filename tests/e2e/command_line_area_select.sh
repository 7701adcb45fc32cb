#!/bin/bash
# --area without a rectangle: the overlay freezes the screen, the user drags
# the area (in device pixels, at scale factors 1, 1.5 and 2) and the file
# holds exactly that area of the screen; Escape or a right click cancels with
# status 1 and no file.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"

# The overlay measures the drag in device pixels at every scale factor once
# the main window's overlay does (it is shared); until then scale factor 1.
SELECTION_DPIS=${SELECTION_DPIS:-96 144 192}

# Starts the selection in the background, writing to $1; waits for the
# overlay to be shown and to hold the keyboard (it reports so in its state
# file), from when on the pointer and the keys reach it.
start_selection() {
    rm -f "$WORK/out" "$WORK/err" "$WORK/state"
    QSC_TEST_STATE_FILE=$WORK/state "$PROGRAM" --area -o "$1" >"$WORK/out" 2>"$WORK/err" </dev/null &
    SELECTION_PID=$!
    wait_window frmCaptureRectangle >/dev/null
    for _ in $(seq "$WAIT_TRIES"); do
        [ -s "$WORK/state" ] && break
        sleep 0.1
    done
    grep -qx overlay_keyboard=1 "$WORK/state" 2>/dev/null ||
        fail "the overlay did not take the keyboard: $(cat "$WORK/state" 2>/dev/null)"
}
# Waits for the selection to end; sets STATUS.
end_selection() {
    STATUS=0
    wait "$SELECTION_PID" || STATUS=$?
}

for dpi in $SELECTION_DPIS; do
    set_dpi "$dpi"
    start_selection "$WORK/drag-$dpi.png"
    xdotool mousemove 431 287 mousedown 1
    xdotool mousemove 300 200
    xdotool mousemove 200 150
    xdotool mouseup 1
    end_selection
    expect_status "--area drag at $dpi dpi" 0
    expect_pattern_area "$WORK/drag-$dpi.png" "200,150,231,137"
done
set_dpi 96

start_selection "$WORK/escape.bmp"
xdotool mousemove 100 100 mousedown 1 mousemove 250 200
xdotool key Escape
xdotool mouseup 1
end_selection
expect_status "--area, Escape" 1
[ ! -e "$WORK/escape.bmp" ] || fail "Escape wrote a file"

start_selection "$WORK/right.bmp"
xdotool mousemove 300 300 click 3
end_selection
expect_status "--area, right click" 1
[ ! -e "$WORK/right.bmp" ] || fail "a right click wrote a file"

# A bitmap of the selection, as the default format.
start_selection "$WORK/drag.bmp"
xdotool mousemove 10 20 mousedown 1 mousemove 60 50 mousemove 110 70
xdotool mouseup 1
end_selection
expect_status "--area drag to a bitmap" 0
[ "$(head -c 2 "$WORK/drag.bmp")" = BM ] || fail "the selection's file is not a bitmap"
expect_pattern_area "$WORK/drag.bmp" "10,20,100,50"
echo "ok: dragged areas at 96/144/192 dpi, Escape and right click cancel"
