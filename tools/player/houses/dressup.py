"""The dressing room (house 5): a hair style and a dress, sometimes a locked one tapped by mistake,
sometimes a change of mind; next (now and then pressed twice), the camera's photo (into the album;
now and then tapped twice), next again, the result's OK to the street."""

import moves

HOUSES = (5,)
BUDGET = 120

LEVEL_BADGE, PLAIN_LOCK, REWARD_BADGE = 12123, 1212, 12122
POPUP_OK = "@**/ok_qiesongzi"


def icons(tree, prefix):
    """The list icons (tag 111) whose picture starts with prefix, with whether they are free."""
    found = []
    for icon in tree.find_all(tag=111, where=lambda n: n.image.startswith(prefix)):
        badges = {c.tag for c in icon.parent.children}
        found.append((icon, not badges & {LEVEL_BADGE, PLAIN_LOCK, REWARD_BADGE}))
    return found


def visible_icons(game, prefix):
    """The icons in sight: inside their row's box (the table view clips the rest) and the window."""
    tree = game.tree("@")
    shown = []
    for row in tree.find_all(tag=100, kind="ListMediator"):
        box = game.node(row)
        for icon, free in icons(row, prefix):
            inside = abs(icon.x - box.x) <= box.w / 2 - 40 and abs(icon.y - box.y) <= box.h / 2
            if icon.shown and inside and moves.in_window(game, icon, 30):
                shown.append((icon, free))
    return shown


def tap_locked_by_mistake(game, locked):
    """A locked dress opens the level popup; its OK closes it."""
    game.tap(locked)
    game.wait(1)
    if moves.exists(game, POPUP_OK):
        game.tap(POPUP_OK)
        game.wait(1)


def choose(game, rng, prefix):
    """Taps a free icon of the row, swiping the row back toward its first icons while none is in
    sight (a long row opens at its end); now and then a locked one first, by mistake."""
    mistaken = False
    for _ in range(8):
        shown = visible_icons(game, prefix)
        free = [icon for icon, ok in shown if ok]
        locked = [icon for icon, ok in shown if not ok]
        if locked and not mistaken and rng.random() < 0.3:
            tap_locked_by_mistake(game, rng.choice(locked))
            mistaken = True
            continue
        if free:
            game.tap(rng.choice(free))
            game.wait(rng.uniform(0.8, 2.5))
            return
        swipe_row(game, prefix)
    raise moves.SoftLock("no free %s icon came into sight\n%s" % (prefix, game.softlock_report()))


def swipe_row(game, prefix):
    """One swipe to the right along the row: its first icons come into sight."""
    row = [icon for icon, _ in visible_icons(game, prefix)]
    left = min(icon.x for icon in row)
    game.drag((left, row[0].y), (min(left + 320, game.size[0] - 5), row[0].y), 0.4)
    game.wait(1)


def dress(game, rng):
    choose(game, rng, "list_hair")
    choose(game, rng, "list_dress")
    # A change of mind now and then.
    if rng.random() < 0.4:
        choose(game, rng, rng.choice(["list_hair", "list_dress"]))


def play(game, rng):
    moves.pass_story_card(game, rng)
    # The board and the lists slide in after the card.
    moves.wait_until(game, lambda: visible_icons(game, "list_dress"), 6, what="the item lists")
    # A long row slides to its end and takes touches 1.02 s after it was filled.
    game.wait(1.5)
    dress(game, rng)
    moves.wait_until(game, lambda: moves.shown_and_still(game, moves.NEXT_BUTTON), 5, what="the next button")
    game.snapshot("house-05-dressup.png")
    game.tap(moves.NEXT_BUTTON)
    if rng.random() < 0.3:
        # An eager second press while the button shrinks: it cannot skip the photo step.
        game.wait(0.2)
        game.tap(moves.NEXT_BUTTON)
    moves.wait_until(game, lambda: moves.shown_and_still(game, "@**/cam_airen"), 5, what="the camera button")
    # The camera's photo brings the next button back; a second tap at once opens no other panel.
    game.tap("@**/cam_airen")
    if rng.random() < 0.3:
        game.wait(0.1)
        game.tap("@**/cam_airen")
    moves.close_photo_panel(game)
    moves.wait_until(game, lambda: moves.shown_and_still(game, moves.NEXT_BUTTON), 5, what="the next button")
    game.tap(moves.NEXT_BUTTON)
    moves.leave_by_result(game, 5)
