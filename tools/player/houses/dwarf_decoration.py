"""The dwarf decoration (house 27): dwarf by dwarf, the two pieces whose half-transparent marks bob
on the dwarf dragged onto their marks, in either order. Now and then the child takes a piece that
has no mark, or lets a right one go beside its mark: a wrong drop, which the second visit's rating
counts. After the seventh dwarf the next button leads to the second visit."""

import moves

HOUSES = (27,)
BUDGET = 120

LAYOUT = "@#1112/airen2"
WRONG_PIECE_CHANCE = 0.08
BESIDE_MARK_CHANCE = 0.06
DWARFS = 7


def marks_and_pieces(game):
    """The marks on the dwarf on stage (pictures of the pieces it wants) and the pieces in the
    frame that can be taken: shown, not faded out, arrived."""
    layout = game.tree(LAYOUT)
    if layout is None:
        return [], []
    marks = [m for dwarf in layout.children if dwarf.kind == "SpineNode" for m in dwarf.children
             if m.kind == "Sprite" and m.shown]
    pieces = []
    for piece in layout.children:
        if piece.kind == "Sprite" and piece.image.startswith("wupin") and piece.visible:
            box = game.node(piece)
            if box.opacity > 0:
                pieces.append((piece, box))
    return marks, pieces


def turn_ready(game):
    """The marks have come and the pieces have slid in."""
    marks, pieces = marks_and_pieces(game)
    return marks and pieces and all(box.actions == 0 for _, box in pieces)


def fit_one(game, rng, marks, pieces):
    """One drop: mostly a marked piece onto its mark."""
    mark = rng.choice(marks)
    box = next(box for _, box in pieces if box.image == mark.image)
    others = [box for _, box in pieces if box.image != mark.image]
    place = (mark.x, mark.y)
    roll = rng.random()
    if roll < WRONG_PIECE_CHANCE and others:
        box = rng.choice(others)
    elif roll < WRONG_PIECE_CHANCE + BESIDE_MARK_CHANCE:
        place = (mark.x + rng.choice((-1, 1)) * box.w * 1.5, mark.y + box.h)
    game.drag((box.x, box.y), place, rng.uniform(0.3, 0.6))
    # A fit flies onto the mark in 0.3 s; a wrong drop flies home.
    game.wait(rng.uniform(0.7, 1.1))


def decorate(game, rng):
    """The turn of the dwarf on stage, until its marks are all filled."""
    for _ in range(12):
        marks, pieces = marks_and_pieces(game)
        images = {box.image for _, box in pieces}
        # A mark whose piece has fitted flies onto its bone for 0.3 s and goes.
        waiting = [m for m in marks if m.image in images]
        if not waiting:
            return
        fit_one(game, rng, waiting, pieces)
    raise moves.SoftLock("the dwarf's marks stay unfilled\n%s" % game.softlock_report())


def play(game, rng):
    for dwarf in range(1, DWARFS + 1):
        # The next dwarf comes 4 s after the last fit and its pieces 5 s after it.
        moves.wait_until(game, lambda: turn_ready(game), 10, what="dwarf %d's marks and pieces" % dwarf)
        if dwarf == DWARFS:
            game.snapshot("house-27-dwarf-decoration.png")
        decorate(game, rng)
    moves.wait_until(game, lambda: moves.shown_and_still(game, moves.NEXT_BUTTON), 5, what="the next button")
    game.tap(moves.NEXT_BUTTON)
    moves.wait_for_house_change(game, 27)
