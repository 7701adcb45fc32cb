#!/bin/bash
# The command line's --clipboard at scale factors 1 and 2: the picture goes on
# the X11 clipboard as a PNG equal to the screen pixel for pixel (a whole
# screen of noise, larger than one piece of a transfer, so it goes in
# pieces), the program returns at once (a script's $(...) does not wait for
# the clipboard), the picture stays after it returned, no file is written
# unless -o names one, and the keeper goes once another program copies.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"

W=$SCREEN_W H=$SCREEN_H

# The clipboard keepers serving this display (other displays may have theirs).
keepers() {
    local pid
    for pid in $(pgrep -f quenvaris-screen-capture-clipboard); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
    done
    return 0
}
# The clipboard's image/png into $1.
read_clipboard() {
    xclip -selection clipboard -t image/png -o >"$1" 2>"$WORK/xclip.err" ||
        fail "reading the clipboard: $(cat "$WORK/xclip.err")"
}
# Waits until $1 keepers serve this display (an earlier one that lost the
# clipboard goes on its own, soon after).
wait_keepers() {
    for _ in $(seq "$WAIT_TRIES"); do
        [ "$(keepers | wc -l)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "expected $1 clipboard keeper(s) $2, found: $(keepers | tr '\n' ' ')"
}

mkdir -p "$WORK/here"
cd "$WORK/here"
for dpi in 96 192; do
    set_dpi "$dpi"
    # Alone: as a script takes it; the command substitution ends when the
    # program does, not when the clipboard is given up.
    timeout 30 bash -c 'out=$("$0" --desktop --clipboard 2>&1); status=$?; printf %s "$out"; exit $status' \
        "$PROGRAM" >"$WORK/err" 2>&1 || fail "--desktop --clipboard at $dpi dpi: status $? ($(cat "$WORK/err"))"
    [ ! -s "$WORK/err" ] || fail "--desktop --clipboard printed: $(cat "$WORK/err")"
    [ -z "$(ls -A)" ] || fail "--clipboard alone wrote $(ls -A)"
    wait_keepers 1 "after --clipboard"
    xclip -selection clipboard -t TARGETS -o | grep -qx image/png || fail "the clipboard does not offer image/png"
    read_clipboard "$WORK/desktop.png"
    [ "$(stat -c %s "$WORK/desktop.png")" -gt 262144 ] || fail "the desktop's PNG is too small to need pieces"
    expect_pattern_area "$WORK/desktop.png" "0,0,$W,$H"
    # Read twice: it stays.
    read_clipboard "$WORK/again.png"
    cmp -s "$WORK/desktop.png" "$WORK/again.png" || fail "a second paste gave other bytes"

    # With -o: the file and the clipboard; the earlier keeper gives way.
    run --area 100,50,300,200 --clipboard -o "$WORK/area.bmp"
    expect_status "--area --clipboard -o at $dpi dpi" 0
    expect_pattern_area "$WORK/area.bmp" "100,50,300,200"
    read_clipboard "$WORK/area.png"
    expect_pattern_area "$WORK/area.png" "100,50,300,200"
    wait_keepers 1 "once the second took the clipboard"
done

# Another program copies: the keeper goes, and the clipboard is theirs.
echo words >"$WORK/words"
xclip -selection clipboard -i -quiet "$WORK/words" >/dev/null 2>&1 &
copier=$!
wait_keepers 0 "after another program copied"
[ "$(xclip -selection clipboard -o)" = words ] || fail "the other program's copy is not on the clipboard"
kill "$copier"
echo "ok: --clipboard serves the exact PNG after the program returned, at 96 and 192 dpi; -o writes the file too"
