#!/usr/bin/env python3
"""Writes the houses' background layouts, assets/layouts/bg_*.csb and bg*_airen.csb (the street's
bg_jiejing.csb is generate.py's).

A background is drawn like phone art: its content reaches past the 1024 x 768 design rectangle, so
the house's scale rule fills any window without bars: up to 2.5:1 for the backgrounds scaled by
height, 2:3 and wider for the one scaled by width. Backgrounds scaled by height reach WIDE_LEFT .. WIDE_LEFT + WIDE_WIDTH across; the one scaled by width (the dress-up)
reaches TALL_BOTTOM .. TALL_BOTTOM + TALL_HEIGHT up and down as well.

The archery's witch's castle at dusk and the slicing game's forest carry the paths their glows and
fireflies follow ("guiji1" ...). Run from anywhere; commit what it writes.
"""
import json
import os

from csb import layout, node, sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

WIDE_LEFT = -448
WIDE_WIDTH = 1920
TALL_BOTTOM = -384
TALL_HEIGHT = 1536


def wash(name, colour, y=0, height=768, bottom=None):
    """A colour band across the whole wide background, from y up by height."""
    return {"kind": "colourLayer", "name": name, "colour": list(colour),
            "position": [WIDE_LEFT, y if bottom is None else bottom], "size": [WIDE_WIDTH, height]}


def title(stem):
    return sprite("title", f"title_{stem}.png", 512, 720)


def path(name, points):
    return node(name, children=[node(f"p{i}", x, y) for i, (x, y) in enumerate(points)])


def row(name, picture, xs, y, **fields):
    """One picture repeated across the background, centres at xs, all at height y."""
    return node(name, children=[sprite(f"{name}{i + 1}", picture, x, y, **fields) for i, x in enumerate(xs)])


def tiled(name, picture, width, y):
    """Enough copies of a picture `width` wide, side by side, to span the wide background."""
    first = WIDE_LEFT + width // 2
    xs = list(range(first, WIDE_LEFT + WIDE_WIDTH + width // 2, width))
    return row(name, picture, xs, y)


# Colour washes of the houses that draw their scene in their own layout: (colour, scaled by width).
PLAIN = {
    "bg1_airen": ((250, 235, 210), False),
    "bg2_airen": ((245, 225, 200), False),
    "bg_canzhuo": ((255, 230, 200), False),
    "bg_dressup": ((255, 214, 230), True),
    "bg_jianying": ((214, 236, 255), False),
    "bg_migong": ((210, 240, 190), False),
    "bg_pintu": ((226, 255, 214), False),
    "bg_shuyao": ((240, 220, 255), False),
    "bg_spa": ((200, 240, 250), False),
    "bg_xiangce": ((235, 225, 250), False),
    "bg_zhaowupin": ((255, 244, 204), False),
}


def plain(stem, colour, by_width):
    ground = wash("ground", colour, bottom=TALL_BOTTOM, height=TALL_HEIGHT) if by_width else wash("ground", colour)
    return layout(stem, [ground, title(stem)])


def kiss():
    """The kiss garden reaches further still: its couple's layout is wide too."""
    def band(name, colour, height):
        return {"kind": "colourLayer", "name": name, "colour": list(colour), "size": [3424, height],
                "position": [-1200, 0]}
    return layout("bg_kiss", [band("ground", (255, 220, 220), 768), band("grass", (170, 220, 140), 230)])


# The archery: the prince stands on the grass on the left, the witch's castle rises behind her place
# (702, 484); the glows wander over it.
GLOW_PATHS = {
    "guiji1": [(120, 200), (260, 420), (200, 620)],
    "guiji2": [(290, 260), (410, 420), (360, 590)],
    "guiji3": [(460, 320), (560, 420), (520, 560)],
    "guiji4": [(630, 380), (710, 420), (680, 530)],
    "guiji5": [(800, 440), (860, 420), (840, 500)],
}
STARS = [(-380, 700), (-250, 600), (-90, 730), (60, 620), (250, 700), (420, 640), (600, 740), (820, 610),
         (1100, 720), (1230, 620), (1380, 700)]


def castle_at_dusk():
    stars = node("stars", children=[sprite(f"star{i + 1}", "scenery_star.png", x, y, scale=0.6 + 0.2 * (i % 3))
                                    for i, (x, y) in enumerate(STARS)])
    trees = node("trees", children=[
        sprite("tree1", "scenery_deadtree.png", -200, 330),
        sprite("tree2", "scenery_deadtree.png", 1010, 320, scaleX=-1),
        sprite("tree3", "scenery_deadtree.png", 1290, 300, scale=0.8)])
    children = [
        wash("sky", (78, 64, 128)),
        wash("dusk", (128, 92, 156), height=470),
        wash("afterglow", (176, 122, 168), height=330),
        stars,
        sprite("moon", "scenery_moon.png", 930, 670),
        tiled("hills", "scenery_hills_dusk.png", 1200, 300),
        sprite("castle", "scenery_castle.png", 730, 440),
        trees,
        wash("ground", (79, 122, 82), height=205),
        tiled("grass", "scenery_grass_dusk.png", 800, 205),
        wash("foreground", (70, 110, 74), height=110),
        node("bushes", children=[
            sprite("bush1", "scenery_bush_dusk.png", -260, 90, scale=0.7),
            sprite("bush2", "scenery_bush_dusk.png", 420, 60, scale=0.5),
            sprite("bush3", "scenery_bush_dusk.png", 980, 80, scale=0.6),
            sprite("bush4", "scenery_bush_dusk.png", 1330, 60, scale=0.7)]),
        title("bg_danvwu"),
    ]
    return layout("bg_danvwu", children + [path(name, points) for name, points in GLOW_PATHS.items()])


# The slicing game: a meadow at the edge of a forest; the fireflies fly over the clearing.
FIREFLY_PATHS = {
    "guiji1": [(100, 600), (300, 680), (520, 620), (700, 700)],
    "guiji2": [(900, 500), (760, 600), (600, 540), (420, 640)],
    "guiji3": [(200, 300), (380, 420), (560, 360), (820, 460)],
}
PINES = [(-400, 300, 0.9), (-300, 320, 0.7), (-170, 290, 1.0), (-60, 320, 0.75), (60, 300, 0.85),
         (170, 330, 0.65), (300, 310, 0.8), (440, 330, 0.6), (580, 320, 0.7), (720, 310, 0.8),
         (850, 330, 0.65), (960, 300, 0.9), (1080, 320, 0.75), (1200, 295, 1.0), (1320, 320, 0.7),
         (1430, 300, 0.9)]


def forest():
    pines = node("pines", children=[
        sprite(f"pine{i + 1}", "scenery_pine_dark.png" if i % 2 else "scenery_pine.png", x, base + 150 * scale,
               scale=scale) for i, (x, base, scale) in enumerate(PINES)])
    trees = node("trees", children=[
        sprite("tree1", "scenery_oak.png", -340, 380),
        sprite("tree2", "scenery_oak.png", -40, 390, scale=1.1),
        sprite("tree3", "scenery_oak.png", 1070, 390, scale=1.1, scaleX=-1.1),
        sprite("tree4", "scenery_oak.png", 1370, 380)])
    bushes = node("bushes", children=[
        sprite("bush1", "scenery_bush.png", 250, 175, scale=0.5),
        sprite("bush2", "scenery_bush.png", 800, 170, scale=0.6)])
    children = [
        wash("sky", (190, 228, 242)),
        wash("haze", (222, 240, 214), height=430),
        tiled("hills", "scenery_hills_forest.png", 1200, 330),
        pines,
        wash("meadow", (124, 195, 106), height=200),
        tiled("grass", "scenery_grass_forest.png", 800, 200),
        trees,
        bushes,
        title("bg_qiesongzi"),
    ]
    return layout("bg_qiesongzi", children + [path(name, points) for name, points in FIREFLY_PATHS.items()])


def documents():
    docs = [plain(stem, colour, by_width) for stem, (colour, by_width) in PLAIN.items()]
    return docs + [kiss(), castle_at_dusk(), forest()]


def main():
    for doc in documents():
        with open(os.path.join(ROOT, "assets", "layouts", doc["name"] + ".csb"), "w") as out:
            json.dump(doc, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
