"""The corset lacing (house 19): a corset chosen (now and then the locked one tapped first, which
only asks for a video), then the two ropes laced eyelet by eyelet, left and right in turn, each
rope's handle held and steered until its far end lies on the rope's next eyelet; now and then a
rope let go on the other side's eyelet (a miss) or short of any eyelet. The decoration follows by
itself after the tenth lace."""

import math

import moves

HOUSES = (19,)
BUDGET = 150

ROOT = "@#1112/jishuyao"
CHOICE = ROOT + "/xuanshuyao"
CORSETS = 3
LACES = 10
HANDLE, LINK = "dai2_shuyao.png", "dai1_shuyao.png"
# A handle is 40 points long, anchored at its left end's middle; a drop is judged at its pin, the
# far end less the links' overlap of 15.
HANDLE_MIDDLE, HANDLE_PIN = 20, 25
# How far the finger moves in one frame at most, in design points, and how close the pin must come.
FINGER_STEP, CLOSE_ENOUGH = 30, 3


class Rope:
    """A rope read from the scene: its handle and the eyelet its fixed end is tied to."""

    def __init__(self, handle, fixed_end):
        self.handle = handle
        self.fixed_end = fixed_end
        self.side = self.hole = None


def ropes(root):
    """The ropes in child order: each handle follows its own links, the last of them the fixed end."""
    found, links = [], []
    for child in root.children:
        if child.kind != "JointSprite":
            continue
        if child.image == LINK:
            links.append(child)
        elif child.image == HANDLE and links:
            found.append(Rope(child, links[-1]))
            links = []
    return found


def chosen_corset(root):
    for i in range(1, CORSETS + 1):
        node = root.child("points%d_1" % i)
        if node is not None and node.visible:
            return i
    return None


def eyelets(root, corset, side):
    return root.child("points%d_%d" % (corset, side)).children


def tie_ropes(root, corset, found):
    """Gives each rope its side and the hole its fixed end is tied to (the nearest eyelet)."""
    for rope in found:
        best = None
        for side in (1, 2):
            for hole, eyelet in enumerate(eyelets(root, corset, side)):
                d = math.hypot(eyelet.x - rope.fixed_end.x, eyelet.y - rope.fixed_end.y)
                if best is None or d < best[0]:
                    best = (d, side, hole)
        rope.side, rope.hole = best[1], best[2]
    return found


def scale_of(game):
    return game.node(ROOT).sx


def direction(box):
    r = math.radians(box.rotation)
    return math.cos(r), -math.sin(r)


def along(box, length, scale):
    dx, dy = direction(box)
    return box.x + dx * length * scale, box.y + dy * length * scale


def handles_still(game):
    """The ropes once both handles have arrived (and the choice panel's icons are gone)."""
    root = game.tree(ROOT)
    found = ropes(root)
    if len(found) != 2 or any(game.node(rope.handle).actions for rope in found):
        return None
    return found


def choose(game, rng):
    """Taps a corset; the locked third only asks for a video (and loses its lock) the first time."""
    icon = CHOICE + "/shuyao%d_xuan_shuyao"
    moves.wait_until(game, lambda: moves.shown_and_still(game, icon % CORSETS), 5, what="the corsets to choose")
    game.wait(rng.uniform(0.5, 2))
    if rng.random() < 0.25:
        game.tap(icon % CORSETS)
        game.wait(rng.uniform(1, 2))
        choice = rng.choice([1, 2, 3])
    else:
        choice = rng.choice([1, 2])
    game.tap(icon % choice)
    moves.wait_until(game, lambda: handles_still(game), 10, what="the ropes to arrive")


def steer(game, handle_path, start, goal, scale):
    """Holds the handle at start and moves the finger until the handle's pin lies on goal; returns
    the finger's last point."""
    finger = start
    step = FINGER_STEP * scale
    for _ in range(120):
        box = game.node(handle_path)
        pin = along(box, HANDLE_PIN, scale)
        ex, ey = goal[0] - pin[0], goal[1] - pin[1]
        distance = math.hypot(ex, ey)
        if distance < CLOSE_ENOUGH * scale:
            break
        k = min(1.0, step / distance)
        finger = (finger[0] + ex * k, finger[1] + ey * k)
        game.touch("move", finger)
        game.step(1)
    return finger


def grabbed_rope(game, found, before):
    """The rope whose handle moved since `before` (their boxes at the grab)."""
    moved = [(math.hypot(game.node(r.handle).x - b.x, game.node(r.handle).y - b.y), r) for r, b in zip(found, before)]
    return max(moved, key=lambda m: m[0])[1]


def goal_of(root, corset, rope, rng, mistake):
    """The rope's next eyelet, or on a mistake the other side's eyelet of that row or no eyelet."""
    target = eyelets(root, corset, rope.side)[rope.hole + 1]
    if not mistake:
        return target.x, target.y
    if rng.random() < 0.7:
        other = eyelets(root, corset, 3 - rope.side)[rope.hole + 1]
        return other.x, other.y
    middle = eyelets(root, corset, 3 - rope.side)[0]
    return (target.x + middle.x) / 2, target.y - (target.y - middle.y) * 0.3


def lace_once(game, rng, side, mistake):
    """One rope held, steered and let go; prefers the rope of `side`."""
    root = game.tree(ROOT)
    corset = chosen_corset(root)
    found = [r for r in tie_ropes(root, corset, ropes(root)) if r.hole + 1 < len(eyelets(root, corset, r.side))]
    if not found:
        return
    rope = next((r for r in found if r.side == side), found[0])
    scale = scale_of(game)
    before = [game.node(r.handle) for r in found]
    start = along(game.node(rope.handle), HANDLE_MIDDLE, scale)
    game.touch("down", start)
    game.step(1)
    nudge = (start[0], start[1] - 4 * scale)
    game.touch("move", nudge)
    game.step(1)
    rope = grabbed_rope(game, found, before)
    goal = goal_of(root, corset, rope, rng, mistake)
    finger = steer(game, rope.handle.path, nudge, goal, scale)
    game.wait(rng.uniform(0.05, 0.3))
    game.touch("up", finger)
    game.step(1)


def laces(game, since):
    return sum(1 for line in game.traced_since(since) if " effect play correct.mp3" in line)


def play(game, rng):
    moves.pass_story_card(game, rng)
    choose(game, rng)
    start = len(game.trace)
    side = rng.choice([1, 2])
    tries = 0
    while laces(game, start) < LACES:
        tries += 1
        if tries > 60:
            raise moves.SoftLock("the corset would not lace\n%s" % game.softlock_report())
        done = laces(game, start)
        lace_once(game, rng, side, rng.random() < 0.12)
        if laces(game, start) > done:
            side = 3 - side
            if laces(game, start) < LACES:
                moves.wait_until(game, lambda: handles_still(game), 5, what="the next rope to arrive")
        else:
            game.wait(rng.uniform(0.3, 0.8))
    game.wait(1.2)
    game.snapshot("house-19-laced.png")
