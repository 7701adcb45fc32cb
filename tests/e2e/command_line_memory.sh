#!/bin/bash
# What the command line holds while it writes the picture of a large screen
# (8192 x 8192, one frame of 256 MiB; every pixel noise, so a PNG of it is as
# large as PNGs get), by the peak resident memory of its process (GNU time's
# %M) and of the clipboard keeper (VmHWM):
# - `--desktop -o -` goes strip by strip as a bitmap file does: its peak is
#   a file's, give or take an eighth of a frame, and its bytes are the file's;
# - `--desktop --clipboard` too (strip by strip into the keeper's contents,
#   as a PNG file), and the keeper holds the PNG once, also while it serves
#   a paste of it;
# - a picture held whole (an area of the whole screen) goes onto the
#   clipboard with one frame more than a file strip by strip, not two;
# - a JPEG holds less than two frames.
# Under AddressSanitizer (make sanitize) most of a process's memory is the
# sanitizer's own shadow and quarantine: the peaks would not be the program's.
if ldd "$QSC_BIN_DIR/quenvaris-screen-capture" | grep -q libasan; then
    echo "note: built with AddressSanitizer, whose memory the peaks would measure; skipped"
    exit 0
fi
PRIVATE_SCREEN=8192x8192x24
source "$(dirname "$0")/private_session.sh.inc"
source "$(dirname "$0")/clipboard.sh.inc"

W=8192 H=8192
FRAME_KIB=$((W * H * 4 / 1024))
SLACK_KIB=$((FRAME_KIB / 8))

head -c $((W * H * 3)) /dev/urandom >"$WORK/noise.rgb"
display -size "${W}x$H" -depth 8 -window root "rgb:$WORK/noise.rgb" || true  # display exits with 1 even when it did so
rm "$WORK/noise.rgb"

# Runs the program with the given arguments, its standard output into
# $WORK/out; sets PEAK to its peak resident memory in KiB.
measure() {
    /usr/bin/time -f %M -o "$WORK/peak" "$PROGRAM" "$@" >"$WORK/out" 2>"$WORK/err" </dev/null ||
        fail "$*: status $? ($(cat "$WORK/err"))"
    [ ! -s "$WORK/err" ] || fail "$* printed: $(cat "$WORK/err")"
    PEAK=$(tail -n1 "$WORK/peak")
}
# Fails unless $2 KiB (what $1 took) are at most $3 KiB.
expect_at_most() {
    [ "$2" -le "$3" ] || fail "$1 peaked at $2 KiB, more than $3 KiB (a frame is $FRAME_KIB KiB)"
}

measure --desktop -o "$WORK/desktop.bmp"
bmp_file=$PEAK
measure --desktop -o -
stdout=$PEAK
cmp -s "$WORK/out" "$WORK/desktop.bmp" || fail "--desktop -o - wrote other bytes than the bitmap file"
rm "$WORK/desktop.bmp" "$WORK/out"
expect_at_most "--desktop -o -" "$stdout" $((bmp_file + SLACK_KIB))

measure --desktop -o "$WORK/desktop.png"
png_file=$PEAK
measure --desktop --clipboard
clipboard=$PEAK
expect_at_most "--desktop --clipboard" "$clipboard" $((png_file + SLACK_KIB))
wait_keepers 1 "after --desktop --clipboard"
read_clipboard "$WORK/pasted.png"
cmp -s "$WORK/pasted.png" "$WORK/desktop.png" || fail "the clipboard's PNG is not the PNG file's"
png_kib=$(($(stat -c %s "$WORK/desktop.png") / 1024))
rm "$WORK/pasted.png" "$WORK/desktop.png"
keeper=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB$/\1/p' "/proc/$(keepers)/status")
expect_at_most "the keeper of a ${png_kib} KiB PNG" "$keeper" $((png_kib + SLACK_KIB))

measure --area "0,0,$W,$H" --clipboard
area_clipboard=$PEAK
expect_at_most "--area of the whole screen --clipboard" "$area_clipboard" $((png_file + FRAME_KIB + SLACK_KIB))

measure --desktop -o "$WORK/desktop.jpg"
jpeg=$PEAK
expect_at_most "--desktop -o .jpg" "$jpeg" $((2 * FRAME_KIB))

echo "ok: peaks in KiB with a frame of $FRAME_KIB: bitmap file $bmp_file, standard output $stdout;" \
    "PNG file $png_file, clipboard $clipboard, its keeper $keeper (the PNG: $png_kib);" \
    "a whole-screen area on the clipboard $area_clipboard; JPEG $jpeg"
