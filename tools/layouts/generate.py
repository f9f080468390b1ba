#!/usr/bin/env python3
"""Writes the layouts whose positions are easier to compute than to type into assets/layouts:
the street's (bg_jiejing.csb, jiejing.csb, jiejing_ui.csb), the story card (juqingka.csb) and
the popup (alert.csb).

The street is 2560 points wide and 2304 high: the street itself in the lowest 768 points and the
title view above it (the opening view shows the layouts 1536 points lower). Buildings sit in
nodes whose skeletons are drawn 238 points to the left of the node. Run again after a change and
commit what it writes.
"""
import json
import os

from csb import node, sprite, layout

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "layouts")
OFFSET = 238
WIDTH = 2560
TITLE = 1536


def background():
    bg = node("bg", size=[WIDTH, 768 + TITLE], children=[
        {"kind": "colourLayer", "name": "sky", "colour": [170, 220, 250], "position": [-1200, 0],
         "size": [WIDTH + 2400, 768 + TITLE]},
        {"kind": "colourLayer", "name": "dusk", "colour": [250, 215, 230], "position": [-1200, 768],
         "size": [WIDTH + 2400, TITLE]},
        {"kind": "colourLayer", "name": "grass", "colour": [150, 215, 120], "position": [-1200, 0],
         "size": [WIDTH + 2400, 150]},
        sprite("hill1", "hill_jiejing.png", 400, 200), sprite("hill2", "hill_jiejing.png", 1300, 200),
        sprite("hill3", "hill_jiejing.png", 2200, 200),
    ])
    return layout("bg_jiejing", [bg])


BUILDINGS = [("castle", 260), ("room", 560), ("shuyaowu", 810), ("gongmen", 1040), ("animal", 1290),
             ("witchcastle", 1520), ("treehouse", 1790), ("xiangce", 2080)]


def street():
    children = [node(name, x + OFFSET, 130) for name, x in BUILDINGS]
    children.append(node("fireflydonghua", OFFSET, 0))
    paths = [[(300, 600), (700, 680), (1100, 560), (1500, 660)],
             [(900, 520), (1300, 640), (1700, 540), (2100, 650)],
             [(1500, 700), (1900, 580), (2200, 690), (2400, 560)]]
    for i, points in enumerate(paths, 1):
        children.append(node(f"guiji{i}", 0, 0, [node(f"point{j}", x, y) for j, (x, y) in enumerate(points, 1)]))
    clouds = [sprite(f"cloud{i}", f"cloud{i}_jiejing.png", x, y)
              for i, (x, y) in enumerate([(200, 700), (700, 650), (1300, 720), (1450, 670)], 1)]
    children.append(node("cloud", 0, 0, clouds))
    children.append(node("qianjingdonghua", 0, 450))
    return layout("jiejing", children)


def street_ui():
    top = TITLE
    children = [
        sprite("hua_level_bg", "hua_level_bg.png", 600, 720),
        {"kind": "loadingBar", "name": "hua_level", "picture": "hua_level.png", "position": [600, 720],
         "percent": 0},
        sprite("bg_level", "bg_level.png", 460, 720, children=[sprite("level_number", "n0_level.png", 30, 30)]),
        sprite("slideleft", "slideleft.png", 900, 384),
        node("giftbox", 880, 560),
        node("giftboxwupin", 880, 600),
        node("biaotidonghua", 75, 800),
        sprite("button1_2_start", "button1_2_start.png", 482, top + 270),
        sprite("button1_1_start", "button1_1_start.png", 482, top + 270),
    ]
    return layout("jiejing_ui", children)


def hidden(item):
    item["visible"] = False
    return item


def story_card():
    def panel(name, y):
        middle = node("middle", 0, 0, [hidden(sprite(f"story{i}", f"juqingka_story{i}.png", 0, 0)) for i in range(4)])
        return hidden(node(name, 512, y, [middle, node("qianceng_juqingka", 0, -150)]))
    card = sprite("card", "juqingka_card.png", 512, 384)
    return layout("juqingka", [card, panel("adtop", 420), panel("adbottom", 340)])


def alert():
    chest = hidden(sprite("kaibaoxiang", "kaibaoxiang.png", 512, 384, children=[
        hidden(sprite("baoxiangguangmang", "baoxiangguangmang.png", 150, 150, z=-1)),
        hidden(sprite("zhinanzhen", "zhinanzhen.png", 150, 60))]))
    tip = hidden(sprite("daojutishi", "daojutishi.png", 512, 620, children=[
        sprite("duihuakuang_migong", "duihuakuang_migong.png", 200, 60),
        sprite("tishi_leida_migong", "tishi_leida_migong.png", 120, 60),
        sprite("tishi_zhinanzhen_migong", "tishi_zhinanzhen_migong.png", 280, 60)]))
    explanation = hidden(sprite("daojushuoming", "daojushuoming.png", 512, 330, children=[
        node("zhinanzhen", 0, 0, [sprite("biaopan_zhinanzhen", "biaopan_zhinanzhen.png", 150, 150),
                                 sprite("zhen_zhinanzhen", "zhen_zhinanzhen.png", 150, 150)]),
        node("tuceng_daojushuoming", 200, 150),
        sprite("pingguo_daojushuoming", "pingguo_daojushuoming.png", 330, 150),
        node("xingxingdonghua", 60, 260), node("xindonghua", 340, 260)]))
    # The level lock (520 x 300): a padlock and the level it opens at side by side, OK centred below.
    # The popup sets the level's picture ("alertlock_level%d.png") when it opens.
    message = hidden(sprite("duihuakuang", "duihuakuang.png", 512, 384, children=[
        sprite("suo_duihuakuang", "alertlock_padlock.png", 185, 185),
        sprite("dengji_duihuakuang", "alertlock_level5.png", 345, 185),
        sprite("ok_qiesongzi", "ok_qiesongzi.png", 260, 60)]))
    hints = hidden(sprite("hometishi", "hometishi.png", 512, 384, children=[
        hidden(sprite("tishi_fruit2_migong", "tishi_fruit2_migong.png", 200, 120)),
        hidden(sprite("tishi_fruit_migong", "tishi_fruit_migong.png", 200, 120))]))
    return layout("alert", [chest, tip, explanation, message, hints])


def main():
    for document in (background(), street(), street_ui(), story_card(), alert()):
        with open(os.path.join(OUT, document["name"] + ".csb"), "w") as out:
            json.dump(document, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
