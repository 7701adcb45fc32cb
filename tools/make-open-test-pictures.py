#!/usr/bin/env python3
"""Writes small picture files of the kinds other programs write, each with the
picture every viewer shows for it, for testing "View Image" by hand or from
tests/e2e/open_and_save.sh.

    tools/make-open-test-pictures.py FOLDER

writes into FOLDER, for every NAME below, NAME (the picture file) and
NAME.expected.ppm (the pixels a viewer shows, 8 bits per channel):

  top-down-8bit.bmp          8-bit palette, rows stored top row first
                             (negative height)
  16bit-555.bmp              16 bits per pixel, 5-5-5 without masks
  16bit-555-masks.bmp        16 bits per pixel, 5-5-5 with bit-field masks
  16bit-565-masks.bmp        16 bits per pixel, 5-6-5 with bit-field masks
  16bit-565-v5.bmp           16 bits per pixel, 5-6-5, masks in a version 5 header
  stray-bytes.jpg            grey, with stray bytes before two markers
  frame-past-screen.gif      its one frame reaches past the logical screen's
                             right and bottom edges; the part inside shows
  rgb.png                    8-bit RGB
  palette.png                4-bit palette
  rgb-16bit.png              16 bits per channel

Every file is built here byte by byte; nothing is downloaded.
"""
import os
import struct
import sys
import zlib

W, H = 12, 8


def pattern(x, y):
    """The RGB colour the pictures show at (x, y)."""
    return ((x * 23) & 255, (y * 36) & 255, ((x + y) * 17) & 255)


def ppm(pixels, width, height):
    return b"P6\n%d %d\n255\n" % (width, height) + bytes(c for row in pixels for p in row for c in p)


# --- bitmaps ---------------------------------------------------------------

def bmp(width, height, bit_count, compression, rows, palette=b"", masks=b"", header_size=40, header_masks=b""):
    """A bitmap file; rows are given in file order, each padded to 4 bytes."""
    pixel_bytes = b"".join(r + b"\0" * (-len(r) % 4) for r in rows)
    info = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bit_count, compression,
                       len(pixel_bytes), 2835, 2835, len(palette) // 4, 0)
    info += header_masks
    info += b"\0" * (header_size - len(info))
    offset = 14 + len(info) + len(masks) + len(palette)
    return (b"BM" + struct.pack("<IHHI", offset + len(pixel_bytes), 0, 0, offset) + info + masks + palette
            + pixel_bytes)


def scaled(value, maximum):
    """A field of 0..maximum shown as 0..255, rounded to nearest."""
    return (value * 255 * 2 + maximum) // (2 * maximum)


def top_down_8bit():
    colours = [pattern(x, y) for y in range(H) for x in range(W)]
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)
    rows = [bytes(range(y * W, y * W + W)) for y in range(H)]  # top row first
    expected = [[pattern(x, y) for x in range(W)] for y in range(H)]
    return bmp(W, -H, 8, 0, rows, palette=palette), expected


def sixteen_bit(red_bits, green_bits, layout):
    """layout: "plain" (no masks, 5-5-5), "masks" (after the header), "v5"."""
    blue_bits = 5
    green_shift, red_shift = blue_bits, blue_bits + green_bits
    red_max, green_max, blue_max = (1 << red_bits) - 1, (1 << green_bits) - 1, (1 << blue_bits) - 1
    fields = []
    for y in range(H):
        row = []
        for x in range(W):
            # Full fields in the first row, so 255 must come out; a ramp below.
            r, g, b = ((red_max, green_max, blue_max) if y == 0 and x == 0 else
                       (red_max * (x & 1), green_max * ((x >> 1) & 1), blue_max * ((x >> 2) & 1)) if y == 0 else
                       ((x * 3 + y) % (red_max + 1), (x * 5 + y * 7) % (green_max + 1), (y * 4 + x) % (blue_max + 1)))
            row.append((r, g, b))
        fields.append(row)
    words = [[(r << red_shift) | (g << green_shift) | b for r, g, b in row] for row in fields]
    rows = [b"".join(struct.pack("<H", w) for w in row) for row in reversed(words)]  # bottom row first
    masks = struct.pack("<III", red_max << red_shift, green_max << green_shift, blue_max)
    if layout == "plain":
        data = bmp(W, H, 16, 0, rows)
    elif layout == "masks":
        data = bmp(W, H, 16, 3, rows, masks=masks)
    else:
        data = bmp(W, H, 16, 3, rows, header_size=124, header_masks=masks + struct.pack("<I", 0) + b"BGRs")
    expected = [[(scaled(r, red_max), scaled(g, green_max), scaled(b, blue_max)) for r, g, b in row]
                for row in fields]
    return data, expected


# --- JPEG ------------------------------------------------------------------

def huffman_codes(lengths, symbols):
    """The canonical codes of a table given as counts per length and symbols."""
    codes, code, k = {}, 0, 0
    for length, count in enumerate(lengths, 1):
        for _ in range(count):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


def segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


def stray_bytes_jpeg():
    """A 16 x 8 grey JPEG of two flat 8 x 8 blocks (only their DC
    coefficients, quantised by 1, so they decode exactly), with stray bytes
    before the frame header and before the end marker."""
    greys = (200, 56)
    dc_lengths = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
    dc_codes = huffman_codes(dc_lengths, list(range(12)))
    bits, count = 0, 0

    def put(value, length):
        nonlocal bits, count
        bits, count = (bits << length) | value, count + length

    previous = 0
    for grey in greys:
        dc = 8 * (grey - 128)
        diff, previous = dc - previous, dc
        category = abs(diff).bit_length()
        put(*dc_codes[category])
        put(diff if diff >= 0 else diff + (1 << category) - 1, category)
        put(0, 1)  # end of block: the AC table's one code
    pad = -count % 8
    put((1 << pad) - 1, pad)
    scan = bits.to_bytes(count // 8, "big").replace(b"\xff", b"\xff\x00")

    data = b"\xFF\xD8"
    data += segment(0xDB, b"\x00" + b"\x01" * 64)
    data += b"\x00\x13\x37"  # stray bytes before the next marker
    data += segment(0xC0, struct.pack(">BHHB", 8, 8, 16, 1) + b"\x01\x11\x00")
    data += segment(0xC4, b"\x00" + bytes(dc_lengths) + bytes(range(12)))
    data += segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + b"\x00")
    data += segment(0xDA, b"\x01\x01\x00\x00\x3F\x00")
    data += scan + b"\x5A\xA5" + b"\xFF\xD9"  # stray bytes before the end marker
    expected = [[(greys[x // 8],) * 3 for x in range(16)] for _ in range(8)]
    return data, expected


# --- GIF -------------------------------------------------------------------

def lzw(indices, min_code_size):
    """LZW data that starts the table afresh every two codes, so every code
    has min_code_size + 1 bits."""
    clear, end, size = 1 << min_code_size, (1 << min_code_size) + 1, min_code_size + 1
    codes = [clear]
    for i, index in enumerate(indices):
        codes.append(index)
        if i % 2 == 1:
            codes.append(clear)
    codes.append(end)
    value = sum(code << (size * k) for k, code in enumerate(codes))
    data = value.to_bytes((size * len(codes) + 7) // 8, "little")
    blocks = b"".join(bytes([len(data[k:k + 255])]) + data[k:k + 255] for k in range(0, len(data), 255))
    return bytes([min_code_size]) + blocks + b"\0"


def frame_past_screen_gif():
    colours = [(255, 0, 0), (0, 0, 255), (0, 160, 0), (255, 255, 255)]
    background, left, top, width, height = 3, 8, 5, 6, 4  # the frame reaches 2 past the right, 1 past the bottom
    frame = [[(x + 2 * y) % 3 for x in range(width)] for y in range(height)]
    data = b"GIF89a" + struct.pack("<HHBBB", W, H, 0x81, background, 0) + b"".join(bytes(c) for c in colours)
    data += b"\x2C" + struct.pack("<HHHHB", left, top, width, height, 0)
    data += lzw([i for row in frame for i in row], 2) + b"\x3B"
    expected = [[colours[frame[y - top][x - left] if left <= x and top <= y else background] for x in range(W)]
                for y in range(H)]
    return data, expected


# --- PNG -------------------------------------------------------------------

def png(colour_type, bit_depth, rows, palette=b""):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", W, H, bit_depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\0" + row for row in rows)  # filter "none" on every row
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    if palette:
        data += chunk(b"PLTE", palette)
    return data + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def rgb_png():
    expected = [[pattern(x, y) for x in range(W)] for y in range(H)]
    return png(2, 8, [bytes(c for p in row for c in p) for row in expected]), expected


def palette_png():
    colours = [(i * 17, 255 - i * 17, (i * 85) & 255) for i in range(16)]
    indices = [[(x + y * 3) % 16 for x in range(W)] for y in range(H)]
    rows = [bytes((row[k] << 4) | row[k + 1] for k in range(0, W, 2)) for row in indices]
    return (png(3, 4, rows, palette=b"".join(bytes(c) for c in colours)),
            [[colours[i] for i in row] for row in indices])


def rgb_16bit_png():
    # Channel values off the multiples of 257, so rounding to 8 bits shows.
    samples = [[tuple(min(c * 257 + (x % 3) * 90, 65535) for c in pattern(x, y)) for x in range(W)]
                for y in range(H)]
    rows = [b"".join(struct.pack(">HHH", *p) for p in row) for row in samples]
    expected = [[tuple((c * 255 + 32767) // 65535 for c in p) for p in row] for row in samples]
    return png(2, 16, rows), expected


PICTURES = {
    "top-down-8bit.bmp": top_down_8bit,
    "16bit-555.bmp": lambda: sixteen_bit(5, 5, "plain"),
    "16bit-555-masks.bmp": lambda: sixteen_bit(5, 5, "masks"),
    "16bit-565-masks.bmp": lambda: sixteen_bit(5, 6, "masks"),
    "16bit-565-v5.bmp": lambda: sixteen_bit(5, 6, "v5"),
    "stray-bytes.jpg": stray_bytes_jpeg,
    "frame-past-screen.gif": frame_past_screen_gif,
    "rgb.png": rgb_png,
    "palette.png": palette_png,
    "rgb-16bit.png": rgb_16bit_png,
}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, make in PICTURES.items():
        data, expected = make()
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        with open(os.path.join(folder, name + ".expected.ppm"), "wb") as f:
            f.write(ppm(expected, len(expected[0]), len(expected)))


if __name__ == "__main__":
    main()
