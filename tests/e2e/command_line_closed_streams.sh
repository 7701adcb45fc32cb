#!/bin/bash
# Started with a standard stream closed, the program gives that number
# /dev/null before it opens anything, so that neither the X connection nor
# any other file takes it (a bitmap meant for standard output would go into
# it, messages meant for standard error would be written into it). With
# standard output closed, -o - is refused with one line and status 2;
# captures into files work as before.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"

# What descriptor $2 of process $1 is: "/dev/null", "socket:[...]" ...
descriptor() { readlink "/proc/$1/fd/$2" 2>/dev/null || echo closed; }
# True once process $1 has its connection to the X server (a socket).
connected() {
    local fd
    for fd in /proc/"$1"/fd/*; do
        case $(readlink "$fd" 2>/dev/null) in socket:*) return 0 ;; esac
    done
    return 1
}

# Each stream closed in turn, the program waiting in --delay with its X
# connection open: the closed number holds /dev/null, not the connection or
# anything opened after it.
for fd in 0 1 2; do
    case $fd in
    0) "$PROGRAM" --desktop --delay 86400 -o "$WORK/never.bmp" <&- >/dev/null 2>&1 & ;;
    1) "$PROGRAM" --desktop --delay 86400 -o "$WORK/never.bmp" >&- 2>/dev/null </dev/null & ;;
    2) "$PROGRAM" --desktop --delay 86400 -o "$WORK/never.bmp" 2>&- >/dev/null </dev/null & ;;
    esac
    program=$!
    for _ in $(seq "$WAIT_TRIES"); do
        connected "$program" && break
        kill -0 "$program" 2>/dev/null || fail "with descriptor $fd closed the program ended early"
        sleep 0.1
    done
    connected "$program" || fail "with descriptor $fd closed the program made no X connection"
    seen=$(descriptor "$program" "$fd")
    kill "$program"
    wait "$program" 2>/dev/null || true
    [ "$seen" = /dev/null ] || fail "started with descriptor $fd closed, the program has $seen there"
done

# -o - with standard output closed: one line, status 2, nothing written
# anywhere, for the strip-by-strip desktop and for a picture held whole.
for mode in "--desktop" "--area 0,0,64,48" "--desktop --pointer"; do
    STATUS=0
    # shellcheck disable=SC2086
    "$PROGRAM" $mode -o - >&- 2>"$WORK/err" </dev/null || STATUS=$?
    expect_status "$mode -o - with standard output closed" 2
    grep -q 'standard output' "$WORK/err" || fail "$mode -o - with standard output closed: $(cat "$WORK/err")"
done

# Into a file the closed streams change nothing.
STATUS=0
"$PROGRAM" --area 10,20,64,48 -o "$WORK/area.bmp" >&- 2>&- <&- || STATUS=$?
[ "$STATUS" = 0 ] || fail "--area -o FILE with every standard stream closed: status $STATUS"
expect_pattern_area "$WORK/area.bmp" "10,20,64,48"
echo "ok: closed standard streams hold /dev/null; -o - refused when standard output is closed"
