#!/bin/bash
# Whole-process capture benchmark: what a user's script runs,
# `quenvaris-screen-capture --desktop -o FILE`, against `scrot -o FILE` and
# `maim FILE`, each grabbing a private Xvfb screen and writing the file,
# timed alternately in the same run, as bitmaps (FILE.bmp) and as PNG
# (FILE.png). The screens show what users' screens show:
#   photo  a photograph as the wallpaper (mate-backgrounds' RainDrops.jpg,
#          scaled to fill the screen as a desktop does)
#   text   terminals full of text, tiling the screen (xterm showing manual
#          pages, DejaVu Sans Mono 10)
#   mixed  the photo, with terminals over its left half
#   random a random pattern: nothing in it compresses (the worst case)
# on 2 cores (taskset -c 0,1: a laptop; another pair with --cores) and on
# all of the machine's.
#
# Every run writes a new file, as a user's captures do (each file is removed
# outside the timed span); the program also runs once a round writing over
# the file of its last run (replacing a file waits until the new contents are
# on the disk, which writing a new one need not). The peak memory of each
# tool is measured in a run of its own (GNU time). Before the timed runs,
# each of our files is decoded and compared with the screen as imagemagick's
# `import` reads it: every pixel must be the same. QSC_BENCH_SCREENS=DIR keeps
# each screen there as SCREEN-CONTENT.png.
#
# Prints a Markdown table a line for each screen, content, cores and format:
# median wall times, file sizes and peak memory, each peer's as a multiple
# of ours, and the load average when the line was done; then the goals: PNG at 3840x2160 at least 6x faster than scrot on
# 2 cores and 10x on all, the bitmap at least 5x, the PNG of text and mixed
# screens no larger than scrot's, and the PNG at 1920x1080 the fastest.
#
#   tools/bench-capture-to-bmp.sh [BIN_DIR] [RUNS] [--screens W1xH1,...]
#       [--contents photo,text,mixed,random] [--cores CPUS:...] [--formats bmp,png]
#   defaults: build/bin, 7 runs, 1920x1080,3840x2160,7680x4320,
#             photo,text,mixed, 0,1:all (CPUS: a list for taskset -c, or all), bmp,png
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
positional=()
screens=1920x1080,3840x2160,7680x4320
contents=photo,text,mixed
cores_list=0,1:all
formats=bmp,png
while [ $# -gt 0 ]; do
    case $1 in
        --screens) screens=$2; shift ;;
        --contents) contents=$2; shift ;;
        --cores) cores_list=$2; shift ;;
        --formats) formats=$2; shift ;;
        *) positional+=("$1") ;;
    esac
    shift
done
QSC_BIN_DIR=$(realpath "${positional[0]:-build/bin}")
export QSC_BIN_DIR
runs=${positional[1]:-7}
[ -x "$QSC_BIN_DIR/quenvaris-screen-capture" ] || { echo "no program in $QSC_BIN_DIR: build first" >&2; exit 1; }
for tool in scrot maim xterm taskset /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (make deps)" >&2; exit 1; }
done
wallpaper=/usr/share/backgrounds/mate/nature/RainDrops.jpg
[ -f "$wallpaper" ] || { echo "$wallpaper is missing (mate-backgrounds; make deps)" >&2; exit 1; }
# Manual pages of packages the benchmark installs anyway, so that every
# machine shows the same text.
pages=(bash xterm Xvfb man scrot maim openbox xdotool ls grep sed find tar cp taskset xrandr)

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg); $runs runs each, median wall time per process; 2 cores: taskset -c ${cores_list%%:*}"
echo
echo "| screen | content | cores | format | ours: time, size, peak memory | scrot: time, size, memory (x ours) | maim: time, size, memory (x ours) | ours replacing a file | load |"
echo "|---|---|---|---|---|---|---|---|---|"

results=$(mktemp)
trap 'rm -f "$results"' EXIT

for screen in ${screens//,/ }; do
    (
        width=${screen%x*}
        height=${screen#*x}
        E2E_SCREEN=${screen}x24
        # shellcheck source=e2e-session.sh.inc
        . "$root/tools/e2e-session.sh.inc"
        terminals=()
        /usr/bin/convert "$wallpaper" -resize "${width}x${height}^" -gravity center -extent "${width}x${height}" \
            "$WORK/photo.png"

        close_terminals() {
            [ ${#terminals[@]} -gt 0 ] || return 0
            kill "${terminals[@]}" 2>/dev/null || true
            wait "${terminals[@]}" 2>/dev/null || true
            terminals=()
        }
        # Terminals of 960 x 1080 pixels (118 x 62 characters), in the given
        # number of columns from the left and every row of the screen.
        open_terminals() {
            local columns=$1 rows=$((height / 1080)) n=0
            for ((row = 0; row < rows; ++row)); do
                for ((column = 0; column < columns; ++column)); do
                    xterm -fa 'DejaVu Sans Mono' -fs 10 -geometry "118x62+$((column * 960))+$((row * 1080))" \
                        -e man "${pages[$((n % ${#pages[@]}))]}" </dev/null >/dev/null 2>&1 &
                    terminals+=($!)
                    n=$((n + 1))
                done
            done
            for _ in $(seq "$WAIT_TRIES"); do
                [ "$(xdotool search --onlyvisible --class xterm 2>/dev/null | wc -l)" -ge "$n" ] && return 0
                sleep 0.1
            done
            fail "only $(xdotool search --onlyvisible --class xterm | wc -l) of $n terminals appeared"
        }
        show() {
            close_terminals
            case $1 in
                photo) /usr/bin/display -window root "$WORK/photo.png" || true ;;
                text) xsetroot -solid '#2e3436'; open_terminals $((width / 960)) ;;
                mixed) /usr/bin/display -window root "$WORK/photo.png" || true; open_terminals $((width / 1920)) ;;
                random)
                    /usr/bin/convert -seed 7 -size "${width}x${height}" xc: +noise Random -depth 8 "$WORK/random.png"
                    /usr/bin/display -window root "$WORK/random.png" || true
                    ;;
                *) fail "unknown content $1" ;;
            esac
            # imagemagick's display sets the root background and exits with 1.
            screenshot_still "$WORK/screen.png"
            if [ -n "${QSC_BENCH_SCREENS:-}" ]; then
                mkdir -p "$QSC_BENCH_SCREENS"
                cp "$WORK/screen.png" "$QSC_BENCH_SCREENS/$screen-$1.png"
            fi
        }
        # Our file, decoded, holds exactly the screen's pixels.
        check_exact() {
            local file=$1
            /usr/bin/convert "$WORK/screen.png" -depth 8 "rgb:$WORK/screen.rgb"
            /usr/bin/convert "$file" -depth 8 "rgb:$WORK/file.rgb"
            cmp -s "$WORK/screen.rgb" "$WORK/file.rgb" || fail "$file is not the screen's pixels"
            rm -f "$WORK/screen.rgb" "$WORK/file.rgb"
        }
        peak_kib() {
            local out=$1
            shift
            /usr/bin/time -f %M -o "$WORK/peak" "$@" >/dev/null 2>&1
            cat "$WORK/peak" >"$out"
        }

        for content in ${contents//,/ }; do
            show "$content"
            for ext in ${formats//,/ }; do
                "$PROGRAM" --desktop -o "$WORK/exact.$ext"
                check_exact "$WORK/exact.$ext"
                rm -f "$WORK/exact.$ext"
                for cpus in ${cores_list//:/ }; do
                    on=()
                    cores=all
                    if [ "$cpus" != all ]; then
                        on=(taskset -c "$cpus")
                        cores=$(taskset -c "$cpus" nproc)
                    fi
                    : >"$WORK/ours"; : >"$WORK/scrot"; : >"$WORK/maim"; : >"$WORK/replace"
                    # Alternate the tools so that load on the machine falls on all alike.
                    for run in $(seq "$runs"); do
                        time_into "$WORK/ours" "${on[@]}" "$PROGRAM" --desktop -o "$WORK/ours-$run.$ext"
                        time_into "$WORK/scrot" "${on[@]}" scrot -o "$WORK/scrot-$run.$ext"
                        time_into "$WORK/maim" "${on[@]}" maim "$WORK/maim-$run.$ext"
                        time_into "$WORK/replace" "${on[@]}" "$PROGRAM" --desktop -o "$WORK/ours-$run.$ext"
                        for tool in ours scrot maim; do stat -c %s "$WORK/$tool-$run.$ext" >"$WORK/$tool.size"; done
                        rm -f "$WORK"/*-"$run.$ext"
                    done
                    peak_kib "$WORK/ours.peak" "${on[@]}" "$PROGRAM" --desktop -o "$WORK/peak-ours.$ext"
                    peak_kib "$WORK/scrot.peak" "${on[@]}" scrot -o "$WORK/peak-scrot.$ext"
                    peak_kib "$WORK/maim.peak" "${on[@]}" maim "$WORK/peak-maim.$ext"
                    rm -f "$WORK"/peak-*
                    line="$screen $content $cores $ext"
                    for tool in ours scrot maim; do
                        line+=" $(median <"$WORK/$tool") $(cat "$WORK/$tool.size") $(cat "$WORK/$tool.peak")"
                    done
                    line+=" $(median <"$WORK/replace") $(cut -d' ' -f1 /proc/loadavg)"
                    echo "$line" >>"$results"
                    awk '{
                        printf "| %s | %s | %s | %s | %.1f ms, %.2f MB, %.1f MiB |", $1, $2, $3, $4, $5, $6 / 1e6, $7 / 1024
                        printf " %.1f ms (%.1fx), %.2f MB (%.2fx), %.1f MiB (%.1fx) |", $8, $8 / $5, $9 / 1e6, $9 / $6, $10 / 1024, $10 / $7
                        printf " %.1f ms (%.1fx), %.2f MB (%.2fx), %.1f MiB (%.1fx) |", $11, $11 / $5, $12 / 1e6, $12 / $6, $13 / 1024, $13 / $7
                        printf " %.1f ms | %s |\n", $14, $15
                    }' <<<"$line"
                done
            done
        done
        close_terminals
    )
done

echo
echo "Goals (scrot / ours):"
awk '
    function check(what, ok) { printf "  %-68s %s\n", what, ok ? "met" : "NOT MET"; if (!ok) failed = 1 }
    {
        speed = $8 / $5; smaller = $6 <= $9; fastest = $5 < $8 && $5 < $11
        key = $1 " " $2 " " $3 " cores " $4
        if ($4 == "png" && $1 == "3840x2160" && $3 == "2") check("PNG " key " >= 6x (" sprintf("%.1fx", speed) ")", speed >= 6)
        if ($4 == "png" && $1 == "3840x2160" && $3 == "all") check("PNG " key " >= 10x (" sprintf("%.1fx", speed) ")", speed >= 10)
        if ($4 == "bmp" && $1 == "3840x2160") check("bitmap " key " >= 5x (" sprintf("%.1fx", speed) ")", speed >= 5)
        if ($4 == "png" && ($2 == "text" || $2 == "mixed")) check("PNG " key " no larger than scrot (" sprintf("%.2fx", $9 / $6) ")", smaller)
        if ($4 == "png" && $1 == "1920x1080") check("PNG " key " the fastest", fastest)
    }
    END { exit failed }' "$results" || true
