#!/bin/bash
# Many area captures in a row, at a brisk and at a slower pace: after each
# one the main window comes back (normal state, mapped, active) and holds
# exactly the area that was dragged.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"

start_program
for i in $(seq 16); do
    start_area_capture
    # Every third selection the user looks at the frozen screen first.
    [ $((i % 3)) = 0 ] && sleep 1.5
    x1=$((40 + i * 7)) y1=$((30 + i * 5)) x2=$((300 + i * 11)) y2=$((200 + i * 3))
    drag "$x1" "$y1" "$x2" "$y2"
    wait_capture_done
    [ "$(state picture)" = "$((x2 - x1)),$((y2 - y1))" ] || fail "selection $i: picture $(state picture)"
done
save_as "$WORK/last.bmp"
expect_file_shows_area "$WORK/last.bmp" "$x1,$y1,$((x2 - x1)),$((y2 - y1))"
echo "ok: 16 area captures in a row, the main window back after each"
