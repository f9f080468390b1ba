"""The browser build's figures for docs/web.md: download sizes, time to the first frame and to the
street, and the median frame times in the street and in two houses, in headless Chromium on
SwiftShader. The game times its frames in batches of 60 with the page's clock (5 us steps: the
server sends the cross-origin isolation headers) and reports each batch's means per frame: the
update (input, actions, timers), the scene's drawing (visit, draw list and WebGL calls) and the
whole frame (with the host's overlay and the present); the figures are the medians over batches.
python3 tools/web/figures.py [--site DIR]"""

import argparse
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

HOUSES = {"the street": 7, "the table house": 23, "the room": 18}


def sizes(site):
    for name in ("tulagala.wasm", "tulagala.data", "tulagala.js"):
        data = open(os.path.join(site, name), "rb").read()
        print("%-14s %9d bytes, %9d gzipped" % (name, len(data), len(gzip.compress(data, 9))))


def median_frame(page, origin, house):
    page.goto(origin + "/index.html?house=%d" % house)
    page.wait_for("Module.tula && Module.tula.house === %d && Module.tula.framesDrawn > 120" % house, timeout=120)
    time.sleep(10)
    batches = [b for b in page.evaluate("Module.tula.frameMs") if b["house"] == house]
    return {part: statistics.median(b[part] for b in batches) for part in ("update", "draw", "whole")}, len(batches)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", default=os.path.join(os.path.dirname(__file__), "..", "..", "build-web", "site"))
    site = os.path.abspath(parser.parse_args().site)
    sizes(site)
    server = browser.SiteServer(site)
    try:
        with browser.Browser() as page:
            page.goto(server.origin + "/index.html")
            page.wait_for("Module.tula && Module.tula.houseFrames[7]", timeout=120)
            print("first frame %.0f ms, the street %.0f ms after navigation" %
                  (page.evaluate("Module.tula.firstFrameMs"), page.evaluate("Module.tula.houseFrames[7]")))
            print("cross-origin isolated: %s" % page.evaluate("crossOriginIsolated"))
            for name, house in HOUSES.items():
                median, count = median_frame(page, server.origin, house)
                print("median frame in %s (%d batches of 60): update %.3f ms, scene drawing %.3f ms, whole %.3f ms" %
                      (name, count, median["update"], median["draw"], median["whole"]))
    finally:
        server.close()


if __name__ == "__main__":
    main()
