"""The damaged pack: every file of the built pack in turn removed, emptied, cut in half and
filled with random bytes, on a copy of the pack, while a house that reads it is played.

  damage_pack.py --program PATH --assets DIR [--sample N --seed S] [--jobs J]

A run passes when the program ends its script with exit 0, no sanitizer report, no crash and
no hang; whether the trace or standard error names the damaged file is counted apart.
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from classify import CRASH, HANG, SANITIZER, TRACER, classify  # noqa: E402
from generate import HOUSES  # noqa: E402
from program import houses_of, run_script, sanitizer_env  # noqa: E402

PACK_FOLDERS = ["layouts", "images", "skeletons", "particles", "maps", "bodies", "sounds"]
KINDS = ["remove", "empty", "half", "random"]
# A short visit: the house is built, its story card goes, its play starts and is touched.
SHORT_VISIT = """seed 1
house {house}
wait 2
tap 512 384
wait 1
tap 300 300
wait 9
tap 512 384
drag 200 300 700 400 0.5
tap 800 200
wait 3
"""
VISIT_FRAMES = 17 * 60
# Generous, as a damaged file may slow a house down, and the runs share the machine.
VISIT_BOUND = 90.0


def pack_files(assets):
    files = []
    for folder in PACK_FOLDERS:
        for root, _, names in os.walk(os.path.join(assets, folder)):
            files += [os.path.relpath(os.path.join(root, n), assets) for n in names]
    return sorted(files)


def files_read_by(program, assets, house):
    """The pack files a short visit of the house opens (followed with strace)."""
    with tempfile.TemporaryDirectory(prefix="damage-map-") as folder:
        script = os.path.join(folder, "visit.txt")
        with open(script, "w") as f:
            f.write(SHORT_VISIT.format(house=house))
        log = os.path.join(folder, "strace.log")
        env = sanitizer_env()
        env["ASAN_OPTIONS"] = "detect_leaks=0"  # LeakSanitizer does not run under ptrace
        subprocess.run(["strace", "-f", "-qq", "-e", "trace=open,openat", "-o", log, program, "--headless",
                        "--script", script, "--assets", assets], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, env=env, timeout=300)
        root = os.path.realpath(assets) + os.sep
        opened = set()
        with open(log, errors="replace") as f:
            for match in re.finditer(r'open(?:at)?\([^"]*"([^"]+)"', f.read()):
                path = os.path.realpath(match.group(1))
                if path.startswith(root):
                    opened.add(os.path.relpath(path, root))
        return opened


def house_table(program, assets, houses):
    """For each pack file, the first house (in house order) whose short visit reads it."""
    table = {}
    for house in houses:
        for name in sorted(files_read_by(program, assets, house)):
            table.setdefault(name, house)
    return table


def damage(path, kind, rng):
    if kind == "remove":
        os.remove(path)
        return
    with open(path, "rb") as f:
        data = f.read()
    with open(path, "wb") as f:
        if kind == "half":
            f.write(data[:len(data) // 2])
        elif kind == "random":
            f.write(bytes(rng.getrandbits(8) for _ in range(max(len(data), 16))))


def reports_file(run, name):
    """Whether the run reports the damaged file: a `missing` trace line or an "is broken" error
    that names it (by its path in the pack or its base name)."""
    base = os.path.basename(name)
    lines = [line for line in run.stdout.splitlines() if " missing " in line]
    lines += [line for line in run.stderr.splitlines() if "is broken" in line]
    return any(name in line or base in line for line in lines)


_worker_pack = None


def worker_pack(assets, scratch):
    """Each worker damages its own copy of the pack (under scratch), restoring each file after
    its run."""
    global _worker_pack
    if _worker_pack is None:
        _worker_pack = os.path.join(tempfile.mkdtemp(prefix="pack-", dir=scratch), "assets")
        shutil.copytree(assets, _worker_pack, symlinks=False)
    return _worker_pack


def one_damage(args):
    program, assets, scratch, name, kind, house, seed = args
    pack = worker_pack(assets, scratch)
    path = os.path.join(pack, name)
    rng = random.Random("%d %s %s" % (seed, name, kind))
    damage(path, kind, rng)
    try:
        script = SHORT_VISIT.format(house=house)
        run = None
        for _ in range(3):
            run = run_script(program, script, VISIT_BOUND, ["--assets", pack])
            outcome = classify(run, script, allow_missing=True)
            if outcome != TRACER:
                break
        if outcome is None and run.returncode != 0:
            outcome = CRASH
        named = reports_file(run, name)
        return {"name": name, "kind": kind, "house": house, "outcome": outcome, "reported": named,
                "stderr": run.stderr[-20000:] if outcome else ""}
    finally:
        shutil.copyfile(os.path.join(assets, name), path)


def main(argv):
    p = argparse.ArgumentParser(description="Plays the game on a pack with one damaged file at a time.")
    p.add_argument("--program", required=True)
    p.add_argument("--assets", required=True, help="the built pack (BUILD/assets)")
    p.add_argument("--sample", type=int, default=0, help="damage only N files picked with --seed")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    p.add_argument("--out", default="damage-out")
    a = p.parse_args(argv)
    files = pack_files(a.assets)
    if not files:
        p.error("no pack files under %s" % a.assets)
    if a.sample:
        files = sorted(random.Random(a.seed).sample(files, min(a.sample, len(files))))
    houses = houses_of(a.program, HOUSES)
    table = house_table(a.program, a.assets, houses)
    scratch = tempfile.TemporaryDirectory(prefix="damage-")
    work = [(a.program, a.assets, scratch.name, name, kind, table.get(name, houses[0]), a.seed)
            for name in files for kind in KINDS]
    counts = {k: {"runs": 0, "passes": 0, CRASH: 0, SANITIZER: 0, HANG: 0, "reported": 0} for k in KINDS}
    failed = 0
    with ProcessPoolExecutor(max_workers=a.jobs) as pool:
        for r in pool.map(one_damage, work, chunksize=4):
            c = counts[r["kind"]]
            c["runs"] += 1
            c["reported"] += int(r["reported"])
            if r["outcome"] is None:
                c["passes"] += 1
                continue
            failed += 1
            c[r["outcome"] if r["outcome"] in c else CRASH] += 1
            os.makedirs(a.out, exist_ok=True)
            stem = os.path.join(a.out, "%s-%s-%s" % (r["outcome"], r["kind"], r["name"].replace("/", "_")))
            with open(stem + ".stderr", "w", encoding="utf-8") as f:
                f.write("house %d, %s %s\n%s" % (r["house"], r["kind"], r["name"], r["stderr"]))
            print("damage: %s with %s %s (house %d): %s.stderr" % (r["outcome"], r["kind"], r["name"], r["house"],
                                                                    stem), flush=True)
    scratch.cleanup()
    print("damage: %d files, %d read by a short visit of a house" % (len(files), sum(n in table for n in files)))
    for kind in KINDS:
        c = counts[kind]
        print("damage %s: runs=%d passes=%d crashes=%d sanitizer=%d hangs=%d reported=%d" % (
            kind, c["runs"], c["passes"], c[CRASH], c[SANITIZER], c[HANG], c["reported"]))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
