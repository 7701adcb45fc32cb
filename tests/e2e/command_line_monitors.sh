#!/bin/bash
# --screen N captures monitor N as `xrandr --listmonitors` numbers them, and
# --screen primary the primary one, pixel for pixel as bitmap, PNG and on
# standard output, at scale factors 1 and 2; --desktop and --area reach every
# monitor whatever the format; an unknown N is status 2, with the monitors in
# its one line, and writes nothing.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"
source "$(dirname "$0")/monitors.sh.inc"

# Every capture of the table as bitmap and PNG (PNG runs with Qt's window
# system, which counts the desktop from the primary monitor's corner), at
# scale factors 1 and 2.
# what is asked | the screen's rectangle that lands in the file
check_captures() {
    local cases=(
        "--screen 1|$MONITOR1"
        "--screen=0|$MONITOR0"
        "--screen primary|$MONITOR0"
        "--screen 2|0,0,$SCREEN_W,$SCREEN_H"
        "--desktop|0,0,$SCREEN_W,$SCREEN_H"
        "--area 900,200,100,50|900,200,100,50"
        "--area 650,50,100,900|650,50,100,750"
    )
    local dpi ext entry asked expected
    for dpi in 96 192; do
        set_dpi "$dpi"
        for ext in bmp png; do
            for entry in "${cases[@]}"; do
                asked=${entry%|*} expected=${entry#*|}
                # shellcheck disable=SC2086
                run $asked -o "$WORK/shot.$ext"
                expect_status "$asked -o .$ext at $dpi dpi ($1)" 0
                expect_pattern_area "$WORK/shot.$ext" "$expected"
                rm -f "$WORK/shot.$ext"
            done
        done
        "$PROGRAM" --screen 1 -o - 2>"$WORK/err" >"$WORK/piped.bmp" || fail "--screen 1 -o -: $(cat "$WORK/err")"
        expect_pattern_area "$WORK/piped.bmp" "$MONITOR1"
    done
    set_dpi 96
}
check_captures "primary monitor at the corner"
start_monitors swapped
check_captures "primary monitor away from the corner"
start_monitors

# A monitor that is not there: status 2 and the list of those that are.
for number in 3 17; do
    run --screen "$number" -o "$WORK/none.png"
    expect_status "--screen $number" 2
    grep -qF "there is no monitor $number; the monitors are: 0 QscMonitor0 700x800+0+0 (primary), 1 QscMonitor1 580x600+700+100, 2 screen 1280x800+0+0" \
        "$WORK/err" || fail "--screen $number said: $(cat "$WORK/err")"
    [ ! -e "$WORK/none.png" ] || fail "--screen $number wrote a file"
done
# It is said before the delay is waited: a wait of a day would hang the test.
run --screen 3 --delay 86400 -o "$WORK/none.bmp"
expect_status "--screen 3 --delay 86400" 2
echo "ok: --screen 0, 1, 2 and primary, --desktop and --area over two monitors, at 96 and 192 dpi; unknown monitors refused"
