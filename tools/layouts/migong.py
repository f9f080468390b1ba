#!/usr/bin/env python3
"""Writes the maze house's files from one table of mazes: the three Tiled maps
(assets/maps/migong1.tmx ... migong3.tmx), the house layout (assets/layouts/migong.csb), the
drawings of the mazes (assets/svg/migong_ditu1.svg ...), the particles "animalhome.plist",
"firework.plist" and "onesmoke.plist", and the empty-chest panel "baoxiangkong" in alert.csb
(added when missing, nothing else there changes). Run from anywhere after a change and commit
what it writes.

A maze is 6 x 3 rooms on a 32 x 24 grid of 32-point tiles (the design screen): a room is 4 tiles
wide with a one-tile wall between rooms, so a corridor is 4 tiles wide. The rooms are joined by a
seeded depth-first walk, so every room (the start, the chests, the fruits, the door) can be reached.
The maze fills grid rows 5 to 20 (design y 96 to 608): the top band stays clear for the menu button
(down to y 662) and the house's title strip above it.
"""
import json
import os
import random

from csb import node, sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TILE = 32
COLUMNS, ROWS = 32, 24
ROOMS_X, ROOMS_Y = 6, 3
PITCH = 5
TOP = 5  # first grid row of the maze (Tiled rows count from the top)
START_ROOM = (0, 2)
DOOR_ROOM = (5, 0)
GID_WALL, GID_QIANG, GID_BORN = 1, 2, 3


def room_centre(room):
    """The design-space centre of a room (y up)."""
    i, j = room
    x = (1 + PITCH * i) * TILE + 2 * TILE
    y = ROWS * TILE - ((TOP + 1 + PITCH * j) * TILE + 2 * TILE)
    return x, y


def carve(seed):
    """The open passages between rooms: a set of frozenset pairs."""
    rng = random.Random(seed)
    seen = {START_ROOM}
    stack = [START_ROOM]
    passages = set()
    while stack:
        i, j = stack[-1]
        options = [(i + di, j + dj) for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1))
                   if 0 <= i + di < ROOMS_X and 0 <= j + dj < ROOMS_Y and (i + di, j + dj) not in seen]
        if not options:
            stack.pop()
            continue
        nxt = rng.choice(options)
        passages.add(frozenset(((i, j), nxt)))
        seen.add(nxt)
        stack.append(nxt)
    return passages


def grid(passages):
    """gids by [row][column]: outer walls "qiang", inner walls "wall"."""
    cells = [[0] * COLUMNS for _ in range(ROWS)]
    width, height = ROOMS_X * PITCH + 1, ROOMS_Y * PITCH + 1
    for r in range(height):
        for c in range(width):
            if r % PITCH and c % PITCH:
                continue
            outer = r in (0, height - 1) or c in (0, width - 1)
            cells[TOP + r][c] = GID_QIANG if outer else GID_WALL
    for pair in passages:
        (i1, j1), (i2, j2) = sorted(pair)
        if j1 == j2:  # side by side: open the wall column between them
            c = PITCH * (i1 + 1)
            for r in range(1 + PITCH * j1, PITCH * (j1 + 1)):
                cells[TOP + r][c] = 0
        else:
            r = PITCH * (j1 + 1)
            for c in range(1 + PITCH * i1, PITCH * (i1 + 1)):
                cells[TOP + r][c] = 0
    return cells


def born_layer():
    cells = [[0] * COLUMNS for _ in range(ROWS)]
    x, y = room_centre(START_ROOM)
    cells[ROWS - 1 - y // TILE][x // TILE] = GID_BORN
    return cells


def csv(cells):
    return ",\n".join(",".join(str(v) for v in row) for row in cells)


def tmx(cells):
    layers = ""
    for index, (name, data) in enumerate((("walls", cells), ("points", born_layer()))):
        layers += (f' <layer id="{index + 1}" name="{name}" width="{COLUMNS}" height="{ROWS}">\n'
                   f'  <data encoding="csv">\n{csv(data)}\n  </data>\n </layer>\n')
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<map version="1.10" orientation="orthogonal" renderorder="right-down" width="{COLUMNS}" '
            f'height="{ROWS}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0">\n'
            f' <tileset firstgid="1" name="migong" tilewidth="{TILE}" tileheight="{TILE}" tilecount="3" columns="3">\n'
            f'  <image source="migong_tiles.png" width="{3 * TILE}" height="{TILE}"/>\n'
            f'  <tile id="0"><properties><property name="wall" value="1"/></properties></tile>\n'
            f'  <tile id="1"><properties><property name="qiang" value="1"/></properties></tile>\n'
            f'  <tile id="2"><properties><property name="bornPoint" value="1"/></properties></tile>\n'
            f' </tileset>\n{layers}</map>\n')


def svg(cells):
    """The maze as the child sees it: grass, hedges where the walls are."""
    rects = []
    for r, row in enumerate(cells):
        for c, gid in enumerate(row):
            if gid:
                rects.append(f'<rect x="{c * TILE + 2}" y="{r * TILE + 2}" width="{TILE - 4}" height="{TILE - 4}" rx="9"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {COLUMNS * TILE} {ROWS * TILE}">\n'
            f'<rect x="0" y="{(TOP) * TILE}" width="{(ROOMS_X * PITCH + 1) * TILE}" height="{(ROOMS_Y * PITCH + 1) * TILE}" '
            f'fill="#d8c48a" rx="12"/>\n'
            f'<g fill="currentColor" stroke="#2f6b2a" stroke-width="4">\n' + "\n".join(rects) + '\n</g>\n</svg>\n')


def variant(m, v):
    """Two chests and two fruits in four different rooms, neither the start nor the door's."""
    rooms = [(i, j) for i in range(ROOMS_X) for j in range(ROOMS_Y) if (i, j) not in (START_ROOM, DOOR_ROOM)]
    chosen = random.Random(100 * m + v).sample(rooms, 4)
    children = []
    for k, room in enumerate(chosen[:2]):
        x, y = room_centre(room)
        children.append(sprite(f"baoxiang{k + 1}", "baoxiang_migong.png", x, y))
    for k, room in enumerate(chosen[2:]):
        x, y = room_centre(room)
        children.append(sprite(f"shuiguo{k + 1}", "watu1_migong.png", x, y, scale=0.6))
    return node(f"buju{v}", visible=False, children=children)


def door():
    """The home door at the top-right room: a frame and two leaves that slide apart by 30 each."""
    x, y = room_centre(DOOR_ROOM)
    frame = sprite("door_3", "men_migong.png", x + 4, y)
    left = sprite("door_1", "menban_migong.png", x - 46, y - 10, z=1)
    right = sprite("door_2", "menban_migong.png", x + 54, y - 10, z=1)
    return [frame, left, right]


def layout():
    mazes = []
    for m in range(1, 4):
        children = [sprite("ditu", f"huijia_ditu{m}.png", 512, 384)]
        children += [variant(m, v) for v in range(1, 4)]
        children += door()
        mazes.append(node(f"migong{m}", visible=False, children=children))
    return {"version": 1, "name": "migong", "children": mazes}


COMMON = [
    ("emitterType", 0.0), ("gravityx", 0.0), ("radialAcceleration", 0.0), ("radialAccelVariance", 0.0),
    ("tangentialAcceleration", 0.0), ("tangentialAccelVariance", 0.0), ("sourcePositionx", 0.0),
    ("sourcePositiony", 0.0), ("maxRadius", 0.0), ("maxRadiusVariance", 0.0), ("minRadius", 0.0),
    ("minRadiusVariance", 0.0), ("rotatePerSecond", 0.0), ("rotatePerSecondVariance", 0.0),
    ("startColorVarianceRed", 0.0), ("startColorVarianceAlpha", 0.0), ("finishColorVarianceRed", 0.0),
    ("finishColorVarianceGreen", 0.0), ("finishColorVarianceBlue", 0.0), ("finishColorVarianceAlpha", 0.0),
    ("rotationStart", 0.0), ("rotationEndVariance", 0.0), ("blendFuncSource", 770), ("blendFuncDestination", 1),
    ("yCoordFlipped", 1), ("positionType", 0),
]


def effect(name, count, duration, life, speed, gravity, size, colour, spread, texture):
    r, g, b = colour
    return name, [
        ("maxParticles", float(count)), ("duration", duration), ("particleLifespan", life),
        ("particleLifespanVariance", life / 4), ("angle", 90.0), ("angleVariance", spread), ("speed", speed),
        ("speedVariance", speed / 3), ("gravityy", gravity), ("sourcePositionVariancex", 12.0),
        ("sourcePositionVariancey", 12.0), ("startParticleSize", size), ("startParticleSizeVariance", size / 4),
        ("finishParticleSize", size / 4), ("finishParticleSizeVariance", 0.0), ("startColorRed", r),
        ("startColorGreen", g), ("startColorBlue", b), ("startColorAlpha", 1.0), ("startColorVarianceGreen", 0.2),
        ("startColorVarianceBlue", 0.2), ("finishColorRed", r), ("finishColorGreen", g), ("finishColorBlue", b),
        ("finishColorAlpha", 0.0), ("rotationStartVariance", 90.0), ("rotationEnd", 180.0),
        ("textureFileName", texture),
    ]


EFFECTS = [
    # The glow at the home door: runs until the walk home removes it.
    effect("animalhome", 60, -1.0, 1.2, 40.0, 30.0, 30.0, (1.0, 0.9, 0.5), 60.0, "particle_star.png"),
    # One firework burst.
    effect("firework", 80, 0.2, 1.2, 260.0, -160.0, 26.0, (1.0, 0.5, 0.8), 180.0, "particle_star.png"),
    # The puff of dust from the empty chest.
    effect("onesmoke", 30, 0.3, 0.9, 70.0, 40.0, 44.0, (0.85, 0.85, 0.85), 90.0, "particle_dot.png"),
]


def plist(name, pairs):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>", f"  <key>configName</key><string>{name}</string>"]
    for key, value in COMMON + pairs:
        if isinstance(value, str):
            lines.append(f"  <key>{key}</key><string>{value}</string>")
        elif isinstance(value, int):
            lines.append(f"  <key>{key}</key><integer>{value}</integer>")
        else:
            lines.append(f"  <key>{key}</key><real>{value}</real>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def empty_chest_panel():
    return {"kind": "sprite", "name": "baoxiangkong", "picture": "baoxiangkong.png", "position": [512, 384],
            "visible": False, "children": [
                {"kind": "sprite", "name": "kong_baoxiang", "picture": "_baoxiang.png", "position": [160, 130]},
                {"kind": "node", "name": "qiti_migong", "position": [160, 200]}]}


def add_to_alert():
    path = os.path.join(ROOT, "assets", "layouts", "alert.csb")
    with open(path) as source:
        document = json.load(source)
    if any(child.get("name") == "baoxiangkong" for child in document["children"]):
        return
    document["children"].append(empty_chest_panel())
    write(path, json.dumps(document, indent=1) + "\n")


def write(path, text):
    with open(path, "w") as out:
        out.write(text)


def main():
    for m in range(1, 4):
        cells = grid(carve(m))
        write(os.path.join(ROOT, "assets", "maps", f"migong{m}.tmx"), tmx(cells))
        write(os.path.join(ROOT, "assets", "svg", f"migong_ditu{m}.svg"), svg(cells))
    write(os.path.join(ROOT, "assets", "layouts", "migong.csb"), json.dumps(layout(), indent=1) + "\n")
    for name, pairs in EFFECTS:
        write(os.path.join(ROOT, "assets", "particles", f"{name}.plist"), plist(name, pairs))
    add_to_alert()


if __name__ == "__main__":
    main()
