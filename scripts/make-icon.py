#!/usr/bin/env python3
"""Draws Tarvo's icon, icons/tarvo.ico: a row of eight bit boxes, some ticked, on a dark blue tile,
at 16, 32 and 48 pixels (32-bit images with alpha, as Windows reads them from an .ico)."""
import struct
import sys

BLUE, WHITE, LIME, CLEAR = (0x8B, 0x3A, 0x1E, 0xFF), (0xFF, 0xFF, 0xFF, 0xFF), (0x00, 0xFF, 0x00, 0xFF), (0, 0, 0, 0)
TICKED = (0, 1, 0, 1, 1, 1, 0, 1)  # 0x5D, written bit 7 first


def pixel(x, y, size):
    """Colour (B, G, R, A) at x, y counted from the top left."""
    margin = max(1, size // 16)
    if not (margin <= x < size - margin and margin <= y < size - margin):
        return CLEAR
    box = (size - 2 * margin) // 8
    left = (size - 8 * box) // 2
    top = (size - box) // 2
    if top <= y < top + box and left <= x < left + 8 * box:
        bit, inside = divmod(x - left, box)
        edge = inside in (0, box - 1) or y in (top, top + box - 1)
        if edge:
            return WHITE
        return LIME if TICKED[bit] else BLUE
    return BLUE


def image(size):
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = [b"".join(bytes(pixel(x, y, size)) for x in range(size)) for y in reversed(range(size))]
    mask_row = b"\0" * (((size + 31) // 32) * 4)  # the alpha channel decides; the AND mask is clear
    return header + b"".join(rows) + mask_row * size


def icon(sizes):
    images = [image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "icons/tarvo.ico"
    with open(target, "wb") as f:
        f.write(icon((16, 32, 48)))
