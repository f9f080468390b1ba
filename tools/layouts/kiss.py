#!/usr/bin/env python3
"""Writes the kiss house's layout, assets/layouts/kiss.csb: the idle and the kissing pair with their
faces, the three heart bars, the start of the floating hearts, the parents of the creatures, the
warning signs and the tutorial cover. Run again after a change and commit what it writes.
"""
import json
import os

from csb import node, sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "layouts", "kiss.csb")
FACE_SCALE = 0.75
GROUND = 190


def face(name, picture, x, y, **fields):
    """A face node whose first child plays the face's frames."""
    return node(name, x, y, [sprite("lian", picture, 0, 0, scale=FACE_SCALE)], **fields)


def prince():
    return sprite("wangzidaiji", "wangzi_kiss.png", 430, GROUND, [
        face("normalface", "wangzilian1_1_1.png", 70, 285),
        face("shyface", "wangzilian1_2_1.png", 70, 285, visible=False),
        sprite("wangzi1_1_kiss", "wangzi1_1_kiss.png", 12, 150),
        sprite("wangzi1_2_kiss", "wangzi1_2_kiss.png", 128, 150),
        sprite("wangzi1_4_kiss", "wangzi1_4_kiss.png", 36, 262, visible=False),
        sprite("wangzi1_5_kiss", "wangzi1_5_kiss.png", 104, 262, visible=False),
    ])


def princess():
    return sprite("gongzhudaiji", "gongzhu_kiss.png", 600, GROUND, [
        sprite("tou", "gongzhulian1_1_1.png", 80, 290, scale=FACE_SCALE),
        face("normalface", "gongzhulian1_1_1.png", 80, 290),
        sprite("gongzhulian1_2", "gongzhulian1_2.png", 80, 268, visible=False),
    ])


def kissing_pair():
    return [
        sprite("wangziqinwen", "wangziqinwen_kiss.png", 472, GROUND, [face("face", "wangzilian2_1.png", 70, 285)],
               rotation=8, visible=False),
        sprite("gongzhu2_kiss", "gongzhu2_kiss.png", 556, GROUND,
               [sprite("lian", "gongzhulian1_1_1.png", 80, 290, scale=FACE_SCALE)], rotation=-8, visible=False),
    ]


def bars():
    return [sprite(f"jindu{i + 1}", "jindu_kiss.png", x, 715, [
        {"kind": "loadingBar", "name": "jindutiao", "picture": "jindutiao_kiss.png", "position": [115, 25],
         "percent": 0},
        sprite("xin", "xin_kiss.png", 4, 25),
    ]) for i, x in enumerate([280, 512, 744])]


SIGNS = [("airentanhao", 880, 340), ("tuzitanhao", 130, 330), ("goutanhao", 300, 200), ("niaotanhao", 870, 690),
         ("yanshutanhao", 730, 160)]


def main():
    creatures = [node(name) for name in ["donghua1", "donghua2", "donghua3", "donghua4", "birddonghua"]]
    signs = [sprite(name, "tanhao_kiss.png", x, y, visible=False) for name, x, y in SIGNS]
    children = creatures + [prince(), princess()] + kissing_pair() + bars() + [node("piaoxin1_kiss", 513, 420)]
    children += signs + [sprite("kisscover", "kisscover_kiss.png", 512, 560, opacity=0)]
    with open(OUT, "w") as out:
        json.dump({"version": 1, "name": "kiss", "children": children}, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
