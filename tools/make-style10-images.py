#!/usr/bin/env python3
"""Writes the three pictures of the pill-shaped button look (style 10) as C++ data.

    tools/make-style10-images.py            # rewrites src/button/render/style10_{normal,hot,pressed}.cpp
    tools/make-style10-images.py --out DIR  # writes the three files into DIR instead
    tools/make-style10-images.py --preview out.ppm [WIDTH HEIGHT ZOOM]

Each picture is a centre colour, four edge profiles (one colour per line of a
stretched edge) and four corner blocks of single pixels. The edge profiles,
the row 0 / bottom rows that show the outline and the shadow, and the shape of
every corner row are fixed design data (tables below). The remaining corner
pixels are drawn here: the corner is a quarter ellipse whose colour at a given
depth inside the outline is the top or bottom profile where the outline runs
horizontally and the side profile where it runs vertically, blended by the
direction; each pixel averages 8 x 8 samples, so the outline is smooth and the
corners run into the edges without a seam. Afterwards the corner rows and
columns that meet the edges are set to the profiles exactly.
"""
import math
import os
import sys

NAMES = ("normal", "hot", "pressed")
CENTRE = (0xEAE7E8, 0xE2A66A, 0xCC9B6A)

# Edge profiles, colours 0xBBGGRR; columns: normal, hot, pressed.
LEFT = """F7F7F7 F7F7F7 F7F7F7 | A0A0A0 B0A09E A99D9B | 999999 712E13 632D17 | C3C3C3 BD5F14 A65A1D |
C9C9C9 D17327 B96C2E | D5D5D5 D47F31 BC7738 | D7D7D7 D98C3D C18242 | DFDFDF D9944B C2894E |
E0E0E0 D7944F C18A52 | E0E0E0 DC9C55 C59157 | E4E4E4 DC9B57 C59159 | E6E8E6 E3A362 CC9863 |
E8E7E7 E3A265 CC9665 | EAE7E8 E2A367 CB9767 | EAE7E8 E0A165 C99565 | EAE7E8 E3A66A CC9A6A |
EAE7E8 E3A66A CC9A6A | EAE7E8 E2A66A CC9B6A"""              # x = 0 .. 17
RIGHT = """EAE7E8 E2A66A CC9B6A | EAE7E8 E2A66A CC9B6A | EAE7E8 E1A464 CA9864 | EAE7E8 E0A363 C99763 |
E7E7E7 E0A363 C99763 | E6E6E6 E1A161 CA9562 | E4E4E4 E09F5B C9945D | E0E0E0 DE9855 C68E57 |
E0E0E0 DC9752 C48C55 | DEDEDE DB934B C3884E | D9D9D9 D68D39 BE823E | D3D3D3 D17F2D B97634 |
CCCCCC D67426 BD6D2D | C3C3C3 C05D13 A8581C | A3A3A3 7C3514 6D3319 | 9C9C9C AB9B98 A49794 |
F6F6F6 F6F6F6 F6F6F6"""                                         # x = W-17 .. W-1
TOP = """67696A 450608 3C090A | F5F4F6 F1D4C9 DEC7BE | F3F2F4 E5C8BD D3BCB2 | EEEEEE E8C0A1 D4B39A |
EBEBEB E0B898 CCAC92 | EBE8EA E3B48E CFA88A | EBE8EA E0B18B CCA587 | EAEAEA E9B47F D2A77D |
E1E1E1 CE9963 B98E62 | E5E2E3 DDA064 C69464 | EAE7E8 E2A66A CC9B6A | E8EBE9 E6AC76 D0A175"""  # y = 0 .. 11
BOTTOM = """E8EBE9 E6AC76 D0A175 | EEF1EF F1B681 DAAA7F | F2F2F2 F3BD8A DCB087 | F5F5F5 FCC592 E4B88E |
FFFEFE F8CE97 E1BF93 | FFFFFF FED59E E7C699 | FDFDFD F7DDA3 E2CC9D | FEFEFE FFE6AD E9D5A6 |
FBFBFB E9E2C5 D7D2BA | 545454 635D40 5A563E | C5C5C5 C5C5C5 C5C5C5"""  # y = H-11 .. H-1

# Fixed corner rows: the outline at the top and bottom and the shadow below.
TOP_LEFT_ROW0 = (  # columns 6 .. 17
    "FEFEFE E6E6E6 ACACAC 7A7A7A 6C6C6C 6B6B6B 6F6F6F 716F6F 727070 676866 6C6D6B 67696A",
    "FEFEFE E6E5E5 A9A5A5 6C5E5E 482729 370D0C 370706 360605 3A0606 410807 450707 450608",
    "FEFEFE E5E4E4 A5A2A2 675C5C 422729 300E0D 300A09 2F0908 330909 390A0A 3C0A0A 3C090A")
TOP_RIGHT_ROW0_NORMAL = "67696A 666869 716F6F 6F6D6D 6F706E 727371 6E6E6E 707070 A6A6A6 EEEEEE"  # W-17 .. W-8
BOTTOM_LEFT_OUTLINE_NORMAL = ("FEFEFE F9F9F9 ECECEC DADADA C1C1C1 9D9D9D 7B7B7B 5E5E5E 535353 4D4D4D "
                              "4B4B4B 505050 525252 555555 545454")  # row H-2, columns 3 .. 17
BOTTOM_LEFT_SHADOW = ("FCFCFC F5F5F5 EBEBEB E1E1E1 D6D6D6 CECECE C9C9C9 C7C7C7 C7C7C7 C6C6C6 "
                      "C6C6C6 C5C5C5 C5C5C5")  # row H-1, columns 5 .. 17
BOTTOM_RIGHT_SHADOW = ("C5C5C5 C5C5C5 C6C6C6 C6C6C6 C6C6C6 C9C9C9 CECECE D7D7D7 E1E1E1 ECECEC "
                       "F6F6F6 FDFDFD")  # row H-1, columns W-17 .. W-6

# Shape of the corner rows: how many pixels from the outer side the painted run
# starts, by row counted from the outer row (rows not listed start at the side).
TOP_LEFT_RUN = {0: 6, 1: 5, 2: 3, 3: 3, 4: 2, 5: 1, 6: 1, 7: 1}
TOP_RIGHT_RUN = {0: 7, 1: 5, 2: 4, 3: 3, 4: 2, 5: 1, 6: 1, 7: 1}
BOTTOM_LEFT_RUN = {0: 5, 1: 3, 2: 2, 3: 2, 4: 1, 5: 1, 6: 0}
BOTTOM_RIGHT_RUN = {0: 5, 1: 4, 2: 3, 3: 2, 4: 1, 5: 1, 6: 1}

# Pixels of the normal picture's bottom blocks that stay unpainted, as
# (pixels from the outer side, rows from the bottom): row H-6 columns 11, 13,
# 15, 17 and row H-5 column 9 on the left; row H-6 columns W-17, W-15, W-14,
# W-13, W-10, row H-5 columns W-12, W-10 and row H-4 column W-13 on the right.
HOLES_BOTTOM_LEFT = {(11, 5), (13, 5), (15, 5), (17, 5), (9, 4)}
HOLES_BOTTOM_RIGHT = {(16, 5), (14, 5), (13, 5), (12, 5), (9, 5), (11, 4), (9, 4), (12, 3)}

# Ellipse radii of the drawn corners (horizontal top, horizontal bottom, vertical).
RADIUS_X_TOP, RADIUS_X_BOTTOM, RADIUS_Y = 10.5, 11.0, 9.0
SAMPLES = 8
WHITE = (255, 255, 255)


def profile(table, image):
    return [int(cell.split()[image], 16) for cell in table.replace("\n", " ").split("|")]


def colours(text):
    return [int(t, 16) for t in text.split()]


def channels(c):
    return ((c >> 16) & 255, (c >> 8) & 255, c & 255)


def pack(b, g, r):
    return (b << 16) | (g << 8) | r


class Picture:
    def __init__(self, image):
        self.image = image
        self.centre = CENTRE[image]
        self.left, self.right = profile(LEFT, image), profile(RIGHT, image)
        self.top, self.bottom = profile(TOP, image), profile(BOTTOM, image)

    def drawn(self, corner, k, j):
        """Colour of the corner pixel k columns in from its side and j rows in from its top or bottom."""
        top, left = corner[0] == "T", corner[1] == "L"
        across = self.top if top else self.bottom[::-1]   # by rows in from the outer row
        down = self.left if left else self.right[::-1]    # by columns in from the outer column
        outline_row = 0 if top else 1                     # the bottom outline lies above the shadow row
        outline_col = 1                                   # a light outer column lies outside the sides
        centre = channels(self.centre)

        def along(table, offset, depth):
            if depth < -offset:
                return WHITE
            i = math.floor(depth) + offset
            return channels(table[i]) if i < len(table) else centre

        rx = RADIUS_X_TOP if top else RADIUS_X_BOTTOM
        cu, cv = outline_col + rx, outline_row + RADIUS_Y
        total = [0.0, 0.0, 0.0]
        for a in range(SAMPLES):
            for b in range(SAMPLES):
                u, v = k + (a + 0.5) / SAMPLES, j + (b + 0.5) / SAMPLES
                if u >= cu and v >= cv:
                    if v - outline_row <= u - outline_col:
                        c = along(across, outline_row, v - outline_row)
                    else:
                        c = along(down, outline_col, u - outline_col)
                elif u >= cu:
                    c = along(across, outline_row, v - outline_row)
                elif v >= cv:
                    c = along(down, outline_col, u - outline_col)
                else:
                    du, dv = (cu - u) * RADIUS_Y / rx, cv - v
                    depth = RADIUS_Y - math.hypot(du, dv)
                    t = math.atan2(du, dv) / (math.pi / 2)
                    h, s = along(across, outline_row, depth), along(down, outline_col, depth)
                    c = tuple(h[q] * (1 - t) + s[q] * t for q in range(3))
                for q in range(3):
                    total[q] += c[q]
        return pack(*(min(255, int(round(x / SAMPLES ** 2))) for x in total))

    def blocks(self):
        """Corner -> {(k, j): colour}, k and j counted from the corner's outer column and row."""
        normal = self.image == 0
        top_rows, bottom_rows = (13, 10) if normal else (11, 12)
        out = {}
        for corner, rows, run, width in (("TL", top_rows, TOP_LEFT_RUN, 18), ("TR", top_rows, TOP_RIGHT_RUN, 17),
                                         ("BL", bottom_rows, BOTTOM_LEFT_RUN, 18),
                                         ("BR", bottom_rows, BOTTOM_RIGHT_RUN, 17)):
            out[corner] = {(k, j): self.drawn(corner, k, j) for j in range(rows) for k in range(run.get(j, 0), width)}
        # Row 10 of the top blocks (row H-12 of the taller bottom blocks) repeats the side profiles.
        for k in range(18):
            out["TL"][(k, 10)] = self.left[k]
        for k in range(17):
            out["TR"][(k, 10)] = self.right[16 - k]
        if not normal:
            for k in range(18):
                out["BL"][(k, 11)] = self.left[k]
            for k in range(17):
                out["BR"][(k, 11)] = self.right[16 - k]
        # The inner column repeats the top and bottom profiles.
        for j in range(11):
            out["TL"][(17, j)] = out["TR"][(16, j)] = self.top[j]
        for j in range(min(bottom_rows, 11)):
            out["BL"][(17, j)] = out["BR"][(16, j)] = self.bottom[10 - j]
        for i, c in enumerate(colours(TOP_LEFT_ROW0[self.image])):
            out["TL"][(6 + i, 0)] = c
        for i, c in enumerate(colours(BOTTOM_LEFT_SHADOW)):
            out["BL"][(5 + i, 0)] = c
        for i, c in enumerate(colours(BOTTOM_RIGHT_SHADOW)):
            out["BR"][(16 - i, 0)] = c
        if normal:
            for i, c in enumerate(colours(TOP_RIGHT_ROW0_NORMAL)):
                out["TR"][(16 - i, 0)] = c
            for i, c in enumerate(colours(BOTTOM_LEFT_OUTLINE_NORMAL)):
                out["BL"][(3 + i, 1)] = c
            for hole in HOLES_BOTTOM_LEFT:
                del out["BL"][hole]
            for hole in HOLES_BOTTOM_RIGHT:
                del out["BR"][hole]
        return out

    def offsets(self):
        """Corner -> list of (dx, dy, colour) from the corner's origin, rows then columns."""
        result = {}
        for corner, block in self.blocks().items():
            right, bottom = corner[1] == "R", corner[0] == "B"
            pixels = [(-(k + 1) if right else k, -(j + 1) if bottom else j, colour)
                      for (k, j), colour in block.items()]
            pixels.sort(key=lambda p: (p[1], p[0]))
            result[corner] = pixels
        return result

    def paint(self, width, height, background):
        """The picture painted in the control's order on a surface of the background colour."""
        pix = [[background] * width for _ in range(height)]

        def put(x, y, c):
            if 0 <= x < width and 0 <= y < height:
                pix[y][x] = c
        for y in range(11, height - 8):
            for x in range(18, width - 16):
                put(x, y, self.centre)
        origins = {"TL": (0, 0), "BL": (0, height), "TR": (width, 0), "BR": (width, height)}
        blocks = self.offsets()
        for corner in ("TL", "BL", "TR", "BR"):
            ox, oy = origins[corner]
            for dx, dy, c in blocks[corner]:
                put(ox + dx, oy + dy, c)
        for x in range(18):
            for y in range(11, height - 10):
                put(x, y, self.left[x])
        for i, x in enumerate(range(width - 17, width)):
            for y in range(11, height - 10):
                put(x, y, self.right[i])
        for y in range(12):
            for x in range(17, width - 17):
                put(x, y, self.top[y])
        for i, y in enumerate(range(height - 11, height)):
            for x in range(17, width - 17):
                put(x, y, self.bottom[i])
        return pix


CPP_HEAD = """// Generated by tools/make-style10-images.py: the {name} picture of the pill look.
// Edit the tool, not this file.
#include "button/render/style10_images.h"

namespace qsc {{
namespace {{

"""


def write_cpp(picture, path):
    name = NAMES[picture.image]
    title = name.capitalize()
    lines = [CPP_HEAD.format(name=name)]

    def colour_list(label, values):
        lines.append(f"constexpr uint32_t k{label}[] = {{\n")
        for i in range(0, len(values), 8):
            lines.append("    " + ", ".join(f"0x{c:06X}" for c in values[i:i + 8]) + ",\n")
        lines.append("};\n\n")
    colour_list("Left", picture.left)
    colour_list("Right", picture.right)
    colour_list("Top", picture.top)
    colour_list("Bottom", picture.bottom)
    labels = {"TL": "TopLeft", "BL": "BottomLeft", "TR": "TopRight", "BR": "BottomRight"}
    for corner, pixels in picture.offsets().items():
        lines.append(f"constexpr Style10Pixel k{labels[corner]}[] = {{\n")
        row = None
        current = []
        for dx, dy, c in pixels + [(None, None, None)]:
            if dy != row or len(current) == 5:
                if current:
                    lines.append("    " + " ".join(current) + "\n")
                current = []
                row = dy
            if dx is not None:
                current.append(f"{{{dx}, {dy}, 0x{c:06X}}},")
        lines.append("};\n\n")
    lines.append("}  // namespace\n\n")
    lines.append(f"const Style10Image& Style10{title}Image() {{\n")
    lines.append(f"    static const Style10Image image{{0x{picture.centre:06X}, kTopLeft, kBottomLeft, kTopRight,\n")
    lines.append("                                     kBottomRight, kLeft, kRight, kTop, kBottom};\n")
    lines.append("    return image;\n}\n\n}  // namespace qsc\n")
    with open(path, "w") as f:
        f.write("".join(lines))


def preview(path, width, height, zoom):
    """All three pictures, each on white and on a grey-blue surface, enlarged."""
    gap = 4
    backgrounds = (0xFFFFFF, 0xC8D0D4)
    sw = gap + len(backgrounds) * (width + gap)
    sh = gap + 3 * (height + gap)
    sheet = [[0x808080] * sw for _ in range(sh)]
    for image in range(3):
        for n, bg in enumerate(backgrounds):
            pix = Picture(image).paint(width, height, bg)
            for y in range(height):
                for x in range(width):
                    sheet[gap + image * (height + gap) + y][gap + n * (width + gap) + x] = pix[y][x]
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (sw * zoom, sh * zoom))
        for y in range(sh * zoom):
            row = bytearray()
            for x in range(sw * zoom):
                b, g, r = channels(sheet[y // zoom][x // zoom])
                row += bytes((r, g, b))
            f.write(row)


def main(argv):
    if len(argv) > 1 and argv[1] == "--preview":
        width, height, zoom = (int(a) for a in (argv[3:6] if len(argv) >= 6 else (81, 25, 12)))
        preview(argv[2], width, height, zoom)
        return 0
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "button", "render")
    if len(argv) > 2 and argv[1] == "--out":
        root = argv[2]
    for image, name in enumerate(NAMES):
        write_cpp(Picture(image), os.path.join(root, f"style10_{name}.cpp"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
