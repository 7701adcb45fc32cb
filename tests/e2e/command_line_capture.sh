#!/bin/bash
# The command line's non-interactive captures at scale factors 1, 1.5 and 2:
# --desktop and --area with given rectangles (inside, touching the edges,
# partly outside: cut to the screen) write files equal to the screen pixel for
# pixel, as bitmap and as PNG, which the program writes without its window
# module, as GIF too; -o - pipes a valid bitmap; without -o a dated PNG lands in the
# current folder, numbered -2 when its name is taken; no window of the
# program is ever mapped.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"

W=$SCREEN_W H=$SCREEN_H
# requested rectangle | what lands in the file, cut to the screen
areas=(
    "100,50,300,200|100,50,300,200"
    "0,0,64,48|0,0,64,48"
    "$((W - 300)),$((H - 200)),300,200|$((W - 300)),$((H - 200)),300,200"
    "$((W - 80)),$((H - 100)),300,200|$((W - 80)),$((H - 100)),80,100"
    "-30,-20,100,80|0,0,70,60"
    "-10,$((H - 5)),50,40|0,$((H - 5)),40,5"
    "-10,-10,$((W + 20)),$((H + 20))|0,0,$W,$H"
    "17,9,1,1|17,9,1,1"
)

# Every map of a top-level window on the screen is logged while the captures
# run. The watcher is known to be watching once it has logged a change of a
# property of the root window; what it logs after that belongs to the
# captures.
start_map_watcher() {
    xev -root -event substructure -event property >"$WORK/maps" 2>&1 &
    watcher=$!
    for n in $(seq "$WAIT_TRIES"); do
        xprop -root -f QSC_WATCH_PROBE 32c -set QSC_WATCH_PROBE "$n"
        grep -q QSC_WATCH_PROBE "$WORK/maps" && break
        sleep 0.1
    done
    grep -q QSC_WATCH_PROBE "$WORK/maps" || fail "the map watcher does not see the root window's changes"
    xprop -root -remove QSC_WATCH_PROBE
}
start_map_watcher
watched_from=$(($(wc -l <"$WORK/maps") + 1))

# The whole table at scale factor 1; at 1.5 and 2 (which must change nothing:
# the rectangles are device pixels) the desktop and the cut rectangles.
for dpi in 96 144 192; do
    set_dpi "$dpi"
    cases=("${areas[@]}")
    [ "$dpi" = 96 ] || cases=("${areas[0]}" "${areas[3]}" "${areas[4]}")
    for ext in bmp png; do
        run --desktop -o "$WORK/desktop-$dpi.$ext"
        expect_status "--desktop -o .$ext at $dpi dpi" 0
        [ ! -s "$WORK/out" ] || fail "--desktop printed on standard output"
        expect_pattern_area "$WORK/desktop-$dpi.$ext" "0,0,$W,$H"
        for entry in "${cases[@]}"; do
            asked=${entry%|*} expected=${entry#*|}
            run --area "$asked" -o "$WORK/area.$ext"
            expect_status "--area $asked -o .$ext at $dpi dpi" 0
            expect_pattern_area "$WORK/area.$ext" "$expected"
            rm -f "$WORK/area.$ext"
        done
    done
done
set_dpi 96
# PNG files are PNG, and the bitmap is 24-bit (the screen has 24 bits).
head -c 4 "$WORK/desktop-96.png" | grep -q PNG || fail "a .png name did not give a PNG file"
[ "$(head -c 2 "$WORK/desktop-96.bmp")" = BM ] || fail "the bitmap file is not a bitmap"
[ "$(od -An -tu2 -j28 -N2 "$WORK/desktop-96.bmp" | tr -d ' ')" = 24 ] || fail "the bitmap is not 24-bit"
# A .jpg or .jpeg name (any case) gives a JPEG file of the area's size; its
# pixels are JPEG's approximation, so the exact ones are checked above.
for name in area.jpg AREA.JPEG; do
    run --area 10,20,200,100 -o "$WORK/$name"
    expect_status "--area -o $name" 0
    [ "$(head -c 3 "$WORK/$name" | od -An -tx1 | tr -d ' ')" = ffd8ff ] || fail "$name is not a JPEG file"
    [ "$(/usr/bin/identify -format '%m %wx%h' "$WORK/$name")" = "JPEG 200x100" ] ||
        fail "$name is $(/usr/bin/identify -format '%m %wx%h' "$WORK/$name")"
done

# PNG, bitmap and GIF files need no more than the program itself (Qt Core,
# xcb, zlib and giflib): alone in a folder without its window module, it
# still writes them, and only a JPEG asks for the module. A GIF of an area
# of fewer than 256 colours is exact; its name is filled in from the
# template's fields.
mkdir -p "$WORK/alone"
cp "$PROGRAM" "$WORK/alone/"
for args in "--desktop -o $WORK/alone/desktop.png" "--area 10,20,200,100 -o $WORK/alone/area.png" \
            "--desktop -o $WORK/alone/desktop.bmp" "--area 30,40,16,15 -o $WORK/alone/area-\$wx\$h-%Y.gif"; do
    STATUS=0
    # shellcheck disable=SC2086
    "$WORK/alone/$(basename "$PROGRAM")" $args >"$WORK/out" 2>"$WORK/err" </dev/null || STATUS=$?
    expect_status "$args without the window module" 0
done
expect_pattern_area "$WORK/alone/desktop.png" "0,0,$W,$H"
expect_pattern_area "$WORK/alone/area.png" "10,20,200,100"
gif=$WORK/alone/area-16x15-$(date +%Y).gif
[ "$(head -c 6 "$gif")" = GIF87a ] || fail "-o NAME.gif wrote no GIF named $gif: $(ls "$WORK/alone")"
expect_pattern_area "$gif" "30,40,16,15"
STATUS=0
"$WORK/alone/$(basename "$PROGRAM")" --desktop -o "$WORK/alone/desktop.jpg" >"$WORK/out" 2>"$WORK/err" || STATUS=$?
[ "$STATUS" != 0 ] && grep -q "window module" "$WORK/err" ||
    fail "a JPEG without the window module: status $STATUS, $(cat "$WORK/err")"

# Standard output carries the bitmap into a pipe.
"$PROGRAM" --area=10,20,200,100 -o - 2>"$WORK/err" | /usr/bin/convert bmp:- "$WORK/piped.png" ||
    fail "--area -o - | convert failed: $(cat "$WORK/err")"
expect_pattern_area "$WORK/piped.png" "10,20,200,100"
"$PROGRAM" --desktop -o - >"$WORK/piped.bmp" 2>"$WORK/err" || fail "--desktop -o -: $(cat "$WORK/err")"
[ "$(head -c 2 "$WORK/piped.bmp")" = BM ] || fail "-o - wrote no bitmap"
[ "$(stat -c %s "$WORK/piped.bmp")" = $((54 + (W * 3 + 3) / 4 * 4 * H)) ] || fail "-o - wrote $(stat -c %s "$WORK/piped.bmp") bytes"
expect_pattern_area "$WORK/piped.bmp" "0,0,$W,$H"

# Without -o: a name with the date and time, in the current folder.
mkdir "$WORK/here"
(cd "$WORK/here" && "$PROGRAM" --desktop) || fail "--desktop without -o failed"
first=$(ls "$WORK/here")
expect_pattern_area "$WORK/here/$first" "0,0,$W,$H"
(cd "$WORK/here" && "$PROGRAM" --area 5,5,20,10) || fail "--area without -o failed"
mapfile -t written < <(ls "$WORK/here")
[ "${#written[@]}" = 2 ] || fail "without -o: ${written[*]}"
for name in "${written[@]}"; do
    [[ $name =~ ^capture-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}(-2)?\.png$ ]] || fail "without -o the file is called $name"
    head -c 8 "$WORK/here/$name" | grep -q PNG || fail "the dated file $name is not a PNG file"
done
# A dated name that is taken is not replaced: the picture takes "-2". The
# names of the next two minutes are taken beforehand, so whenever the
# capture happens, its name is one of them.
mkdir "$WORK/taken"
now=$(date +%s)
for s in $(seq 0 120); do
    echo "earlier capture" >"$WORK/taken/capture-$(date -d "@$((now + s))" +%Y-%m-%d-%H%M%S).png"
done
(cd "$WORK/taken" && "$PROGRAM" --desktop) || fail "--desktop without -o failed where its name was taken"
mapfile -t numbered < <(ls "$WORK/taken" | grep -e '-2\.png$')
[ "${#numbered[@]}" = 1 ] || fail "where the dated name was taken: ${numbered[*]}"
[ "$(cat "$WORK/taken/${numbered[0]%-2.png}.png")" = "earlier capture" ] ||
    fail "${numbered[0]%-2.png}.png was replaced, or ${numbered[0]} is not numbered after a taken name"
expect_pattern_area "$WORK/taken/${numbered[0]}" "0,0,$W,$H"
[ "$(grep -l "earlier capture" "$WORK/taken"/* | wc -l)" = 121 ] || fail "a taken dated name was replaced"

# No window was mapped while the captures ran; and the watcher does see a
# window of another process being mapped.
kill "$watcher"; wait "$watcher" 2>/dev/null || true
tail -n +"$watched_from" "$WORK/maps" >"$WORK/maps-of-captures"
grep -q MapNotify "$WORK/maps-of-captures" &&
    fail "a window was mapped during the captures: $(grep -A2 MapNotify "$WORK/maps-of-captures" | head -5)"
start_map_watcher
"$QSC_BIN_DIR/qsc-test-window" 50 40 3 QscCliControl >/dev/null &
wait_window QscCliControl >/dev/null
for _ in $(seq "$WAIT_TRIES"); do grep -q MapNotify "$WORK/maps" && break; sleep 0.1; done
kill "$watcher"; wait "$watcher" 2>/dev/null || true
grep -q MapNotify "$WORK/maps" || fail "the map watcher does not see windows being mapped"
echo "ok: desktop, ${#areas[@]} areas, bitmap and PNG, standard output, dated PNG names (numbered when taken) at 96/144/192 dpi; no window mapped"
