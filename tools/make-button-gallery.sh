#!/bin/sh
# Renders the eleven looks of SkinButton with the caption "Donate" at 81 x 25
# pixels, each as normal, hot, pressed, disabled and focused (at rest), with
# skinbutton-render, and puts them together enlarged four times (nearest
# neighbour, so every pixel shows) into one picture.
#
#   tools/make-button-gallery.sh [BIN-DIR] [OUT.png]
#   (defaults: build/bin and docs/button-gallery.png)
set -eu
bin=${1:-build/bin}
out=${2:-docs/button-gallery.png}
render="$bin/skinbutton-render"
[ -x "$render" ] || { echo "make-button-gallery: $render is missing (make build)" >&2; exit 2; }
# ImageMagick's own tools; a stand-in convert elsewhere on PATH may shadow them.
montage=/usr/bin/montage
[ -x "$montage" ] || { echo "make-button-gallery: $montage is missing (apt-get install imagemagick)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for style in 0 1 2 3 4 5 6 7 8 9 10; do
    for look in normal hot pressed disabled focused; do
        case $look in
            disabled) options="--set Enabled=false" ;;
            focused) options="--focus --set ShowFocus=true" ;;
            *) options="--state $look" ;;
        esac
        # shellcheck disable=SC2086 # the options are words on purpose
        "$render" --size 81x25 --set "Style=$style" --set Caption=Donate $options \
            --surface 0x00F0F0F0 --out "$work/$(printf '%02d' "$style")-$look.png"
    done
done

# One row per style, the five looks from left to right.
set --
for style in 00 01 02 03 04 05 06 07 08 09 10; do
    for look in normal hot pressed disabled focused; do
        set -- "$@" -label "style ${style#0} $look" "$work/$style-$look.png"
    done
done
mkdir -p "$(dirname "$out")"
"$montage" "$@" -filter point -resize 400% -tile 5x -geometry +6+6 -background '#F0F0F0' \
    -font DejaVu-Sans -pointsize 13 "$out.new.png"
mv "$out.new.png" "$out"  # the old picture stays whole until the new one is complete
echo "wrote $out"
