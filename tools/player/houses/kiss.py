"""The kiss (house 28): after the tutorial, the finger held down so the pair kisses and the hearts
fill; when a creature starts its warning the child lets go after a moment, waits until every
creature is back to idle and holds again. Now and then the child does not notice a warning in time
and is caught, or holds again while a creature still shows its miss; after a catch the bars drain
before the next try. The third full bar brings the result; its OK, the advert, the street."""

import moves
from houses._stars import note_stars

HOUSES = (28,)
BUDGET = 300

KISS = "@#1112/kiss"
COVER = KISS + "/kisscover"
KISSING_PAIR = KISS + "/wangziqinwen"
POLL_FRAMES = 6
# A warning lasts 2 s (120 frames): a child lets go 0.1 to 0.7 s into it, or not in time at all.
REACTION_FRAMES = (6, 42)
TOO_LATE_FRAMES = 150
LATE_CHANCE = 0.08
# Each catch makes the child more careful.
CAREFUL_AFTER_CATCH = 0.5
# The pause after every creature is idle again before holding again, and an impatient one.
CALM_FRAMES = (18, 48)
IMPATIENT_CHANCE = 0.04
DRAIN_SECONDS = 2


def creatures(game):
    """The creatures around the pair: the skeletons under the layout's creature holders."""
    layout = game.tree(KISS)
    return [c for holder in layout.children for c in holder.children if c.kind == "SpineNode"]


def what_they_do(game, paths):
    """The names of the animations the creatures play on track 0."""
    names = []
    for path in paths:
        names.extend(t["name"] for t in game.anim(path)[1] if t["track"] == 0)
    return names


class Child:
    """Holds and lets go by what the creatures do."""

    def __init__(self, game, rng):
        self.game, self.rng = game, rng
        width, height = game.size
        self.finger = (width / 2, height * 0.4)
        self.holding = False
        self.reaction = None
        self.late_chance = LATE_CHANCE
        self.calm, self.patience, self.impatient = 0, None, None

    def hold(self):
        self.game.touch("down", self.finger)
        self.holding = True
        self.calm, self.patience, self.impatient = 0, None, None

    def let_go(self):
        self.game.touch("up", self.finger)
        self.holding = False
        self.reaction = None

    def look(self, names):
        warning = "qianzhao" in names
        miss_showing = any("shibai" in n for n in names)
        if self.holding:
            self.while_holding(warning)
        else:
            self.while_apart(warning, miss_showing)

    def while_holding(self, warning):
        if warning:
            if self.reaction is None:
                late = self.rng.random() < self.late_chance
                self.reaction = TOO_LATE_FRAMES if late else self.rng.randint(*REACTION_FRAMES)
            self.reaction -= POLL_FRAMES
            if self.reaction <= 0:
                self.let_go()
            return
        self.reaction = None
        if not self.game.node(KISSING_PAIR).visible:
            # Caught (or the kiss was not taken): the bars drain before the next try.
            self.let_go()
            self.late_chance *= CAREFUL_AFTER_CATCH
            self.game.wait(DRAIN_SECONDS)

    def while_apart(self, warning, miss_showing):
        if miss_showing and self.impatient is None:
            self.impatient = self.rng.random() < IMPATIENT_CHANCE
        if warning or (miss_showing and not self.impatient):
            self.calm = 0
            return
        self.calm += POLL_FRAMES
        if self.patience is None:
            self.patience = self.rng.randint(*CALM_FRAMES)
        if self.calm >= self.patience:
            self.hold()


def play(game, rng):
    moves.pass_story_card(game, rng)
    # The tutorial: the hand kisses, lets go, kisses and is caught; the cover goes at its end.
    moves.wait_until(game, lambda: moves.exists(game, COVER), 5, what="the tutorial")
    moves.wait_until(game, lambda: not moves.exists(game, COVER), 30, what="the tutorial's end")
    paths = [c.path for c in creatures(game)]
    child = Child(game, rng)
    snapped = False
    while not moves.exists(game, moves.RESULT_OK):
        child.look(what_they_do(game, paths))
        game.step(POLL_FRAMES)
        if child.holding and not snapped and game.node(KISS + "/jindu2/jindutiao").visible:
            game.snapshot("house-28-kiss.png")
            snapped = True
    if child.holding:
        child.let_go()
    moves.wait_until(game, lambda: moves.shown_and_still(game, moves.RESULT_OK), 6, what="the result")
    note_stars(game, 28)
    moves.leave_by_result(game, 28)
