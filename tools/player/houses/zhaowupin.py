"""Find the items (house 18): each thing the list asks for is found by lifting what covers it (a
box, the paper for the watch, the stool for the pillow) and tapping it while it is uncovered; now
and then a box is lifted that hides nothing asked for, or the thing is tapped too late, after its
cover came back. The tangram follows by itself once the list is empty."""

import moves

HOUSES = (18,)
BUDGET = 150

ROOT = "@#1112/zhaowupin"
LIST = "@#1111"
LIST_ICON = 111
WATCH, PAPER = "biao_zhaodongxi", "zhi_yanshi"
PILLOW, STOOL = "baozhen_zhaodongxi", "dengzi_yanshi"
# A lifted cover moves aside in 0.5 s and stays there 2 s.
LIFT_TIME = 0.6


def wanted(game):
    """The names the list still asks for."""
    tree = game.tree(LIST)
    return [icon.name for icon in tree.find_all(tag=LIST_ICON)] if tree else []


def covers(game):
    """{thing name: the path of what covers it}."""
    room = game.tree(ROOT)
    found = {WATCH: ROOT + "/" + PAPER, PILLOW: ROOT + "/" + STOOL}
    for thing, cover in zip(room.child("hide").children, room.child("click").children):
        found[thing.name] = ROOT + "/click/" + cover.name
    return found


def thing_path(name):
    return ROOT + ("/" if name in (WATCH, PILLOW) else "/hide/") + name


def lift(game, cover):
    game.tap(cover)
    game.wait(LIFT_TIME)


def peek_by_mistake(game, rng, cover_of, asked):
    """A box lifted that hides nothing asked for."""
    idle = [path for name, path in cover_of.items() if name not in asked and "/click/" in path]
    if idle:
        lift(game, rng.choice(idle))
        game.wait(rng.uniform(0.3, 2.0))


def find(game, rng, name, cover, snapshot=None):
    """Lifts the cover and taps the thing until the list no longer asks for it; the snapshot (if
    named) shows the thing on its way into the list."""
    for attempt in range(4):
        lift(game, cover)
        if attempt == 0 and rng.random() < 0.12:
            # Too slow: the cover is back before the tap.
            game.wait(2.6)
        game.tap(thing_path(name))
        game.wait(0.25)
        if snapshot:
            game.snapshot(snapshot)
        game.wait(0.65)
        if name not in wanted(game):
            return
        # The cover may still be on its way back: wait until it is down again.
        game.wait(2.5)
    raise moves.SoftLock("the %s could not be found\n%s" % (name, game.softlock_report()))


def play(game, rng):
    moves.pass_story_card(game, rng)
    moves.wait_until(game, lambda: wanted(game), 5, what="the list of things")
    cover_of = covers(game)
    finds = 0
    while True:
        asked = wanted(game)
        if not asked:
            break
        if rng.random() < 0.15:
            peek_by_mistake(game, rng, cover_of, asked)
        name = rng.choice(asked)
        finds += 1
        find(game, rng, name, cover_of[name], "house-18-find-items.png" if finds == 4 else None)
    moves.wait_for_house_change(game, 18)
