#!/usr/bin/env python3
"""Writes the tangram's layout (assets/layouts/pintu.csb): the cover around the board, the rotate
and change buttons with the two hands of the first hint, and the drag hint's target.

The board itself (36 cells of 90 x 90 from (64, 105)) and the play area are made by the activity;
the shapes are offered at about (720-945, 105-395), so the buttons sit above them. Run again after
a change and commit what it writes.

The root is SHIFT points narrower than the design screen on each side. The house loads it with
"center" alignment, which centres the root's own size on the window, so everything in it (the board
too) lands SHIFT design points further right: clear of the menu button in the top-left corner
(10 to 106 across at every window size of 4:3; wider windows have room to spare).
"""
import json
import os

from csb import sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "layouts")
SHIFT = 64
ROTATE = (735, 560)
CHANGE = (870, 560)


def main():
    hand = (ROTATE[0] + 20, ROTATE[1] - 70)
    document = {"version": 1, "name": "pintu", "size": [1024 - 2 * SHIFT, 768], "children": [
        sprite("pintucover", "pintucover.png", 44, 78, anchor=[0, 0]),
        sprite("anniu_rotate_pintu", "anniu_rotate_pintu.png", *ROTATE),
        sprite("anniu_change_pintu", "anniu_change_pintu.png", *CHANGE),
        sprite("handClick_1", "handClick_1.png", *hand, anchor=[0.1, 0.9]),
        sprite("handClick_2", "handClick_2.png", *hand, anchor=[0.1, 0.9], visible=False),
        {"kind": "node", "name": "movePosition", "position": [334, 375]},
    ]}
    with open(os.path.join(OUT, "pintu.csb"), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
