"""The slicing game (house 21): the start button, then until the time is up each thrown thing is
followed from frame to frame and cut with a quick swipe across where it will be; now and then a
swipe comes too late or cuts through empty air. The mud cannot be told from a cone on the screen,
so it gets cut too, and play waits until its splash has gone. Then the result's OK button; the
interstitial closes by itself and the archery follows (its nuts are the arrows)."""

import math

import moves

HOUSES = (21,)
BUDGET = 120

LAYOUT = "@#1111/qiesongzi"
START = "@**/start_qiesongzi"
RESULT = LAYOUT + "/duihuakuang"
OK = RESULT + "/ok_qiesongzi"
# The world: 32 window points a metre, gravity 10 m/s² down.
GRAVITY = -320.0
# A thrown thing is a 128-point square picture (times the window's small scale) drawn up and to the
# right of its body's origin.
HALF_PICTURE = 64
SWIPE_SECONDS = 0.1
SWIPE_FRAMES = 6
# Things are followed between looks this many frames apart.
LOOK_FRAMES = 3
CUT_SOUNDS = (" effect play cutcone.mp3", " effect play cutmud.mp3", " effect play cutclock.mp3")


def small_scale(game):
    width, height = game.size
    return min(width / 1024.0, height / 768.0)


class Thing:
    """One body followed across looks: where its picture's centre is and how fast it moves."""

    def __init__(self, x, y, seen):
        self.x, self.y, self.seen = x, y, seen
        self.vx = self.vy = None
        self.whole = False
        self.swiped = 0

    def ahead(self, seconds):
        vx, vy = self.vx or 0.0, self.vy or 0.0
        return self.x + vx * seconds, self.y + vy * seconds + 0.5 * GRAVITY * seconds * seconds


def centres(game, scale):
    """The centres of the bodies' pictures now."""
    tree = game.tree("@#1111")
    layer = tree.find(kind="FruitLayer") if tree else None
    if layer is None:
        return []
    found = []
    for body in layer.children:
        r = math.radians(game.node(body).rotation)
        dx, dy = HALF_PICTURE * scale, HALF_PICTURE * scale
        # Clockwise rotation in a y-up world.
        found.append((body.x + dx * math.cos(r) + dy * math.sin(r), body.y - dx * math.sin(r) + dy * math.cos(r)))
    return found


def follow(things, seen, now, scale):
    """Matches this look's centres to the things followed; a new one near the bottom is a new throw,
    any other new one a piece of a cut."""
    followed = []
    left = list(things)
    for x, y in seen:
        best = None
        for thing in left:
            px, py = thing.ahead(now - thing.seen)
            d = math.hypot(px - x, py - y)
            if d < 80 * scale and (best is None or d < best[0]):
                best = (d, thing)
        if best is None:
            thing = Thing(x, y, now)
            thing.whole = y < 160 * scale
        else:
            thing = best[1]
            left.remove(thing)
            dt = now - thing.seen
            if dt > 0:
                thing.vx, thing.vy = (x - thing.x) / dt, (y - thing.y) / dt
            thing.x, thing.y, thing.seen = x, y, now
        followed.append(thing)
    return followed


def target(game, things, rng):
    """A whole thing in the window whose speed is known and that was not swiped twice already."""
    width, height = game.size
    ready = [t for t in things if t.whole and t.vx is not None and t.swiped < 2
             and 0.15 * height < t.y < 0.9 * height and 0.05 * width < t.x < 0.95 * width]
    if not ready:
        return None
    return max(ready, key=lambda t: t.y + rng.uniform(0, 60))


def swipe(game, rng, thing, scale, late):
    """A quick swipe through where the thing will be halfway through it (or a little after, if late)."""
    seconds = (SWIPE_FRAMES / 2.0 + 1) / 60.0 + (rng.uniform(0.25, 0.4) if late else 0)
    x, y = thing.ahead(seconds)
    half = 120 * scale
    lean = rng.uniform(-0.5, 0.5) * half
    if rng.random() < 0.5:
        half, lean = -half, -lean
    game.drag((x - half, y - lean), (x + half, y + lean), SWIPE_SECONDS)
    thing.swiped += 1


def swipe_air(game, rng):
    width, height = game.size
    y = height * rng.uniform(0.5, 0.8)
    game.drag((width * 0.2, y), (width * 0.45, y + height * 0.05), SWIPE_SECONDS)


def result_shown(game):
    box = game.node(RESULT)
    return box is not None and box.visible


def slice_until_the_end(game, rng):
    scale = small_scale(game)
    things = []
    snapshot_taken = False
    while not result_shown(game):
        things = follow(things, centres(game, scale), game.time, scale)
        chosen = target(game, things, rng)
        if chosen is None:
            game.step(LOOK_FRAMES)
            continue
        roll = rng.random()
        if roll < 0.05:
            swipe_air(game, rng)
        else:
            swipe(game, rng, chosen, scale, roll < 0.15)
        game.step(2)
        if not snapshot_taken and cuts(game) >= 5:
            # The trail and the pieces of a cut.
            game.snapshot("house-21-slicing.png")
            snapshot_taken = True


def cuts(game):
    return sum(1 for line in game.trace if any(sound in line for sound in CUT_SOUNDS))


def play(game, rng):
    moves.pass_story_card(game, rng)
    moves.wait_until(game, lambda: moves.shown_and_still(game, START), 5, what="the start button")
    game.wait(rng.uniform(0.5, 2))
    game.tap(START)
    moves.wait_until(game, lambda: layer_exists(game), 8, what="the play to start")
    slice_until_the_end(game, rng)
    moves.wait_until(game, lambda: moves.shown_and_still(game, OK), 5, what="the result's OK button")
    game.wait(rng.uniform(0.5, 1.5))
    game.tap(OK)
    moves.wait_for_house_change(game, 21)


def layer_exists(game):
    tree = game.tree("@#1111")
    return tree is not None and tree.find(kind="FruitLayer") is not None
