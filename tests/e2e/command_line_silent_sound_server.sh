#!/bin/bash
# The shutter sound never delays or holds a capture: with a sound server that
# accepts the connection and never answers, --sound still grabs the screen as
# it was when the command started, writes the picture while the server keeps
# silent, and the process ends on its own, the server still silent.
#
# How a late grab is caught without timing it: the test changes the screen
# only once the file is there (or a wait that only a hang exceeds has
# passed), and the server lets go only after that. A capture that waited
# for the server's answer grabs after the change and shows it.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"

SOCKET=$WORK/silent-server
CONNECTIONS=$WORK/connections

# A sound server that takes every connection, keeps it open and never sends
# a byte; it writes one line into $CONNECTIONS for each it takes.
start_silent_server() {
    rm -f "$SOCKET" "$CONNECTIONS"
    : >"$CONNECTIONS"
    python3 -c 'import socket, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(16)
held = []
while True:
    connection, _ = server.accept()
    held.append(connection)
    with open(sys.argv[2], "a") as log:
        log.write("connection\n")' "$SOCKET" "$CONNECTIONS" &
    SERVER=$!
    for _ in $(seq "$WAIT_TRIES"); do
        [ -S "$SOCKET" ] && return 0
        sleep 0.1
    done
    fail "the silent sound server did not start"
}
# Lets go of every connection at once: the program's side reads their end.
stop_silent_server() {
    kill "$SERVER" 2>/dev/null || true
    wait "$SERVER" 2>/dev/null || true
}

# Waits up to 20 s (longer than any capture takes, shorter than a sound
# server's own timeout of 30 s) for condition "$@"; false when it did not come.
within_a_hang_limit() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
running() { kill -0 "$1" 2>/dev/null; }
not_running() { ! running "$1"; }

# The strip-by-strip desktop file plays the sound before the grab; the other
# captures grab first and play it before they write.
cases=(
    "desktop.png|--desktop|0,0,$SCREEN_W,$SCREEN_H"
    "desktop.bmp|--desktop|0,0,$SCREEN_W,$SCREEN_H"
    "area.bmp|--area 10,20,300,200|10,20,300,200"
    "area.png|--area 0,0,$SCREEN_W,$SCREEN_H|0,0,$SCREEN_W,$SCREEN_H"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name mode area <<<"$entry"
    what="$mode --sound -o $name"
    display -window root "$PATTERN" || true
    start_silent_server
    # shellcheck disable=SC2086
    PULSE_SERVER="unix:$SOCKET" PULSE_NO_AUTOSPAWN=1 \
        "$PROGRAM" $mode --sound -o "$WORK/$name" >"$WORK/out" 2>"$WORK/err" </dev/null &
    program=$!
    written_while_silent=yes
    within_a_hang_limit test -e "$WORK/$name" || written_while_silent=no
    # From here the screen shows something else than the pattern.
    display -window root "$WORK/black.png" || true
    within_a_hang_limit not_running "$program" ||
        fail "$what: still running 20 s after its picture was due, held by a sound server that does not answer"
    STATUS=0
    wait "$program" || STATUS=$?
    # A connection the program made is taken even after it has ended.
    within_a_hang_limit test -s "$CONNECTIONS" || fail "$what: the program never asked the sound server to play"
    stop_silent_server
    expect_status "$what with a silent sound server" 0
    expect_pattern_area "$WORK/$name" "$area"
    [ "$written_while_silent" = yes ] ||
        fail "$what: the picture was written only after 20 s: the capture waited for the sound server"
done
display -window root "$PATTERN" || true
echo "ok: --sound with a silent sound server captures and ends at once (${#cases[@]} captures)"
