"""The tangram (house 17): the rotate hint first, then each shape on offer turned and dragged onto
the cells a tiling of the free board gives it (the tiling worked out afresh from the board each
time, so it differs from seed to seed); now and then a shape dropped on a taken cell or beside the
play area (it goes back), the change button tapped to see another shape, or a placed shape taken
off the board again (a change of mind). The silhouettes follow by themselves once the board is
full."""

import moves

HOUSES = (17,)
BUDGET = 150

ROOT = "@#1112/pintu"
ROTATE = ROOT + "/anniu_rotate_pintu"
CHANGE = ROOT + "/anniu_change_pintu"
FIRST_HAND = ROOT + "/handClick_1"
COLUMNS = ROWS = 6


class Board:
    """The board read from the scene: the cells' world centres and size, the shapes."""

    def __init__(self, tree):
        cells = [n for n in tree.children if n.image == "grid.png"]
        self.origin = (cells[0].x, cells[0].y)
        self.step = cells[1].y - cells[0].y
        # By the first piece's name: a lifted shape changes its place among the root's children.
        self.shapes = {node.children[0].name: Shape(node.children[0], self) for node in tree.children
                       if node.kind == "Node" and node.children and node.children[0].kind == "Sprite"}

    def cell_of(self, x, y):
        """(column, row) of a world point, or None off the board."""
        column = round((x - self.origin[0]) / self.step)
        row = round((y - self.origin[1]) / self.step)
        return (column, row) if 0 <= column < COLUMNS and 0 <= row < ROWS else None

    def centre(self, cell):
        return self.origin[0] + cell[0] * self.step, self.origin[1] + cell[1] * self.step

    def taken(self):
        return {cell for shape in self.shapes.values() if shape.placed for cell in shape.cells}

    def free(self):
        return {(c, r) for c in range(COLUMNS) for r in range(ROWS)} - self.taken()


class Shape:
    """One shape: its first piece (what the drag holds) and the cell offsets of all its pieces."""

    def __init__(self, first, board):
        self.first = first
        pieces = [first] + first.children
        self.offsets = [(round((p.x - first.x) / board.step), round((p.y - first.y) / board.step)) for p in pieces]
        self.cells = [board.cell_of(p.x, p.y) for p in pieces]
        self.placed = all(self.cells)
        self.offered = first.visible and not self.placed


def turned(offsets, quarters):
    """The offsets after that many quarter turns clockwise (the rotate button's turn)."""
    for _ in range(quarters):
        offsets = [(dy, -dx) for dx, dy in offsets]
    return offsets


def normalised(offsets):
    """The cells as a sorted tuple moved so that the smallest lies at (0, 0)."""
    ox, oy = min(offsets)
    return tuple(sorted((x - ox, y - oy) for x, y in offsets))


def kind_of(offsets):
    """Shapes of one kind (the dominoes, the single cells) are interchangeable in a tiling."""
    return min(normalised(turned(offsets, q)) for q in range(4))


def tiling(free, shapes, rng):
    """{shape name: (quarters, first piece's cell)} covering the free cells exactly, or None; shapes
    maps each name to its offsets. A dead end already seen (free cells and kinds left) is not tried
    again, so shapes of one kind do not multiply the search."""
    return _tile(frozenset(free), dict(shapes), rng, set())


def _tile(free, shapes, rng, dead_ends):
    if not free:
        return {} if not shapes else None
    kinds = {}
    for name in sorted(shapes):
        kinds.setdefault(kind_of(shapes[name]), []).append(name)
    state = (free, tuple(sorted((kind, len(names)) for kind, names in kinds.items())))
    if state in dead_ends:
        return None
    target = min(free)
    order = list(kinds.values())
    rng.shuffle(order)
    for names in order:
        name = names[0]
        quarters_tried = list(range(4))
        rng.shuffle(quarters_tried)
        seen = set()
        for quarters in quarters_tried:
            offsets = turned(shapes[name], quarters)
            # Each piece may be the one that covers the first free cell.
            for dx, dy in offsets:
                first = (target[0] - dx, target[1] - dy)
                cells = frozenset((first[0] + ox, first[1] + oy) for ox, oy in offsets)
                if cells in seen or len(cells) != len(offsets) or not cells <= free:
                    continue
                seen.add(cells)
                rest = {n: o for n, o in shapes.items() if n != name}
                found = _tile(free - cells, rest, rng, dead_ends)
                if found is not None:
                    found[name] = (quarters, first)
                    return found
    dead_ends.add(state)
    return None


def read_board(game):
    return Board(game.tree(ROOT))


def offered_shape(board):
    """The name of the shape on offer, or None."""
    return next((name for name, shape in board.shapes.items() if shape.offered), None)


def wrong_drop(game, rng, board, shape):
    """A drop that places nothing: onto a taken cell, or beside the play area; the shape goes back."""
    taken = sorted(board.taken())
    if taken and rng.random() < 0.6:
        end = board.centre(rng.choice(taken))
    else:
        end = (game.size[0] * rng.uniform(0.9, 0.97), game.size[1] * rng.uniform(0.05, 0.15))
    game.drag(shape.first, end, rng.uniform(0.3, 0.6))
    game.wait(0.4)


def place_offered(game, rng):
    """Turns the offered shape as a tiling of the free cells wants it and drops it there; False when
    no shape is on offer."""
    board = read_board(game)
    name = offered_shape(board)
    if name is None:
        return False
    remaining = {n: s.offsets for n, s in board.shapes.items() if not s.placed}
    plan = tiling(board.free(), remaining, rng)
    if plan is None:
        raise moves.SoftLock("no tiling of the free cells is left\n%s" % game.softlock_report())
    quarters, cell = plan[name]
    for _ in range(quarters):
        game.tap(ROTATE)
        game.wait(rng.uniform(0.2, 0.5))
    shape = read_board(game).shapes[name]
    if rng.random() < 0.12:
        wrong_drop(game, rng, board, shape)
        shape = read_board(game).shapes[name]
    game.drag(shape.first, board.centre(cell), rng.uniform(0.3, 0.7))
    game.wait(rng.uniform(0.3, 0.8))
    return True


def placed_count(game):
    return sum(shape.placed for shape in read_board(game).shapes.values())


def take_back(game, rng):
    """A change of mind: a shape on the board dragged out under the play area, which sends it home
    and frees its cells."""
    board = read_board(game)
    placed = sorted(name for name, shape in board.shapes.items() if shape.placed)
    area = game.node(ROOT + "/~gamequyu.png")
    if not placed or area is None:
        return
    # The play area is anchored at its lower left corner.
    end = (area.x + area.w * rng.uniform(0.2, 0.8), area.y * rng.uniform(0.3, 0.7))
    game.drag(board.shapes[rng.choice(placed)].first, end, rng.uniform(0.3, 0.6))
    game.wait(rng.uniform(0.4, 0.8))


def play(game, rng):
    moves.pass_story_card(game, rng)
    moves.wait_until(game, lambda: offered_shape(read_board(game)) is not None, 5, what="the first shape")
    # The rotate hint: while its hands show only the buttons react.
    if moves.exists(game, FIRST_HAND):
        game.wait(rng.uniform(0.5, 1.5))
        game.tap(ROTATE)
        game.wait(0.5)
    snapshot_taken = False
    changes_of_mind = 0
    while placed_count(game) < len(read_board(game).shapes):
        if rng.random() < 0.06:
            game.tap(CHANGE)
            game.wait(0.5)
        if changes_of_mind < 2 and rng.random() < 0.05:
            take_back(game, rng)
            changes_of_mind += 1
        if not place_offered(game, rng):
            game.wait(0.5)
        if not snapshot_taken and placed_count(game) >= 10:
            game.snapshot("house-17-tangram.png")
            snapshot_taken = True
    moves.wait_for_house_change(game, 17)
