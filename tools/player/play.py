#!/usr/bin/env python3
"""Plays Tula Gala as a child who knows each house's goal: one house (and the houses it leads to)
or the grand tour of the whole street. See README.md.

Exit codes: 0 every house played finished; 1 a soft lock; 2 a bad command line; 3 the game went
wrong (a command failed, the program ended, a `missing` line, a failed check of the tour); 4 no
strategy plays the house asked for; 5 a house of the chain was left unfinished (its strategy said
so)."""

import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

from game import Game, GameError, SoftLock  # noqa: E402
import registry  # noqa: E402
import runner  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_BINARY = os.path.join(ROOT, "build", "host", "tulagala")


def parse_size(text):
    try:
        width, height = (int(side) for side in text.lower().split("x"))
    except ValueError:
        raise argparse.ArgumentTypeError("wants WxH, got %r" % text)
    if not (1 <= width <= 8192 and 1 <= height <= 8192):
        raise argparse.ArgumentTypeError("each side from 1 to 8192, got %r" % text)
    return width, height


def parse_args(argv):
    parser = argparse.ArgumentParser(description="Plays Tula Gala through its interactive scenario runner.")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--size", type=parse_size, default=(1024, 768), help="WxH, default 1024x768")
    which = parser.add_mutually_exclusive_group(required=True)
    which.add_argument("--house", type=int, help="start in this house and play it and the houses it leads to")
    which.add_argument("--tour", action="store_true", help="from the logo, every house once")
    parser.add_argument("--buildings", type=int, help="the tour visits only the first N buildings (a shorter cut)")
    parser.add_argument("--binary", default=DEFAULT_BINARY, help="the tulagala program")
    parser.add_argument("--snapshots", help="folder for the snapshots (and the tour's contact sheet)")
    parser.add_argument("--trace", help="file for the whole trace")
    parser.add_argument("--strategies", help="a folder of strategy modules to use instead of houses/")
    parser.add_argument("--window", action="store_true", help="play in the desktop window (needs a display)")
    parser.add_argument("--quiet", action="store_true", help="only the closing line")
    return parser.parse_args(argv)


def play_one_house(game, strategies, house, report):
    if house not in strategies:
        report("no strategy plays house %d yet; the houses played are %s"
               % (house, " ".join(str(h) for h in sorted(strategies))))
        return 4
    visits = runner.play_chain(game, strategies, report)
    return 0 if all(v.finished for v in visits) else 5


def main(argv=None):
    args = parse_args(argv)
    if not os.access(args.binary, os.X_OK):
        print("play: no program at %s (build it first, or give --binary)" % args.binary, file=sys.stderr)
        return 2
    if args.snapshots:
        os.makedirs(args.snapshots, exist_ok=True)
    report = (lambda line: None) if args.quiet else (lambda line: print(line, flush=True))
    strategies = registry.load_strategies(args.strategies)
    what = "the tour" if args.tour else "house %d" % args.house
    wall = time.monotonic()
    game = Game(args.binary, args.seed, args.size, None if args.tour else args.house, args.trace,
                args.snapshots, headless=not args.window)
    code = 0
    try:
        with game:
            if args.tour:
                import tour
                code = tour.play_tour(game, strategies, report, args.snapshots, args.buildings)
            else:
                code = play_one_house(game, strategies, args.house, report)
            exit_code = game.close()
            if exit_code != 0:
                raise GameError("the program exited with %d" % exit_code)
    except SoftLock as lock:
        print("SOFT LOCK (seed %d, size %dx%d):\n%s" % (args.seed, args.size[0], args.size[1], lock), flush=True)
        code = 1
    except GameError as error:
        print("GAME ERROR (seed %d, size %dx%d) at %.2f s: %s" % (args.seed, args.size[0], args.size[1], game.time,
                                                               error), flush=True)
        code = 3
    verdict = {0: "finished", 1: "soft lock", 3: "game error", 4: "no strategy", 5: "left unfinished"}.get(code,
                                                                                                         "failed")
    print("play: %s, seed %d, %dx%d: %s after %.2f s of game time, %.2f s wall" % (
        what, args.seed, args.size[0], args.size[1], verdict, game.time, time.monotonic() - wall), flush=True)
    return code


if __name__ == "__main__":
    sys.exit(main())
