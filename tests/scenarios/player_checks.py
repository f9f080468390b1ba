#!/usr/bin/env python3
"""The player's checks (ctest, label scenario): every house from a few seeds at one window size;
the grand tour twice (the same trace and snapshots, and a contact sheet); the tour of another
compiler's tree; the window against headless under Xvfb; the soft locks and missing lines the
player must refuse. Exit 0 pass, 1 fail, 77 skipped."""

import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PLAYER = os.path.join(ROOT, "tools", "player")
sys.path.insert(0, PLAYER)
sys.path.insert(0, os.path.join(ROOT, "tools", "web"))
sys.dont_write_bytecode = True
import pngimage  # noqa: E402
import registry  # noqa: E402

SKIP = 77
# Window pictures may differ from headless ones by this share of pixels (more than 12 levels).
PICTURE_TOLERANCE = 0.01


def play(binary, *args):
    """Runs play.py; returns (exit code, its output)."""
    command = [sys.executable, os.path.join(PLAYER, "play.py"), "--binary", binary] + [str(a) for a in args]
    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return run.returncode, run.stdout


def check_houses(args):
    houses = sorted(registry.load_strategies())
    failures = []
    for house in houses:
        for seed in args.seeds:
            start = time.monotonic()
            code, output = play(args.binary, "--house", house, "--seed", seed, "--size", args.size, "--quiet")
            print("house %d seed %d %s: exit %d, %.2f s wall; %s" % (house, seed, args.size, code,
                                                                   time.monotonic() - start,
                                                                   output.strip().splitlines()[-1]))
            if code != 0:
                failures.append(output)
    for output in failures:
        print(output)
    print("%d of %d runs finished" % (len(houses) * len(args.seeds) - len(failures), len(houses) * len(args.seeds)))
    return 1 if failures else 0


def tour_into(binary, seed, folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    command = [sys.executable, os.path.join(PLAYER, "play.py"), "--binary", binary, "--tour", "--seed", str(seed),
               "--snapshots", folder, "--trace", os.path.join(folder, "trace.txt")]
    return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def check_tour(args):
    """The tour twice at once with one seed: both finish, with the same trace line for line and the
    same snapshots byte for byte."""
    start = time.monotonic()
    folders = [os.path.join(args.out, name) for name in ("first", "second")]
    runs = [tour_into(args.binary, args.seed, folder) for folder in folders]
    outputs = [run.communicate()[0] for run in runs]
    wall = time.monotonic() - start
    print(outputs[0])
    if any(run.returncode != 0 for run in runs):
        print(outputs[1])
        return 1
    problems = compare_folders(*folders)
    for problem in problems:
        print("not deterministic: " + problem)
    print("tour: two runs in %.2f s wall; snapshots and contact sheet in %s" % (wall, folders[0]))
    return 1 if problems else 0


def compare_folders(a, b):
    problems = []
    lines_a = open(os.path.join(a, "trace.txt")).read().splitlines()
    lines_b = open(os.path.join(b, "trace.txt")).read().splitlines()
    for number, (la, lb) in enumerate(zip(lines_a, lines_b), 1):
        if la != lb:
            problems.append("trace line %d: %r / %r" % (number, la, lb))
            break
    if len(lines_a) != len(lines_b):
        problems.append("the traces have %d and %d lines" % (len(lines_a), len(lines_b)))
    pictures = sorted(n for n in os.listdir(a) if n.endswith(".png"))
    if pictures != sorted(n for n in os.listdir(b) if n.endswith(".png")):
        problems.append("the runs wrote different snapshots")
    for name in pictures:
        if os.path.exists(os.path.join(b, name)) and not filecmp.cmp(os.path.join(a, name), os.path.join(b, name),
                                                                     shallow=False):
            problems.append("the snapshot %s differs" % name)
    return problems


def check_compilers(args):
    """This tree's tour against the other compiler's (trace and snapshots), when that tree has run
    its tour."""
    other = os.path.join(args.other, "trace.txt")
    if not os.path.exists(other):
        print("skipped: no tour trace at %s (build and test that tree first)" % other)
        return SKIP
    folder = os.path.join(args.out, "compilers")
    run = tour_into(args.binary, args.seed, folder)
    print(run.communicate()[0])
    if run.returncode != 0:
        return 1
    problems = compare_folders(folder, args.other)
    for problem in problems:
        print("unlike the other tree: " + problem)
    if not problems:
        print("the tour's trace and snapshots are the same as in %s" % args.other)
    return 1 if problems else 0


def check_faults(args):
    """The player refuses what must not pass: a house that never finishes is a soft lock (exit 1)
    whose message names the house, its state and the last actions; a `missing` line traced in a
    house is an error (exit 3)."""
    faults = os.path.join(ROOT, "tests", "scenarios", "player_faults")
    cases = [
        (29, 1, ["house 29 did not finish within its bound of game time", "the game is in house 29",
                 "visible top nodes: ", "UI_xiangce#1111", "last actions:", "tap @**/anniuright"]),
        (5, 3, ["house 5 traced a missing line: ", "host hideAdmobJNI missing"]),
    ]
    problems = []
    for house, expected, phrases in cases:
        code, output = play(args.binary, "--house", house, "--seed", 1, "--strategies", faults)
        print(output)
        if code != expected:
            problems.append("house %d: exit %d, not %d" % (house, code, expected))
        problems += ["house %d: no %r in the message" % (house, p) for p in phrases if p not in output]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


def run_script(command, folder):
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ, EGL_PLATFORM="surfaceless")
    run = subprocess.run(command, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env,
                         timeout=240)
    return run.returncode, run.stdout.splitlines(), run.stderr


def check_window(args):
    """The window script under Xvfb and headless: the same trace, the same pictures within a small
    tolerance."""
    xvfb = shutil.which("xvfb-run")
    if not xvfb:
        print("skipped: xvfb-run is not installed (tools/setup.sh installs it)")
        return SKIP
    script = os.path.join(ROOT, "tests", "scenarios", "window.txt")
    work = tempfile.mkdtemp(prefix="tulagala-window-")
    try:
        head = run_script([args.binary, "--headless", "--script", script], os.path.join(work, "headless"))
        window = run_script([xvfb, "-a", args.binary, "--script", script], os.path.join(work, "window"))
        if head[0] != 0 or window[0] != 0:
            print("exit codes: headless %d, window %d\n%s\n%s" % (head[0], window[0], head[2], window[2]))
            return 1
        if "plays in the window" not in window[2]:
            print("the script did not play in a window under Xvfb: " + window[2])
            return 1
        problems = [] if head[1] == window[1] else ["the traces differ"]
        pictures = sorted(n for n in os.listdir(os.path.join(work, "headless")) if n.endswith(".png"))
        for name in pictures:
            share, mean = pngimage.compare(pngimage.read_png(os.path.join(work, "headless", name)),
                                           pngimage.read_png(os.path.join(work, "window", name)))
            print("%s: %.4f of the pixels differ, mean difference %.3f" % (name, share, mean))
            if share > PICTURE_TOLERANCE:
                problems.append("%s differs in %.2f%% of its pixels" % (name, share * 100))
        if len(pictures) != 3:
            problems.append("the script wrote %d snapshots, not 3" % len(pictures))
        for problem in problems:
            print(problem)
        return 1 if problems else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=["houses", "tour", "compilers", "window", "faults"])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--size", default="1024x768")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", default=".")
    parser.add_argument("--other", default="")
    args = parser.parse_args()
    args.binary = os.path.abspath(args.binary)
    checks = {"houses": check_houses, "tour": check_tour, "compilers": check_compilers, "window": check_window,
              "faults": check_faults}
    return checks[args.check](args)


if __name__ == "__main__":
    sys.exit(main())
