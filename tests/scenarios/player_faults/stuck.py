"""A strategy that waits in the album without leaving it: a soft lock the player must report."""

HOUSES = (29,)
BUDGET = 20


def play(game, rng):
    game.tap("@**/anniuright")
    while True:
        game.wait(1)
