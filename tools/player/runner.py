"""Playing houses with their strategies: the budget of game time, the checks after each house,
the record of what happened, and the chain a house leads to."""

import random
import time

from game import STREET_HOUSES, GameError
import moves


class NoStrategy(Exception):
    """No module of houses/ plays this house yet."""


class Visit:
    """One house played: its number, strategy, game and wall seconds, the house it led to, and
    whether it was finished (a strategy may leave a house unfinished, to come back another time)."""

    def __init__(self, house, strategy, game_seconds, wall_seconds, led_to, finished=True):
        self.house, self.strategy = house, strategy
        self.game_seconds, self.wall_seconds, self.led_to = game_seconds, wall_seconds, led_to
        self.finished = finished

    def line(self):
        return "%s house %d (%s) in %.2f s of game time, %.2f s wall; on to house %d" % (
            "finished" if self.finished else "left unfinished", self.house, self.strategy, self.game_seconds,
            self.wall_seconds, self.led_to)


def house_rng(seed, house, visit=0):
    """The strategy's own random source: the same choices for a seed whatever came before."""
    return random.Random("%d/%d/%d" % (seed, house, visit))


def play_house(game, strategies, house, visit=0):
    """Plays the house the game is in with its strategy, within the strategy's budget of game time;
    returns the Visit once the game has left the house. A `missing` line traced on the way is an
    error."""
    strategy = strategies.get(house)
    if strategy is None:
        raise NoStrategy("no strategy plays house %d yet" % house)
    first_line, start, wall = len(game.trace), game.time, time.monotonic()
    game.set_budget(house, strategy.budget)
    try:
        finished = strategy.play(game, house_rng(game.seed, house, visit)) is not False
        led_to = game.house()
        if led_to == house:
            led_to = moves.wait_for_house_change(game, house)
    finally:
        game.deadline = None
    missing = [line for line in game.traced_since(first_line) if " missing" in line]
    if missing:
        raise GameError("house %d traced a missing line: %s" % (house, missing[0]))
    return Visit(house, strategy.name, game.time - start, time.monotonic() - wall, led_to, finished)


def play_chain(game, strategies, report, visits=None):
    """Plays the house the game is in and each house it leads to, until the street; returns the
    visits. A house without a strategy is left with the back key, said in a line."""
    visits = [] if visits is None else visits
    house = game.house()
    while house not in STREET_HOUSES:
        try:
            visit = play_house(game, strategies, house, sum(v.house == house for v in visits))
        except NoStrategy as why:
            report("skipped house %d: %s; back to the street" % (house, why))
            leave_with_back_key(game, house)
            return visits
        visits.append(visit)
        report(visit.line())
        house = visit.led_to
    return visits


def leave_with_back_key(game, house):
    """The back key (taken 2 s after a house is built) until the game has left the house."""
    game.set_budget(house, 60)
    try:
        while game.house() == house:
            game.wait(2.5)
            game.key_back()
            game.wait(1)
            if game.house() == house:
                # A dialog asked first: the back key again closes it or agrees.
                game.host("cbclose")
        moves.wait_for_house_change(game, house)
    finally:
        game.deadline = None
