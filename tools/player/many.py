#!/usr/bin/env python3
"""Plays every house with a strategy from N seeds at each of three window sizes, several runs at
once, and prints a summary: finishes, game and wall time per house, and each soft lock or error
with its seed and size (Markdown, for the closing note). See many.sh."""

import argparse
import collections
import concurrent.futures
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import registry  # noqa: E402

SIZES = ("1024x768", "1920x1080", "800x480")
FINISHED = re.compile(r"^finished house (\d+) \((\S+)\) in ([\d.]+) s of game time, ([\d.]+) s wall")


def play(binary, house, seed, size):
    """One run: house None plays the grand tour."""
    which = ["--tour"] if house is None else ["--house", str(house)]
    command = [sys.executable, os.path.join(HERE, "play.py"), "--binary", binary, "--seed", str(seed),
               "--size", size] + which
    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return house, seed, size, run.returncode, run.stdout


def summarise(results, seeds, wall):
    visits = collections.defaultdict(list)
    problems = []
    tours = [r for r in results if r[0] is None]
    for house, seed, size, code, output in results:
        for line in output.splitlines():
            match = FINISHED.match(line)
            if match:
                visits[int(match[1])].append((float(match[3]), float(match[4])))
        if code != 0:
            problems.append((house, seed, size, code, output))
    runs = len(results) - len(tours)
    failed_houses = sum(1 for p in problems if p[0] is not None)
    lines = ["# Player runs", "",
             "%d house runs (%d seeds x %d sizes x %d houses started), %d finished; %d grand tours, %d finished;"
             " %.0f s wall in all." % (runs, len(seeds), len(SIZES), runs // max(1, len(seeds) * len(SIZES)),
                                       runs - failed_houses, len(tours), len(tours) - len(problems) + failed_houses,
                                       wall), "",
             "| house | visits finished | game s (mean, max) | wall s (mean, max) |", "|---|---|---|---|"]
    for house in sorted(visits):
        games = [g for g, _ in visits[house]]
        walls = [w for _, w in visits[house]]
        lines.append("| %d | %d | %.1f, %.1f | %.2f, %.2f |" % (house, len(games), sum(games) / len(games),
                                                              max(games), sum(walls) / len(walls), max(walls)))
    lines += ["", "## Soft locks and errors", ""]
    if not problems:
        lines.append("none")
    for house, seed, size, code, output in problems:
        what = "the tour" if house is None else "house %d" % house
        lines.append("- %s, seed %d, %s: exit %d" % (what, seed, size, code))
        lines += ["    " + line for line in output.strip().splitlines()[-14:]]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seeds", type=int, default=50, help="seeds 1 to N (default 50)")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--binary", default=os.path.join(os.path.dirname(os.path.dirname(HERE)), "build", "host",
                                                         "tulagala"))
    parser.add_argument("--houses", type=int, nargs="*", help="default: every house with a strategy")
    parser.add_argument("--tours", type=int, default=0, help="also the grand tour from seeds 1 to N at each size")
    parser.add_argument("--out", help="also write the summary to this file")
    args = parser.parse_args()
    houses = args.houses or sorted(registry.load_strategies())
    seeds = list(range(1, args.seeds + 1))
    start = time.monotonic()
    jobs = [(h, s, z) for s in seeds for z in SIZES for h in houses]
    jobs += [(None, s, z) for s in range(1, args.tours + 1) for z in SIZES]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda job: play(args.binary, *job), jobs))
    summary = summarise(results, seeds, time.monotonic() - start)
    print(summary)
    if args.out:
        with open(args.out, "w") as out:
            out.write(summary + "\n")
    return 1 if any(code != 0 for *_, code, _ in results) else 0


if __name__ == "__main__":
    sys.exit(main())
