"""The frame figures of every shipped scenario, as markdown tables for docs/performance.md.

Runs each scenario script of tests/scenarios (*.txt and *.scenario) with `tulagala --headless
--stats` N times at 1024 x 768, and N times at 4096 x 3072 for memory, each run in a fresh folder
of its own (snapshots and the data folder land there), and prints per scenario the medians over
the runs of the figures of its stats line (docs/host.md), then which house ran at each scenario's
worst frame. With --bench, it also runs the house-change benchmark (bench/bench_house,
BM_ReplaceHouse) and prints its times. It builds nothing: give it a Release build.

python3 tools/perf/figures.py BUILD_DIR [--runs N] [--bench] [--only NAME ...]
"""

import argparse
import glob
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENARIOS = os.path.join(ROOT, "tests", "scenarios")
PLAY_SIZE = (1024, 768)
MEMORY_SIZE = (4096, 3072)
# A scenario's own run may not take longer than this many seconds.
RUN_TIMEOUT = 900

STATS_LINE = re.compile(
    r"^stats: frames=(?P<frames>\d+) game=(?P<game>[\d.]+) wall=(?P<wall>[\d.]+) "
    r"cpu_ms median=(?P<median>[\d.]+) p99=(?P<p99>[\d.]+) worst=(?P<worst>[\d.]+) at=(?P<at>[\d.]+) "
    r"draws median=(?P<draws_median>\d+) max=(?P<draws_max>\d+) textures max=(?P<textures_max>\d+) "
    r"uploads=(?P<uploads>\d+) rss_mb=(?P<rss_mb>[\d.]+) build_ms max=(?P<build_ms>[\d.]+)$",
    re.M,
)
HOUSE_LINE = re.compile(r"^(\d+\.\d+) house (\d+)$", re.M)
SIZE_LINE = re.compile(r"^size\s+\d+\s+\d+\s*$", re.M)
HOUSE_NAME = re.compile(r"(\d+) ([a-z][a-z ]*?)(?=\s{2,}|\s*$)", re.M)


def scenario_scripts():
    return sorted(glob.glob(os.path.join(SCENARIOS, "*.txt")) + glob.glob(os.path.join(SCENARIOS, "*.scenario")))


def house_names(program):
    """The house table's short names, from the program's --help."""
    text = subprocess.run([program, "--help"], capture_output=True, text=True).stdout
    houses = text.split("houses (--house N):", 1)[-1]
    return {int(number): name.strip() for number, name in HOUSE_NAME.findall(houses)}


def script_at_size(script, size, folder):
    """A copy of the script in folder whose own size line, if any, asks for size (the script's line
    wins over --size)."""
    text = open(script, encoding="utf-8").read()
    copy = os.path.join(folder, os.path.basename(script))
    with open(copy, "w", encoding="utf-8") as out:
        out.write(SIZE_LINE.sub("size %d %d" % size, text))
    return copy


def run_once(program, script, size):
    """One run: the figures of its stats line, the trace's house lines (game time, house) and, for
    a script that stopped early (its taps and drags are placed for 1024 x 768), why."""
    folder = tempfile.mkdtemp(prefix="tula-figures-")
    try:
        copy = script_at_size(script, size, folder)
        env = dict(os.environ, EGL_PLATFORM="surfaceless", MESA_SHADER_CACHE_DISABLE="true")
        command = [program, "--headless", "--stats", "--size", "%dx%d" % size, "--script", copy,
                   "--data-dir", os.path.join(folder, "data")]
        done = subprocess.run(command, cwd=folder, env=env, capture_output=True, text=True, timeout=RUN_TIMEOUT)
        found = STATS_LINE.search(done.stderr)
        if not found:
            raise RuntimeError("%s at %dx%d: exit %d and no stats line, %s" % (
                os.path.basename(script), size[0], size[1], done.returncode, done.stderr.strip()[-400:]))
        figures = {key: float(value) for key, value in found.groupdict().items()}
        houses = [(float(time), int(house)) for time, house in HOUSE_LINE.findall(done.stdout)]
        stopped = None
        if done.returncode != 0:
            said = [line for line in done.stderr.splitlines() if line.startswith("tulagala: ")]
            stopped = "%dx%d: exit %d, %s" % (size[0], size[1], done.returncode,
                                              said[-1].replace(copy, os.path.basename(script)) if said else "")
        return figures, houses, stopped
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def house_at(houses, time):
    """The house running at game time: the last one started at or before it."""
    running = None
    for started, house in houses:
        if started <= time + 1e-9:
            running = house
    return running


def most_common(values):
    return max(sorted(set(values)), key=values.count)


def measure(program, script, runs):
    play = [run_once(program, script, PLAY_SIZE) for _ in range(runs)]
    memory = [run_once(program, script, MEMORY_SIZE) for _ in range(runs)]
    figures = [f for f, _, _ in play]

    def median(key, of=figures):
        return statistics.median(f[key] for f in of)

    at = most_common([f["at"] for f in figures])
    houses = play[0][1]
    return {
        "draws_median": median("draws_median"),
        "draws_max": median("draws_max"),
        "textures_max": median("textures_max"),
        "uploads": median("uploads"),
        "cpu_median": median("median"),
        "p99": median("p99"),
        "worst": median("worst"),
        "at": at,
        "house_at_worst": house_at(houses, at),
        "build_ms": median("build_ms"),
        "rss_play": median("rss_mb"),
        "rss_memory": median("rss_mb", [f for f, _, _ in memory]),
        "stopped": sorted({stopped for _, _, stopped in play + memory if stopped}),
        "houses": sorted({house for _, house in houses}, key=[h for _, h in houses].index),
    }


def house_label(house, names):
    if house is None:
        return "—"
    return "%d %s" % (house, names.get(house, "")) if names.get(house) else str(house)


def number(value, digits=0):
    return ("%%.%df" % digits) % value


def scenario_table(results, names, runs):
    print("### Frames of every shipped scenario (medians of %d runs)" % runs)
    print()
    print("| scenario | houses | draw calls median / max | textures max | uploads | cpu ms median / p99 "
          "| worst frame ms (at, house) | build_ms max | rss_mb 1024 x 768 | rss_mb 4096 x 3072 |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    notes = []
    for name, r in results:
        mark = ""
        if r["stopped"]:
            notes.append((name, r["stopped"]))
            mark = " [%d]" % len(notes)
        print("| %s%s | %s | %s / %s | %s | %s | %s / %s | %s (%s s, %s) | %s | %s | %s |" % (
            name, mark, ", ".join(str(h) for h in r["houses"]) or "—", number(r["draws_median"]),
            number(r["draws_max"]), number(r["textures_max"]), number(r["uploads"]), number(r["cpu_median"], 3),
            number(r["p99"], 3), number(r["worst"], 1), number(r["at"], 3), house_label(r["house_at_worst"], names),
            number(r["build_ms"], 1), number(r["rss_play"], 1), number(r["rss_memory"], 1)))
    print()
    for index, (name, stopped) in enumerate(notes, 1):
        print("[%d] %s stopped early (its figures are those up to there): %s" % (index, name, "; ".join(stopped)))
    if notes:
        print()


def house_table(results, names):
    """Per house: the scenarios whose worst frame fell in it, the worst of those first."""
    by_house = {}
    for name, r in results:
        by_house.setdefault(r["house_at_worst"], []).append((r["worst"], r["at"], name))
    print("### The house running at each scenario's worst frame")
    print()
    print("| house | worst frame ms | scenario (at) | other scenarios' worst there, ms |")
    print("|---|---|---|---|")
    for house in sorted(by_house, key=lambda h: (h is None, h)):
        worst = sorted(by_house[house], reverse=True)
        top = worst[0]
        others = ", ".join("%s %s" % (n, number(w, 1)) for w, _, n in worst[1:]) or "—"
        print("| %s | %s | %s (%s s) | %s |" % (house_label(house, names), number(top[0], 1), top[2],
                                             number(top[1], 3), others))
    print()


def bench_table(program, names):
    """BM_ReplaceHouse (and any other BM_ReplaceHouse* benchmark, cold ones included): one house
    change, time per change."""
    done = subprocess.run([program, "--benchmark_filter=^BM_ReplaceHouse", "--benchmark_format=json"],
                          capture_output=True, text=True, cwd=os.path.dirname(program),
                          env=dict(os.environ, EGL_PLATFORM="surfaceless", MESA_SHADER_CACHE_DISABLE="true"))
    if done.returncode != 0:
        raise RuntimeError("%s: exit %d, %s" % (program, done.returncode, done.stderr.strip()[-400:]))
    to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    print("### House change (%s)" % os.path.relpath(program))
    print()
    print("| benchmark | house | ms a change (wall) | ms a change (CPU) |")
    print("|---|---|---|---|")
    for b in json.loads(done.stdout)["benchmarks"]:
        name, _, arg = b["name"].partition("/")
        house = int(arg.split("/")[0]) if arg.split("/")[0].isdigit() else None
        scale = to_ms[b.get("time_unit", "ns")]
        print("| %s | %s | %.3f | %.3f |" % (name, house_label(house, names), b["real_time"] * scale,
                                             b["cpu_time"] * scale))
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="a Release build folder (host/tulagala, bench/bench_house)")
    parser.add_argument("--runs", type=int, default=5, help="runs of each scenario at each size (default 5)")
    parser.add_argument("--bench", action="store_true", help="also run bench/bench_house's BM_ReplaceHouse")
    parser.add_argument("--only", nargs="*", default=None, help="scenario file names to run (default: all)")
    args = parser.parse_args()
    program = os.path.join(os.path.abspath(args.build), "host", "tulagala")
    if not os.access(program, os.X_OK):
        sys.exit("figures: no program at %s (build it first)" % program)
    if args.runs < 1:
        sys.exit("figures: --runs wants 1 or more")
    names = house_names(program)
    scripts = scenario_scripts()
    if args.only:
        scripts = [s for s in scripts if os.path.basename(s) in args.only]
    results = []
    for script in scripts:
        print("figures: %s" % os.path.basename(script), file=sys.stderr, flush=True)
        results.append((os.path.basename(script), measure(program, script, args.runs)))
    scenario_table(results, names, args.runs)
    house_table(results, names)
    if args.bench:
        bench = os.path.join(os.path.abspath(args.build), "bench", "bench_house")
        if not os.access(bench, os.X_OK):
            sys.exit("figures: no benchmark at %s (configure with -DTULA_BENCH=ON)" % bench)
        bench_table(bench, names)


if __name__ == "__main__":
    main()
