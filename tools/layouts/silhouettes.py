#!/usr/bin/env python3
"""Writes the animal silhouettes' layout (assets/layouts/jianying.csb): the board, the ten
silhouettes ("dongwu_li", anchored at their upper left corner, two rows of five) and the ten animal
pictures ("dongwu_wai", centred) above and below it; picture i belongs to silhouette i.

A placed picture moves to (silhouette x + width / 2, silhouette y - height / 2), so both groups sit
at the layout's origin. The silhouettes are 30 points apart, more than the drop's 30 x 30 test square,
so a drop never touches two. Run again after a change and commit what it writes.
"""
import json
import os

from csb import sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "layouts")
ANIMALS = ["cat", "dog", "rabbit", "duck", "fish", "bird", "pig", "elephant", "turtle", "snail"]
SIDE = 120
LEFT = 167
GAP = 30
ROW_TOPS = [565, 395]
# Where picture i waits: the rows above and below the board, mixed so no picture is above its own shadow.
PICTURE_PLACES = [(200, 650), (680, 100), (360, 100), (840, 650), (520, 650),
                  (200, 100), (840, 100), (360, 650), (520, 100), (680, 650)]


def silhouettes():
    children = []
    for i, animal in enumerate(ANIMALS):
        x = LEFT + (i % 5) * (SIDE + GAP)
        y = ROW_TOPS[i // 5]
        children.append(sprite(f"li_{animal}", f"jianying_{animal}_li.png", x, y, anchor=[0, 1]))
    return {"kind": "node", "name": "dongwu_li", "children": children}


def pictures():
    children = [sprite(f"wai_{animal}", f"jianying_{animal}.png", x, y)
                for animal, (x, y) in zip(ANIMALS, PICTURE_PLACES)]
    return {"kind": "node", "name": "dongwu_wai", "children": children}


def main():
    board = sprite("ban", "jianying_ban.png", 527, 420)
    document = {"version": 1, "name": "jianying", "children": [board, silhouettes(), pictures()]}
    with open(os.path.join(OUT, "jianying.csb"), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
