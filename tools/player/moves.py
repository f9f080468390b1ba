"""Moves every house makes: waiting for the scene, the story card, the result panel's OK button."""

from game import SoftLock

# The shell's overlays: the story card on the scene host, the photo panel on the running scene.
STORY_CARD = "@#1116"
PHOTO_PANEL = "@@/#1115"
RESULT_OK = "@**/#2000"
MENU = "@#1113"
NEXT_BUTTON = "@#1113/~anniu2.png"


def wait_until(game, condition, timeout, step=0.25, what="the scene"):
    """Waits in steps until condition() is true; a SoftLock naming `what` after `timeout` s."""
    waited = 0.0
    while True:
        value = condition()
        if value:
            return value
        if waited >= timeout:
            raise SoftLock("waited %g s for %s\n%s" % (timeout, what, game.softlock_report()))
        game.wait(step)
        waited += step


def exists(game, path):
    return game.node(path) is not None


def shown_and_still(game, path):
    """The node's box when it is visible and runs no action (grown, arrived), else None."""
    box = game.node(path)
    return box if box is not None and box.visible and box.actions == 0 and box.opacity > 0 else None


def pass_story_card(game, rng, appear_within=6.0):
    """Waits for the house's story card, looks at it a while, taps it away (or lets it close itself)
    and waits until it has gone and the activity has begun. Nothing when no card comes."""
    waited = 0.0
    while not exists(game, STORY_CARD):
        if waited >= appear_within:
            return False
        game.wait(0.25)
        waited += 0.25
    # The card can be closed 3 s after it came and closes itself at 8 s.
    game.wait(rng.uniform(3.3, 8.5))
    if exists(game, STORY_CARD):
        game.tap(STORY_CARD + "/juqingka/card")
    wait_until(game, lambda: not exists(game, STORY_CARD), 8, what="the story card to go")
    game.wait(0.5)
    return True


def leave_by_result(game, house, timeout=20):
    """Taps the result panel's OK button once it has grown, then waits until the house changed."""
    wait_until(game, lambda: shown_and_still(game, RESULT_OK), timeout, what="the result's OK button")
    game.wait(0.2)
    game.tap(RESULT_OK)
    wait_for_house_change(game, house)


def wait_for_house_change(game, house, timeout=20):
    """Waits until the game is in another house than `house`; returns the new one."""
    return wait_until(game, lambda: game.house() != house and game.house(), timeout, step=0.5,
                      what="the game to leave house %d" % house)


def close_photo_panel(game):
    """Closes the photo panel with its close button, once it is there."""
    wait_until(game, lambda: exists(game, PHOTO_PANEL + "/**/~guanbi.png"), 5, what="the photo panel")
    game.wait(0.4)
    game.tap(PHOTO_PANEL + "/**/~guanbi.png")
    wait_until(game, lambda: not exists(game, PHOTO_PANEL), 5, what="the photo panel to close")


def in_window(game, node, margin=10):
    width, height = game.size
    return margin <= node.x <= width - margin and margin <= node.y <= height - margin
