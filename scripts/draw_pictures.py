#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's icon into resources/icon/.

The icon is a window seen in perspective: black outline, cyan title bar, white body and a grey
shadow. Its 16 and 32 pixel pictures are placed pixel by pixel here; the larger sizes are rendered
from the scalable icon resources/icon/vivaruv.svg with rsvg-convert (Debian's librsvg2-bin).
(The drill window's signs are no files: the program draws them, see common/signpicture.cpp.)

Run it from anywhere; it rewrites the PNG files, which are committed.
"""
import pathlib
import struct
import subprocess
import zlib

RESOURCES = pathlib.Path(__file__).resolve().parent.parent / "resources"

TRANSPARENT = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
GREY = (128, 128, 128, 255)
WHITE = (255, 255, 255, 255)
CYAN = (0, 255, 255, 255)


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                     + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon(size):
    """The window in perspective, designed on a 32-unit square and scaled to the size."""
    unit = size / 32
    left, right = 3, 26

    def edge(x, at_left, at_right):
        return at_left + (x - left) * (at_right - at_left) / (right - left)

    def shape(x, y):
        """What lies at design point (x, y) of the window, or None outside it."""
        if not left <= x <= right + 1:
            return None
        top, separator, bottom = edge(x, 4, 8), edge(x, 10, 13), edge(x, 28, 24)
        if not top <= y <= bottom + 1:
            return None
        line = max(1.0, 1 / unit)
        if x < left + line or x > right + 1 - line or y < top + line or y > bottom + 1 - line:
            return BLACK
        if separator <= y < separator + line:
            return BLACK
        return CYAN if y < separator else WHITE

    shadow = 2
    pixels = [[TRANSPARENT] * size for _ in range(size)]
    for row in range(size):
        for column in range(size):
            x, y = (column + 0.5) / unit, (row + 0.5) / unit
            colour = shape(x, y)
            if colour is None and shape(x - shadow, y - shadow) is not None:
                colour = GREY
            pixels[row][column] = colour or TRANSPARENT
    return pixels


def main():
    for size in (16, 32):
        write_png(RESOURCES / "icon" / f"vivaruv-{size}.png", icon(size))
    for size in (48, 64, 128, 256):
        subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                        "--output", str(RESOURCES / "icon" / f"vivaruv-{size}.png"),
                        str(RESOURCES / "icon" / "vivaruv.svg")], check=True)


if __name__ == "__main__":
    main()
