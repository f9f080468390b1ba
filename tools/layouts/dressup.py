#!/usr/bin/env python3
"""Writes the dressing room's layouts into assets/layouts: the room (dressup.csb, with the hidden
camera "cam_airen"), its wardrobe board (dressup_ui.csb, "jiazi_dressup") and the list panel
(dressup_jiazi.csb, with the areas "quyu_hair_list" and "quyu_dress_list" the two rows fill).

The board and the areas sit on the right of the 1024 x 768 design, beside the princess in the
middle; the rows are 340 wide, so about three icons show and the rest scroll. Run again after a
change and commit what it writes.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "layouts")

BOARD_X, BOARD_Y = 812, 384
AREA_W, AREA_H = 340, 190
HAIR_AREA = (BOARD_X - AREA_W / 2, BOARD_Y + 16)
DRESS_AREA = (BOARD_X - AREA_W / 2, BOARD_Y - 210)


def write(name, children):
    with open(os.path.join(OUT, name), "w") as out:
        json.dump({"version": 1, "name": name[:-4], "children": children}, out, indent=1)
        out.write("\n")


def main():
    write("dressup.csb", [
        {"kind": "sprite", "name": "title", "picture": "title_dressup.png", "position": [512, 720]},
        {"kind": "sprite", "name": "cam_airen", "picture": "cam_airen.png", "position": [900, 110],
         "visible": False},
    ])
    write("dressup_ui.csb", [
        {"kind": "sprite", "name": "jiazi_dressup", "picture": "jiazi_dressup.png", "position": [BOARD_X, BOARD_Y]},
    ])
    write("dressup_jiazi.csb", [
        {"kind": "node", "name": "quyu_hair_list", "position": list(HAIR_AREA), "size": [AREA_W, AREA_H]},
        {"kind": "node", "name": "quyu_dress_list", "position": list(DRESS_AREA), "size": [AREA_W, AREA_H]},
    ])
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
