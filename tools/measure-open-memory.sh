#!/bin/bash
# Memory of opening pictures: for each file, starts the built program under a
# private Xvfb + openbox, opens the file through "View Image" as a user would,
# and prints how far that raised the program's resident memory: VmRSS after
# the picture is shown, and the peak (VmHWM) reached while it was read, both
# above VmRSS just before. The limit is the loader's cap (256 MiB) plus a
# small constant; the script fails when a peak passes 256 MiB + 32 MiB.
#
#   tools/measure-open-memory.sh [BIN_DIR] [FILE ...]
# Without files it measures the largest pictures the program opens: the
# fuzzing inputs that decode to 8192 x 8192, an 8192 x 8192 JPEG, 24-bit BMP,
# 16-bit BMP and PNG made here, a 6144 x 6144 progressive JPEG and a
# 4608 x 4608 PNG of 16 bits per channel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QSC_BIN_DIR=${1:-$root/build/bin}
shift || true
. "$root/tools/e2e-session.sh.inc"

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
    faults=$root/tests/fuzz/corpus/faults
    files=("$faults/gif-8192-screen-bomb.gif" "$faults/bmp-rle4-8192-bomb.bmp")
    # Smooth pictures compress well, so the files stay small.
    /usr/bin/convert -size 8192x8192 gradient:navy-orange -quality 90 "$WORK/8192x8192.jpg"
    /usr/bin/convert -size 8192x8192 gradient:navy-orange -type truecolor "BMP3:$WORK/8192x8192.bmp"
    /usr/bin/convert -size 8192x8192 gradient:navy-orange -define bmp:subtype=RGB565 "BMP:$WORK/8192x8192-565.bmp"
    /usr/bin/convert -size 8192x8192 gradient:navy-orange -depth 8 "png24:$WORK/8192x8192.png"
    /usr/bin/convert -size 6144x6144 gradient:navy-orange -interlace JPEG -sampling-factor 4:2:0 -quality 90 "$WORK/6144x6144-progressive.jpg"
    /usr/bin/convert -size 4608x4608 gradient:navy-orange -depth 16 "png48:$WORK/4608x4608-16bit.png"
    files+=("$WORK/8192x8192.jpg" "$WORK/8192x8192.bmp" "$WORK/8192x8192-565.bmp" "$WORK/8192x8192.png"
            "$WORK/6144x6144-progressive.jpg" "$WORK/4608x4608-16bit.png")
fi

# "View Image" with the file; a large picture may take a while to decode.
open_picture() {
    local done
    done=$(state commands)
    press_button Open
    answer_dialog "Open" "$1"
    for _ in $(seq 1200); do
        [ "$(state commands)" = $((done + 1)) ] && return 0
        case "$(state information)" in *"could not be opened"*) fail "refused: $(state information)" ;; esac
        sleep 0.1
    done
    fail "$(basename "$1") did not open within 2 minutes"
}
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
status_kib() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$PROGRAM_PID/status"; }
limit_kib=$(((256 + 32) * 1024))
worst=0
printf '%-34s %12s %14s %14s\n' file picture "shown (MiB)" "peak (MiB)"
for file in "${files[@]}"; do
    start_program
    sleep 1
    before=$(status_kib VmRSS)
    # The peak so far belongs to start-up: start counting from here.
    echo 5 >"/proc/$PROGRAM_PID/clear_refs"
    open_picture "$file"
    [ "$(state mode)" = 4 ] || fail "$(basename "$file") was not opened: $(state information)"
    sleep 1
    after=$(status_kib VmRSS)
    peak=$(status_kib VmHWM)
    printf '%-34s %12s %14s %14s\n' "$(basename "$file")" "$(state picture | tr , x)" \
        "+$(mib $((after - before)))" "+$(mib $((peak - before)))"
    [ $((peak - before)) -gt "$worst" ] && worst=$((peak - before))
    stop_program
done
echo "largest rise while opening: $(mib "$worst") MiB (limit $(mib "$limit_kib") MiB)"
[ "$worst" -le "$limit_kib" ] || fail "opening a picture raised the program's memory past the limit"
