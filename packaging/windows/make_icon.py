#!/usr/bin/env python3
"""Joins PNG renders of the icon into one Windows icon file, each image kept
as PNG (as Windows reads them since Vista).

Usage: make_icon.py OUTPUT.ico SQUARE.png...
"""

import os
import struct
import sys


def png_size(data):
    """Width and height from a PNG's header chunk."""
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def icon_file(images):
    """The .ico bytes: header, one directory entry per image, the images."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, bodies = b"", b""
    for data in images:
        width, height = png_size(data)
        if width != height or width > 256:
            raise ValueError(f"an icon image is square and at most 256 pixels, not {width}x{height}")
        # 256 is written as 0; planes 1, 32 bits per pixel.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        bodies += data
        offset += len(data)
    return header + entries + bodies


def main():
    output, *inputs = sys.argv[1:]
    images = []
    for name in inputs:
        with open(name, "rb") as f:
            images.append(f.read())
    data = icon_file(images)
    with open(output + ".partial", "wb") as f:
        f.write(data)
    os.replace(output + ".partial", output)


if __name__ == "__main__":
    main()
