"""The archery (house 22): the guided free shot when it comes; then the ghosts, each hit twice, and
the witch's shield, four times, each shot let go when the swinging bow points the arrow's path
(its rise and its wobble worked out) at the target; now and then a shot let go at a wrong moment.
Out of arrows, the dialog's OK leads to the slicing game for more (and back here again); the
battle goes on where it was. The result's OK button leads to the street."""

import math

import moves

HOUSES = (22,)
BUDGET = 150

ROOT = "@#1112/danvwu"
BOW = "@**/gong_danvwu"
COVER = ROOT + "/danvwucover"
DIALOG = ROOT + "/duihuakuang"
DIALOG_OK = DIALOG + "/ok_qiesongzi"
# The arrow: it leaves at the bow's rotation + 93 degrees and runs 1224 design points to the right,
# taking its distance from the launch point over 500 points a second; it wobbles 3 × cos(frame / 10)
# points each frame.
RUN, SPEED, TILT, WOBBLE = 1224.0, 500.0, 93.0, 3.0
DESIGN_CENTRE = (512.0, 384.0)
OUTCOMES = (" effect play ghosthit.mp3", " effect play ghostdie.mp3", " effect play witchhit.mp3",
            " effect play witchdie.mp3", " effect play witchlaugh.mp3")


def wobble(frames):
    return sum(WOBBLE * math.cos(k / 10.0) for k in range(frames))


class Stage:
    """The root's place on the window: design points to window points."""

    def __init__(self, box):
        self.x, self.y, self.scale = box.x, box.y, box.sx

    def to_design(self, x, y):
        return DESIGN_CENTRE[0] + (x - self.x) / self.scale, DESIGN_CENTRE[1] + (y - self.y) / self.scale


def path(stage, launch, rotation, until_x):
    """The window points an arrow shot now at that bow rotation passes, frame by frame, up to
    until_x; empty when it would not fly to the right."""
    tan = math.tan(math.radians(rotation + TILT))
    if abs(tan) < 1e-6:
        return []
    dy = RUN / tan
    lx, ly = stage.to_design(*launch)
    frames_in_all = math.hypot(RUN - lx, dy - ly) / SPEED * 60
    points, rise = [], 0.0
    for frame in range(1, int(frames_in_all) + 1):
        rise += WOBBLE * math.cos((frame - 1) / 10.0)
        x = launch[0] + RUN * frame / frames_in_all * stage.scale
        if x > until_x:
            break
        points.append((x, launch[1] + (dy * frame / frames_in_all + rise) * stage.scale))
    return points


def meets(points, box, inner=0.35):
    """Whether a point of the path lies in the middle of the box (its inner part)."""
    return any(abs(x - box.x) < box.w * inner and abs(y - box.y) < box.h * inner for x, y in points)


def reachable(stage, launch, box):
    """Whether some rotation of the bow's swing (-30 to 15 degrees) sends the arrow through the box."""
    return any(meets(path(stage, launch, r, box.x + box.w), box) for r in range(-30, 16))


def loaded_arrow(tree):
    """The arrow on the bow (its trail), when it is there."""
    picture = tree.find(name="jian_danvwu")
    arrow = picture.find(kind="ParticleSystem") if picture else None
    return arrow if arrow is not None and arrow.visible else None


def ghosts(tree):
    """The ghosts still in the battle (the witch is the first skeleton)."""
    skeletons = [n for n in tree.children if n.kind == "SpineNode"]
    return [g for g in skeletons[1:] if g.visible]


def shield(tree):
    """The shield's layer to hit: the last one shown."""
    layers = [n for n in tree.child("nvwu").children if n.name.startswith("baohuzhao") and n.visible]
    return layers[-1] if layers else None


def pick_target(game, tree, rng, stage):
    """A live ghost the bow can reach (its box), else the shield's layer."""
    arrow = loaded_arrow(tree)
    alive = [game.node(g) for g in ghosts(tree)]
    alive = [g for g in alive if g is not None and g.opacity > 0]
    if alive:
        within = [g for g in alive if arrow is not None and reachable(stage, (arrow.x, arrow.y), g)]
        return rng.choice(within or alive)
    layer = shield(tree)
    return game.node(layer) if layer is not None else None


def outcomes(game, since):
    return [line for line in game.traced_since(since) if any(o in line for o in OUTCOMES)]


def aim_and_shoot(game, rng, stage, target, careless):
    """Watches the swinging bow frame by frame and taps when the arrow's path will meet the target."""
    previous = None
    tap_at = rng.randint(5, 100) if careless else None
    for frame in range(360):
        tree = game.tree(ROOT)
        arrow = loaded_arrow(tree)
        bow = game.node(BOW)
        if arrow is None or bow is None:
            return False
        rotation = bow.rotation
        # The tap is taken with the next frame: the bow turns once more before it.
        ahead = rotation + (rotation - previous if previous is not None else 0)
        previous = rotation
        on_target = meets(path(stage, (arrow.x, arrow.y), ahead, target.x + target.w), target)
        if frame >= tap_at if tap_at is not None else on_target:
            game.tap((stage.x, stage.y * 0.3))
            return True
        game.step(1)
    return False


def battle(game, rng, carelessness, snapshot=None):
    """One arrow at a ghost or the shield; the snapshot (if named) shows it in flight. False when
    there was nothing to shoot at yet."""
    root, tree = game.node(ROOT), game.tree(ROOT)
    if root is None or tree is None:
        # The house is being built again.
        game.wait(0.25)
        return False
    stage = Stage(root)
    target = pick_target(game, tree, rng, stage)
    if target is None:
        game.wait(0.25)
        return False
    start = len(game.trace)
    if not aim_and_shoot(game, rng, stage, target, rng.random() < carelessness):
        game.wait(0.25)
        return False
    if snapshot:
        game.wait(0.4)
        game.snapshot(snapshot)
    moves.wait_until(game, lambda: outcomes(game, start), 5, step=1 / 30.0, what="the arrow to land")
    # A ghost gone fades for 0.8 s; the next arrow is on the bow 1 s after a hit.
    game.wait(0.3)
    return True


def guided(game):
    box = game.node(COVER)
    return box is not None and box.visible


def free_shot(game, rng):
    """The guided shot: once the bow has settled, a tap; the house is then built again unguided."""
    moves.wait_until(game, lambda: bow_settled(game), 10, what="the guided bow to settle")
    game.wait(rng.uniform(0.3, 3))
    stage = Stage(game.node(ROOT))
    game.tap((stage.x, stage.y * 0.3))
    moves.wait_until(game, lambda: battle_ready(game), 12, what="the battle after the guided shot")


def battle_ready(game):
    tree = game.tree(ROOT)
    return tree is not None and not guided(game) and ghosts(tree)


def bow_settled(game):
    bow = game.node(BOW)
    return bow is not None and bow.actions == 0 and loaded_arrow(game.tree(ROOT)) is not None


def result_ok(game):
    return moves.exists(game, moves.RESULT_OK)


def dialog_shown(game):
    box = game.node(DIALOG)
    return box is not None and box.visible


def ask_for_arrows(game):
    """Out of arrows: the dialog's OK leads to the slicing game."""
    moves.wait_until(game, lambda: moves.shown_and_still(game, DIALOG_OK), 5, what="the dialog's OK button")
    game.wait(0.5)
    game.tap(DIALOG_OK)
    moves.wait_for_house_change(game, 22)


def play(game, rng):
    # The house may still be on its way (the loading curtain); the witch comes 1.5 s after it is built.
    moves.wait_until(game, lambda: moves.exists(game, ROOT), 10, what="the archery to be built")
    game.wait(2)
    if guided(game):
        free_shot(game, rng)
        game.wait(2)
    # Some visits the child takes care over each shot, some not.
    carelessness = rng.choice([0.05, 0.15, 0.3, 0.6])
    shots = 0
    while True:
        if result_ok(game):
            moves.leave_by_result(game, 22)
            return
        if dialog_shown(game):
            ask_for_arrows(game)
            return
        if battle(game, rng, carelessness, "house-22-archery.png" if shots == 2 else None):
            shots += 1
