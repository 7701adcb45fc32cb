#!/bin/bash
# The command line is silent unless --sound asks for the shutter sound.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"
source "$(dirname "$0")/sound.sh.inc"

record "$WORK/quiet.raw"
run --desktop -o "$WORK/quiet.bmp"
expect_status "--desktop" 0
run --area 0,0,10,10 -o "$WORK/quiet.png"
expect_status "--area" 0
sleep 1.5
stop_recording
quiet=$(peak_of "$WORK/quiet.raw")

record "$WORK/shutter.raw"
run --desktop --sound -o "$WORK/loud.bmp"
expect_status "--desktop --sound" 0
wait_for_peak "$WORK/shutter.raw" 1000
stop_recording
loud=$(peak_of "$WORK/shutter.raw")
[ "$quiet" -lt 1000 ] || fail "a capture without --sound made a sound (peak $quiet)"
[ "$loud" -gt 1000 ] && [ "$loud" -gt $((quiet * 4)) ] || fail "--sound played nothing (peak $loud, $quiet without it)"
expect_pattern_area "$WORK/loud.bmp" "0,0,$SCREEN_W,$SCREEN_H"
echo "ok: silent captures (peak $quiet); --sound peak $loud"
