#!/bin/bash
# Closing the main window (its close button, then Alt+F4) after a capture ends
# the process by itself, and no window of the program stays behind.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"

# Waits up to 10 s for the program to end by itself; fails otherwise.
expect_program_ends() {
    for _ in $(seq "$WAIT_TRIES"); do
        kill -0 "$PROGRAM_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$PROGRAM_PID" 2>/dev/null && fail "$1: the program is still running"
    wait "$PROGRAM_PID" || fail "$1: the program ended with status $?"
    [ -z "$(xdotool search --all --pid "$PROGRAM_PID" 2>/dev/null || true)" ] || fail "$1: a window stayed"
    [ -z "$(xdotool search --onlyvisible --name '^Quenvaris Screen Capture$' 2>/dev/null || true)" ] ||
        fail "$1: a window of the program is still on the screen"
}

start_program
click_button Capture
wait_state commands 1
# The close button at the right end of openbox's title bar, which lies above
# the client area (xwininfo's absolute position; xdotool's is off by the
# frame), once the window is back in its place.
wait_main_window_still
read -r x y w _ <<<"$(window_geometry "$MAIN_WINDOW")"
xdotool mousemove $((x + w - 9)) $((y - 10)) click 1
expect_program_ends "close button"

start_program
xdotool windowactivate --sync "$MAIN_WINDOW"
xdotool key alt+F4
expect_program_ends "Alt+F4"
echo "ok: closing the main window ends the program"
