"""The animal silhouettes (house 16): each picture dragged onto its own shadow, in no set order;
now and then one dropped on another animal's shadow or beside the board first (a miss, and the
picture flies home); then the result's OK button, which leads to the street."""

import moves

HOUSES = (16,)
BUDGET = 120

ROOT = "@#1112/jianying"
PICTURES = ROOT + "/dongwu_wai"
SHADOWS = ROOT + "/dongwu_li"
PLACED_OPACITY = 254


def pairs(game):
    """(picture, shadow) tree nodes, picture i belonging to shadow i."""
    tree = game.tree(ROOT)
    return list(zip(tree.child("dongwu_wai").children, tree.child("dongwu_li").children))


def seat(picture_box, shadow):
    """Where the finger lets go for the picture's upper left corner to land on the shadow's (the
    shadows are anchored there)."""
    return shadow.x + picture_box.w / 2, shadow.y - picture_box.h / 2


def still(game, picture):
    box = game.node(picture)
    return box if box is not None and box.actions == 0 else None


def miss(game, rng, picture, others):
    """A drop that places nothing: on another animal's shadow, or on the floor under the board."""
    box = moves.wait_until(game, lambda: still(game, picture), 3, what="the picture to come home")
    if others and rng.random() < 0.6:
        end = seat(box, rng.choice(others))
    else:
        end = (game.size[0] * rng.uniform(0.3, 0.7), game.size[1] * rng.uniform(0.04, 0.1))
    game.drag(picture, end, rng.uniform(0.3, 0.7))
    game.wait(rng.uniform(0.5, 1.0))


def place(game, rng, picture, shadow):
    box = moves.wait_until(game, lambda: still(game, picture), 3, what="the picture to come home")
    game.drag(picture, seat(box, shadow), rng.uniform(0.3, 0.7))
    game.wait(rng.uniform(0.5, 0.9))
    placed = game.node(picture)
    return placed is not None and placed.opacity == PLACED_OPACITY


def play(game, rng):
    moves.pass_story_card(game, rng)
    moves.wait_until(game, lambda: moves.exists(game, PICTURES), 5, what="the pictures")
    order = pairs(game)
    rng.shuffle(order)
    shadows = [shadow for _, shadow in order]
    for count, (picture, shadow) in enumerate(order):
        if rng.random() < 0.2:
            miss(game, rng, picture, [s for s in shadows if s is not shadow])
        for _ in range(3):
            if place(game, rng, picture, shadow):
                break
        else:
            raise moves.SoftLock("the %s would not go onto its shadow\n%s" % (picture.name, game.softlock_report()))
        if count == len(order) // 2:
            game.snapshot("house-16-silhouettes.png")
    moves.leave_by_result(game, 16)
