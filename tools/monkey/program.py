"""Runs the game program on a script, with the sanitizers' settings and a wall-time bound."""

import os
import re
import subprocess
import tempfile
import time

from classify import Run

# intercept_tls_get_addr=0: LeakSanitizer's tracer then does not walk the dynamic TLS blocks it
# recorded, one of which (a GL driver's, freed when the driver is unloaded) it read after it had
# gone, now and then, crashing at exit. Pointers held only in such blocks are then not scanned:
# that could add a leak report, never hide one.
SANITIZER_ENV = {
    "LP_NUM_THREADS": "0",
    "EGL_PLATFORM": "surfaceless",
    "MESA_SHADER_CACHE_DISABLE": "true",
    "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
}


def sanitizer_env():
    env = dict(os.environ)
    env.update(SANITIZER_ENV)
    return env


def time_bound(frames, base=30.0, per_frame=0.01):
    """Wall seconds a run may take before it counts as hung: a start-up allowance plus a
    share per frame of game time (the sanitizer build runs a frame in about a millisecond)."""
    return base + per_frame * frames


def run_script(program, script_text, bound, extra_args=()):
    """Runs `program --headless --script` on the text; returns a Run."""
    with tempfile.TemporaryDirectory(prefix="monkey-") as folder:
        path = os.path.join(folder, "script.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script_text)
        args = [program, "--headless", "--script", path] + list(extra_args)
        start = time.monotonic()
        proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=folder,
                                env=sanitizer_env(), start_new_session=True)
        try:
            out, err = proc.communicate(timeout=bound)
            timed_out = False
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, 9)
            out, err = proc.communicate()
            timed_out = True
        return Run(proc.returncode, out.decode("utf-8", "replace"), err.decode("utf-8", "replace"),
                   timed_out, time.monotonic() - start)


def houses_of(program, fallback):
    """The start houses the program takes, from its refusal of house 0."""
    proc = subprocess.run([program, "--headless", "--house", "0"], capture_output=True, env=sanitizer_env(),
                          timeout=60)
    match = re.search(r"the houses are ([\d, ]+)", proc.stderr.decode("utf-8", "replace"))
    return [int(n) for n in match.group(1).split(",")] if match else list(fallback)
