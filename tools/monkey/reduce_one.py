"""Reduces one failing script again: reduce_one.py PROGRAM SCRIPT CLASS [MAX_TESTS]."""

import sys

from monkey import reduce_failure

if __name__ == "__main__":
    program, path, outcome = sys.argv[1:4]
    max_tests = int(sys.argv[4]) if len(sys.argv) > 4 else 1000
    with open(path, encoding="utf-8") as f:
        print("\n".join(reduce_failure(program, f.read(), outcome, max_tests)))
