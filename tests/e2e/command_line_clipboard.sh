#!/bin/bash
# The command line's --clipboard at scale factors 1 and 2: the picture goes on
# the X11 clipboard as a PNG equal to the screen pixel for pixel (a whole
# screen of noise, larger than one piece of a transfer, so it goes in
# pieces), the program returns at once (a script's $(...) does not wait for
# the clipboard), the picture stays after it returned, no file is written
# unless -o names one, captures run side by side all succeed and leave one
# of their pictures, and the keeper goes once another program copies.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"
source "$(dirname "$0")/clipboard.sh.inc"

W=$SCREEN_W H=$SCREEN_H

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

# Captures side by side: twenty at once, three times over. A newer capture
# replaces an older one on the clipboard, and a keeper of ours that finds a
# newer one of ours there gives way: every run succeeds, and the clipboard
# then holds one of their pictures whole, served by one keeper.
side_w=$((W - 20)) side_h=$((H - 3))
for round in 1 2 3; do
    pids=()
    for i in $(seq 20); do
        "$PROGRAM" --area "$i,$round,$side_w,$side_h" --clipboard >/dev/null 2>"$WORK/side-$i.err" </dev/null &
        pids+=($!)
    done
    for i in $(seq 20); do
        wait "${pids[$((i - 1))]}" ||
            fail "capture $i of 20 side by side (round $round): status $? ($(cat "$WORK/side-$i.err"))"
        [ ! -s "$WORK/side-$i.err" ] || fail "capture $i of 20 side by side printed: $(cat "$WORK/side-$i.err")"
    done
    wait_keepers 1 "after 20 captures side by side"
    read_clipboard "$WORK/side.png"
    held=0
    for i in $(seq 20); do
        /usr/bin/convert "$PATTERN" -crop "${side_w}x$side_h+$i+$round" +repage "$WORK/side-expected.png"
        if [ "$(different_pixels "$WORK/side.png" "$WORK/side-expected.png")" = 0 ]; then
            held=$i
            break
        fi
    done
    [ "$held" != 0 ] || fail "after 20 captures side by side the clipboard holds none of their pictures"
done

# Another program copies: the keeper goes, and the clipboard is theirs.
echo words >"$WORK/words"
xclip -selection clipboard -i -quiet "$WORK/words" >/dev/null 2>&1 &
copier=$!
wait_keepers 0 "after another program copied"
[ "$(xclip -selection clipboard -o)" = words ] || fail "the other program's copy is not on the clipboard"
kill "$copier"
echo "ok: --clipboard serves the exact PNG after the program returned, at 96 and 192 dpi; -o writes the file too;" \
    "20 captures side by side all succeed, three times"
