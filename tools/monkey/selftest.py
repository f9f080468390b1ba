"""Self-test of the monkey's classifier and reducer, with a fake program in place of the game."""

import os
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from classify import CRASH, ERROR, HANG, MISSING, SANITIZER, TRACER, Run, classify  # noqa: E402
from generate import Generator  # noqa: E402
from monkey import reduce_failure  # noqa: E402
from reduce import reduce_lines  # noqa: E402

# Crashes (SIGSEGV) when its script holds both lines, whatever else it holds.
FAKE_PROGRAM = """#!/bin/sh
script="$3"
if grep -qx 'tap 10 20' "$script" && grep -qx 'key back' "$script"; then
  kill -SEGV $$
fi
exit 0
"""


class ClassifyTest(unittest.TestCase):
    def test_outcomes(self):
        offered_off = "host offer showMessage off\n"
        cases = [
            (Run(0, "0.000 house 7\n", "", False, 1), "", None),
            (Run(-9, "", "", True, 1), "", HANG),
            (Run(1, "", "==1==ERROR: AddressSanitizer: heap-use-after-free", False, 1), "", SANITIZER),
            (Run(1, "", "a.cpp:3:5: runtime error: signed integer overflow", False, 1), "", SANITIZER),
            (Run(1, "", "Tracer caught signal 11: addr=0x0\n==1==LeakSanitizer has encountered a fatal error.",
                 False, 1), "", TRACER),
            # A real leak report is never taken for the tracer's failure.
            (Run(1, "", "==1==ERROR: LeakSanitizer: detected memory leaks\nTracer caught signal 11", False, 1),
             "", SANITIZER),
            (Run(-11, "", "", False, 1), "", CRASH),
            (Run(134, "", "", False, 1), "", CRASH),
            (Run(2, "", "tulagala: s.txt, line 3: unknown command \"tapp\"", False, 1), "", ERROR),
            (Run(0, "1.000 missing jiejing.csb\n", "", False, 1), "", MISSING),
            (Run(0, "1.000 host showMessage missing\n", "", False, 1), "", MISSING),
            (Run(0, "1.000 host showMessage missing\n", "", False, 1), offered_off, None),
        ]
        for run, script, expected in cases:
            with self.subTest(stdout=run.stdout, stderr=run.stderr, code=run.returncode):
                self.assertEqual(classify(run, script), expected)


class ReduceTest(unittest.TestCase):
    def test_two_needed_lines_are_kept_and_nothing_else(self):
        lines = ["line %d" % i for i in range(60)]
        needed = {"line 7", "line 41"}
        reduced = reduce_lines(lines, lambda c: needed <= set(c))
        self.assertEqual(reduced, ["line 7", "line 41"])

    def test_a_failure_needing_no_line_reduces_to_nothing(self):
        self.assertEqual(reduce_lines(["a", "b", "c"], lambda c: True), [])

    def test_fake_program_crash_reduced_to_its_two_lines(self):
        played = [line for line in Generator(5).script(7, 60).lines if line not in ("tap 10 20", "key back")]
        lines = played[:30] + ["tap 10 20"] + played[30:] + ["key back", "frames 3"]
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "fake")
            with open(program, "w") as f:
                f.write(FAKE_PROGRAM)
            os.chmod(program, os.stat(program).st_mode | stat.S_IEXEC)
            reduced = reduce_failure(program, "\n".join(lines) + "\n", CRASH, 2000)
        self.assertEqual(reduced, ["tap 10 20", "key back"])


class GeneratorTest(unittest.TestCase):
    def test_a_seed_gives_the_same_script(self):
        self.assertEqual(Generator(9).script(21, 200).lines, Generator(9).script(21, 200).lines)
        self.assertNotEqual(Generator(9).script(21, 200).lines, Generator(10).script(21, 200).lines)


if __name__ == "__main__":
    unittest.main()
