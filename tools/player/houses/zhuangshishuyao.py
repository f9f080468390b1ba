"""The corset's decoration (house 20): items dragged from the four boxes (patterns, colours, laces,
jewels) onto the corset, every box at least once and some twice (a change of mind); now and then an
item let go beside the corset, where it jumps away. Then the next button, the camera's photo (into
the album), the photo panel closed, and the result's OK button, which leads to the street."""

import moves

HOUSES = (20,)
BUDGET = 120

ROOT = "@#1112/zhuangshishuyao"
AREA = ROOT + "/shuyaoquyu"
CAMERA = ROOT + "/cam_shuyao"
BOXES = 4


def box_picture(b):
    """What takes the touch in box b (1 to 4): its frame."""
    return ROOT + "/box%d/kuang" % b


def boxes_in(game):
    return all(moves.shown_and_still(game, ROOT + "/box%d" % b) for b in range(1, BOXES + 1))


def applied(game, since):
    return sum(1 for line in game.traced_since(since) if " effect play buttonclothes.mp3" in line)


def drop_beside(game, rng, b):
    """An item carried down beside its box and let go there, clear of the corset."""
    box = game.node(box_picture(b))
    side = 1 if box.x < game.size[0] / 2 else -1
    end = (box.x + side * box.w * rng.uniform(0.1, 0.4), game.size[1] * rng.uniform(0.04, 0.1))
    game.drag(box_picture(b), end, rng.uniform(0.3, 0.6))
    game.wait(rng.uniform(0.8, 1.2))


def apply_from(game, rng, b):
    """An item of box b dragged onto the corset; True once its sparkle sounded."""
    area = game.node(AREA)
    end = (area.x + area.w * rng.uniform(-0.2, 0.2), area.y + area.h * rng.uniform(-0.2, 0.2))
    start = len(game.trace)
    game.drag(box_picture(b), end, rng.uniform(0.4, 0.8))
    game.wait(rng.uniform(0.8, 1.5))
    return applied(game, start) > 0


def decorate(game, rng):
    order = list(range(1, BOXES + 1))
    rng.shuffle(order)
    order += rng.sample(order, rng.randint(0, 2))
    for b in order:
        if rng.random() < 0.15:
            drop_beside(game, rng, b)
        for _ in range(3):
            if apply_from(game, rng, b):
                break
        else:
            raise moves.SoftLock("no item of box %d went onto the corset\n%s" % (b, game.softlock_report()))


def play(game, rng):
    moves.pass_story_card(game, rng)
    moves.wait_until(game, lambda: boxes_in(game), 8, what="the boxes to come in")
    decorate(game, rng)
    moves.wait_until(game, lambda: moves.shown_and_still(game, moves.NEXT_BUTTON), 5, what="the next button")
    game.wait(rng.uniform(0.5, 1.5))
    game.tap(moves.NEXT_BUTTON)
    moves.wait_until(game, lambda: moves.shown_and_still(game, CAMERA), 6, what="the camera")
    # The fireworks, and the princess on her way to her pose.
    game.wait(0.8)
    game.snapshot("house-20-corset-decoration.png")
    game.tap(CAMERA)
    moves.close_photo_panel(game)
    moves.leave_by_result(game, 20)
