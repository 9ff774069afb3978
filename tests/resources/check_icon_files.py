#!/usr/bin/env python3
"""Checks the committed icon files: varnomet.png is a valid 128 x 128 RGBA
PNG, varnomet.ico holds the same picture as one 32-bit bitmap with a matching
AND mask, and the generator still produces exactly these files.

  check_icon_files.py --resources DIR --work DIR
"""

import argparse
import filecmp
import os
import struct
import subprocess
import sys
import zlib

SIZE = 128


def read_png(data):
    """Pixels of an 8-bit RGBA PNG as rows of (r, g, b, a); checks every CRC."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    pos, header, idat = 8, None, b""
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack_from(">I", data, pos + 8 + length)
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise ValueError(f"bad CRC in {kind!r} chunk")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
        pos += 12 + length
    width, height, depth, colour, compression, filter_, interlace = header
    if (width, height) != (SIZE, SIZE):
        raise ValueError(f"PNG is {width} x {height}, not {SIZE} x {SIZE}")
    if (depth, colour) != (8, 6):
        raise ValueError(f"PNG bit depth {depth}, colour type {colour}: not 8-bit RGBA")
    if (compression, filter_, interlace) != (0, 0, 0):
        raise ValueError("PNG uses an unexpected compression, filter method or interlace")
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            up_left = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[i] = (line[i] + pred) & 0xFF
            elif kind != 0:
                raise ValueError(f"unknown PNG filter {kind}")
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = line
    return rows


def read_ico(data):
    """Pixels (top row first, RGBA) and AND mask bits of a one-image 32-bit DIB icon."""
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if (reserved, kind, count) != (0, 1, 1):
        raise ValueError(f"icon directory {reserved}/{kind}/{count}: not one icon image")
    w, h, _colours, _res, planes, bits, size, offset = struct.unpack_from(
        "<BBBBHHII", data, 6)
    if (w, h, planes, bits) != (SIZE, SIZE, 1, 32):
        raise ValueError(f"icon entry {w} x {h}, {planes} planes, {bits} bpp")
    image = data[offset:offset + size]
    if image.startswith(b"\x89PNG"):
        raise ValueError("icon image is PNG, not a bitmap")
    hsize, bw, bh, bplanes, bbits, compression = struct.unpack_from("<IiiHHI", image)
    if (hsize, bw, bh, bplanes, bbits, compression) != (40, SIZE, 2 * SIZE, 1, 32, 0):
        raise ValueError("icon image is not a 32-bit BI_RGB BITMAPINFOHEADER bitmap "
                         f"({hsize}, {bw} x {bh}, {bbits} bpp, compression {compression})")
    mask_stride = SIZE // 8
    if len(image) != 40 + SIZE * SIZE * 4 + SIZE * mask_stride:
        raise ValueError(f"icon image of {len(image)} bytes: pixels or AND mask missing")
    pixels, mask = [], []
    for y in range(SIZE):  # bottom-up rows
        base = 40 + (SIZE - 1 - y) * SIZE * 4
        pixels.append([(image[base + 4 * x + 2], image[base + 4 * x + 1],
                        image[base + 4 * x], image[base + 4 * x + 3])
                       for x in range(SIZE)])
        mbase = 40 + SIZE * SIZE * 4 + (SIZE - 1 - y) * mask_stride
        mask.append([(image[mbase + x // 8] >> (7 - x % 8)) & 1 for x in range(SIZE)])
    return pixels, mask


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--resources", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    failures = []

    png_path = os.path.join(args.resources, "varnomet.png")
    ico_path = os.path.join(args.resources, "varnomet.ico")
    with open(png_path, "rb") as f:
        png = read_png(f.read())
    with open(ico_path, "rb") as f:
        ico, mask = read_ico(f.read())

    alphas = {px[3] for row in png for px in row}
    if not (0 in alphas and 255 in alphas):
        failures.append("the PNG has no transparent background around an opaque picture")
    if ico != png:
        failures.append("varnomet.ico and varnomet.png hold different pictures")
    with open(os.path.join(args.resources, "varnomet.rgba"), "rb") as f:
        rgba = f.read()
    if rgba != b"".join(bytes(c for px in row for c in px) for row in png):
        failures.append("varnomet.rgba and varnomet.png hold different pictures")
    for y in range(SIZE):
        for x in range(SIZE):
            a = png[y][x][3]
            if (a == 0 and mask[y][x] != 1) or (a == 255 and mask[y][x] != 0):
                failures.append(f"AND mask disagrees with alpha {a} at ({x}, {y})")
                break

    # The committed files must be what the generator draws today.
    os.makedirs(args.work, exist_ok=True)
    generator = os.path.join(args.resources, "tools", "make_icon.py")
    subprocess.run([sys.executable, generator, args.work], check=True)
    for name in ("varnomet.png", "varnomet.ico", "varnomet.rgba"):
        if not filecmp.cmp(os.path.join(args.work, name),
                           os.path.join(args.resources, name), shallow=False):
            failures.append(f"{name} is not what tools/make_icon.py generates: "
                            "run it and commit the result")

    for f in failures:
        print("FAIL:", f)
    if not failures:
        print("all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
