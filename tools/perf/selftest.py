"""The figures tool on the built program: two short scenarios, one run each, and the table rows
they must give (the stats line read, draws counted, the house build kept apart).

python3 tools/perf/selftest.py BUILD_DIR"""

import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    build = sys.argv[1]
    done = subprocess.run([sys.executable, os.path.join(HERE, "figures.py"), build, "--runs", "1", "--only",
                           "startup.scenario", "house_change.scenario"], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    rows = {cells[0]: cells for cells in
            ([c.strip() for c in line.strip("|").split("|")] for line in done.stdout.splitlines()
             if line.startswith("| ") and line.count("|") == 11)}
    assert set(rows) >= {"startup.scenario", "house_change.scenario"}, done.stdout
    change = rows["house_change.scenario"]
    draws_median, draws_max = (int(n) for n in change[2].split(" / "))
    assert 0 < draws_median <= draws_max, change
    assert re.fullmatch(r"\d+\.\d \(\d+\.\d{3} s, (23 table|10 street return)\)", change[6]), change
    assert float(change[7]) > 0, change  # the street built after the table
    assert float(rows["startup.scenario"][7]) == 0, rows["startup.scenario"]  # no house change
    assert all(float(change[i]) > 0 for i in (8, 9)), change
    print("figures selftest: 2 passed, 0 failed")


if __name__ == "__main__":
    main()
