"""Runs a scenario with the desktop program and with the browser build, and fails naming the first
line where their output differs; also compares their exit codes and the pictures the scenario's
snapshot commands drew (the browser's WebGL against the desktop's GL, a few pixels apart at most).

python3 tools/web/compare_trace.py --native PROGRAM --site DIR SCRIPT
Exit code 0 when they agree, 1 when not, 3 (a skip) when the browser build is not there because the
toolchain could not be installed.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import pngimage  # noqa: E402
import run_script  # noqa: E402

# Two GL implementations round edges and blends their own way (the page turn's grid most: a frame in
# the middle of the album's turn once differed in 9.4 % of its pixels, mean 1.6): a picture may
# differ in this share of its pixels by more than the tolerance, and this much on average.
MOST_DIFFERING_PIXELS = 0.12
LARGEST_MEAN_DIFFERENCE = 2.0


def run_native(program, script, data, folder):
    done = subprocess.run(
        [program, "--headless", "--script", script, "--data-dir", data],
        cwd=folder,
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        timeout=600,
        env=dict(os.environ, EGL_PLATFORM="surfaceless"),
    )
    return done.returncode, done.stdout.decode(errors="replace").splitlines()


def run_browser(site, script, data, folder):
    result = subprocess.run(
        [sys.executable, run_script.__file__, "--site", site, "--data", data, script],
        cwd=folder,
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        timeout=900,
    )
    if result.returncode == 1 and result.stderr.startswith(b"run-script:"):
        sys.stderr.write(result.stderr.decode(errors="replace"))
    return result.returncode, result.stdout.decode(errors="replace").splitlines()


def first_difference(native, web):
    for number, (a, b) in enumerate(zip(native, web), start=1):
        if a != b:
            return number, a, b
    if len(native) != len(web):
        number = min(len(native), len(web)) + 1
        a = native[number - 1] if number <= len(native) else "(the output ends)"
        b = web[number - 1] if number <= len(web) else "(the output ends)"
        return number, a, b
    return None


def compare_snapshots(script, native_folder, web_folder):
    problems = []
    for name in run_script.snapshot_names(script):
        native_png = os.path.join(native_folder, name)
        web_png = os.path.join(web_folder, name)
        if not os.path.exists(native_png):
            continue
        if not os.path.exists(web_png):
            problems.append("the browser wrote no snapshot %s" % name)
            continue
        share, mean = pngimage.compare(pngimage.read_png(native_png), pngimage.read_png(web_png))
        if share > MOST_DIFFERING_PIXELS or mean > LARGEST_MEAN_DIFFERENCE:
            problems.append("snapshot %s: %.2f%% of the pixels differ (mean %.2f)" % (name, share * 100, mean))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native", required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("script")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.site, "tulagala.wasm")):
        print("web: skipped, no browser build in %s (the emscripten toolchain could not be installed)" % options.site)
        return 3
    if not browser.find_chromium():
        print("web: skipped, no Chromium to run the browser build in (tools/setup.sh installs it)")
        return 3
    script = os.path.abspath(options.script)
    program = os.path.abspath(options.native)
    site = os.path.abspath(options.site)
    work = tempfile.mkdtemp(prefix="tulagala-compare-")
    failed = True
    try:
        native_folder = os.path.join(work, "native")
        web_folder = os.path.join(work, "web")
        os.mkdir(native_folder)
        os.mkdir(web_folder)
        # The same data folder on both sides, so the paths in the trace agree.
        data = os.path.join(work, "data")
        os.mkdir(data)
        native_code, native = run_native(program, script, data, native_folder)
        web_code, web = run_browser(site, script, data, web_folder)
        failed = False
        difference = first_difference(native, web)
        if difference:
            number, a, b = difference
            print("%s: the outputs differ first at line %d" % (options.script, number))
            print("  desktop: %s" % a)
            print("  browser: %s" % b)
            failed = True
        if native_code != web_code:
            print("%s: exit code %d on the desktop, %d in the browser" % (options.script, native_code, web_code))
            failed = True
        for problem in compare_snapshots(script, native_folder, web_folder):
            print("%s: %s" % (options.script, problem))
            failed = True
        if not failed:
            print("%s: %d lines alike, exit code %d" % (options.script, len(native), native_code))
        else:
            # Both sides' snapshots stay for a look at what differed.
            print("%s: the snapshots of both sides are kept in %s" % (options.script, work))
        return 1 if failed else 0
    finally:
        if not failed:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
