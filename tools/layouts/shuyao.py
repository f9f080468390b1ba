#!/usr/bin/env python3
"""Writes the corset houses' layouts and pictures: assets/layouts/jishuyao.csb (the choice of corset,
the eyelets of each corset, the arrival path of a rope, the finished laces), assets/layouts/
zhuangshishuyao.csb (the princess with her three corsets, the drop area, the four boxes of ten
variants, the camera button) and assets/manifests/shuyao.txt (every picture both name).
Run again after a change and commit what it writes.
"""
import json
import os

from csb import node, sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LAYOUTS = os.path.join(ROOT, "assets", "layouts")
MANIFEST = os.path.join(ROOT, "assets", "manifests", "shuyao.txt")

CORSETS = [1, 2, 3]
CORSET_COLOURS = {1: "lilac", 2: "sky", 3: "pink"}
VARIANT_COLOURS = ["pink", "sky", "mint", "lilac", "peach", "gold", "teal", "red", "orange", "purple"]
EYELETS = 5
EYELET_TOP = 590
EYELET_STEP = 48
SIDE_X = {1: 478, 2: 546}
CORSET_AT = (512, 470)
PRINCESS_AT = (512, 330)
# The corset on the princess, in her own space (her picture is 360 x 560).
CORSET_LOCAL = (180, 420)
# The arrival path of a rope's handle, from the left (mirrored for the right).
MOVE_POINTS = [(0, 0), (600, -200), (1300, -700), (1832, -1120)]


def eyelet_y(j):
    return EYELET_TOP - EYELET_STEP * j


def eyelets(i, side):
    holes = [sprite(f"hole{j}", "yan_shuyao.png", SIDE_X[side], eyelet_y(j)) for j in range(EYELETS + 1)]
    return node(f"points{i}_{side}", children=holes, visible=False)


def finished_laces(i, side):
    """The laced corset's cords, crossing between the eyelet rows. They start hidden and transparent:
    side 1 shows with the corset (its guide pictures blink there) and the finish fades the cords in."""
    tilt = -24 if side == 1 else 24
    cords = [sprite(f"dai{side}_{j}", f"shuyao_jiedai{side}.png", 512, eyelet_y(j) + EYELET_STEP // 2, rotation=tilt,
                    visible=False, opacity=0)
             for j in range(1, EYELETS + 1)]
    if side == 1:
        cords = [sprite("_suolve_shuyao", "shuyao_suolve_shadow.png", 886, 552),
                 sprite("suolve_shuyao", f"shuyao{i}_suolve_shuyao.png", 880, 560)] + cords
    return node(f"shuyao{i}_{side}", children=cords, visible=False)


def choice_panel():
    small_corset = sprite("xuan", "shuyao1_xuan_shuyao.png", 0, 0, visible=False)
    small = sprite("princess_shuyao", "princess_shuyao.png", 512, 220, [small_corset], scale=0.5)
    # The small princess's corset sits where the icon lands: her torso, in her own space.
    small_corset["position"] = list(CORSET_LOCAL)
    icons = [sprite(f"shuyao{i}_xuan_shuyao", f"shuyao{i}_xuan_shuyao.png", 352 + 160 * (i - 1), 520, visible=False)
             for i in CORSETS]
    target = node("shuyaosuoxiao", 512, 290, scale=0.5)
    return node("xuanshuyao", children=[sprite("heisezhezhao", "heisezhezhao_shuyao.png", 512, 384, opacity=0),
                                        small, target] + icons)


def lacing_layout():
    children = [choice_panel(), sprite("princess_shuyao", "princess_shuyao.png", *PRINCESS_AT, visible=False)]
    for i in CORSETS:
        children.append(sprite(f"shuyao{i}_ji_shuyao", f"shuyao{i}_ji_shuyao.png", *CORSET_AT, visible=False))
        children += [finished_laces(i, 1), finished_laces(i, 2), eyelets(i, 1), eyelets(i, 2)]
    children.append(node("movepoints", 200, 600, [node(f"p{j}", x, y) for j, (x, y) in enumerate(MOVE_POINTS)]))
    return {"version": 1, "name": "jishuyao", "children": children}


def decorated_corset(i):
    return node(f"shuyao{i}", *CORSET_LOCAL, [
        sprite(f"shuyao{i}_shuyao", f"shuyao{i}_ji_shuyao.png", 0, 0),
        node(f"quyu_shuyao{i}"),
        sprite("diwen_shuyao", "diwen1_shuyao.png", 0, 0, visible=False),
        sprite(f"shudai{i}_shudai", f"chushidai{i}_zhuangshi_shudai.png", 0, 0),
        sprite(f"shipin_{i}", "shipin1_shuyao.png", 0, 96, visible=False),
    ], visible=False)


def variant_pictures(b):
    if b == 0:
        return [f"diwen{v}_shuyao_box.png" for v in range(1, 11)]
    if b == 1:
        return [f"shuyao{v}_box.png" for v in range(1, 11)]
    if b == 2:
        return [f"shudai{v}_box.png" for v in range(1, 11)]
    return [f"shipin{v}_shuyao_box.png" for v in range(1, 8)] + [f"shipin{v}_1_shuyao_box.png" for v in (8, 9, 10)]


BOXES = [("box1", "diwen_box", True, 540), ("box2", "shuyao_box", False, 540), ("box3", "shudai_box", True, 220),
         ("box4", "shipin_box", False, 220)]


def box(b):
    name, items, left, y = BOXES[b]
    frame_x = 120 if left else 0
    variants = []
    for v, picture in enumerate(variant_pictures(b)):
        variant_name = str(v)
        if b == 3 and v >= 7:
            variant_name = f"shipin{v + 1}_shuyao_box"
        variants.append(sprite(variant_name, picture, 0, 0, visible=False))
    return node(name, 0 if left else 904, y, [
        sprite("kuang", "kuang_shuyao_box.png", frame_x, 0),
        node(items, frame_x, 0, variants),
    ])


def decoration_layout():
    princess = sprite("princess_shuyao", "princess_shuyao.png", *PRINCESS_AT, [decorated_corset(i) for i in CORSETS])
    children = [princess, node("princess_shuyao_0", 512, 300, scale=1.1),
                node("shuyaoquyu", *CORSET_AT, size=[190, 270], anchor=[0.5, 0.5])]
    children += [box(b) for b in range(4)]
    children.append(sprite("cam_shuyao", "cam_shuyao.png", 900, 100, visible=False))
    return {"version": 1, "name": "zhuangshishuyao", "children": children}


def manifest_lines():
    lines = ["# The corset houses: the princess, the corsets and their icons, eyelets, ropes and laces, and the",
             "# four decoration boxes (patterns, corsets, laces, jewels). Written by tools/layouts/shuyao.py.",
             "# NAME WxH SHAPE|DRAWING.svg COLOUR [LABEL]",
             "princess_shuyao.png 360x560 kiss_princess.svg pink",
             "heisezhezhao_shuyao.png 2560x1536 box #00000099",
             "yan_shuyao.png 18x18 circle white",
             "dai1_shuyao.png 40x12 round gold",
             "dai2_shuyao.png 40x22 round orange",
             "huangquan_shuyao1.png 44x44 circle #ffe04099",
             "dai_duan_shuyao.png 20x8 round gold",
             "o_shuyao.png 60x60 circle #40c060cc",
             "x_shuyao.png 60x60 diamond #e03030cc",
             "shuyao_jiedai1.png 84x10 round gold",
             "shuyao_jiedai2.png 84x10 round gold",
             "shuyao_suolve_shadow.png 100x140 shuyao_corset.svg #00000055",
             "kuang_shuyao_box.png 150x170 round #ffffffcc",
             "cam_shuyao.png 96x96 icon_camera.svg teal"]
    for i in CORSETS:
        colour = CORSET_COLOURS[i]
        lines += [f"shuyao{i}_ji_shuyao.png 180x260 shuyao_corset.svg {colour}",
                  f"shuyao{i}_xuan_shuyao.png 110x150 shuyao_corset.svg {colour}",
                  f"shuyao{i}_suolve_shuyao.png 100x140 shuyao_corset.svg {colour}",
                  f"chushidai{i}_zhuangshi_shudai.png 70x210 shuyao_lace.svg gold"]
        for v, c in enumerate(VARIANT_COLOURS, start=1):
            lines += [f"shuyao{i}_{v}_shuyao.png 180x260 shuyao_corset.svg {c}",
                      f"dai{i}_{v}_zhuangshi_shudai.png 70x210 shuyao_lace.svg {c}"]
        for v in (8, 9, 10):
            c = VARIANT_COLOURS[(v + i) % 10]
            lines += [f"shipin{v}_{i}_shuyao.png 44x44 shuyao_jewel.svg {c}",
                      f"shipin{v}_{i}_shuyao_box.png 60x60 shuyao_jewel.svg {c}"]
    for v, c in enumerate(VARIANT_COLOURS, start=1):
        drawing = "shuyao_stripes.svg" if v % 2 else "shuyao_dots.svg"
        lines += [f"diwen{v}_shuyao.png 180x260 {drawing} {c}",
                  f"diwen{v}_shuyao_box.png 90x110 {drawing} {c}",
                  f"shuyao{v}_box.png 80x110 shuyao_corset.svg {c}",
                  f"shudai{v}_box.png 50x120 shuyao_lace.svg {c}"]
        if v <= 7:
            lines += [f"shipin{v}_shuyao.png 44x44 shuyao_jewel.svg {c}",
                      f"shipin{v}_shuyao_box.png 60x60 shuyao_jewel.svg {c}"]
    return lines


def write_layout(document, file):
    with open(os.path.join(LAYOUTS, file), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


def main():
    write_layout(lacing_layout(), "jishuyao.csb")
    write_layout(decoration_layout(), "zhuangshishuyao.csb")
    with open(MANIFEST, "w") as out:
        out.write("\n".join(manifest_lines()) + "\n")


if __name__ == "__main__":
    main()
