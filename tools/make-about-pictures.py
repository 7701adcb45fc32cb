#!/usr/bin/env python3
"""Draws the About window's pictures.

    tools/make-about-pictures.py

writes
  resources/pictures/about-background.png  515 x 217, 24-bit: a thin dark-blue
      frame (0x743C00, i.e. red 0, green 60, blue 116) with rounded corners
      around a vertical gradient from white to a light warm grey;
  resources/pictures/about-camera.jpg      82 x 63 (Image1): a camera drawn on
      the background's colours at Image1's place, so it blends in
      (JPEG through ImageMagick's /usr/bin/convert);
  resources/pictures/hand-cursor.png       32 x 32 with transparency: the
      pointing hand shown over the web address (hot spot at the fingertip,
      10, 0).

Edges are smoothed by averaging 4 x 4 samples per pixel.
"""
import math
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
W, H = 515, 217
FRAME = (0, 60, 116)             # RGB of 0x743C00
TOP, BOTTOM = (255, 255, 255), (228, 224, 216)
FRAME_WIDTH, RADIUS = 2, 12.0
SAMPLES = 4
IMAGE1 = (64, 32, 82, 63)        # 960, 480 twips; 1230 x 945 twips


def png(path, width, height, rows, alpha):
    """rows: list of lists of (r, g, b) or (r, g, b, a) tuples."""
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def gradient(y):
    """White on the first row inside the frame, the warm grey on the last."""
    t = (y - FRAME_WIDTH) / (H - 1 - 2 * FRAME_WIDTH)
    return mix(TOP, BOTTOM, min(max(t, 0.0), 1.0))


def inside_rounded(x, y, left, top, right, bottom, radius):
    """Is point (x, y) inside the rounded rectangle?"""
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius and left <= x <= right and top <= y <= bottom


def coverage(test, px, py):
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            hits += test(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
    return hits / (SAMPLES * SAMPLES)


def background():
    rows = []
    # Pixel x covers x .. x + 1: the frame is exactly FRAME_WIDTH pixels wide
    # along the straight edges.
    outer = lambda x, y: inside_rounded(x, y, 0, 0, W, H, RADIUS)
    inner = lambda x, y: inside_rounded(x, y, FRAME_WIDTH, FRAME_WIDTH, W - FRAME_WIDTH, H - FRAME_WIDTH,
                                        RADIUS - FRAME_WIDTH)
    for y in range(H):
        row = []
        fill = gradient(y)
        for x in range(W):
            near_edge = x < RADIUS + 2 or x > W - RADIUS - 3 or y < RADIUS + 2 or y > H - RADIUS - 3
            if not near_edge:
                row.append(fill)
                continue
            c_out, c_in = coverage(outer, x, y), coverage(inner, x, y)
            # Outside the frame the card is white; the frame ring in between.
            colour = mix(TOP, FRAME, c_out)
            row.append(mix(colour, fill, c_in))
        rows.append(row)
    return rows


def camera_shape(x, y):
    """Colour of the camera drawing at (x, y) in Image1's coordinates, or None."""
    w, h = IMAGE1[2], IMAGE1[3]
    # Lens: rings around the centre of the body.
    lx, ly = w / 2, h / 2 + 5
    d = math.hypot(x - lx, y - ly)
    if d <= 7:
        glint = math.hypot(x - (lx - 3), y - (ly - 3)) < 2.2
        return (230, 240, 255) if glint else mix((40, 90, 170), (10, 30, 70), d / 7)
    if d <= 10:
        return (30, 30, 34)
    if d <= 14:
        return (150, 155, 165)
    if d <= 15.5:
        return (40, 40, 46)
    # Body, flash housing and shutter button.
    if inside_rounded(x, y, 6, 16, w - 6, h - 5, 6):
        if inside_rounded(x, y, w - 22, 21, w - 12, 27, 1.5):
            return (250, 250, 235)              # flash window
        shade = (y - 16) / (h - 21)
        return mix((96, 102, 112), (52, 56, 64), shade)
    if inside_rounded(x, y, 24, 9, 46, 17, 3):
        return (70, 75, 84)                     # viewfinder hump
    if inside_rounded(x, y, 56, 11, 66, 17, 2):
        return (200, 40, 30)                    # shutter button
    return None


def camera():
    left, top, w, h = IMAGE1
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            acc = [0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    px, py = x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES
                    c = camera_shape(px, py) or gradient(top + y)
                    acc = [a + b for a, b in zip(acc, c)]
            row.append(tuple(round(a / SAMPLES ** 2) for a in acc))
        rows.append(row)
    return rows


def hand_inside(x, y):
    parts = [
        (8.0, 0.5, 13.0, 17.0, 2.5),     # index finger
        (13.0, 8.0, 17.8, 18.0, 2.4),    # middle finger, curled
        (17.8, 9.0, 22.4, 18.0, 2.3),    # ring finger
        (22.4, 11.0, 26.5, 19.0, 2.0),   # little finger
        (8.0, 14.0, 26.5, 29.0, 4.0),    # palm
    ]
    if any(inside_rounded(x, y, *p) for p in parts):
        return True
    # The thumb: an ellipse leaning against the palm.
    ux, uy = x - 6.5, y - 19.5
    a = math.radians(35)
    rx, ry = ux * math.cos(a) + uy * math.sin(a), -ux * math.sin(a) + uy * math.cos(a)
    return (rx / 2.8) ** 2 + (ry / 5.5) ** 2 <= 1.0


def hand():
    size = 32
    cover = [[coverage(hand_inside, x, y) for x in range(size)] for y in range(size)]
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            c = cover[y][x]
            if c == 0:
                row.append((0, 0, 0, 0))
                continue
            # Black outline where a neighbour lies (partly) outside the hand.
            edge = any(
                not (0 <= x + dx < size and 0 <= y + dy < size) or cover[y + dy][x + dx] < 1
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
            )
            colour = (0, 0, 0) if edge or c < 1 else (255, 255, 255)
            row.append(colour + (round(255 * c),))
        rows.append(row)
    return rows


def main():
    pictures = os.path.join(ROOT, "resources", "pictures")
    os.makedirs(pictures, exist_ok=True)
    png(os.path.join(pictures, "about-background.png"), W, H, background(), alpha=False)
    png(os.path.join(pictures, "hand-cursor.png"), 32, 32, hand(), alpha=True)
    rows = camera()
    with tempfile.NamedTemporaryFile(suffix=".ppm", delete=False) as ppm:
        ppm.write(b"P6 %d %d 255\n" % (IMAGE1[2], IMAGE1[3]) + b"".join(bytes(c for px in r for c in px) for r in rows))
    try:
        subprocess.run(["/usr/bin/convert", ppm.name, "-quality", "92", "-strip",
                        os.path.join(pictures, "about-camera.jpg")], check=True)
    finally:
        os.unlink(ppm.name)


if __name__ == "__main__":
    sys.exit(main())
