#!/usr/bin/env python3
"""Measures how far each item's drawing reaches (item units, the union over the looks its bar
icon shows) and prints the table ICON_EXTENTS of panels.py, which fits every icon into its
slot. Run it after a drawing changes size, and paste its output over the table.

    python3 rooms/level3/art/measure_icons.py

It draws each item into a scratch SVG, rasterizes it with rsvg-convert (as the build does)
and reads the opaque pixels' bounds from the PNG."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))

from kit.svg import Svg  # noqa: E402

import objects  # noqa: E402
import panels  # noqa: E402

CANVAS = 300      # item units around the item's origin at the canvas centre
ZOOM = 2          # pixels per item unit
OPAQUE = 40       # alpha from which a pixel counts as drawn


def png_rows(data):
    """The RGBA rows of a non-interlaced 8-bit RGBA PNG."""
    pos, width, height, chunks = 8, 0, 0, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                raise ValueError("expected an 8-bit RGBA PNG")
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride, rows, prev = width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return rows


def extent(n, state, scratch):
    svg = Svg(CANVAS, CANVAS)
    svg.begin("translate(%s,%s)" % (CANVAS / 2, CANVAS / 2))
    objects.draw_any_item(svg, n, state, panels.ICON_SW)
    svg.end()
    path = os.path.join(scratch, "item.svg")
    with open(path, "w") as f:
        f.write(svg.text())
    png = subprocess.run(["rsvg-convert", "-z", str(ZOOM), path], check=True, stdout=subprocess.PIPE).stdout
    x0 = y0 = CANVAS * ZOOM
    x1 = y1 = -1
    for y, row in enumerate(png_rows(png)):
        drawn = [x for x in range(len(row) // 4) if row[x * 4 + 3] > OPAQUE]
        if drawn:
            x0, x1, y0, y1 = min(x0, drawn[0]), max(x1, drawn[-1]), min(y0, y), max(y1, y)
    half = CANVAS / 2
    return (x0 / ZOOM - half, y0 / ZOOM - half, (x1 + 1) / ZOOM - half, (y1 + 1) / ZOOM - half)


def main():
    with tempfile.TemporaryDirectory() as scratch:
        print("ICON_EXTENTS = {")
        for n in range(1, 18):
            boxes = [extent(n, s, scratch) for s in sorted(set(panels.ICON_LOOKS.get(n, [1])))]
            box = (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))
            print("    %d: (%g, %g, %g, %g)," % ((n,) + box))
        print("}")


if __name__ == "__main__":
    main()
