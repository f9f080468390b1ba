#!/usr/bin/env python3
"""Writes the stand-in assets of the shell's second half that are drawn by code: the splash, the
castle glows, the forest's firefly skeletons and the pictures of two particle effects (the
effects themselves come from tools/particles/generate.py).

Run from the repository root: python3 tools/pictures/shell_pack.py
Plain shapes in their own colours; nothing here needs more than the standard library.
"""
import json
import math
import os
import struct
import zlib


def write_png(path, width, height, pixel):
    """pixel(x, y) gives (r, g, b, a) with y growing downwards, as PNG rows go."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(max(0, min(255, int(c))) for c in pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def soft_disc(size, colour, core=0.35):
    """A round glow: opaque in the core, fading to nothing at the rim."""
    centre = (size - 1) / 2

    def pixel(x, y):
        d = math.hypot(x - centre, y - centre) / (size / 2)
        alpha = 255 if d <= core else max(0.0, 1 - (d - core) / (1 - core)) ** 2 * 255
        return (*colour, alpha)

    return pixel


def splash(width, height):
    """Sky, a meadow, a sun and a little house: the picture shown while the game starts."""

    def pixel(x, y):
        if math.hypot(x - 760, y - 200) < 90:
            return (255, 214, 90, 255)
        roof = 300 <= y < 420 and abs(x - 400) < (y - 300) * 1.4
        wall = 420 <= y < 560 and 250 <= x < 550
        door = 470 <= y < 560 and 370 <= x < 430
        if door:
            return (120, 70, 40, 255)
        if roof:
            return (200, 60, 70, 255)
        if wall:
            return (250, 235, 200, 255)
        if y >= 540 + 20 * math.sin(x / 90):
            return (110, 190, 90, 255)
        return (150 + y // 8, 200 + y // 20, 255, 255)

    return pixel


def firefly_sheet(cell, gutter):
    """The firefly's atlas page: its glow, then its body with wings, a transparent gutter between."""
    glow = soft_disc(cell, (255, 250, 150), 0.2)
    body_left = cell + gutter

    def pixel(x, y):
        if x < cell:
            return glow(x, y)
        cx, cy = body_left + cell / 2, cell / 2
        if math.hypot((x - cx) / 6, (y - cy - 4) / 10) < 1:
            return (90, 70, 40, 255)
        if math.hypot((x - cx + 9) / 9, (y - cy + 6) / 6) < 1 or math.hypot((x - cx - 9) / 9, (y - cy + 6) / 6) < 1:
            return (220, 235, 255, 200)
        return (0, 0, 0, 0)

    return pixel


def star(size, colour):
    """A five-pointed star with soft edges."""
    centre = (size - 1) / 2

    def pixel(x, y):
        dx, dy = x - centre, centre - y
        r = math.hypot(dx, dy) / (size / 2)
        a = math.atan2(dy, dx) - math.pi / 2
        reach = 0.55 + 0.45 * abs(math.cos(2.5 * a))
        alpha = 255 if r < reach * 0.85 else max(0.0, (reach - r) / (reach * 0.15)) * 255
        return (*colour, alpha)

    return pixel


FIREFLY_TINTS = {1: "fff7a0ff", 2: "c8ffb0ff", 3: "ffe0a0ff"}

FIREFLY_ATLAS = """
jiejing_yinghuochong.png
\tsize: 72, 32
\tfilter: Linear, Linear
glow
\tbounds: 0, 0, 32, 32
body
\tbounds: 40, 0, 32, 32
"""


def firefly_skeleton(index, tint):
    """A body with wings that bobs and a glow that pulses, both in the idle animation "daiji"; a tap on
    the street plays "donghua", a loop-the-loop."""
    half = 0.5 + 0.1 * index
    whole = 1 + 0.2 * index
    return {
        "skeleton": {"hash": "jiejing_yinghuochong%d" % index, "spine": "3.8.99", "x": -32, "y": -32,
                     "width": 64, "height": 64},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "slots": [
            {"name": "glow", "bone": "body", "attachment": "glow", "color": tint, "blend": "additive"},
            {"name": "body", "bone": "body", "attachment": "body"},
        ],
        "skins": [{"name": "default", "attachments": {
            "glow": {"glow": {"width": 64, "height": 64}},
            "body": {"body": {"y": 4, "width": 32, "height": 32}},
        }}],
        "animations": {"daiji": {
            "bones": {"body": {"translate": [{}, {"time": half, "y": 6}, {"time": whole}]}},
            "slots": {"glow": {"color": [{"color": tint}, {"time": half, "color": tint[:6] + "50"},
                                         {"time": whole, "color": tint}]}},
        }, "donghua": {
            "bones": {"body": {"rotate": [{}, {"time": 0.5, "angle": 180}, {"time": 1, "angle": 360}],
                               "translate": [{}, {"time": 0.5, "y": 20}, {"time": 1}]}},
        }},
    }


def main():
    images = os.path.join("assets", "images")
    skeletons = os.path.join("assets", "skeletons")
    write_png(os.path.join(images, "Default.png"), 1024, 768, splash(1024, 768))
    glows = {1: (255, 240, 160), 2: (190, 220, 255), 3: (255, 190, 230), 4: (200, 255, 200)}
    for index, colour in glows.items():
        write_png(os.path.join(images, "guang%d_danvwu.png" % index), 96, 96, soft_disc(96, colour))
    write_png(os.path.join(skeletons, "jiejing_yinghuochong.png"), 72, 32, firefly_sheet(32, 8))
    for index, tint in FIREFLY_TINTS.items():
        name = os.path.join(skeletons, "jiejing_yinghuochong%d" % index)
        with open(name + ".json", "w") as out:
            json.dump(firefly_skeleton(index, tint), out, indent=1)
            out.write("\n")
        with open(name + ".atlas", "w") as out:
            out.write(FIREFLY_ATLAS)
    particles = os.path.join("assets", "particles")
    write_png(os.path.join(particles, "dressup_spark.png"), 32, 32, soft_disc(32, (255, 255, 255), 0.2))
    write_png(os.path.join(particles, "bigstar.png"), 64, 64, star(64, (255, 255, 255)))


if __name__ == "__main__":
    main()
