"""The browser test: the page in headless Chromium, played as a person would.

- while the asset pack downloads (slowed down) a bar fills, and goes once it is there;
- a round play button covers the game once loaded; a tap on it takes it away;
- the street is drawn: the page's screenshot against the desktop program's snapshot of the street's
  title view (same size, same seed-free start), a few per cent of pixels apart at most;
- no sound before the tap on the play button, though the street asks for its music; sound after it;
- a tap on the start button (a pen) and one on a building (a finger, through the browser's touch
  input) open that building's house; a second finger tapping another building meanwhile is ignored;
- the browser's back button is the back key: the room goes back to the street, and a second back
  stays on the page;
- the progress survives a reload: the settings the first visit saved are there on the second;
- the photo panel's save offers a PNG download of the window's size; its share hands the PNG file
  to the browser's share sheet where the browser has one that takes files.

python3 tools/web/page_test.py --native PROGRAM --site DIR [--keep DIR]
Exit code 0 when all hold, 1 otherwise, 3 (a skip) without the browser build or Chromium.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import pngimage  # noqa: E402

STREET = 7
# Where the start button and the room building are on a 1024 x 768 page (from the top-left), as
# `print node` gives them in the desktop's scenario runner.
START_BUTTON = (530, 498)
ROOM_BUILDING = (560, 480)
ROOM_HOUSE = 18
# Another building, up the street (it opens house 10).
OTHER_BUILDING = (512, 60)
# The album house: its menu bar's opener and camera, the photo panel's save and share buttons.
ALBUM_HOUSE = 29
MENU_OPENER = (58, 58)
MENU_CAMERA = (58, 376)
PHOTO_SAVE = (850, 693)
PHOTO_SHARE = (512, 693)
# The play button sits in the middle of the page.
PLAY_BUTTON = (512, 384)
# The asset pack slowed to this, so the loading bar is seen part filled.
SLOW_LOAD_BYTES_PER_SECOND = 4 * 1024 * 1024
# The title view is still once its start button is ready, 5.3 s after the start.
TITLE_SETTLED_SECONDS = 7
# llvmpipe and SwiftShader differ at edges; anything more is a drawing fault.
MOST_DIFFERING_PIXELS = 0.03

TITLE_SCRIPT = "start\nwait %d\nsnapshot title.png\n" % TITLE_SETTLED_SECONDS


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def native_title(program, folder):
    script = os.path.join(folder, "title.txt")
    with open(script, "w") as out:
        out.write(TITLE_SCRIPT)
    subprocess.run([program, "--headless", "--script", script], cwd=folder, check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, EGL_PLATFORM="surfaceless"), timeout=300)
    return os.path.join(folder, "title.png")


def trace(page):
    return page.evaluate("Module.tula.trace")


def game_seconds(page):
    lines = trace(page)
    return float(lines[-1].split()[0]) if lines else 0.0


def wait_game_time(page, seconds):
    page.wait_for("Module.tula.trace.length && parseFloat(Module.tula.trace[Module.tula.trace.length-1]) >= 0 &&"
                  " Module.tula.framesDrawn >= %d" % int(seconds * 60), timeout=120, what="%.1f s of play" % seconds)


def wait_more_game_time(page, seconds):
    # Game time, not the wall's: a busy machine stretches the panels' animations.
    wait_game_time(page, page.evaluate("Module.tula.framesDrawn") / 60.0 + seconds)


def watch_loading(page, origin, folder):
    page.throttle(SLOW_LOAD_BYTES_PER_SECOND)
    page.goto(origin + "/index.html")
    page.wait_for("Module.tula && Module.tula.loaded.some(function(p) { return p >= 10 && p <= 80; })", timeout=60,
                  what="the loading bar part filled")
    check(page.evaluate("!document.getElementById('loading').hidden && "
                        "document.getElementById('loading-fill').getBoundingClientRect().width > 0"),
          "no loading bar shown while the pack downloads")
    page.screenshot(os.path.join(folder, "page-loading.png"))
    page.throttle(None)
    page.wait_for("!document.getElementById('play').hidden", timeout=120, what="the play button")
    loaded = page.evaluate("Module.tula.loaded")
    check(loaded == sorted(loaded) and loaded[-1] == 100, "the bar did not fill steadily to the end: %s" % loaded)
    check(page.evaluate("document.getElementById('loading').hidden"), "the loading bar stayed after the load")


def tap_play(page, folder):
    # The game runs behind the button: the street comes and asks for its music, silently.
    page.wait_for("Module.tula.house === %d" % STREET, timeout=120, what="the street")
    page.wait_for("Module.tula.trace.some(function(line) { return line.indexOf(' music play ') >= 0; })",
                  timeout=60, what="the street's music to be asked for")
    page.screenshot(os.path.join(folder, "page-play.png"))
    sound = page.evaluate("Module.tulaAudio")
    check(sound["contexts"] == 0 and sound["started"] == 0, "sound before the first tap: %s" % sound)
    page.tap(*PLAY_BUTTON)
    page.wait_for("Module.tulaAudio.contexts === 1 && Module.tulaAudio.started > 0", timeout=30,
                  what="sound after the tap on the play button")
    check(page.evaluate("document.getElementById('play').hidden"), "the play button stayed after its tap")


def first_visit(page, origin, folder, title_png):
    watch_loading(page, origin, folder)
    tap_play(page, folder)
    wait_game_time(page, TITLE_SETTLED_SECONDS + 0.5)
    shot = os.path.join(folder, "page-title.png")
    page.screenshot(shot)
    share, mean = pngimage.compare(pngimage.read_png(title_png), pngimage.read_png(shot))
    check(share <= MOST_DIFFERING_PIXELS,
          "the page's street differs from the desktop's in %.1f%% of its pixels (mean %.1f); see %s" %
          (share * 100, mean, shot))
    lines = trace(page)
    check(any(line.endswith(" setting money=300") for line in lines), "the first visit gave no coins")
    check(page.evaluate("Module.tulaStorage.settingsAtLoad") is None, "a fresh profile had settings kept")
    page.wait_for("Module.tulaStorage.saves > 0", timeout=30, what="the progress to be kept")

    before_pen = len(trace(page))
    page.pen(*START_BUTTON)
    page.wait_for("Module.tula.trace.slice(%d).some(function(line) { return line.indexOf(' effect play ') >= 0; })"
                  % before_pen, timeout=30, what="the start button's sound after a pen's tap")
    # The pan down to the street takes game time, which a busy machine stretches: wait for frames.
    wait_more_game_time(page, 5)
    # One finger: held on the room building while a second taps another, the first one counts.
    page.second_finger(ROOM_BUILDING, OTHER_BUILDING)
    page.wait_for("Module.tula.house === %d" % ROOM_HOUSE, timeout=120,
                  what="the held finger's house to open (the room house)")
    page.screenshot(os.path.join(folder, "page-room.png"))
    browser_back(page)
    page.wait_for("Module.tulaStorage.saves > 0 && !Module.tulaStorage.saving", timeout=30, what="the last save")
    return page.evaluate("Module.FS.readFile('/kept/settings.json', {encoding: 'utf8'})")


def browser_back(page):
    # Seven seconds into the room (opened from the street, it takes no back key for its first five or
    # so, natively too), back leaves it for its hall, as the back key does natively.
    drawn = page.evaluate("Module.tula.framesDrawn")
    page.wait_for("Module.tula.framesDrawn >= %d + 420" % drawn, timeout=60, what="the room to settle")
    page.evaluate("window.tulaSamePage = true")
    page.go_back()
    page.wait_for("Module.tula.house !== %d" % ROOM_HOUSE, timeout=30, what="the back button to leave the room")
    page.go_back()
    drawn = page.evaluate("Module.tula.framesDrawn")
    page.wait_for("Module.tula.framesDrawn > %d + 30" % drawn, timeout=30, what="frames after a second back")
    check(page.evaluate("window.tulaSamePage === true && location.pathname.endsWith('/index.html')"),
          "a second back left the page")


def second_visit(page, origin, saved, folder):
    page.goto(origin + "/index.html?house=%d" % ALBUM_HOUSE)
    page.wait_for("Module.tula && Module.tula.house === %d" % ALBUM_HOUSE, timeout=120,
                  what="the album house after a reload")
    page.tap(*PLAY_BUTTON)
    found = page.evaluate("Module.tulaStorage.settingsAtLoad")
    check(found == saved, "the settings kept before the reload were not found after it: %r, not %r" % (found, saved))
    photo_hand_over(page, folder)


def photo_hand_over(page, folder):
    downloads = os.path.join(folder, "downloads")
    os.makedirs(downloads, exist_ok=True)
    page.allow_downloads(downloads)
    wait_game_time(page, 2.5)
    page.touch(*MENU_OPENER)
    wait_more_game_time(page, 1.5)
    page.touch(*MENU_CAMERA)
    wait_more_game_time(page, 1)
    page.touch(*PHOTO_SAVE)
    page.wait_for("Module.tula.pictures.length === 1", timeout=30, what="the save to offer the picture")
    saved = page.evaluate("Module.tula.pictures[0]")
    check(saved["kind"] == "save" and saved["how"] == "download", "the save offered no download: %s" % saved)
    path = os.path.join(downloads, saved["name"])
    deadline = time.monotonic() + 30
    while not os.path.isfile(path) and time.monotonic() < deadline:
        time.sleep(0.2)
    check(os.path.isfile(path), "no download %s arrived: %s" % (saved["name"], os.listdir(downloads)))
    width, height, _ = pngimage.read_png(path)
    check((width, height) == (page.width, page.height),
          "the downloaded picture is %dx%d, not the window's %dx%d" % (width, height, page.width, page.height))
    # A browser that shares files: the share button hands it the same PNG.
    page.evaluate("""(function() {
      window.tulaShared = [];
      navigator.canShare = function(data) { return !!(data && data.files && data.files.length); };
      navigator.share = function(data) {
        return data.files[0].arrayBuffer().then(function(buffer) {
          var head = Array.from(new Uint8Array(buffer, 0, 8));
          window.tulaShared.push({name: data.files[0].name, type: data.files[0].type, bytes: buffer.byteLength,
                                  png: head.join() === '137,80,78,71,13,10,26,10'});
        });
      };
    })()""")
    page.touch(*PHOTO_SHARE)
    page.wait_for("window.tulaShared.length === 1", timeout=30, what="the share to reach the share sheet")
    shared = page.evaluate("window.tulaShared[0]")
    check(shared["png"] and shared["type"] == "image/png" and shared["bytes"] == os.path.getsize(path),
          "the share sheet got %s, not the saved PNG" % shared)
    check(page.evaluate("Module.tula.pictures[1].how") == "share", "the share went elsewhere")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native", required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("--keep", help="a folder to keep the screenshots in")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.site, "tulagala.wasm")):
        print("web: skipped, no browser build in %s (the emscripten toolchain could not be installed)" % options.site)
        return 3
    if not browser.find_chromium():
        print("web: skipped, no Chromium to run the browser build in (tools/setup.sh installs it)")
        return 3
    folder = options.keep or tempfile.mkdtemp(prefix="tulagala-page-")
    os.makedirs(folder, exist_ok=True)
    server = browser.SiteServer(os.path.abspath(options.site))
    try:
        title_png = native_title(os.path.abspath(options.native), folder)
        with browser.Browser() as page:
            try:
                saved = first_visit(page, server.origin, folder, title_png)
                second_visit(page, server.origin, saved, folder)
            except (Failure, browser.BrowserError) as problem:
                print("web page: %s" % problem)
                for line in page.console[-10:]:
                    print("  console: %s" % line)
                return 1
        print("web page: a loading bar, a play button, the street drawn, silent until the play button's tap, a pen's tap, a house opened by the first of two fingers, the browser's"
              " back as the back key, progress kept, the photo downloaded and shared")
        return 0
    finally:
        server.close()
        if not options.keep:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
