"""What one run of the program came to: its failure class, or None when it went well."""

import re

CRASH, SANITIZER, HANG, MISSING, ERROR = "crash", "sanitizer", "hang", "missing", "error"
CLASSES = [CRASH, SANITIZER, HANG, MISSING, ERROR]

# LeakSanitizer's own stop-the-world tracer failing at exit: no report about the program.
TRACER = "tracer"

_SANITIZER_REPORT = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer): |runtime error: |ERROR: UndefinedBehaviorSanitizer|"
    r"SUMMARY: (AddressSanitizer|UndefinedBehaviorSanitizer|LeakSanitizer)")
_TRACER_FAILURE = re.compile(r"Tracer caught signal|LeakSanitizer has encountered a fatal error")
_SCRIPT_ERROR = re.compile(r"^tulagala: .*, line \d+: ", re.M)
_MISSING_ASSET = re.compile(r"^\d+\.\d{3} missing (.*)$", re.M)
_MISSING_METHOD = re.compile(r"^\d+\.\d{3} host (\S+) missing$", re.M)
_OFFER = re.compile(r"^host offer (\S+) (on|off)\s*$", re.M)


class Run:
    """The outcome of one program run."""

    def __init__(self, returncode, stdout, stderr, timed_out, wall):
        self.returncode = returncode
        self.stdout = stdout
        self.stderr = stderr
        self.timed_out = timed_out
        self.wall = wall


def withdrawn_methods(script_text):
    """The host methods a script withdraws at some point: their `missing` lines are expected."""
    return {m.group(1) for m in _OFFER.finditer(script_text) if m.group(2) == "off"}


def unexpected_missing(run, script_text):
    """The `missing` lines of the trace the script does not explain."""
    lines = ["missing " + m.group(1) for m in _MISSING_ASSET.finditer(run.stdout)]
    withdrawn = withdrawn_methods(script_text)
    lines += ["host %s missing" % m.group(1) for m in _MISSING_METHOD.finditer(run.stdout)
              if m.group(1) not in withdrawn]
    return lines


def classify(run, script_text, allow_missing=False):
    """Returns one of CLASSES, TRACER, or None for a clean run."""
    if run.timed_out:
        return HANG
    if _SANITIZER_REPORT.search(run.stderr):
        return SANITIZER
    if _TRACER_FAILURE.search(run.stderr):
        return TRACER
    if run.returncode < 0 or run.returncode > 2:
        return CRASH
    if run.returncode != 0 or _SCRIPT_ERROR.search(run.stderr):
        return ERROR
    if not allow_missing and unexpected_missing(run, script_text):
        return MISSING
    return None


_FIRST_FRAME = re.compile(r"#\d+ 0x[0-9a-f]+ in (\S+)")
_REPORT_KIND = re.compile(r"(ERROR: \w+: [\w-]+|runtime error: [^\n]*|Tracer caught signal \d+)")


def signature(outcome, run, script_text):
    """A short text that tells one fault from another, for reducing each fault once."""
    if outcome == MISSING:
        return outcome + ": " + unexpected_missing(run, script_text)[0]
    if outcome in (SANITIZER, CRASH):
        kind = _REPORT_KIND.search(run.stderr)
        frames = [f for f in _FIRST_FRAME.findall(run.stderr) if "sanitizer" not in f and "__" not in f][:3]
        return "%s: %s %s exit=%d" % (outcome, kind.group(1) if kind else "", " ".join(frames), run.returncode)
    if outcome == ERROR:
        lines = [line for line in run.stderr.splitlines() if line.startswith("tulagala:")]
        return outcome + ": " + re.sub(r"^tulagala: [^,]*, line \d+: ", "", lines[0] if lines else "")
    return outcome
