#!/usr/bin/env python3
"""Writes the spa's layouts into assets/layouts: the wash on the princess's head (spa.csb) and the
shelf of bottles and hairstyles (spa_ui.csb).

The princess skeleton stands at (512, 384) with her hair from about 475 to 575; the foam, the
shampoo and the water drops sit on it. The shelf is 240 x 600 with three boards; each bottle has
its shadow just before it, so child i of "bottle" is shampoo kind i / 2. Run again after a change
and commit what it writes.
"""
import json
import os

from csb import node, sprite, layout

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "layouts")
COLUMNS = [70, 170]
BOARDS = [410, 220, 34]


def wash():
    return layout("spa", [
        sprite("shuizhu_spa", "shuizhu_spa.png", 512, 540, opacity=0),
        sprite("xifashui", "xifashui1_spa.png", 512, 566, scale=0),
        sprite("paomo_spa", "paomo_spa.png", 512, 556, opacity=0),
        sprite("pentou_spa", "pentou_spa.png", 820, 600, visible=False),
        sprite("chuifengji_spa", "chuifengji_spa.png", 820, 600, visible=False),
    ])


def places():
    for board in BOARDS:
        for x in COLUMNS:
            yield x, board


def bottles():
    children = []
    for kind, (x, board) in enumerate(places(), 1):
        children.append(sprite(f"_bottle{kind}_spa", "bottleshadow_spa.png", x, board + 4))
        cap = sprite(f"cap{kind}_spa", "bottlecap_spa.png", 35, 128)
        children.append(sprite(f"bottle{kind}_spa", f"bottle{kind}_spa.png", x, board + 60, [cap]))
    return node("bottle", size=[240, 600], children=children)


def hairstyles():
    children = []
    for index, (x, board) in enumerate(places(), 1):
        lock = [sprite("lock_spa", "lock_spa.png", 80, 80, visible=False)] if index == 6 else None
        children.append(sprite(f"list_hair{index}_spa", f"list_hair{index}_spa.png", x, board + 70, lock))
    return node("hair", size=[240, 600], visible=False, children=children)


def shelf():
    return layout("spa_ui", [sprite("right_center", "jiazi_spa.png", 890, 330, [bottles(), hairstyles()])])


def main():
    for document in (wash(), shelf()):
        with open(os.path.join(OUT, document["name"] + ".csb"), "w") as out:
            json.dump(document, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
