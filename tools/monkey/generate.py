"""Seeded scenario scripts for the monkey: random play from a start house.

Every line written here is a valid scenario line (docs/scenarios.md): a script error in a
monkey run is a fault of this generator.
"""

import random

# The start houses (app/HouseType.h; the dress-up show, 6, is reached from the dress-up only).
# The program's own list wins when it can be asked (houses_of).
HOUSES = [1, 5, 7, 10, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30]

# The static methods the host offers (host/HostActivity.cpp).
HOST_METHODS = [
    "showAdmobJNITop", "showAdmobJNIBottom", "hideAdmobJNI", "showAdmobInterstitialAdJNI",
    "showChartBoostJNI", "showCBRewardJNI", "showMessage", "setPointSingle",
    "getSDPictures", "savePrintScreen", "sharePrintScreen", "sendEmailPrintScreen",
]

STORED_KEYS = ["level", "exp", "money", "isFirstTimes", "launchtimes"] + [
    "gongju%d" % i for i in range(25)
]

# Stored values a player's store may hold after an old version, a full disk or a hand edit.
ODD_VALUES = [
    "0", "1", "-1", "300", "2147483647", "-2147483648", "2147483648", "99999999999999999999",
    "-99999999999999999999", "3.5", "-0.5", "1e308", "-1e308", "1e-320", "nan", "inf", "-inf",
    "true", "false", "TRUE", "yes", "0x10", "007", "+5", "1,5", "12abc", "abc", "x" * 3000,
    "\u00e9t\u00e9", "two words", "-", ".", "9" * 400,
]

ORDINARY_SIZES = [(1024, 768), (960, 640), (1136, 640), (1280, 720), (2048, 1536), (800, 600)]
ODD_SIZES = [(1, 1), (1, 8192), (8192, 1), (8192, 64), (64, 8192), (4096, 3072), (2, 3), (8192, 8192),
             (100, 4000), (333, 77)]


class Script:
    """The lines of one script, with its counts of events and frames."""

    def __init__(self):
        self.lines = []
        self.events = 0
        self.frames = 0

    def setup(self, line):
        self.lines.append(line)

    def event(self, line, frames=0):
        self.lines.append(line)
        self.events += 1
        self.frames += frames

    def wait(self, line, frames):
        self.lines.append(line)
        self.frames += frames


def frames_for(seconds):
    # round(S x 60) as the runner counts it (half away from zero).
    return int(seconds * 60 + 0.5)


class Generator:
    def __init__(self, seed, odd_share=0.1):
        self.rng = random.Random(seed)
        self.odd_share = odd_share
        self.width = 1024
        self.height = 768

    def odd(self, share=None):
        return self.rng.random() < (self.odd_share if share is None else share)

    def point(self):
        r = self.rng
        if self.odd(0.05):
            x = r.choice([0, self.width, self.width - 0.5, 0.25])
            y = r.choice([0, self.height, self.height - 0.5, 0.25])
        else:
            x = round(r.uniform(0, self.width), 1)
            y = round(r.uniform(0, self.height), 1)
        return "%g %g" % (x, y)

    def seconds(self, low, high):
        return round(self.rng.uniform(low, high), 2)

    def script(self, house, events):
        s = Script()
        r = self.rng
        s.setup("seed %d" % r.randrange(0, 1 << 31))
        self.width, self.height = r.choice(ODD_SIZES if self.odd() else ORDINARY_SIZES)
        s.setup("size %d %d" % (self.width, self.height))
        if self.odd(0.5):
            for _ in range(r.randint(1, 4)):
                s.setup("setting %s %s" % (r.choice(STORED_KEYS), r.choice(ODD_VALUES)))
        s.setup("house %d" % house)
        while s.events < events:
            self.step(s)
        return s

    def step(self, s):
        r = self.rng
        kind = r.choices(
            ["tap", "drag", "unfinished", "cancelled", "back", "other", "lifecycle", "callback",
             "camera", "offer", "frames", "long"],
            weights=[30, 10, 3, 3, 6, 1, 3, 4, 1, 1, 30, 1])[0]
        getattr(self, "emit_" + kind)(s)

    def emit_tap(self, s):
        s.event("tap " + self.point(), 1)

    def emit_drag(self, s):
        t = self.seconds(0, 0.8)
        s.event("drag %s %s %g" % (self.point(), self.point(), t), frames_for(t) + 1)

    def emit_unfinished(self, s):
        s.event("down " + self.point())
        for _ in range(self.rng.randint(0, 3)):
            s.wait("frames 1", 1)
            s.event("move " + self.point())

    def emit_cancelled(self, s):
        s.event("down " + self.point())
        s.wait("frames 2", 2)
        s.event("move " + self.point())
        s.event("cancel " + self.point())

    def emit_back(self, s):
        for _ in range(self.rng.choice([1, 1, 2, 3, 5])):
            s.event("key back")
            if self.odd(0.5):
                s.wait("frames 1", 1)

    def emit_other(self, s):
        s.event("key other")

    def emit_lifecycle(self, s):
        r = self.rng
        s.event("background")
        if r.random() < 0.3:
            s.event("tap " + self.point(), 1)
        if r.random() < 0.2:
            s.event("background")
        s.event("foreground")
        if r.random() < 0.1:
            s.event("foreground")

    def emit_callback(self, s):
        r = self.rng
        kind = r.choice(["cbclose", "admobclose", "reward"])
        if kind != "reward":
            s.event("host " + kind)
            return
        count = r.choice([3, 3, 1, 0, -1, 2147483647, -2147483648])
        s.event("host cacheRewardDone %s %d" % (r.choice(["1", "0", "true", "false"]), count))

    def emit_camera(self, s):
        s.event("camera")

    def emit_offer(self, s):
        s.event("host offer %s %s" % (self.rng.choice(HOST_METHODS), self.rng.choice(["off", "off", "on"])))

    def emit_frames(self, s):
        n = self.rng.choice([1, 1, 2, 3, 5, 10, 20])
        s.wait("frames %d" % n, n)

    def emit_long(self, s):
        t = self.seconds(3, 12)
        s.wait("wait %g" % t, frames_for(t))
