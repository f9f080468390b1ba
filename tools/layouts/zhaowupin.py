#!/usr/bin/env python3
"""Writes the find-the-items layouts into assets/layouts: the room (zhaowupin.csb) and the table
at the bottom that holds the list of things to find (zhaowupin_ui.csb).

Twelve covers ("click") stand in three rows of four over the twelve things hidden under them
("hide", child i under cover i); a cover's aside pose ("yanshiweiyi", child i) lifts it 85 points.
On the right the stool carries the paper with the watch under it, and hides the pillow behind it;
its aside pose lifts it, the watch and the paper ride along. Run again after a change and
commit what it writes.
"""
import json
import os

from csb import node, sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "layouts")
HIDDEN = ["pingguo", "fenbing", "san", "yifu", "weijin", "kouhong", "juanfabang", "shuzi", "xuezi", "yanjing",
          "yijia", "chuifengji"]
COVERS = ["zhaowupin_box_red.png", "zhaowupin_box_sky.png", "zhaowupin_box_gold.png", "zhaowupin_box_mint.png"]
COLUMNS = [180, 340, 500, 660]
ROWS = [545, 400, 255]
LIFT = 85


def places():
    for y in ROWS:
        for x in COLUMNS:
            yield x, y


def room():
    hidden = [sprite(f"{item}_zhaodongxi", f"{item}_zhaodongxi.png", x, y - 5)
              for item, (x, y) in zip(HIDDEN, places())]
    covers = [sprite(f"cover{i + 1}", COVERS[i % len(COVERS)], x, y) for i, (x, y) in enumerate(places())]
    poses = [node(f"cover{i + 1}", x, y + LIFT, rotation=-8 if i % 2 else 8) for i, (x, y) in enumerate(places())]
    return {"version": 1, "name": "zhaowupin", "children": [
        node("chuangliandonghua", z=-1),
        node("hide", children=hidden),
        node("click", children=covers),
        node("yanshiweiyi", children=poses),
        sprite("baozhen_zhaodongxi", "baozhen_zhaodongxi.png", 880, 285),
        sprite("dengzi_yanshi", "zhaowupin_stool.png", 880, 300),
        sprite("biao_zhaodongxi", "biao_zhaodongxi.png", 880, 400),
        sprite("zhi_yanshi", "zhaowupin_paper.png", 880, 398),
        node("dengzi", 880, 470, rotation=8),
        node("biaowithdengzi", 894, 570, rotation=8),
        node("zhiwithdengzi", 894, 568, rotation=8),
        node("zhi", 860, 490, rotation=-25),
    ]}


def table():
    bottom = node("bottom", 512, 0, children=[
        sprite("zhuomian1", "zhuomian1_zhaowupin.png", 0, 0, anchor=[0.5, 0]),
        # The list's row: eight cells of 100 x 110, the icons' middles 75 above the table's foot.
        node("quyu_zhuomian1", -400, 20, size=[800, 110], children=[node("holder", tag=100)]),
    ])
    return {"version": 1, "name": "zhaowupin_ui", "children": [bottom]}


def main():
    for document in (room(), table()):
        with open(os.path.join(OUT, document["name"] + ".csb"), "w") as out:
            json.dump(document, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
