#!/bin/bash
# The command line's files on a machine shared with other users, and names of
# every kind: another user's link in a sticky shared folder is not followed
# (the file it points at and the folder it leads to stay untouched), and
# another user's plain file there is not replaced; this user's own link is
# followed; names keep the bytes given in any locale and may be
# 255 bytes long; a loop of links is refused; a target that cannot be written
# is refused before any --delay or interactive selection; parallel captures
# with the dated name each keep their own file.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"

OTHER_USER=65534
AREA=10,20,64,48

# Another user's links in a sticky folder everyone may write to: one at a
# file of this user, one at a new name in a folder of theirs, one at that
# folder itself. This user's own link in the same folder is followed.
if [ "$(id -u)" = 0 ]; then
    mkdir -m 1777 "$WORK/shared"
    mkdir "$WORK/home" "$WORK/theirs"
    chown "$OTHER_USER" "$WORK/theirs"
    echo "important" >"$WORK/home/important.txt"
    ln -s "$WORK/home/important.txt" "$WORK/shared/shot.bmp"
    ln -s "$WORK/theirs/stolen.bmp" "$WORK/shared/new.bmp"
    ln -s "$WORK/theirs" "$WORK/shared/dir"
    chown -h "$OTHER_USER" "$WORK/shared/shot.bmp" "$WORK/shared/new.bmp" "$WORK/shared/dir"
    for target in shot.bmp new.bmp dir/shot.bmp dir/shot.png; do
        run --area "$AREA" -o "$WORK/shared/$target"
        expect_status "-o through another user's link shared/$target" 1
        grep -q 'symbolic link' "$WORK/err" || fail "shared/$target: $(cat "$WORK/err")"
    done
    [ "$(cat "$WORK/home/important.txt")" = important ] || fail "another user's link overwrote important.txt"
    [ -z "$(ls -A "$WORK/theirs")" ] || fail "a picture landed in the other user's folder: $(ls -A "$WORK/theirs")"
    [ "$(ls -A "$WORK/shared" | wc -l)" = 3 ] || fail "left in the shared folder: $(ls -A "$WORK/shared")"

    # A plain file another user put under the name in that folder: replaced,
    # it would keep its owner, who could then read this user's picture.
    echo "planted" >"$WORK/shared/planted.png"
    chown "$OTHER_USER" "$WORK/shared/planted.png"
    chmod 666 "$WORK/shared/planted.png"
    run --area "$AREA" -o "$WORK/shared/planted.png"
    expect_status "-o over another user's file in a shared folder" 1
    grep -q "another user's file" "$WORK/err" || fail "shared/planted.png: $(cat "$WORK/err")"
    [ "$(cat "$WORK/shared/planted.png")" = planted ] || fail "another user's file in the shared folder was replaced"
    [ "$(stat -c %u "$WORK/shared/planted.png")" = "$OTHER_USER" ] || fail "the planted file changed its owner"
    [ "$(ls -A "$WORK/shared" | wc -l)" = 4 ] || fail "left in the shared folder: $(ls -A "$WORK/shared")"

    ln -s "$WORK/home/mine.bmp" "$WORK/shared/mine.bmp"
    run --area "$AREA" -o "$WORK/shared/mine.bmp"
    expect_status "-o through this user's own link" 0
    [ -L "$WORK/shared/mine.bmp" ] || fail "this user's link was replaced"
    expect_pattern_area "$WORK/home/mine.bmp" "$AREA"
else
    echo "note: not root, another user's links cannot be made; skipped"
fi

# Names in other encodings and of the longest length, in the C locale and
# in a UTF-8 one, as bitmap and as PNG (written by the window module), at
# scale factors 1 and 2.
long_name=$(printf 'n%.0s' $(seq 251))
for dpi in 96 192; do
    set_dpi "$dpi"
    for locale in C C.UTF-8; do
        for name in $'caf\xe9' $'\xff\xfe-'"$locale-$dpi" "$long_name"; do
            for ext in bmp png; do
                [ "$name" = "$long_name" ] && [ "$locale" != C ] && continue
                file=$WORK/$name.$ext
                rm -f "$file"
                STATUS=0
                LC_ALL=$locale "$PROGRAM" --area "$AREA" -o "$file" >"$WORK/out" 2>"$WORK/err" </dev/null || STATUS=$?
                expect_status "-o $(printf '%q' "$name.$ext") with LC_ALL=$locale at $dpi dpi" 0
                [ -f "$file" ] || fail "$(printf '%q' "$name.$ext") was written as: $(ls "$WORK" | grep -v -e pattern -e black | od -c | head)"
                expect_pattern_area "$file" "$AREA"
            done
        done
    done
done
set_dpi 96
[ -z "$(ls "$WORK" | grep $'\xef\xbf\xbd')" ] || fail "a name was written with replacement characters"
run --area "$AREA" -o "$WORK/${long_name}x.bmp"
expect_status "a name of 256 bytes" 1
grep -q 'File name too long' "$WORK/err" || fail "a name of 256 bytes: $(cat "$WORK/err")"

# A loop of links is refused and stays a loop.
ln -s loop-b.bmp "$WORK/loop-a.bmp"
ln -s loop-a.bmp "$WORK/loop-b.bmp"
run --area "$AREA" -o "$WORK/loop-a.bmp"
expect_status "-o a loop of links" 1
grep -q 'symbolic links' "$WORK/err" || fail "a loop of links: $(cat "$WORK/err")"
[ -L "$WORK/loop-a.bmp" ] && [ -L "$WORK/loop-b.bmp" ] || fail "the loop of links was replaced"

# Targets that cannot be written are refused before a day's --delay and
# before the selection would show the frozen screen (with either wait in
# front of the check, these runs would never end).
mkfifo "$WORK/pipe.bmp"
mkdir "$WORK/folder.bmp"
unwritable=("$WORK/pipe.bmp" /dev/null "$WORK/folder.bmp" "$WORK/missing/shot.bmp" "$WORK/loop-a.bmp")
if [ "$(id -u)" = 0 ]; then
    unwritable+=("$WORK/shared/shot.bmp" "$WORK/shared/planted.png")
    mkdir "$WORK/read-only"
    if mount -t tmpfs -o ro,size=64k tmpfs "$WORK/read-only" 2>/dev/null; then
        unwritable+=("$WORK/read-only/shot.bmp")
        trap 'umount "$WORK/read-only" 2>/dev/null || true; restore_display; kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
    fi
fi
for target in "${unwritable[@]}"; do
    for mode in "--area $AREA --delay 86400" "--desktop --delay 86400" "--area"; do
        # shellcheck disable=SC2086
        run $mode -o "$target"
        expect_status "$mode -o $target" 1
    done
done
[ -p "$WORK/pipe.bmp" ] || fail "the pipe was replaced"
if mountpoint -q "$WORK/read-only" 2>/dev/null; then umount "$WORK/read-only"; fi

# Eight captures at once with the dated name, in one folder: eight files.
mkdir "$WORK/parallel"
(cd "$WORK/parallel" && seq 8 | xargs -P8 -I{} "$PROGRAM" --desktop) 2>"$WORK/err" ||
    fail "parallel captures failed: $(cat "$WORK/err")"
count=$(ls -A "$WORK/parallel" | wc -l)
[ "$count" = 8 ] || fail "eight parallel captures left $count files: $(ls -A "$WORK/parallel")"
for file in "$WORK/parallel"/*; do expect_pattern_area "$file" "0,0,$SCREEN_W,$SCREEN_H"; done
echo "ok: shared folders, names, loops, early refusals, parallel dated names"
