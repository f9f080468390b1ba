"""The table (house 23): each piece of the tray onto its shadow on the table (the tablecloth most
times; now and then a piece let go beside its place, which falls off), the next button, a food of
each kind onto the plates of each side, the bell, the napkin onto a guest (now and then dropped
beside them first), three foods from the plates into the guests' mouths, and the next button,
which leads to the maze."""

import moves

HOUSES = (23,)
BUDGET = 150

UI = "@#1111/canzhuo_ui/bottom"
TRAY = UI + "/tuopan"
DESK = UI + "/shiwu"
TABLE = "@#1112/canzhuo"
GUESTS = TABLE + "/dongwudonghua"
NAPKIN = TABLE + "/canjuweizhi1/canjin"
GUIDE_HAND = "@#1112/**/#300"
BELL_AREA = TABLE + "/lingdangquyu"
# The tray's categories in child order, as the table's shadows name them.
TRAY_NAMES = ("zhuobu", "canjin", "panzi", "beizi", "daozi", "chazi")
# A lifted piece rides this far above the finger, in design points.
LIFT = 80
MISS_CHANCE = 0.1


class Hand:
    """Carries a piece: lifts it, moves the finger so that the piece itself (riding above the
    finger) comes over the place, and lets go. How far above it rides is seen on the first lift."""

    def __init__(self, game):
        self.game = game
        self.offset = None

    def carry(self, start, place):
        game = self.game
        halfway = ((start[0] + place[0]) / 2, (start[1] + place[1]) / 2)
        game.touch("down", start)
        game.step(14)
        game.touch("move", halfway)
        game.step(1)
        if self.offset is None:
            self.offset = self.see_offset(halfway)
        finger = (place[0] - self.offset[0], place[1] - self.offset[1])
        game.touch("move", finger)
        game.step(1)
        game.touch("up", finger)
        game.wait(0.5)

    def see_offset(self, finger):
        """The lifted piece is the shown tray or desk piece nearest above the finger."""
        scale = min(self.game.size[0] / 1024, self.game.size[1] / 768)
        guess = (finger[0], finger[1] + LIFT * scale)
        pieces = [n for n in self.game.tree(UI).walk() if n.shown and n.kind == "Sprite"]
        piece = min(pieces, key=lambda n: (n.x - guess[0]) ** 2 + (n.y - guess[1]) ** 2)
        return piece.x - finger[0], piece.y - finger[1]


def still(game, path):
    return moves.shown_and_still(game, path) is not None


def home_of(game, category_path):
    """Where a category's pieces wait: the spot most of them share (a piece let go beside its place
    is still falling off elsewhere)."""
    spots = [(n.x, n.y) for n in game.tree(category_path).walk() if n.kind == "Sprite"]
    return max(set(spots), key=spots.count)


def near_miss(rng, place, game):
    """A spot beside the place, well off every shadow."""
    scale = min(game.size[0] / 1024, game.size[1] / 768)
    return place[0] + rng.choice((-1, 1)) * 130 * scale, place[1] + 100 * scale


def holds_something(table, name):
    places = table.find_all(name=name, kind="Node")
    return any(place.children for place in places if place.parent.name != "zhuomianyinying")


def lay_table(game, rng, hand):
    """Every shadow gets its piece, in the child's own order; the tablecloth is left out at times."""
    table = game.tree(TABLE)
    shadows = [s for s in table.child("zhuomianyinying").children]
    todo = [(TRAY_NAMES.index(name), s) for s in shadows for name in TRAY_NAMES if s.name.startswith(name)]
    rng.shuffle(todo)
    for category, shadow in todo:
        if TRAY_NAMES[category] == "zhuobu" and rng.random() < 0.2:
            continue
        for attempt in range(3):
            place = (shadow.x, shadow.y)
            if attempt == 0 and rng.random() < MISS_CHANCE:
                place = near_miss(rng, place, game)
            hand.carry(home_of(game, "%s/%d" % (TRAY, category + 1)), place)
            if holds_something(game.tree(TABLE), shadow.name):
                break


def plates_filled(game):
    return sum(1 for plate in game.tree(TABLE + "/shiwuweizhi").children if plate.children)


def serve(game, rng, hand):
    """A food of each kind onto the plates, three for each side's shadow."""
    shadows = game.tree(TABLE + "/shiwuyinying").children
    kinds = list(range(6))
    rng.shuffle(kinds)
    for turn, kind in enumerate(kinds):
        side = shadows[0] if turn < 3 else shadows[-1]
        for attempt in range(3):
            before = plates_filled(game)
            place = (side.x, side.y)
            if attempt == 0 and rng.random() < MISS_CHANCE:
                place = near_miss(rng, place, game)
            hand.carry(home_of(game, "%s/[%d]" % (DESK, kind)), place)
            if plates_filled(game) > before:
                break


def bell_down(game):
    table = game.tree(TABLE)
    bells = [n for n in table.children if n.kind == "SpineNode"]
    return bells and still(game, bells[0].path)


def give_napkin(game, rng):
    """The napkin from the table onto a guest's face; now and then let go beside them first."""
    for attempt in range(3):
        guest = "%s/[%d]" % (GUESTS, rng.randrange(2))
        if attempt == 0 and rng.random() < 0.15:
            width, height = game.size
            game.drag(NAPKIN + "/[0]", (width / 2, height * 0.95), rng.uniform(0.3, 0.6))
        else:
            game.drag(NAPKIN + "/[0]", guest, rng.uniform(0.3, 0.6))
        game.wait(0.8)
        if not moves.exists(game, GUIDE_HAND) and not game.node(NAPKIN).visible:
            return
    raise moves.SoftLock("the napkin stayed on the table\n%s" % game.softlock_report())


def foods_on_plates(game):
    plates = game.tree(TABLE + "/shiwuweizhi").children
    return [p.children[0] for p in plates if p.children and still(game, p.children[0].path)]


def feed(game, rng):
    """Foods from the plates to the guests (now and then one let go short of them, which glides
    back) until the next button has come back."""
    while not still(game, moves.NEXT_BUTTON):
        if game.node(moves.NEXT_BUTTON).visible:
            game.wait(0.25)
            continue
        foods = foods_on_plates(game)
        if not foods:
            raise moves.SoftLock("no food left on the plates\n%s" % game.softlock_report())
        guest = "%s/[%d]" % (GUESTS, rng.randrange(2))
        if rng.random() < MISS_CHANCE:
            width, height = game.size
            guest = (width / 2, height * 0.95)
        game.drag(rng.choice(foods), guest, rng.uniform(0.3, 0.6))
        game.wait(rng.uniform(1.2, 2.0))


def play(game, rng):
    moves.pass_story_card(game, rng)
    tray = ["%s/%d" % (TRAY, i) for i in range(1, 7)]
    moves.wait_until(game, lambda: all(still(game, p) for p in tray), 8, what="the tray")
    hand = Hand(game)
    lay_table(game, rng, hand)
    moves.wait_until(game, lambda: still(game, moves.NEXT_BUTTON), 5, what="the next button")
    game.tap(moves.NEXT_BUTTON)
    desk = ["%s/[%d]" % (DESK, i) for i in range(6)]
    moves.wait_until(game, lambda: all(still(game, p) for p in desk), 8, what="the food desk")
    serve(game, rng, hand)
    moves.wait_until(game, lambda: bell_down(game), 5, what="the bell")
    game.wait(rng.uniform(0.3, 1.0))
    game.tap(BELL_AREA)
    moves.wait_until(game, lambda: moves.exists(game, GUIDE_HAND), 10, what="the guests and the napkin guide")
    give_napkin(game, rng)
    feed(game, rng)
    game.snapshot("house-23-table.png")
    game.tap(moves.NEXT_BUTTON)
    moves.wait_for_house_change(game, 23)
