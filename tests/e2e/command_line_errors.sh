#!/bin/bash
# The command line's answers: --help and --version on standard output with
# status 0; bad arguments and a missing display give status 2 and one line on
# standard error; a capture that cannot be written (missing folder, a folder
# as the target, a file system that refuses it, a full file-size allowance)
# gives status 1, one line that says why (a full disk, the file-size limit),
# and leaves no file, not even a partial one.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"

run --help
expect_status "--help" 0
for option in --desktop --window --area --output --delay --sound --version; do
    grep -q -- "$option" "$WORK/out" || fail "--help does not mention $option"
done
run --version
expect_status "--version" 0
grep -qx 'quenvaris-screen-capture [0-9][0-9.]*' "$WORK/out" || fail "--version printed: $(cat "$WORK/out")"

bad_lines=(
    "--bogus"
    "--desktop --bogus"
    "--area 1,2,3"
    "--area 1,2,-3,4"
    "--area=1,2,3,-4"
    "--area 1,0,9223372036854775807,100"
    "--area -2147483647,0,4294967294,100"
    "--desktop --window"
    "--area 1,2,3,4 --desktop"
    "--window --area"
    "--desktop --delay -1"
    "-o $WORK/no-mode.bmp"
    "--desktop $WORK/stray.bmp"
    "--desktop -o $WORK/stray.tif"
    "--area 1,2,3,4 -o $WORK/stray-%q.png"
)
for line in "${bad_lines[@]}"; do
    # shellcheck disable=SC2086
    run $line
    expect_status "$line" 2
    grep -q '^quenvaris-screen-capture: ' "$WORK/err" || fail "$line: the error does not name the program: $(cat "$WORK/err")"
    [ ! -s "$WORK/out" ] || fail "$line: printed on standard output"
done
[ -z "$(ls "$WORK" | grep -E 'no-mode|stray')" ] || fail "a bad command line wrote a file"

# No display: status 2 and one line, never a Qt abort.
STATUS=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM" --desktop -o "$WORK/nodisplay.bmp" \
    >"$WORK/out" 2>"$WORK/err" || STATUS=$?
expect_status "--desktop without a display" 2
grep -q 'no display' "$WORK/err" || fail "without a display: $(cat "$WORK/err")"
[ ! -e "$WORK/nodisplay.bmp" ] || fail "a file was written without a display"

# Bitmaps cannot go to a terminal (script gives the program one).
if command -v script >/dev/null; then
    STATUS=0
    script -qec "$PROGRAM --desktop -o -" /dev/null >"$WORK/tty" 2>&1 || STATUS=$?
    [ "$STATUS" = 2 ] || fail "-o - on a terminal: status $STATUS"
    grep -q 'terminal' "$WORK/tty" || fail "-o - on a terminal: $(cat "$WORK/tty")"
fi

# Targets that cannot be written: status 1, one line, nothing left behind.
mkdir "$WORK/target"
for target in "$WORK/missing/shot.bmp" "$WORK/missing/shot.png" "$WORK/target" "/proc/qsc-shot.bmp" "/proc/qsc-shot.png"; do
    run --area 0,0,100,100 -o "$target"
    expect_status "-o $target" 1
done
[ -z "$(ls -A "$WORK/target")" ] || fail "a write into the folder's place left $(ls -A "$WORK/target")"
[ ! -e "$WORK/missing" ] || fail "a missing folder was created"

# A write that runs out of room half-way (here the file-size allowance, which
# fails like a full disk): status 1, no file and no temporary file; an
# existing file keeps its old contents.
mkdir "$WORK/full"
echo "old picture" >"$WORK/full/kept.bmp"
for name in shot.bmp shot.png kept.bmp; do
    STATUS=0
    (ulimit -f 64 && exec "$PROGRAM" --desktop -o "$WORK/full/$name") >"$WORK/out" 2>"$WORK/err" || STATUS=$?
    expect_status "--desktop -o $name with 64 KiB allowed" 1
    grep -q 'File too large' "$WORK/err" || fail "the file-size limit was not named: $(cat "$WORK/err")"
done
[ "$(ls -A "$WORK/full")" = kept.bmp ] || fail "a failed write left: $(ls -A "$WORK/full")"
[ "$(cat "$WORK/full/kept.bmp")" = "old picture" ] || fail "a failed write damaged the existing file"

# A disk that fills up half-way (a file system of 64 KiB) and standard
# output on a full device: the message says the disk is full.
mkdir "$WORK/small-disk"
if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=64k tmpfs "$WORK/small-disk" 2>/dev/null; then
    trap 'umount "$WORK/small-disk" 2>/dev/null || true; restore_display; kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
    for name in shot.bmp shot.png; do
        run --desktop -o "$WORK/small-disk/$name"
        expect_status "--desktop -o $name on a full disk" 1
        grep -q 'No space left on device' "$WORK/err" || fail "a full disk was not named: $(cat "$WORK/err")"
    done
    [ -z "$(ls -A "$WORK/small-disk")" ] || fail "a full disk was left with: $(ls -A "$WORK/small-disk")"
    STATUS=0
    "$PROGRAM" --desktop -o - >"$WORK/small-disk/piped.bmp" 2>"$WORK/err" || STATUS=$?
    expect_status "-o - into a file on a full disk" 1
    grep -q 'No space left on device' "$WORK/err" || fail "a full standard output was not named: $(cat "$WORK/err")"
    umount "$WORK/small-disk"
else
    echo "note: no small file system could be mounted; the full disk is shown through /dev/full only"
fi
STATUS=0
"$PROGRAM" --desktop -o - >/dev/full 2>"$WORK/err" || STATUS=$?
expect_status "-o - into /dev/full" 1
grep -q 'No space left on device' "$WORK/err" || fail "a full standard output was not named: $(cat "$WORK/err")"
set +e
"$PROGRAM" --desktop -o - 2>"$WORK/err" | head -c 100 >/dev/null
STATUS=${PIPESTATUS[0]}
set -e
expect_status "-o - into a pipe closed early" 1

# An area wholly off the screen has nothing to capture.
run --area "$((SCREEN_W + 10)),0,50,50" -o "$WORK/off.bmp"
expect_status "--area off the screen" 1
[ ! -e "$WORK/off.bmp" ] || fail "an area off the screen wrote a file"
echo "ok: help, version, ${#bad_lines[@]} bad command lines, no display, unwritable targets, failed writes"
