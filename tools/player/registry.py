"""The strategies: one module per house or chain of houses in houses/, found by looking there.

A module names the houses it plays in HOUSES, has `play(game, rng)` which returns once the house is
finished and the game has moved on (to the next house of its chain or to the street), and may set
BUDGET, the game seconds one visit of one of its houses may take before it counts as a soft lock.
"""

import importlib
import importlib.util
import os
import sys

DEFAULT_BUDGET = 240.0
HERE = os.path.dirname(os.path.abspath(__file__))


class Strategy:
    def __init__(self, module):
        self.module = module
        self.name = module.__name__.split(".")[-1]
        self.houses = tuple(module.HOUSES)
        self.budget = float(getattr(module, "BUDGET", DEFAULT_BUDGET))

    def play(self, game, rng):
        self.module.play(game, rng)


def load_strategies(folder=None):
    """{house number: Strategy} for every module of houses/ (or of another folder) that names its
    houses."""
    if HERE not in sys.path:
        sys.path.insert(0, HERE)
    strategies = {}
    folder = folder or os.path.join(HERE, "houses")
    for file_name in sorted(os.listdir(folder)):
        if not file_name.endswith(".py") or file_name.startswith("_"):
            continue
        module = load_module(folder, file_name[:-3])
        if not hasattr(module, "HOUSES"):
            continue
        strategy = Strategy(module)
        for house in strategy.houses:
            if house in strategies:
                raise ValueError("house %d has two strategies: %s and %s" % (house, strategies[house].name,
                                                                                strategy.name))
            strategies[house] = strategy
    return strategies


def load_module(folder, name):
    found = importlib.util.spec_from_file_location("houses." + name, os.path.join(folder, name + ".py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module
