#!/bin/bash
# A capture plays the shutter sound: recorded from the null sink's monitor it
# carries signal energy. Without camera.wav next to the program the capture
# still completes (the desktop's event sound, or silence, instead).
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/sound.sh.inc"

start_program
record "$WORK/silence.raw"
sleep 1.5
stop_recording
quiet=$(peak_of "$WORK/silence.raw")

record "$WORK/shutter.raw"
click_button Capture
wait_state commands 1
wait_for_peak "$WORK/shutter.raw" 1000
stop_recording
loud=$(peak_of "$WORK/shutter.raw")
[ "$loud" -gt 1000 ] && [ "$loud" -gt $((quiet * 4)) ] ||
    fail "no shutter sound on the sink (peak $loud, $quiet without a capture); log: $(cat "$WORK/program.log")"
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true

# The same program (with its window module) in a folder without camera.wav.
mkdir "$WORK/bin"
cp "$PROGRAM" "$(dirname "$PROGRAM")/quenvaris-screen-capture-window.so" "$WORK/bin/"
start_program "$WORK/bin/quenvaris-screen-capture"
read -r width height < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
click_button Capture
wait_state commands 1
[ "$(state picture)" = "$width,$height" ] || fail "without camera.wav: picture $(state picture)"
[ "$(state main_visible)" = 1 ] || fail "without camera.wav: the main window did not come back"
echo "ok: shutter sound peak $loud (silence $quiet); capture without camera.wav completes"
