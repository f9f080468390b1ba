"""The monkey: seeded random play of every house on the sanitizer build, with each failure
reduced to a minimal script.

  monkey.py --events N --seed S --program PATH [--jobs J] [--out DIR] [--events-per-run K]
"""

import argparse
import os
import sys
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from classify import CLASSES, ERROR, HANG, TRACER, classify, signature  # noqa: E402
from generate import HOUSES, Generator  # noqa: E402
from program import houses_of, run_script, time_bound  # noqa: E402
from reduce import reduce_lines  # noqa: E402

# A run whose only trouble is LeakSanitizer's own tracer is played again this many times.
TRACER_RETRIES = 2


def plan(total_events, seed, events_per_run, houses):
    """The runs: (run number, run seed, start house, events), houses taken in turn."""
    runs = []
    left = total_events
    index = 0
    while left > 0:
        events = min(events_per_run, left)
        runs.append((index, seed * 1000003 + index, houses[index % len(houses)], events))
        left -= events
        index += 1
    return runs


def build_script(run_seed, house, events):
    script = Generator(run_seed).script(house, events)
    text = "# monkey run seed %d\n" % run_seed + "\n".join(script.lines) + "\n"
    return text, script


def play(program, text, frames):
    """Plays a script; the failure class (or None) and the run."""
    for _ in range(TRACER_RETRIES + 1):
        run = run_script(program, text, time_bound(frames))
        outcome = classify(run, text)
        if outcome != TRACER:
            break
    return outcome, run


def frames_of(lines):
    """Game frames of a script's lines, as generated (a bound for a reduced script)."""
    from generate import frames_for
    total = 0
    for line in lines:
        words = line.split()
        if not words:
            continue
        if words[0] == "frames":
            total += int(words[1])
        elif words[0] == "wait":
            total += frames_for(float(words[1]))
        elif words[0] == "tap":
            total += 1
        elif words[0] == "drag":
            total += frames_for(float(words[-1])) + 1
    return total


def reduce_failure(program, text, outcome, max_tests):
    lines = [line for line in text.splitlines() if line and not line.startswith("#")]

    def still_fails(candidate):
        candidate_text = "\n".join(candidate) + "\n"
        return play(program, candidate_text, frames_of(candidate))[0] == outcome

    # A hang costs its whole bound each try: fewer tries.
    return reduce_lines(lines, still_fails, max_tests=max_tests if outcome != HANG else 40)


def one_run(args):
    """Plays one generated run; its result, with the script and output when it failed."""
    program, index, run_seed, house, events = args
    text, script = build_script(run_seed, house, events)
    outcome, run = play(program, text, script.frames)
    result = {"index": index, "seed": run_seed, "house": house, "events": script.events,
              "outcome": None if outcome == TRACER else outcome, "tracer": int(outcome == TRACER)}
    if result["outcome"]:
        result.update(text=text, stderr=run.stderr, trace=run.stdout[-200000:],
                      signature=signature(outcome, run, text))
    return result


def reduce_job(args):
    program, result, max_tests = args
    if result["outcome"] == ERROR:
        return None
    return reduce_failure(program, result["text"], result["outcome"], max_tests)


def write_failure(out_dir, result, reduced):
    os.makedirs(out_dir, exist_ok=True)
    stem = os.path.join(out_dir, "%s-seed%d" % (result["outcome"], result["seed"]))
    for suffix, key in ((".txt", "text"), (".stderr", "stderr"), (".trace", "trace")):
        with open(stem + suffix, "w", encoding="utf-8") as f:
            f.write(result[key])
    if reduced is not None:
        with open(stem + ".min.txt", "w", encoding="utf-8") as f:
            f.write("# %s, reduced from monkey run seed %d (house %d)\n" % (
                result["signature"], result["seed"], result["house"]))
            f.write("\n".join(reduced) + "\n")
    return stem


def report_faults(pool, program, out_dir, failures, max_tests, keep):
    """Writes the failing runs, the first `keep` of each fault, and reduces the first of each."""
    by_fault = {}
    for result in failures:
        by_fault.setdefault(result["signature"], []).append(result)
    firsts = [runs[0] for runs in by_fault.values()]
    reduced = list(pool.map(reduce_job, [(program, r, max_tests) for r in firsts], chunksize=1))
    for (fault, runs), minimal in zip(by_fault.items(), reduced):
        stem = write_failure(out_dir, runs[0], minimal)
        for other in runs[1:keep]:
            write_failure(out_dir, other, None)
        print("monkey: %d run(s): %s; first: seed %d house %d, %s" % (
            len(runs), fault, runs[0]["seed"], runs[0]["house"],
            stem + (".min.txt" if minimal is not None else ".txt")), flush=True)


def main(argv):
    p = argparse.ArgumentParser(description="Seeded random play on the sanitizer build.")
    p.add_argument("--events", type=int, required=True)
    p.add_argument("--seed", type=int, required=True)
    p.add_argument("--program", required=True)
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    p.add_argument("--out", default="monkey-out")
    p.add_argument("--events-per-run", type=int, default=400)
    p.add_argument("--reduce-tests", type=int, default=300, help="most tries the reducer makes for a fault")
    p.add_argument("--keep", type=int, default=5, help="failing runs kept per fault")
    a = p.parse_args(argv)
    if a.events < 1 or a.jobs < 1 or a.events_per_run < 1:
        p.error("--events, --jobs and --events-per-run must be 1 or more")
    if not os.access(a.program, os.X_OK):
        p.error("no program at %s" % a.program)
    houses = houses_of(a.program, HOUSES)
    runs = plan(a.events, a.seed, a.events_per_run, houses)
    counts = {c: 0 for c in CLASSES}
    events = tracer = 0
    played_houses = set()
    failures = []
    with ProcessPoolExecutor(max_workers=a.jobs) as pool:
        for result in pool.map(one_run, [(a.program,) + run for run in runs], chunksize=1):
            events += result["events"]
            played_houses.add(result["house"])
            tracer += result["tracer"]
            if result["outcome"]:
                counts[result["outcome"]] += 1
                failures.append(result)
        report_faults(pool, a.program, a.out, failures, a.reduce_tests, a.keep)
    if tracer:
        print("monkey: %d run(s) met LeakSanitizer's own tracer failing at exit; played again" % tracer)
    if counts[ERROR]:
        print("monkey: %d run(s) stopped on a script error: a fault of the generator" % counts[ERROR])
    print("monkey: events=%d runs=%d houses=%d crashes=%d sanitizer=%d hangs=%d missing=%d" % (
        events, len(runs), len(played_houses), counts["crash"], counts["sanitizer"], counts["hang"],
        counts["missing"]))
    return 1 if any(counts.values()) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
