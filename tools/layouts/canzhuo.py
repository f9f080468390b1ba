#!/usr/bin/env python3
"""Writes the table house's layouts into assets/layouts: the table (canzhuo.csb) and its tray and
food desk (canzhuo_ui.csb). Run again after a change and commit what it writes.

The table stands in the middle of the screen with the two guests behind its left and right ends;
the tray and, later, the food desk fill the bottom strip. A place is a plain node: a piece laid
there becomes its child, centred on it. Shadows are hidden outlines under their container, which
stays visible so that the hit tests see them once they show.
"""
import json
import os

from csb import node, sprite, layout

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "layouts")

TRAY = ["zhuobu", "canjin", "panzi", "beizi", "daozi", "chazi"]
FOODS = ["shuiguo", "guozhi", "buding", "dangao", "cupcake", "tangguo"]
PLATES = {0: "guopan", 2: "budingpan"}
# The picture of a tray piece: the tablecloth lies folded small on the tray.
def tray_picture(name, v):
    return f"{name}{v}_tuopan.png" if name == "zhuobu" else f"{name}{v}.png"


# Places on the table: name -> position.
TABLEWARE = {"canjin": (512, 420), "panzi1": (300, 395), "daozi1": (228, 395), "chazi1": (372, 395),
             "panzi2": (724, 395), "daozi2": (652, 395), "chazi2": (796, 395)}
CUPS = [(340, 452), (684, 452)]
CLOTH = (512, 360)
PLATE_PLACES = [(250, 300), (340, 300), (430, 300), (594, 300), (684, 300), (774, 300)]
SIZES = {"zhuobu": (700, 210), "canjin": (76, 76), "panzi": (96, 96), "beizi": (60, 72), "daozi": (24, 92),
         "chazi": (28, 92)}

# The tray and desk strip: category i sits at SLOT_X[i], SLOT_Y, in a box of SLOT_SIZE.
SLOT_X = [40 + 160 * i for i in range(6)]
SLOT_Y = 12
SLOT_SIZE = (140, 128)
SHADOW_NAMES = ["_tuopanying", "_tuopanying_0", "_tuopanying_1", "_tuopanying_2", "_tuopanying_3", "_tuopanying_4"]


def shadow_of(name):
    base = next(t for t in TRAY if name.startswith(t))
    return f"canzhuo_ying_{base}.png"


def table():
    shadows = [sprite(name, shadow_of(name), x, y, visible=False) for name, (x, y) in TABLEWARE.items()]
    shadows += [sprite(f"beizi{i + 1}", "canzhuo_ying_beizi.png", x, y, visible=False) for i, (x, y) in enumerate(CUPS)]
    shadows.insert(0, sprite("zhuobu", "canzhuo_ying_zhuobu.png", *CLOTH, visible=False))
    food_shadows = [sprite(f"shiwuying{j}", "canzhuo_ying_shiwu.png", *PLATE_PLACES[1 + 3 * j], visible=False)
                    for j in range(2)]
    children = [
        node("dongwudonghua", 0, 390),
        sprite("zhuozi", "canzhuo_zhuozi.png", 512, 330),
        node("zhuobu", *CLOTH),
        node("zhuomianyinying", 0, 0, shadows),
        node("shiwuyinying", 0, 0, food_shadows),
        node("shiwuweizhi", 0, 0, [node(f"shiwu{i + 1}", x, y) for i, (x, y) in enumerate(PLATE_PLACES)]),
        node("canjuweizhi1", 0, 0, [node(name, x, y) for name, (x, y) in TABLEWARE.items()]),
        node("beiziweizhi", 0, 0, [node(f"beizi{i + 1}", x, y) for i, (x, y) in enumerate(CUPS)]),
        node("lingdangquyu", 314, 330, size=[140, 150]),
    ]
    return layout("canzhuo", children)


def slot_box(name, i, children, **fields):
    return node(name, SLOT_X[i], SLOT_Y, children, size=list(SLOT_SIZE), **fields)


def piece(name, picture, visible=False):
    return sprite(name, picture, SLOT_SIZE[0] / 2, SLOT_SIZE[1] / 2, visible=visible)


def tray_and_desk():
    tray = [slot_box(str(i + 1), i, [node("rongqi", 0, 0, [
        piece(f"{name}{v + 1}", tray_picture(name, v + 1)) for v in range(6)])])
        for i, name in enumerate(TRAY)]
    mats = [sprite(SHADOW_NAMES[i], "canzhuo_tuopan.png", SLOT_X[i] + SLOT_SIZE[0] / 2,
                   SLOT_Y + SLOT_SIZE[1] / 2) for i in range(6)]
    # The pairs of the slides: tray child "1" with "_tuopanying", "2" with "_tuopanying_0", ...
    desk = []
    for i, name in enumerate(FOODS):
        variants = [piece(f"{name}{n}", f"{name}{n}.png") for n in range(1, 6)]
        if i in PLATES:
            variants.insert(0, piece(PLATES[i], f"{PLATES[i]}.png"))
        variants[0]["visible"] = True
        desk.append(slot_box(name, i, variants))
    bottom = node("bottom", 0, 0, [node("tuopanyiying", 0, 0, mats), node("tuopan", 0, 0, tray),
                                   node("shiwu", 0, 0, desk, visible=False)])
    return layout("canzhuo_ui", [bottom])


def main():
    for document in (table(), tray_and_desk()):
        with open(os.path.join(OUT, document["name"] + ".csb"), "w") as out:
            json.dump(document, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
