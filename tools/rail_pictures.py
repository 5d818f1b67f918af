#!/usr/bin/env python3
"""Cross-section pictures of the mounting rails, one per picture key.

Reads the rail designations of NC_21 from the catalogue source, draws each
rail's lipped channel (two channels back to back for a double rail) from
the same geometry the catalogue's section values come from, and writes
"<key>.qxr" into data/install/Data: a run-length-encoded 8-bit Windows
bitmap, 350 x 350, which keeps the files small.

    python3 tools/rail_pictures.py            # writes the pictures
    python3 tools/rail_pictures.py --list     # only prints key and designation
"""
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "catalogue"))

import rails as R  # noqa: E402
import sections as S  # noqa: E402

SIZE = 350
MARGIN = 0.8            # share of the picture the section fills
OUTLINE = 2             # px; 1 where the wall is drawn thinner than 7 px
WHITE, STEEL, EDGE, AXIS = 0, 1, 2, 3
PALETTE = [(255, 255, 255), (184, 196, 208), (32, 32, 32), (96, 96, 176)]

# Shown from pictures the program holds itself, not from files.
BUILT_IN = {"27/42 ALU", "41/31/2,0 ALU", "41/41/1,5", "41/62/3,0", "41/62/3,0 D"}


def designations():
    source = os.path.join(HERE, "..", "data", "catalogue", "pontix_SK1.sql")
    out = []
    with open(source, encoding="utf-8") as f:
        for line in f:
            if line.startswith("INSERT INTO NC_21 "):
                m = re.search(r"VALUES \(\d+, \d+, '([^']+)'", line)
                if m and m.group(1) not in out:
                    out.append(m.group(1))
    return out


def picture_key(designation):
    """Width, hyphen, height and wall without its comma; the narrow and the
    wide series leave the wall out; a double rail appends "D"."""
    size, _, suffix = designation.partition(" ")
    parts = size.split("/")
    if parts[0] == "41-75":
        key = f"41-75-{parts[1]}"
    elif parts[0] == "27":
        key = f"27-{parts[1]}"
    else:
        key = f"41-{parts[1]}{parts[2].replace(',', '')}"
    return key + ("D" if suffix == "D" else "")


def channels(rail):
    """The channels of a rail as lists of rectangles in mm, z upwards."""
    opening = 12 if rail.width == 27 else 22
    lip = 4 if rail.width == 27 else 7
    single = S.channel_rects(rail.b(), rail.h, rail.t, opening, lip)
    if not rail.double:
        return [single]
    below = [S.Rect(r.x0, r.x1, -r.z0, -r.z1) for r in single]
    return [single, below]


def raster(rects, k, ox, oz):
    """Pixels covered by the rectangles, as a set of (x, y) with y downwards."""
    px = set()
    for r in rects:
        x0, x1 = round(ox + r.x0 * k), round(ox + r.x1 * k)
        y0, y1 = round(oz - r.z1 * k), round(oz - r.z0 * k)
        for y in range(y0, y1):
            for x in range(x0, x1):
                px.add((x, y))
    return px


def edge(mask, width):
    """The mask's pixels within `width` pixels of its border."""
    out = set()
    inner = mask
    for _ in range(width):
        rim = {(x, y) for (x, y) in inner
               if not {(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)} <= inner}
        out |= rim
        inner = inner - rim
    return out


def draw(rail):
    parts = channels(rail)
    all_rects = [r for c in parts for r in c]
    xmin, xmax = min(r.x0 for r in all_rects), max(r.x1 for r in all_rects)
    zmin, zmax = min(r.z0 for r in all_rects), max(r.z1 for r in all_rects)
    k = MARGIN * SIZE / max(xmax - xmin, zmax - zmin)
    ox = SIZE / 2 - (xmin + xmax) / 2 * k
    oz = SIZE / 2 + (zmin + zmax) / 2 * k
    img = [[WHITE] * SIZE for _ in range(SIZE)]

    # Centre lines through the centroid, dash-dot, under the section.
    area = sum(r.area for r in all_rects)
    cz = sum(r.area * r.cz() for r in all_rects) / area
    cy, cx = round(oz - cz * k), round(ox + (xmin + xmax) / 2 * k)
    pattern = [True] * 14 + [False] * 3 + [True] * 3 + [False] * 3
    for i in range(10, SIZE - 10):
        if pattern[i % len(pattern)]:
            img[cy][i] = AXIS
            img[i][cx] = AXIS

    outline = OUTLINE if rail.t * k >= 7 else 1
    for c in parts:
        mask = raster(c, k, ox, oz)
        for (x, y) in mask:
            img[y][x] = STEEL
        for (x, y) in edge(mask, outline):
            img[y][x] = EDGE
    return img


def rle8_row(row):
    out = bytearray()
    i = 0
    while i < len(row):
        n = 1
        while i + n < len(row) and n < 255 and row[i + n] == row[i]:
            n += 1
        out += bytes((n, row[i]))
        i += n
    return out + b"\x00\x00"


def bmp_rle8(img):
    data = bytearray()
    for row in reversed(img):   # bottom-up
        data += rle8_row(row)
    data[-2:] = b"\x00\x01"      # the last end of line becomes end of bitmap
    palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 8, 1, len(data), 3780, 3780, len(PALETTE),
                       len(PALETTE))
    return header + info + palette + bytes(data)


def main():
    out_dir = os.path.join(HERE, "..", "data", "install", "Data")
    done = {}
    for d in designations():
        if d in BUILT_IN:
            continue
        key = picture_key(d)
        if key in done:
            continue
        done[key] = d
        if "--list" in sys.argv:
            print(key, d)
            continue
        size, _, suffix = d.partition(" ")
        plain = R.rail_from(size + (" D" if suffix == "D" else ""))
        with open(os.path.join(out_dir, key + ".qxr"), "wb") as f:
            f.write(bmp_rle8(draw(plain)))
    if "--list" not in sys.argv:
        print(f"{len(done)} pictures written to {os.path.normpath(out_dir)}")


if __name__ == "__main__":
    main()
