#!/bin/bash
# A capture whose X server goes away while it waits (--delay) fails: status
# 1, one line on standard error that says the display was lost, nothing on
# standard output, and an existing target file left exactly as it was,
# whichever way the picture would have been made (the bitmap written strip
# by strip, a PNG, an area, the active window, standard output).
source "$(dirname "$0")/lib.sh.inc"

cases=(
    "--desktop -o shot.bmp"
    "--desktop -o shot.png"
    "--area 0,0,40,30 -o shot.bmp"
    "--window -o shot.bmp"
    "--desktop -o -"
)

# Starts a private X server of its own; sets XVFB_PID and XVFB_DISPLAY.
# -noreset: the program's display check connects and leaves before the
# capture connects, and a server that resets between them would refuse it.
start_private_server() {
    local ready=$WORK/displayfd
    rm -f "$ready"
    mkfifo "$ready"
    Xvfb -displayfd 3 -screen 0 320x240x24 -nolisten tcp -noreset 3>"$ready" 2>/dev/null &
    XVFB_PID=$!
    XVFB_DISPLAY=:$(head -n1 "$ready")
    [ "$XVFB_DISPLAY" != : ] || fail "the private X server did not start"
}

# Waits until the program sleeps in its --delay (its main thread waits in
# the kernel's timer sleep), that is, after it has checked the display.
wait_in_delay() {
    local pid=$1
    for _ in $(seq "$WAIT_TRIES"); do
        [ "$(cat "/proc/$pid/wchan" 2>/dev/null)" = hrtimer_nanosleep ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its delay: $(cat "$WORK/err")"
        sleep 0.1
    done
    fail "the program did not reach its delay"
}

for line in "${cases[@]}"; do
    start_private_server
    printf 'the picture taken before\n' >"$WORK/shot.bmp"
    printf 'the picture taken before\n' >"$WORK/shot.png"
    STATUS=0
    # shellcheck disable=SC2086
    (cd "$WORK" && exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$XVFB_DISPLAY" "$PROGRAM" $line --delay 5) \
        >"$WORK/out" 2>"$WORK/err" </dev/null &
    program=$!
    wait_in_delay "$program"
    kill "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null || true
    wait "$program" || STATUS=$?

    [ "$STATUS" = 1 ] || fail "$line: exit status $STATUS, expected 1 (stderr: $(cat "$WORK/err"))"
    [ "$(wc -l <"$WORK/err")" = 1 ] || fail "$line: expected one line on standard error, got: $(cat "$WORK/err")"
    grep -q 'connection to the X display was lost' "$WORK/err" || fail "$line: said: $(cat "$WORK/err")"
    [ ! -s "$WORK/out" ] || fail "$line: wrote $(stat -c %s "$WORK/out") bytes to standard output"
    for file in shot.bmp shot.png; do
        [ "$(cat "$WORK/$file")" = 'the picture taken before' ] || fail "$line: $file was replaced"
    done
    [ "$(ls "$WORK" | grep -c '^shot')" = 2 ] || fail "$line: left $(ls "$WORK")"
    echo "ok $line: $(cat "$WORK/err")"
done
