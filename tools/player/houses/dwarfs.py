"""The seven dwarfs (houses 26 and 30). Dressing: each garment of the shelf dragged onto the dwarf
whose number it carries, in the child's own order (now and then onto a neighbour first, and it
goes back); the next button leads to the decoration. The second visit: the camera once it has slid
in, its photo panel closed, the next button, the result's OK to the street."""

import re

import moves
from houses._stars import note_stars

HOUSES = (26, 30)
BUDGET = 90

LAYOUT = "@#1112/airen1"
DWARFS = LAYOUT + "/airendonghua"
SHELF = "@#1111"
ROW = SHELF + "/**/#100"
CAMERA = LAYOUT + "/cam_airen"
GARMENT_TAG = 111
WRONG_DWARF_CHANCE = 0.15


def garments(game):
    """The garments on the shelf: the list's icons, by picture name."""
    shelf = game.tree(SHELF)
    return [n.image for n in shelf.find_all(tag=GARMENT_TAG, shown=True)] if shelf else []


def dwarf_of(garment):
    """The dwarf's number in the picture's name ("coat3_yijia.png" is dwarf 3's)."""
    return int(re.search(r"\d+", garment).group())


def dress(game, rng):
    """Every garment onto its dwarf; a child who reads the number wrong tries a neighbour first."""
    tries = 0
    while garments(game):
        tries += 1
        if tries > 30:
            raise moves.SoftLock("the shelf does not empty\n%s" % game.softlock_report())
        garment = rng.choice(garments(game))
        dwarf = dwarf_of(garment)
        if rng.random() < WRONG_DWARF_CHANCE:
            dwarf = dwarf + 1 if dwarf < 7 else dwarf - 1
        game.drag("%s/**/~%s" % (SHELF, garment), "%s/[%d]" % (DWARFS, dwarf - 1), rng.uniform(0.3, 0.6))
        # The row reloads 0.2 s after a garment fits, the dwarf shows off its new clothes.
        game.wait(rng.uniform(1.0, 1.6))


def play_dressing(game, rng):
    moves.pass_story_card(game, rng)
    moves.wait_until(game, lambda: garments(game), 5, what="the garments on the shelf")
    # The row comes down 4 s after it filled.
    moves.wait_until(game, lambda: moves.shown_and_still(game, ROW), 6, what="the shelf's row")
    dress(game, rng)
    moves.wait_until(game, lambda: moves.shown_and_still(game, moves.NEXT_BUTTON), 5, what="the next button")
    game.snapshot("house-26-dwarfs.png")
    game.tap(moves.NEXT_BUTTON)
    moves.wait_for_house_change(game, 26)


def play_second_visit(game, rng):
    moves.wait_until(game, lambda: moves.shown_and_still(game, CAMERA), 12, what="the camera")
    game.wait(rng.uniform(0.5, 2))
    game.snapshot("house-30-dwarfs-again.png")
    game.tap(CAMERA)
    moves.close_photo_panel(game)
    moves.wait_until(game, lambda: moves.shown_and_still(game, moves.NEXT_BUTTON), 5, what="the next button")
    game.tap(moves.NEXT_BUTTON)
    moves.wait_until(game, lambda: moves.shown_and_still(game, moves.RESULT_OK), 6, what="the result")
    note_stars(game, 30)
    moves.leave_by_result(game, 30)


def play(game, rng):
    if game.house() == 26:
        play_dressing(game, rng)
    else:
        play_second_visit(game, rng)
