"""The dress-up's strategy with the host's banner method withdrawn: the house traces a missing
line, which the player must refuse."""

import houses.dressup

HOUSES = (5,)


def play(game, rng):
    game.send("host offer hideAdmobJNI off")
    houses.dressup.play(game, rng)
