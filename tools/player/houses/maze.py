"""The maze (house 24): the animal steered through the corridors, by a path found over the wall tiles
the scene holds, to the chests until the compass-and-radar tool is out, then to the first fruit,
the second and home through the door; the popups are tapped away. Now and then the child wanders
into a room that holds nothing first, or stops a while to look, so the time (and the rating)
varies. The result's OK, the advert, the street."""

import collections
import math

import moves
from houses._stars import note_stars

HOUSES = (24,)
BUDGET = 420

MAZE = "@#1111"
LAYOUT = "@#1112/migong"
DIAL_TAG = 101
WALL_TAG = 199
COLUMNS, ROWS = 32, 24
# The map's tiles are 32 design points; the animal's body is half a tile wide each way and a wall's
# circle a full tile around the tile's centre, so a body centre keeps two tiles from a wall tile's.
TILE = 32
CLEARANCE = 1
# The animal's feet are 60 of its (scaled) points below its body; the chests and fruits are
# looked for 30 of them left of and above the feet.
FEET = 60
PROBE = 30
# A finger this far ahead of the animal (per axis) gives the top speed; the last bit of the way
# the finger stays close, for a slow arrival.
FULL_SPEED = 200
SLOW_LEAD, SLOW_WITHIN = 20, 40
# The door's room is kept clear until going home (its hint would pop up).
DOOR_KEEP_OFF_TILES = 3
STEER_FRAMES = 2
# How many rooms the child looks into on the way, by chance: mostly none, sometimes a tour of the
# maze long enough to cost a star or two.
DETOURS = (0, 0, 0, 0, 3, 6, 14, 30)
# Some children stop and look at the maze a while before each way they take.
DAWDLER_CHANCE = 0.3
DAWDLE_SECONDS = (2, 14)


class Maze:
    """The grid the player reads off the scene: wall tiles, the rooms' free cells, the window scale."""

    def __init__(self, game, tree):
        width, height = game.size
        self.scale = min(width / 1024, height / 768)
        self.pitch = TILE * self.scale
        self.origin = (width / 2 - COLUMNS / 2 * self.pitch, height / 2 - ROWS / 2 * self.pitch)
        walls = {self.cell((n.x, n.y)) for n in tree.find_all(tag=WALL_TAG)}
        self.blocked = {(c + dc, r + dr) for c, r in walls
                        for dc in range(-CLEARANCE, CLEARANCE + 1) for dr in range(-CLEARANCE, CLEARANCE + 1)}
        self.free = [(c, r) for c in range(COLUMNS) for r in range(ROWS) if (c, r) not in self.blocked]

    def cell(self, point):
        return (int((point[0] - self.origin[0]) // self.pitch), int((point[1] - self.origin[1]) // self.pitch))

    def centre(self, cell):
        return (self.origin[0] + (cell[0] + 0.5) * self.pitch, self.origin[1] + (cell[1] + 0.5) * self.pitch)

    def nearest_free(self, point):
        return min(self.free, key=lambda c: distance(self.centre(c), point))

    def search(self, start, avoid=frozenset(), until=None):
        """Breadth first over the free cells from the start (or the free cell nearest it), up to
        the cell `until` when given: {cell: the cell it was reached from}."""
        first = start if start not in self.blocked else self.nearest_free(self.centre(start))
        came = {first: None}
        queue = collections.deque([first])
        while queue and until not in came:
            here = queue.popleft()
            for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                there = (here[0] + dc, here[1] + dr)
                if there in came or there in self.blocked or there in avoid:
                    continue
                if 0 <= there[0] < COLUMNS and 0 <= there[1] < ROWS:
                    came[there] = here
                    queue.append(there)
        return came

    def path(self, start, goal, avoid=frozenset()):
        """The cells from the start to the free cell nearest the goal, or None."""
        last = self.nearest_free(goal)
        came = self.search(start, avoid, last)
        if last not in came:
            return None
        cells = [last]
        while came[cells[-1]] is not None:
            cells.append(came[cells[-1]])
        return cells[::-1]

    def around(self, point, tiles):
        """The cells within `tiles` of the point (the door's room, kept clear until going home)."""
        return frozenset(c for c in self.free if max(abs(a - b) for a, b in zip(self.centre(c), point))
                         < tiles * self.pitch)

    def far_spot(self, start, rng):
        """A spot the start leads to, among the farther half of them (a child wandering off)."""
        reached = sorted(self.search(self.cell(start)), key=lambda c: distance(self.centre(c), start))
        return self.centre(rng.choice(reached[len(reached) // 2:]))


def distance(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def animal_path(tree):
    """The animal is the first skeleton on the maze's layer."""
    return next(c for c in tree.children if c.kind == "SpineNode").path


def body(game, animal):
    """The animal's body centre, from its feet, and its box."""
    box = game.node(animal)
    return (box.x, box.y + FEET * box.sy), box


def look(game):
    """What the child sees: closed chests, fruits not yet dug up, the door, the tool on the animal."""
    layout = game.tree(LAYOUT)
    shown = [n for n in layout.walk() if n.shown]
    chests = [(n.x, n.y) for n in shown if "baoxiang" in n.name and n.image == "baoxiang_migong.png"]
    fruits = {n.name: (n.x, n.y) for n in shown if n.name.startswith("shuiguo") and n.image == "watu1_migong.png"}
    door = next((n.x, n.y) for n in shown if n.name == "door_3")
    maze = game.tree(MAZE)
    animal = animal_path(maze)
    has_tool = game.node(animal + "/#%d" % DIAL_TAG) is not None
    return chests, fruits, door, has_tool, animal


def next_goal(game, chests, fruits, door, has_tool, animal):
    """The chest nearest while the tool is still in one, then the fruit the radar seeks, then home.
    The point is where the body goes for the probe 30 points up-left of the feet to land on it."""
    here, box = body(game, animal)
    probe = PROBE * box.sx
    if not has_tool and chests:
        x, y = min(chests, key=lambda c: distance(c, here))
    elif fruits:
        x, y = fruits.get("shuiguo1", fruits.get("shuiguo2"))
    else:
        return door, True
    return (x + probe, y + FEET * box.sy - probe), False


def steer(game, maze, animal, goal, avoid):
    """Holds the finger ahead of the animal along the path until it is at the goal or stands still
    (something stopped it: a chest, a fruit, a popup, the door)."""
    here, box = body(game, animal)
    cells = maze.path(maze.cell(here), goal, avoid) or maze.path(maze.cell(here), goal)
    if not cells:
        game.wait(0.5)
        return
    points = [maze.centre(c) for c in cells[1:]] + [goal]
    game.touch("down", (box.x, box.y))
    still, last, index = 0, here, 0
    while index < len(points) and still < 8:
        here, box = body(game, animal)
        final = index == len(points) - 1
        dx, dy = points[index][0] - here[0], points[index][1] - here[1]
        if math.hypot(dx, dy) < (2 if final else 0.35 * maze.pitch):
            index += 1
            continue
        lead = SLOW_LEAD if final and math.hypot(dx, dy) <= SLOW_WITHIN else FULL_SPEED
        stretch = lead / max(abs(dx), abs(dy))
        game.touch("move", (box.x + dx * stretch, box.y + dy * stretch))
        game.step(STEER_FRAMES)
        still = still + 1 if distance(here, last) < 0.2 else 0
        last = here
    game.touch("up", (box.x, box.y))
    game.step(1)


def popup_up(game):
    return any(c.kind == "UI_alert" for c in game.tree("@").children)


def settle(game, rng):
    """Looks at what happened: a popup is read a moment and tapped away; the empty chest's panel and
    the cheer over a fruit are waited out."""
    calm = 0.0
    while calm < 1.5:
        if popup_up(game):
            game.wait(rng.uniform(0.8, 1.6))
            if popup_up(game):
                width, height = game.size
                game.tap((width / 2, height / 2))
            game.wait(0.6)
            calm = 0.0
            continue
        game.wait(0.5)
        calm += 0.5


def result_up(game):
    return moves.exists(game, MAZE + "/**/#2000")


def wait_for_result(game, seconds):
    """The walk in and the fireworks take 4.5 s; a door missed leaves the maze as it was."""
    waited = 0.0
    while waited < seconds and not result_up(game):
        game.wait(0.5)
        waited += 0.5


def play(game, rng):
    moves.wait_until(game, lambda: moves.exists(game, MAZE + "/[1]"), 5, what="the maze")
    # The animal slides in at 2.5 s and takes the finger from 3.5 s.
    game.wait(3.6)
    maze = Maze(game, game.tree(MAZE))
    detours = rng.choice(DETOURS)
    dawdler = rng.random() < DAWDLER_CHANCE
    snapped = False
    while not result_up(game):
        chests, fruits, door, has_tool, animal = look(game)
        goal, home = next_goal(game, chests, fruits, door, has_tool, animal)
        if home and not snapped:
            game.snapshot("house-24-maze.png")
            snapped = True
        if detours and rng.random() < 0.7:
            detours -= 1
            goal, home = maze.far_spot(body(game, animal)[0], rng), False
        if dawdler:
            game.wait(rng.uniform(*DAWDLE_SECONDS))
        steer(game, maze, animal, goal, frozenset() if home else maze.around(door, DOOR_KEEP_OFF_TILES))
        if home:
            wait_for_result(game, 6)
        else:
            settle(game, rng)
    moves.wait_until(game, lambda: moves.shown_and_still(game, moves.RESULT_OK), 5, what="the result's OK button")
    note_stars(game, 24)
    moves.leave_by_result(game, 24)
