#!/usr/bin/env python3
"""Writes the dwarfs' houses' files: the layouts assets/layouts/airen1.csb (the dwarfs and the camera),
airen1_ui.csb (the clothes list's panel, above the dwarfs) and airen2.csb (the decoration frame, a pale box of 500 x 300), the figure list
assets/figures/airen.json (the seven dwarfs) and the picture manifest assets/manifests/airen.txt
(garments and decorations). Run it again after a change, then tools/skeletons/generate.py, and commit
what both write.
"""
import json
import os

from csb import node, sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COAT_COLOURS = ["red", "green", "blue", "orange", "purple", "teal", "gold"]
PANTS_COLOURS = ["brown", "blue", "grey", "green", "purple", "black", "sky"]
SHOE_COLOURS = ["black", "brown", "red", "black", "brown", "blue", "black"]
# Decoration picture number -> shape, colour; 2, 3, 6, 7, 8, 9, 13 and 16 go on the head.
DECORATIONS = {
    1: ("star", "gold"), 2: ("heart", "red"), 3: ("diamond", "sky"), 4: ("circle", "orange"),
    5: ("hexagon", "green"), 6: ("star", "pink"), 7: ("triangle", "purple"), 8: ("heart", "pink"),
    9: ("circle", "yellow"), 10: ("diamond", "mint"), 11: ("star", "sky"), 12: ("heart", "orange"),
    13: ("hexagon", "lilac"), 14: ("triangle", "red"), 15: ("circle", "teal"), 16: ("star", "white"),
}
# Where each decoration sits on a dwarf (the centre of its slot, in the dwarf's own points).
DECORATION_SPOTS = {
    2: (120, 428), 3: (86, 392), 6: (154, 392), 7: (120, 400), 8: (68, 326), 9: (172, 326), 13: (120, 372),
    16: (120, 300), 1: (80, 225), 4: (160, 225), 5: (120, 175), 10: (85, 95), 11: (155, 95), 12: (75, 22),
    14: (165, 22), 15: (20, 200),
}
DECORATION_SIZE = 44
PICTURE_SIZE = 60
DWARF_SIZE = [240, 450]
SHELF_CENTRE = (512, 585)


def write_layout(name, children):
    with open(os.path.join(ROOT, "assets", "layouts", name + ".csb"), "w") as out:
        json.dump({"version": 1, "name": name, "children": children}, out, indent=1)
        out.write("\n")


def layouts():
    write_layout("airen1", [node("airendonghua"), sprite("cam_airen", "cam_airen.png", 940, 620, visible=False)])
    # The clothes shelf sits above the dwarfs' hats, between the menu button and the next button:
    # when the last garment is on, the shelf moves up 300 points and so leaves the screen.
    write_layout("airen1_ui", [sprite("bottom", "airen_shelf.png", *SHELF_CENTRE),
                               node("quyu_zhuomian1", SHELF_CENTRE[0] - 380, SHELF_CENTRE[1] - 75, size=[760, 150])])
    write_layout("airen2", [sprite("kuang", "airen_kuang.png", 660, 290)])


def slot(name, rect, colour, shape="box", **fields):
    result = {"name": name, "rect": rect, "colour": colour, "shape": shape}
    result.update(fields)
    return result


def dwarf(n):
    i = n - 1
    coat = COAT_COLOURS[i]
    slots = [
        slot(f"r{n}_zuoxiu", [0, 150, 44, 110], coat, "round"),
        slot(f"r{n}_youxiu", [196, 150, 44, 110], coat, "round"),
        slot(f"r{n}_xiezi", [40, 0, 160, 44], SHOE_COLOURS[i], "round"),
        slot(f"r{n}_xiayi", [50, 40, 140, 110], PANTS_COLOURS[i]),
        slot(f"r{n}_shangyi", [40, 140, 160, 135], coat, "round"),
    ]
    if n % 2 == 0:
        slots.append(slot(f"r{n}_shangyi1", [104, 150, 32, 120], "white", "round"))
    if n in (2, 6):
        slots.append(slot(f"r{n}_shangyi2", [56, 160, 40, 40], "white"))
    if n % 2 == 1:
        slots.append(slot(f"r{n}_weijin", [62, 258, 116, 30], "white", "round"))
    slots += [
        slot("lian", [62, 270, 116, 110], "peach", "circle"),
        slot("huzi", [78, 262, 84, 60], "white", "heart"),
        slot("maozi", [50, 366, 140, 84], coat, "triangle"),
        slot("haoma", [96, 190, 48, 48], "white", "circle", label=str(n)),
    ]
    for number in range(1, 17):
        x, y = DECORATION_SPOTS[number]
        shape, colour = DECORATIONS[number]
        half = DECORATION_SIZE / 2
        slots.append(slot(f"zhuangshi{number}", [x - half, y - half, DECORATION_SIZE, DECORATION_SIZE], colour, shape))
    return {
        "name": f"airen{n}", "size": DWARF_SIZE, "body": False, "slots": slots,
        "animations": {"daiji": ["idle", 2], "donghua": ["hop", 0.8], "paizhao": ["hop", 1.2]},
    }


def figures():
    with open(os.path.join(ROOT, "assets", "figures", "airen.json"), "w") as out:
        json.dump([dwarf(n) for n in range(1, 8)], out, indent=1)
        out.write("\n")


def manifest():
    lines = [
        "# The dwarfs' houses: the garments with their dwarf's number, the decorations, the list's shelf.",
        "# Written by tools/layouts/airen.py.",
        "# NAME WxH SHAPE|DRAWING.svg COLOUR [LABEL]",
        "airen_shelf.png 800x170 round #fff0d8d0",
        "airen_kuang.png 500x300 round #ffffff70",
    ]
    for n in range(1, 8):
        i = n - 1
        lines.append(f"coat{n}_yijia.png 96x90 round {COAT_COLOURS[i]} {n}")
        lines.append(f"pants{n}_yijia.png 76x90 box {PANTS_COLOURS[i]} {n}")
        lines.append(f"shoes{n}_yijia.png 90x44 round {SHOE_COLOURS[i]} {n}")
    for number, (shape, colour) in DECORATIONS.items():
        lines.append(f"wupin{number}_airen.png {PICTURE_SIZE}x{PICTURE_SIZE} {shape} {colour}")
    with open(os.path.join(ROOT, "assets", "manifests", "airen.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    layouts()
    figures()
    manifest()
