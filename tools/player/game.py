"""The game driven through the interactive scenario runner (`tulagala --headless --script -`)."""

import collections
import os
import subprocess
import tempfile

import scene

FPS = 60
AD_CLOSE_SECONDS = 1.5
# Houses where the street is on screen.
STREET_HOUSES = (7, 10)


class GameError(Exception):
    """The game or the runner went wrong: a command failed, the program ended, a bad answer."""


class SoftLock(Exception):
    """A house did not finish within its bound of game time."""


class Game:
    """One run of the program. Times are game time, counted from the frames the commands run."""

    def __init__(self, binary, seed, size, house=None, trace_path=None, snapshots=None, headless=True):
        self.binary, self.seed, self.size, self.start_house = binary, seed, size, house
        self.trace_path, self.snapshot_dir, self.headless = trace_path, snapshots, headless
        self.frames = 0
        self.trace = []
        self.missing = []
        self.actions = collections.deque(maxlen=12)
        self.deadline = None
        self.budget_house = None
        # What strategies found out for the tour's checks (the album's photos, ...).
        self.notes = {}
        self._process = None
        self._stderr = None
        self._trace_file = None

    # -- the program -------------------------------------------------------------------------

    def start(self):
        """Starts the program and the game: the size, the seed, the start house, then `start`."""
        command = [self.binary, "--script", "-"]
        if self.headless:
            command.insert(1, "--headless")
        env = dict(os.environ, EGL_PLATFORM=os.environ.get("EGL_PLATFORM", "surfaceless"))
        # Standard error goes to a file: a pipe nobody reads could fill and stop the program.
        self._stderr = tempfile.TemporaryFile(mode="w+")
        self._process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=self._stderr, text=True, bufsize=1, env=env)
        if self.trace_path:
            self._trace_file = open(self.trace_path, "w")
        self.send("size %d %d" % self.size)
        self.send("seed %d" % self.seed)
        if self.start_house is not None:
            self.send("house %d" % self.start_house)
        self.send("start")
        # A child closes an advert a moment after it shows (the stand-in host closes none itself).
        self.send("host autoclose %g" % AD_CLOSE_SECONDS)
        return self

    def close(self):
        """Ends the input (the run ends as a script's end does) and waits for the program."""
        if self._process is None:
            return 0
        self._process.stdin.close()
        for line in self._process.stdout:
            self._keep_trace(line.rstrip("\n"))
        code = self._process.wait()
        self._process = None
        if self._trace_file:
            self._trace_file.close()
        return code

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        if self._process is not None:
            self._process.kill()
            self._process.wait()
        if self._trace_file:
            self._trace_file.close()

    def send(self, line):
        """Sends one command; returns its answer lines (the trace goes to self.trace)."""
        if self._process is None:
            raise GameError("the game is not running")
        try:
            self._process.stdin.write(line + "\n")
            self._process.stdin.flush()
        except BrokenPipeError:
            raise GameError("the program ended: " + self._stderr_tail())
        answers = []
        for raw in self._process.stdout:
            text = raw.rstrip("\n")
            if text == "ok":
                return answers
            if text.startswith("error: "):
                raise GameError("%s: %s" % (line, text[len("error: "):]))
            if text[:1].isdigit():
                self._keep_trace(text)
            else:
                answers.append(text)
        raise GameError("the program ended after %r: %s" % (line, self._stderr_tail()))

    def _keep_trace(self, text):
        self.trace.append(text)
        if self._trace_file:
            self._trace_file.write(text + "\n")
        if " missing" in text:
            self.missing.append(text)

    def _stderr_tail(self):
        """The exit code and the end of what the program said on standard error."""
        code = self._process.wait()
        self._stderr.seek(0)
        return "exit %d; %s" % (code, self._stderr.read().strip()[-500:] or "nothing on standard error")

    # -- time ----------------------------------------------------------------------------------

    @property
    def time(self):
        return self.frames / FPS

    def set_budget(self, house, seconds):
        """From now the game may run `seconds` more before a SoftLock naming `house`."""
        self.budget_house = house
        self.deadline = self.time + seconds

    def _ran(self, frames, action):
        self._note(action)
        self.frames += frames
        if self.deadline is not None and self.time > self.deadline:
            raise SoftLock("house %s did not finish within its bound of game time\n%s"
                           % (self.budget_house, self.softlock_report()))

    def _note(self, action):
        """Keeps the action among the last ones; waits in a row are told as one."""
        if action.startswith("wait") and self.actions and self.actions[-1][1].startswith("wait"):
            start, _ = self.actions.pop()
            action = "waits until %.2f" % (self.time + float(action.split()[1]))
        else:
            start = self.time
        self.actions.append((start, action))

    def last_actions(self):
        return ["%.2f %s" % entry for entry in self.actions]

    # -- acting --------------------------------------------------------------------------------

    def wait(self, seconds):
        frames = round(seconds * FPS)
        self.send("frames %d" % frames)
        self._ran(frames, "wait %g" % seconds)

    def step(self, frames=1):
        self.send("frames %d" % frames)
        self._ran(frames, "frames %d" % frames)

    def tap(self, target):
        point = point_of(target)
        self.send("tap " + point)
        self._ran(1, "tap " + point)

    def drag(self, start, end, seconds=0.5):
        a, b = point_of(start), point_of(end)
        self.send("drag %s %s %g" % (a, b, seconds))
        self._ran(round(seconds * FPS) + 1, "drag %s %s %g" % (a, b, seconds))

    def touch(self, phase, target):
        """One touch phase (down, move, up, cancel), delivered with the next frame."""
        point = point_of(target)
        self.send("%s %s" % (phase, point))
        self._note("%s %s" % (phase, point))

    def key_back(self):
        self.send("key back")
        self._note("key back")

    def host(self, what):
        self.send("host " + what)
        self._note("host " + what)

    def camera(self):
        self.send("camera")
        self._note("camera")

    def snapshot(self, name):
        """Writes a snapshot into the snapshot folder (when one was given); returns its path."""
        if not self.snapshot_dir:
            return None
        path = os.path.abspath(os.path.join(self.snapshot_dir, name))
        self.send("snapshot " + path)
        return path

    # -- looking -------------------------------------------------------------------------------

    def house(self):
        answer = self.send("print house")
        return int(answer[0].split()[-1])

    def tree(self, path="@"):
        """The subtree at path as scene.Node objects (None when the path matches nothing)."""
        return scene.parse_tree(path, self.send("print tree " + path))

    def node(self, path):
        """The scene.Box of the node at path (None when it matches nothing)."""
        if isinstance(path, scene.Node):
            path = path.path
        return scene.parse_node(self.send("print node " + path))

    def setting(self, key):
        """A value of the settings store as text, or None."""
        value = self.send("print setting " + key)[0].split(" ", 3)[3]
        return None if value == "none" else value

    def anim(self, path):
        """(skin, tracks) of a skeleton: tracks a list of dicts (track, name, time, loop, done)."""
        lines = self.send("print anim " + path_of(path))
        if lines[0].endswith(" none"):
            return None, []
        skin = lines[0].rsplit("skin=", 1)[1]
        tracks = []
        for line in lines[1:]:
            words = line.split()
            if words[1] == "track":
                fields = dict(w.split("=", 1) for w in words[4:])
                tracks.append({"track": int(words[2]), "name": words[3], "time": float(fields["time"]),
                               "loop": fields["loop"] == "1", "done": fields["done"] == "1"})
        return skin, tracks

    def slots(self, path):
        """The slots of a skeleton: a list of (name, attachment or None, alpha)."""
        lines = self.send("print slots " + path_of(path))
        result = []
        for line in lines:
            words = line.split()
            if words[1] != "slot":
                continue
            attachment = words[3].split("=", 1)[1]
            result.append((words[2], None if attachment == "none" else attachment, int(words[4].split("=")[1])))
        return result

    def particles(self, path="@"):
        """The particle systems at or under path: a list of dicts (file, live, active, x, y)."""
        result = []
        for line in self.send("print particles " + path_of(path)):
            if line.endswith(" none"):
                continue
            fields = dict(w.split("=", 1) for w in line.split()[3:])
            result.append({"file": fields["file"], "live": int(fields["live"]), "active": fields["active"] == "1",
                           "x": float(fields["x"]), "y": float(fields["y"])})
        return result

    def traced_since(self, index):
        """The trace lines that came after the first `index` ones."""
        return self.trace[index:]

    def softlock_report(self):
        """The house, the last actions and the visible top nodes, for a soft-lock message."""
        lines = ["house %s, at %.2f s of game time (seed %d, size %dx%d)"
                 % (self.budget_house, self.time, self.seed, self.size[0], self.size[1])]
        self.deadline = None
        try:
            lines.append("the game is in house %d" % self.house())
            lines.append("visible top nodes: " + ", ".join(top_nodes(self.tree("@"))))
        except GameError as error:
            lines.append("the game cannot be asked: %s" % error)
        lines.append("last actions:")
        lines.extend("  " + a for a in self.last_actions())
        return "\n".join(lines)


def path_of(target):
    return target.path if isinstance(target, scene.Node) else target


def point_of(target):
    """A point for the runner: a node path, a tree node (its index path), or (x, y)."""
    if isinstance(target, scene.Node):
        return target.path
    if isinstance(target, (tuple, list)):
        return "%g %g" % (round(target[0], 2), round(target[1], 2))
    return target


def top_nodes(root):
    """The visible nodes two levels under the scene host, described briefly."""
    if root is None:
        return ["(no scene host)"]
    described = []
    for layer in root.children:
        if not layer.visible:
            continue
        inner = [c.name or c.kind for c in layer.children if c.visible]
        described.append("%s#%d[%s]" % (layer.kind, layer.tag, " ".join(inner[:8])))
    return described
