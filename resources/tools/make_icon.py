#!/usr/bin/env python3
"""Draws the Varnomet icon and writes varnomet.png, varnomet.ico and varnomet.rgba.

The picture: a sheet of paper with a folded corner, two lines of text and a
rising bar chart, and a round green badge with a white "P" (points) in the
lower right corner. Flat colours and thick shapes, so that it still reads at
16 x 16.

Only the Python standard library is used. Shapes are signed distance
functions; a pixel's coverage is taken from the distance at its centre, which
gives clean anti-aliased edges without supersampling.

The generated files are committed, so the build never runs this script.
Usage: make_icon.py [OUTPUT_DIR]   (default: the resources folder)
"""

import math
import os
import struct
import sys
import zlib

SIZE = 128


# --- shapes: signed distance in pixels, negative inside ---------------------

def box(cx, cy, hw, hh, r=0.0):
    """Rectangle centred on (cx, cy), half sizes hw, hh, corner radius r."""
    def d(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r
    return d


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def ring(cx, cy, radius, half_width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - half_width


def half_plane(nx, ny, c):
    """Inside where nx*x + ny*y <= c (n need not be normalised)."""
    n = math.hypot(nx, ny)
    return lambda x, y: (nx * x + ny * y - c) / n


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def grow(shape, amount):
    return lambda x, y: shape(x, y) - amount


# --- the picture -----------------------------------------------------------

OUTLINE = (0x2B, 0x3A, 0x4C)
PAPER = (0xFF, 0xFF, 0xFF)
FOLD = (0xC9, 0xD3, 0xDE)
TEXT = (0x9A, 0xA8, 0xB8)
BAR1 = (0x3F, 0x8F, 0xD8)
BAR2 = (0x2A, 0x6F, 0xC0)
BAR3 = (0xF0, 0x9A, 0x1F)
BADGE = (0x1F, 0x9D, 0x55)
WHITE = (0xFF, 0xFF, 0xFF)

FOLD_SIZE = 24.0
PAGE_LEFT, PAGE_TOP, PAGE_RIGHT, PAGE_BOTTOM = 14.0, 6.0, 94.0, 118.0


def page_shape():
    body = box((PAGE_LEFT + PAGE_RIGHT) / 2, (PAGE_TOP + PAGE_BOTTOM) / 2,
               (PAGE_RIGHT - PAGE_LEFT) / 2, (PAGE_BOTTOM - PAGE_TOP) / 2, 6.0)
    # Cut the top right corner along the fold's diagonal.
    corner_cut = half_plane(1.0, -1.0, PAGE_RIGHT - FOLD_SIZE - PAGE_TOP)
    return intersect(body, corner_cut)


def fold_shape():
    fx, fy = PAGE_RIGHT - FOLD_SIZE, PAGE_TOP
    return intersect(half_plane(-1.0, 0.0, -fx),          # x >= fx
                     half_plane(0.0, 1.0, fy + FOLD_SIZE),  # y <= fy + fold
                     half_plane(1.0, -1.0, fx - fy),        # below the diagonal
                     box(fx + FOLD_SIZE / 2, fy + FOLD_SIZE / 2,
                         FOLD_SIZE / 2, FOLD_SIZE / 2, 3.0))


def letter_p(cx, cy, height, stroke):
    """A sans-serif capital P whose box is centred on (cx, cy)."""
    top = cy - height / 2
    bowl_h = height * 0.58
    radius = (bowl_h - stroke) / 2
    left = cx - height * 0.30
    stem = box(left + stroke / 2, cy, stroke / 2, height / 2, stroke * 0.15)
    join_x = left + stroke * 0.6
    bowl_cx = cx + height * 0.02
    bowl_cy = top + stroke / 2 + radius
    arc = intersect(ring(bowl_cx, bowl_cy, radius, stroke / 2),
                    half_plane(-1.0, 0.0, -bowl_cx))
    bars = union(box((join_x + bowl_cx) / 2, top + stroke / 2,
                     (bowl_cx - join_x) / 2, stroke / 2),
                 box((join_x + bowl_cx) / 2, top + bowl_h - stroke / 2,
                     (bowl_cx - join_x) / 2, stroke / 2))
    return union(stem, arc, bars)


def layers():
    page = page_shape()
    layers = [
        (grow(page, 3.0), OUTLINE),
        (page, PAPER),
        (grow(fold_shape(), 3.0), OUTLINE),
        (fold_shape(), FOLD),
        (box(44, 24, 20, 3.5, 3.5), TEXT),
        (box(40, 36, 16, 3.5, 3.5), TEXT),
    ]
    base = 98.0
    for left, height, colour in ((24, 22, BAR1), (40, 38, BAR2), (56, 56, BAR3)):
        layers.append((box(left + 6.5, base - height / 2, 6.5, height / 2, 2.0),
                       colour))
    layers.append((box(44, base + 3, 26, 2.0, 1.0), OUTLINE))

    bx, by, br = 95.0, 95.0, 29.0
    layers += [
        (circle(bx, by, br + 4.0), WHITE),
        (circle(bx, by, br), BADGE),
        (letter_p(bx + 1.0, by, 40.0, 8.0), WHITE),
    ]
    return layers


def render():
    """Returns rows of (r, g, b, a) tuples, straight (not premultiplied) alpha."""
    shapes = layers()
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            x, y = px + 0.5, py + 0.5
            r = g = b = a = 0.0
            for shape, colour in shapes:
                cover = min(max(0.5 - shape(x, y), 0.0), 1.0)
                if cover == 0.0:
                    continue
                # "over" compositing in premultiplied form
                r = colour[0] * cover + r * (1 - cover)
                g = colour[1] * cover + g * (1 - cover)
                b = colour[2] * cover + b * (1 - cover)
                a = cover + a * (1 - cover)
            if a > 0.0:
                pixel = (round(r / a), round(g / a), round(b / a), round(a * 255))
            else:
                pixel = (0, 0, 0, 0)
            if pixel[3] == 0:
                pixel = (0, 0, 0, 0)
            row.append(pixel)
        rows.append(row)
    return rows


# --- file formats ----------------------------------------------------------

def png_bytes(rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)
    ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico_bytes(rows):
    """One 32-bit image stored as a DIB (BITMAPINFOHEADER, BGRA, AND mask)."""
    xor = b"".join(bytes((b, g, r, a)) for row in reversed(rows)
                   for (r, g, b, a) in row)
    mask_stride = ((SIZE + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, px in enumerate(row):
            if px[3] < 128:  # transparent where the alpha channel is weak
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + bytes(mask)
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return icondir + entry + image


def rgba_bytes(rows):
    """The bare pixels, row by row, straight alpha: the window icon, which the
    program turns into an image without any image-format plugin."""
    return b"".join(bytes(c for px in row for c in px) for row in rows)


def main():
    out_dir = (sys.argv[1] if len(sys.argv) > 1 else
               os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir))
    rows = render()
    with open(os.path.join(out_dir, "varnomet.png"), "wb") as f:
        f.write(png_bytes(rows))
    with open(os.path.join(out_dir, "varnomet.ico"), "wb") as f:
        f.write(ico_bytes(rows))
    with open(os.path.join(out_dir, "varnomet.rgba"), "wb") as f:
        f.write(rgba_bytes(rows))


if __name__ == "__main__":
    main()
