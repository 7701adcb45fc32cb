#!/bin/bash
# Screenshots of skinbutton-gallery on a private X server at scale factors 1,
# 1.5 and 2 (Xft.dpi 96, 144, 192): the rows of styles 7 to 10, cut from the
# window at the screen's own pixels (nothing resized), one under the other.
# They show how the control meets a scaled screen: the face enlarged (the
# drawn styles by nearest neighbour, style 10 smoothly) and the caption drawn
# at the screen's resolution.
#
#   tools/make-scale-screenshots.sh [BIN-DIR] [OUT.png]
#   (defaults: build/bin and docs/skinbutton-scales.png)
set -euo pipefail
bin=${1:-build/bin}
out=${2:-docs/skinbutton-scales.png}
gallery="$bin/skinbutton-gallery"
[ -x "$gallery" ] || { echo "make-scale-screenshots: $gallery is missing (make build)" >&2; exit 2; }
# ImageMagick's own tools; a stand-in convert elsewhere on PATH may shadow them.
convert=/usr/bin/convert
import=/usr/bin/import
for tool in "$convert" "$import" Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "make-scale-screenshots: $tool is missing (make deps)" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to fd 3.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1200x1100x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "make-scale-screenshots: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
# The window manager holds a connection, so the server keeps the root
# window's properties (Xft.dpi) between the gallery's runs.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xdotool mousemove 0 0  # no tooltip, no hot look

set --
for dpi in 96 144 192; do
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
    "$gallery" >/dev/null 2>&1 &
    app=$!
    window=$(xdotool search --sync --onlyvisible --name '^SkinButton gallery$' | head -n 1)
    sleep 1  # the first paint after mapping
    "$import" -window "$window" "$work/window-$dpi.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
    # Styles 7 to 10 are the window's rows from 60 % to 93 % of its height.
    size=$("$convert" "$work/window-$dpi.png" -format '%w %h' info:)
    w=${size% *} h=${size#* }
    top=$((h * 60 / 100))
    "$convert" "$work/window-$dpi.png" -crop "${w}x$((h * 93 / 100 - top))+0+$top" +repage "$work/rows-$dpi.png"
    case $dpi in
        96) label="scale 1 (96 dpi): every pixel as drawn" ;;
        144) label="scale 1.5 (144 dpi)" ;;
        192) label="scale 2 (192 dpi)" ;;
    esac
    set -- "$@" \( -background '#FFFFFF' -fill black -font DejaVu-Sans -pointsize 16 label:"$label" \
        "$work/rows-$dpi.png" -gravity west -append \)
done

mkdir -p "$(dirname "$out")"
"$convert" "$@" -background "#FFFFFF" -gravity northwest -splice 0x10 -append "$out.new.png"
mv "$out.new.png" "$out"  # the old picture stays whole until the new one is complete
echo "wrote $out"
