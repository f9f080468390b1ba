"""Headless Chromium driven over the DevTools protocol on a pipe (fds 3 and 4), and a static web
server for the built site on the loopback address. Python's standard library only.

Used by run-script.py (scenarios in the browser), page_test.py (the browser test) and figures.py.
"""

import fcntl
import functools
import http.server
import json
import select
import os
import shutil
import subprocess
import tempfile
import threading
import time


class BrowserError(Exception):
    pass


def find_chromium():
    """TULA_CHROMIUM, else chromium (or chromium-browser, google-chrome) on the PATH."""
    named = os.environ.get("TULA_CHROMIUM")
    if named:
        return named
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


def high_fd(fd):
    moved = fcntl.fcntl(fd, fcntl.F_DUPFD, 10)
    os.close(fd)
    return moved


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map)
    extensions_map.update({".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"})

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass

    def end_headers(self):
        # Every run loads the build as it is now.
        self.send_header("Cache-Control", "no-store")
        # Cross-origin isolated, so that the page's clock steps by 5 us, not 100 us (the frame times).
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


class SiteServer:
    """Serves a folder on 127.0.0.1 at a free port, in a thread, until closed."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    @property
    def origin(self):
        return "http://127.0.0.1:%d" % self.httpd.server_address[1]

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """One headless Chromium with a fresh profile, and one page in it."""

    def __init__(self, chromium=None, width=1024, height=768):
        chromium = chromium or find_chromium()
        if not chromium:
            raise BrowserError("no Chromium found (install it with tools/setup.sh, or set TULA_CHROMIUM)")
        self.profile = tempfile.mkdtemp(prefix="tulagala-chromium-")
        args = [
            chromium,
            "--headless=new",
            "--use-angle=swiftshader",
            "--enable-unsafe-swiftshader",
            "--remote-debugging-pipe",
            "--user-data-dir=" + self.profile,
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--no-first-run",
            "--disable-quic",
            "--no-default-browser-check",
            "--autoplay-policy=user-gesture-required",
            "--window-size=%d,%d" % (width, height),
        ]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        # Above 4, so that placing one pipe end on 3 or 4 cannot close the other.
        to_browser_read = high_fd(to_browser_read)
        from_browser_write = high_fd(from_browser_write)
        # The browser reads commands on fd 3 and writes answers on fd 4: bash puts the pipes there.
        place = 'r=$1; w=$2; shift 2; eval "exec 3<&$r 4>&$w $r<&- $w>&-"; exec "$@"'
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            ["/bin/bash", "-c", place, "bash", str(to_browser_read), str(from_browser_write)] + args,
            stdin=subprocess.DEVNULL,
            stdout=self.log,
            stderr=self.log,
            pass_fds=(to_browser_read, from_browser_write),
        )
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None
        self.console = []
        self.touch_screen = False
        self.width = width
        self.height = height
        self.open_page()

    # -- the protocol --------------------------------------------------------------------------

    def send(self, method, params=None, session=True, timeout=60):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        try:
            os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        except BrokenPipeError:
            raise BrowserError("the browser has gone" + self.last_words()) from None
        deadline = time.monotonic() + timeout
        while True:
            reply = self.read_message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise BrowserError("%s: %s" % (method, reply["error"].get("message")))
                return reply.get("result", {})
            self.note_event(reply)

    def read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.monotonic() > deadline:
                raise BrowserError("the browser did not answer in time")
            ready, _, _ = select.select([self.from_browser], [], [], 0.5)
            if ready:
                chunk = os.read(self.from_browser, 1 << 16)
                if not chunk:
                    raise BrowserError("the browser closed its pipe" + self.last_words())
                self.buffer += chunk
        text, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(text)

    def last_words(self):
        self.log.seek(0)
        text = self.log.read().decode(errors="replace").strip().splitlines()
        return (": " + " / ".join(text[-3:])) if text else ""

    def note_event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            params = message["params"]
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))

    def open_page(self):
        target = self.send("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True}, session=False)[
            "sessionId"
        ]
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send(
            "Emulation.setDeviceMetricsOverride",
            {"width": self.width, "height": self.height, "deviceScaleFactor": 1, "mobile": False},
        )

    # -- what the tests do ---------------------------------------------------------------------

    def goto(self, url):
        self.send("Page.navigate", {"url": url})

    def reload(self):
        self.send("Page.reload", {"ignoreCache": True})

    def evaluate(self, expression, timeout=60):
        result = self.send(
            "Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True}, timeout=timeout
        )
        if "exceptionDetails" in result:
            raise BrowserError("evaluate %s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result.get("result", {}).get("value")

    def wait_for(self, expression, timeout=120, what=None):
        """Polls until the expression is true; returns its value."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except BrowserError:
                value = None
            if value:
                return value
            time.sleep(0.05)
        raise BrowserError("timed out waiting for %s" % (what or expression))

    def tap(self, x, y):
        """A mouse press and release at page point (x, y), as a person's click."""
        for kind in ("mousePressed", "mouseReleased"):
            self.send(
                "Input.dispatchMouseEvent",
                {"type": kind, "x": x, "y": y, "button": "left", "buttons": 1 if kind == "mousePressed" else 0,
                 "clickCount": 1},
            )

    def pen(self, x, y):
        """A pen put down and lifted at page point (x, y)."""
        for kind in ("mousePressed", "mouseReleased"):
            self.send(
                "Input.dispatchMouseEvent",
                {"type": kind, "x": x, "y": y, "button": "left", "buttons": 1 if kind == "mousePressed" else 0,
                 "clickCount": 1, "pointerType": "pen"},
            )

    def throttle(self, bytes_per_second):
        """Downloads come at most this fast; None lifts the limit."""
        self.send("Network.enable")
        limit = bytes_per_second or -1
        self.send("Network.emulateNetworkConditions",
                  {"offline": False, "latency": 0, "downloadThroughput": limit, "uploadThroughput": -1})

    def touch_points(self, *steps):
        """Touch events in turn, each a list of the (id, x, y) fingers then on the screen."""
        if not self.touch_screen:
            self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 2})
            self.touch_screen = True
        fingers = {}
        for step in steps:
            down = {finger: (x, y) for finger, x, y in step}
            lifted = {finger: point for finger, point in fingers.items() if finger not in down}
            # A touchStart lists the fingers down; Chromium lifts the fingers a touchEnd lists.
            kind, listed = ("touchEnd", lifted) if lifted else ("touchStart", down)
            fingers = down
            points = [{"x": x, "y": y, "id": finger, "radiusX": 4, "radiusY": 4, "force": 1}
                      for finger, (x, y) in sorted(listed.items())]
            self.send("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def touch(self, x, y):
        """A finger put down and lifted at page point (x, y), through the browser's touch input."""
        self.touch_points([(1, x, y)], [])

    def second_finger(self, held, tapped):
        """A finger held at point held while a second one taps point tapped; then the first lifts."""
        first = (1,) + tuple(held)
        second = (2,) + tuple(tapped)
        self.touch_points([first], [first, second], [first], [])

    def go_back(self):
        """The browser's back button: the history entry before the current one."""
        history = self.send("Page.getNavigationHistory")
        index = history["currentIndex"]
        if index < 1:
            raise BrowserError("there is no history entry to go back to")
        self.send("Page.navigateToHistoryEntry", {"entryId": history["entries"][index - 1]["id"]})

    def allow_downloads(self, folder):
        """Downloads land in folder, under the names the page gives them."""
        self.send("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder}, session=False)

    def screenshot(self, path):
        import base64

        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def close(self):
        try:
            self.send("Browser.close", session=False, timeout=10)
        except (BrowserError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self.to_browser, self.from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
