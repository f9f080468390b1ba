"""A contact sheet: the snapshots of a folder as small labelled pictures on one PNG (standard
library only; the labels in a 5 x 7 pixel font)."""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "web"))
import pngimage  # noqa: E402

SHEET_NAME = "contact-sheet.png"
THUMB_WIDTH = 240
COLUMNS = 4
LABEL_HEIGHT = 14
MARGIN = 6
BACKGROUND = (40, 40, 48)
INK = (240, 240, 240)

# Seven rows of five bits (the leftmost pixel the highest bit) per character.
FONT = {
    "A": "0e11111f111111", "B": "1e11111e11111e", "C": "0e11101010110e", "D": "1e11111111111e",
    "E": "1f10101e10101f", "F": "1f10101e101010", "G": "0e11101711110f",
    "H": "1111111f111111", "I": "0e04040404040e", "J": "0702020202120c", "K": "11121418141211",
    "L": "1010101010101f", "M": "111b1515111111", "N": "11111915131111", "O": "0e11111111110e",
    "P": "1e11111e101010", "Q": "0e11111115120d", "R": "1e11111e141211", "S": "0f10100e01011e",
    "T": "1f040404040404", "U": "1111111111110e", "V": "11111111110a04",
    "W": "1111111515150a", "X": "11110a040a1111", "Y": "1111110a040404", "Z": "1f01020408101f",
    "0": "0e11131519110e", "1": "040c040404040e", "2": "0e11010204081f", "3": "1f02040201110e",
    "4": "02060a121f0202", "5": "1f101e0101110e", "6": "0608101e11110e", "7": "1f010204080808",
    "8": "0e11110e11110e", "9": "0e11110f01020c", "-": "0000001f000000", ".": "00000000000c0c",
    "_": "0000000000001f", " ": "00000000000000",
}


def thumbnail(path, width):
    """The picture scaled to `width` (box filter), as rows of RGB bytes."""
    w, h, rows = pngimage.read_png(path)
    step = w / width
    height = max(1, round(h / step))
    out = []
    for ty in range(height):
        y0, y1 = int(ty * step), max(int(ty * step) + 1, int((ty + 1) * step))
        line = bytearray()
        for tx in range(width):
            x0, x1 = int(tx * step), max(int(tx * step) + 1, int((tx + 1) * step))
            total, count = [0, 0, 0], 0
            for y in range(y0, min(y1, h), max(1, (y1 - y0) // 3)):
                row = rows[y]
                for x in range(x0, min(x1, w), max(1, (x1 - x0) // 3)):
                    total[0] += row[4 * x]
                    total[1] += row[4 * x + 1]
                    total[2] += row[4 * x + 2]
                    count += 1
            line += bytes(t // max(1, count) for t in total)
        out.append(line)
    return out


def draw_label(canvas, width, x, y, text):
    """Writes text into the RGB canvas (a list of bytearrays) with its top-left at (x, y)."""
    for i, char in enumerate(text.upper()):
        rows = bytes.fromhex(FONT.get(char, FONT[" "]))
        for cy, bits in enumerate(rows):
            for cx in range(5):
                if bits & (0x10 >> cx):
                    px, py = x + i * 6 + cx, y + cy
                    if 0 <= px < width and 0 <= py < len(canvas):
                        canvas[py][3 * px:3 * px + 3] = bytes(INK)


def write_png(path, width, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6))
                  + chunk(b"IEND", b""))


def write_sheet(folder, names=None):
    """Lays the folder's PNG snapshots (or the given names) out in a grid with their file names;
    returns the sheet's path."""
    names = names or sorted(n for n in os.listdir(folder) if n.endswith(".png") and n != SHEET_NAME)
    thumbs = [(name[:-4], thumbnail(os.path.join(folder, name), THUMB_WIDTH)) for name in names]
    cell_h = max((len(t) for _, t in thumbs), default=1) + LABEL_HEIGHT + MARGIN
    cell_w = THUMB_WIDTH + MARGIN
    columns = min(COLUMNS, max(1, len(thumbs)))
    width = MARGIN + columns * cell_w
    height = MARGIN + ((len(thumbs) + columns - 1) // columns) * cell_h
    canvas = [bytearray(bytes(BACKGROUND) * width) for _ in range(height)]
    for i, (label, rows) in enumerate(thumbs):
        x = MARGIN + (i % columns) * cell_w
        y = MARGIN + (i // columns) * cell_h
        draw_label(canvas, width, x, y + 2, label[:THUMB_WIDTH // 6])
        for dy, row in enumerate(rows):
            canvas[y + LABEL_HEIGHT + dy][3 * x:3 * x + len(row)] = row
    path = os.path.join(folder, SHEET_NAME)
    write_png(path, width, canvas)
    return path


if __name__ == "__main__":
    print(write_sheet(sys.argv[1]))
