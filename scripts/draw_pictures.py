#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the drill window's sign pictures and the program's icon into resources/.

Each sign is a black figure of 3-pixel bars on a transparent ground, with its shadow in grey
(128, 128, 128) one pixel to the right and one pixel down, under the black. The icon is a window
seen in perspective: black outline, cyan title bar, white body and a grey shadow. Its 16 and 32
pixel pictures are placed pixel by pixel here; the larger sizes are rendered from the scalable
icon resources/icon/vivaruv.svg with rsvg-convert (Debian's librsvg2-bin).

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


def sign(size, is_black):
    """A sign from a predicate over (row, column), with its shadow drawn under it."""
    pixels = [[TRANSPARENT] * size for _ in range(size)]
    for row in range(size):
        for column in range(size):
            if is_black(row, column):
                pixels[row][column] = BLACK
            elif row > 0 and column > 0 and is_black(row - 1, column - 1):
                pixels[row][column] = GREY
    return pixels


def sign_at_scale(scale, in_figure):
    """A sign of the 32-pixel design drawn with scale x scale pixels for each of its pixels.

    in_figure tells whether a point (y, x) of the design, in its pixels and fractions of them,
    lies in the black figure; the shadow is the figure moved one design pixel right and down.
    Sampling at the centres of the drawn pixels gives the 32-pixel picture exactly at scale 1, and
    at scale 2 a picture for screens with twice the pixels: the bars as thick, the round dots and
    slanted strokes with finer steps.
    """
    size = 32 * scale
    pixels = [[TRANSPARENT] * size for _ in range(size)]
    for row in range(size):
        for column in range(size):
            y, x = (row + 0.5) / scale, (column + 0.5) / scale
            if in_figure(y, x):
                pixels[row][column] = BLACK
            elif in_figure(y - 1, x - 1):
                pixels[row][column] = GREY
    return pixels


def within(value, first, last):
    return first <= value <= last


def between(value, first, end):
    return first <= value < end


def signs_32():
    """The signs as figures in the 32-pixel square: a bar covers its pixels from first to end."""
    span = lambda y, x: between(y, 1, 30) and between(x, 1, 30)
    bar = lambda y, x: between(y, 14, 17) and between(x, 1, 30)
    upright = lambda y, x: between(x, 14, 17) and between(y, 1, 30)
    # A slanted stroke is five pixels wide along each row, as the pixels of the small picture are.
    stroke = lambda offset: between(offset, -2.5, 2.5)
    disc = lambda y, x, centre_y: (y - centre_y) ** 2 + (x - 15.5) ** 2 <= 3.5 ** 2
    return {
        "equals": lambda y, x: (between(y, 9, 12) or between(y, 19, 22)) and between(x, 1, 30),
        "plus": lambda y, x: bar(y, x) or upright(y, x),
        "minus": bar,
        "times": lambda y, x: span(y, x) and (stroke(y - x) or stroke(y + x - 31)),
        "divide": lambda y, x: bar(y, x) or disc(y, x, 8.5) or disc(y, x, 22.5),
    }


def signs_16():
    span = lambda r, c: within(r, 1, 14) and within(c, 1, 14)
    bar = lambda r, c: within(r, 7, 8) and within(c, 1, 14)
    upright = lambda r, c: within(c, 7, 8) and within(r, 1, 14)
    dot = lambda r, c, centre_row: (r - centre_row) ** 2 + (c - 7.5) ** 2 <= 2.5
    return {
        "equals": lambda r, c: (within(r, 4, 5) or within(r, 10, 11)) and within(c, 1, 14),
        "plus": lambda r, c: bar(r, c) or upright(r, c),
        "minus": bar,
        "times": lambda r, c: span(r, c) and (abs(r - c) <= 1 or abs(r + c - 15) <= 1),
        "divide": lambda r, c: bar(r, c) or dot(r, c, 2.5) or dot(r, c, 12.5),
    }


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
    for name, in_figure in signs_32().items():
        write_png(RESOURCES / "signs" / f"{name}-32.png", sign_at_scale(1, in_figure))
        # Qt takes the "@2x" picture on screens with two device pixels to each pixel.
        write_png(RESOURCES / "signs" / f"{name}-32@2x.png", sign_at_scale(2, in_figure))
    for name, is_black in signs_16().items():
        write_png(RESOURCES / "signs" / f"{name}-16.png", sign(16, is_black))
    for size in (16, 32):
        write_png(RESOURCES / "icon" / f"vivaruv-{size}.png", icon(size))
    for size in (48, 64, 128, 256):
        subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                        "--output", str(RESOURCES / "icon" / f"vivaruv-{size}.png"),
                        str(RESOURCES / "icon" / "vivaruv.svg")], check=True)


if __name__ == "__main__":
    main()
