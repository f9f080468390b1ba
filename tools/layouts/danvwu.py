#!/usr/bin/env python3
"""Writes the archery house's layout, assets/layouts/danvwu.csb: the prince with his bow on the left,
the witch's place with her four shield layers, the guided shot's hit area and highlight, the arrow
count bubble and the out-of-arrows dialog.

The shield layers are the last children of "nvwu", layer 1 (the outermost, hit first) last, with
the witch's animation spot before them. Run from anywhere; commit what it writes.
"""
import json
import os

from csb import node, sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# The bow's centre; the guided shot (bow at -15 degrees) rises along a line through the witch area.
BOW = (200, 370)
WITCH = (702, 484)


def prince():
    bx, by = BOW
    arrow = sprite("jian_danvwu", "jian_danvwu.png", 70, 100, rotation=3, children=[node("lizi", 130, 8)])
    return node("wangzi", 0, 0, children=[
        sprite("_youbi_danvwu", "youbi_danvwu.png", 98, 330, rotation=80),
        sprite("shenti_danvwu", "shenti_danvwu.png", 130, 290),
        sprite("youbi1_danvwu", "youbi_danvwu.png", 150, 372, rotation=-10, visible=False),
        sprite("youbi2_danvwu", "shoubei_danvwu.png", 176, 370, visible=False),
        sprite("_zuobi_danvwu", "zuobi_danvwu.png", 158, 330, rotation=80),
        sprite("zuobi_danvwu", "zuobi_danvwu.png", 150, 376, anchor=[0, 0.5], visible=False),
        sprite("tou_danvwu", "tou_danvwu.png", 130, 415),
        {"kind": "loadingBar", "name": "xuxian_dannvwu", "picture": "xuxian_danvwu.png", "percent": 0,
         "position": [bx, by], "anchor": [0, 0.75], "visible": False},
        sprite("gong_danvwu", "gong_danvwu.png", bx, by, visible=False, children=[arrow]),
        sprite("lizi_danvwu", "lizi_danvwu.png", bx + 110, by, visible=False),
        node("handposition", 300, 230),
    ])


def witch_place():
    layers = [sprite(f"baohuzhao{n}_danvwu", f"baohuzhao{n}_danvwu.png", 0, 0, visible=False) for n in (4, 3, 2, 1)]
    return node("nvwu", *WITCH, children=[node("nvwudonghua", 0, 0)] + layers)


def bubble():
    return sprite("qipao", "qipao_danvwu.png", 330, 560, visible=False, children=[
        sprite("songguo_qipao", "songguo_danvwu.png", 44, 62),
        sprite("shiweishuzi", "shuzi0_danvwu.png", 100, 62),
        sprite("geweishuzi", "shuzi0_danvwu.png", 138, 62)])


def dialog():
    return sprite("duihuakuang", "duihuakuang_danvwu.png", 512, 384, visible=False, children=[
        sprite("songguo_duihuakuang", "songguo_danvwu.png", 260, 230, scale=2),
        sprite("no_qiesongzi", "no_danvwu.png", 150, 70),
        sprite("ok_qiesongzi", "ok_qiesongzi.png", 370, 70)])


def layout():
    children = [
        sprite("danvwucover", "danvwucover.png", *WITCH, visible=False),
        witch_place(),
        node("nvwuquyu", 620, 400, size=[170, 160]),
        prince(),
        bubble(),
        dialog(),
    ]
    return {"version": 1, "name": "danvwu", "children": children}


def main():
    with open(os.path.join(ROOT, "assets", "layouts", "danvwu.csb"), "w") as out:
        json.dump(layout(), out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
