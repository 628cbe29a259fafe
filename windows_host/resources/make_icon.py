#!/usr/bin/env python3
"""Draws the Zelvano application icon (a five-petal flower) and writes app_icon.ico.

The output is deterministic: same script, same bytes. The icon holds 16 x 16 and 32 x 32 images at 32 bits per
pixel (BGRA with an AND mask), the sizes the window class and the shell ask for. Run it after changing the
drawing and commit app_icon.ico with it:  python3 make_icon.py app_icon.ico
"""
import math
import struct
import sys

PETAL = (0xD6, 0x11, 0x08)   # the palette's red
HEART = (0xF5, 0xC5, 0x18)
SUPERSAMPLING = 8


def coverage(x, y):
    """Colour and opacity of the point (x, y) of the unit square, or None outside the flower."""
    cx, cy = 0.5, 0.5
    dx, dy = x - cx, y - cy
    if dx * dx + dy * dy <= 0.13 ** 2:
        return HEART
    for petal in range(5):
        angle = -math.pi / 2 + petal * 2 * math.pi / 5
        px, py = cx + 0.25 * math.cos(angle), cy + 0.25 * math.sin(angle)
        if (x - px) ** 2 + (y - py) ** 2 <= 0.21 ** 2:
            return PETAL
    return None


def render(size):
    """Rows of (r, g, b, a) from top to bottom."""
    rows = []
    for row in range(size):
        pixels = []
        for column in range(size):
            red = green = blue = hits = 0
            for sy in range(SUPERSAMPLING):
                for sx in range(SUPERSAMPLING):
                    colour = coverage((column + (sx + 0.5) / SUPERSAMPLING) / size,
                                      (row + (sy + 0.5) / SUPERSAMPLING) / size)
                    if colour:
                        red, green, blue, hits = red + colour[0], green + colour[1], blue + colour[2], hits + 1
            if hits:
                pixels.append((red // hits, green // hits, blue // hits, 255 * hits // SUPERSAMPLING ** 2))
            else:
                pixels.append((0, 0, 0, 0))
        rows.append(pixels)
    return rows


def icon_image(size):
    """One icon image: BITMAPINFOHEADER (double height for the mask), bottom-up BGRA pixels, AND mask."""
    rows = render(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b''.join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for column, (_, _, _, alpha) in enumerate(row):
            if alpha == 0:
                bits[column // 8] |= 0x80 >> (column % 8)
        mask += bits
    return header + pixels + bytes(mask)


def main(path):
    sizes = (16, 32)
    images = [icon_image(size) for size in sizes]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    out += b''.join(images)
    with open(path, 'wb') as file:
        file.write(out)


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'app_icon.ico')
