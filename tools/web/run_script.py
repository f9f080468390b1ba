"""Runs a scenario in the browser build, in headless Chromium, and prints what the desktop program
prints for it: the trace and the answers on standard output, messages on standard error, the same
exit code (0, 1 when the script cannot be read, 2 on a script error).

Pictures the script's snapshot commands write land in the working folder, as they do natively.

python3 tools/web/run_script.py [--site DIR] [--data DIR] SCRIPT
"""

import argparse
import base64
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_SITE = os.path.join(HERE, "..", "..", "build-web", "site")
# A scenario of a few minutes of game time runs in seconds; this is for one that hangs.
TIMEOUT_SECONDS = 600


def site_with_script(site, script):
    """A folder serving the site's files and the script beside them, as /scenario-input.txt."""
    folder = tempfile.mkdtemp(prefix="tulagala-run-")
    for name in os.listdir(site):
        os.symlink(os.path.abspath(os.path.join(site, name)), os.path.join(folder, name))
    shutil.copyfile(script, os.path.join(folder, "scenario-input.txt"))
    return folder


# The page names the data folder only in this form: an absolute path of plain characters.
DATA_FOLDER = re.compile(r"^/[A-Za-z0-9._/-]+$")


def snapshot_names(script):
    names = []
    with open(script, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            words = line.split("#", 1)[0].split()
            if len(words) == 2 and words[0] == "snapshot":
                names.append(words[1])
    return names


def copy_snapshots(page, names):
    """The pictures the browser wrote in its own file system, written here under the same names."""
    for name in names:
        data = page.evaluate(
            "(function(n){try{var b=Module.FS.readFile(n);var s='';for(var i=0;i<b.length;i+=8192)"
            "s+=String.fromCharCode.apply(null,b.subarray(i,i+8192));return btoa(s);}catch(e){return null;}})(%s)"
            % json_text(name)
        )
        if data is not None:
            with open(name, "wb") as out:
                out.write(base64.b64decode(data))


def json_text(value):
    import json

    return json.dumps(value)


def run(site, script, data=None):
    if not os.path.isfile(os.path.join(site, "tulagala.wasm")):
        print("run-script: no browser build in %s (tools/web/build.sh makes it)" % site, file=sys.stderr)
        return 1
    try:
        with open(script, "rb"):
            pass
    except OSError as error:
        print("tulagala: cannot read %s: %s" % (script, error.strerror), file=sys.stderr)
        return 1
    folder = site_with_script(site, script)
    server = browser.SiteServer(folder)
    try:
        with browser.Browser() as page:
            address = server.origin + "/index.html?script=scenario-input.txt"
            if data:
                address += "&data=" + data
            page.goto(address)
            page.wait_for("window.tulaScript && window.tulaScript.done", timeout=TIMEOUT_SECONDS, what="the scenario")
            result = page.evaluate("window.tulaScript")
            copy_snapshots(page, snapshot_names(script))
    finally:
        server.close()
        shutil.rmtree(folder, ignore_errors=True)
    out = "".join(line + "\n" for line in result["output"])
    sys.stdout.write(out)
    sys.stdout.flush()
    for line in result["errors"]:
        # The page names the script by its place in the browser's file system.
        print(line.replace("/scenario.txt", script), file=sys.stderr)
    return result["code"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=os.environ.get("TULA_WEB_SITE", DEFAULT_SITE))
    parser.add_argument("--data", help="the data folder inside the browser (an absolute path)")
    parser.add_argument("script")
    options = parser.parse_args()
    if options.data and not DATA_FOLDER.match(options.data):
        print("run-script: --data wants an absolute path of letters, digits and ._/-", file=sys.stderr)
        return 2
    try:
        return run(options.site, options.script, options.data)
    except browser.BrowserError as error:
        print("run-script: %s" % error, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
