#!/usr/bin/env python3
"""Writes the tangram's layout (assets/layouts/pintu.csb): the cover around the board, the rotate
and change buttons with the two hands of the first hint, and the drag hint's target.

The board itself (36 cells of 90 x 90 from (64, 105)) and the play area are made by the activity;
the shapes are offered at about (720-900, 105-395), so the buttons sit above them. Run again after
a change and commit what it writes.
"""
import json
import os

from csb import sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "layouts")
ROTATE = (750, 560)
CHANGE = (890, 560)


def main():
    hand = (ROTATE[0] + 20, ROTATE[1] - 70)
    document = {"version": 1, "name": "pintu", "children": [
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
