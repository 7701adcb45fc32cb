#!/bin/bash
# Writes the picture loader's fuzzing corpus into tests/fuzz/corpus:
#   seeds/   small, valid GIF, JPEG, PNG and BMP files of every kind the
#            loader meets (made with ImageMagick's convert, and as other
#            programs write them by tools/make-open-test-pictures.py),
#   faults/  the inputs that once found a fault in the loader, rebuilt byte
#            for byte. Inputs that `make fuzz` finds later are copied there by
#            hand, named after what they broke.
# Run from anywhere; the files are committed, so this is needed only to
# change the seeds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=$root/tests/fuzz/corpus/seeds
faults=$root/tests/fuzz/corpus/faults
convert=/usr/bin/convert  # imagemagick's (a stand-in may shadow it on PATH)
mkdir -p "$seeds" "$faults"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

$convert -size 24x16 gradient:red-blue "$work/colour.ppm"
$convert -size 24x16 plasma:fractal -seed 7 "$work/noise.ppm" 2>/dev/null || cp "$work/colour.ppm" "$work/noise.ppm"
c() { $convert "$@"; }

c "$work/colour.ppm" -colors 16 "$seeds/palette.gif"
c "$work/colour.ppm" -colors 16 -interlace GIF "$seeds/interlaced.gif"
c "$work/colour.ppm" -colors 8 -transparent "$(c "$work/colour.ppm" -colors 8 -format '%[pixel:p{0,0}]' info:)" "$seeds/transparent.gif"
c -delay 10 "$work/colour.ppm" -colors 8 \( "$work/colour.ppm" -colors 8 -flip \) -dispose Previous "$seeds/two-frames.gif"
c "$work/noise.ppm" -quality 75 "$seeds/baseline.jpg"
c "$work/noise.ppm" -quality 75 -interlace JPEG "$seeds/progressive.jpg"
c "$work/noise.ppm" -quality 90 -sampling-factor 1x1 "$seeds/full-colour.jpg"
c "$work/noise.ppm" -colorspace Gray "$seeds/grey.jpg"
c "$work/noise.ppm" -colorspace CMYK "$seeds/cmyk.jpg"
c "$work/colour.ppm" -monochrome BMP3:"$seeds/1-bit.bmp"
c "$work/colour.ppm" -colors 16 BMP3:"$seeds/4-bit.bmp"
c "$work/colour.ppm" -colors 200 BMP3:"$seeds/8-bit.bmp"
c "$work/colour.ppm" -colors 200 -compress RLE BMP3:"$seeds/8-bit-rle.bmp"
c "$work/colour.ppm" BMP3:"$seeds/24-bit.bmp"
c "$work/colour.ppm" -alpha set -channel A -evaluate set 50% BMP:"$seeds/32-bit-alpha.bmp"
c "$work/colour.ppm" -colors 16 BMP2:"$seeds/os2-core.bmp"
python3 "$root/tools/make-open-test-pictures.py" "$work/written"
for name in top-down-8bit.bmp 16bit-555.bmp 16bit-565-v5.bmp stray-bytes.jpg frame-past-screen.gif \
    rgb.png palette.png rgb-16bit.png; do
    cp "$work/written/$name" "$seeds/$name"
done

python3 - "$faults" <<'PY'
import struct, sys
out = sys.argv[1]
def write(name, data):
    with open(f"{out}/{name}", "wb") as f:
        f.write(data)

# A 54-byte bitmap header of 2^31 - 1 by -(2^31 - 1) pixels at 24 bits: the
# row bytes times the height overflowed 64 bits before the size was checked.
header = b"BM" + struct.pack("<IHHI", 54, 0, 0, 54)
header += struct.pack("<IiiHHIIiiII", 40, 0x7FFFFFFF, -0x7FFFFFFF, 1, 24, 0, 0, 0, 0, 0, 0)
write("bmp-size-overflow.bmp", header)

# A GIF whose 8192 x 8192 screen holds one 1 x 1 frame: 35 bytes that
# decoded to 256 MiB and were then copied twice.
gif = b"GIF89a" + struct.pack("<HHBBB", 8192, 8192, 0x80, 0, 0) + b"\x00\x00\x00\xff\xff\xff"
gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, 1, 1, 0) + b"\x02\x02\x44\x01\x00\x3b"
write("gif-8192-screen-bomb.gif", gif)

# The same screen with "restore previous" before a full-screen frame: the
# decoder keeps a second 256 MiB copy of the area.
gif = b"GIF89a" + struct.pack("<HHBBB", 8192, 8192, 0, 0, 0)
gif += b"\x21\xf9\x04\x0c\x00\x00\x00\x00"
gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, 8192, 8192, 0) + b"\x02\x02\x44\x01\x00\x3b"
write("gif-restore-previous-bomb.gif", gif)

# A 4-bit run-length bitmap of 8192 x 8192 that ends after one run: 122 bytes.
palette = b"".join(struct.pack("<BBBB", i * 16, i * 16, i * 16, 0) for i in range(16))
bmp = struct.pack("<IiiHHIIiiII", 40, 8192, 8192, 1, 4, 2, 0, 0, 0, 16, 0) + palette
pixels = b"\x04\x12\x00\x01"
bmp = b"BM" + struct.pack("<IHHI", 14 + len(bmp) + len(pixels), 0, 0, 14 + len(bmp)) + bmp + pixels
write("bmp-rle4-8192-bomb.bmp", bmp)

# A 0 x 0 GIF: refused as too large instead of as a picture without pixels.
gif = b"GIF89a" + struct.pack("<HHBBB", 0, 0, 0, 0, 0)
gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, 0, 0, 0) + b"\x02\x02\x44\x01\x00\x3b"
write("gif-0x0.gif", gif)
PY

# A progressive JPEG whose frame header says 8192 x 8192: a few hundred bytes
# whose decoder keeps every coefficient of the frame (192 MiB) beside the
# pixels. And the first half of a JPEG with its end marker put back, which
# opened as a whole picture.
c -size 16x16 xc:'#c86432' -interlace JPEG -sampling-factor 2x2 "$work/p.jpg"
c -size 200x150 gradient:red-blue -quality 90 "$work/whole.jpg"
python3 - "$faults" "$work/p.jpg" "$work/whole.jpg" <<'PY'
import struct, sys
out, progressive, whole = sys.argv[1:4]
data = bytearray(open(progressive, "rb").read())
sof = data.index(b"\xff\xc2")
data[sof + 5:sof + 9] = struct.pack(">HH", 8192, 8192)
open(f"{out}/jpeg-progressive-8192-bomb.jpg", "wb").write(data)
data = open(whole, "rb").read()
open(f"{out}/jpeg-cut-in-half.jpg", "wb").write(data[:len(data) // 2] + b"\xff\xd9")
data = bytearray(data)
sof = data.index(b"\xff\xc0")
data[sof + 5:sof + 9] = struct.pack(">HH", 0, 0)
open(f"{out}/jpeg-0x0.jpg", "wb").write(data)
PY
ls -l "$seeds" "$faults" | awk 'NF > 5 { total += $5 } END { print "corpus bytes:", total }'
