"""The album (house 29): the book leafed to its last page, looking at each photo (now and then a
tap too quick after the last, which the book ignores), some pages back, the next button; the
interstitial's closing leads to the street. Counts the pages that show a photo (game.notes)."""

import moves

HOUSES = (29,)
BUDGET = 90

RIGHT = "@**/anniuright"
LEFT = "@**/anniuleft"
PICTURE = "@#1112/**/pic"
EMPTY_PAGES = ("kongbai1_xiangce.png", "kongbai2_xiangce.png")
TURN_SECONDS = 2.2
LAST_PAGE = 6


def turns_heard(game, since):
    return sum(1 for line in game.traced_since(since) if " effect play buttonup.mp3" in line)


def press(game, button, rng):
    """Presses a page button; returns whether the book took it (its sound plays)."""
    start = len(game.trace)
    game.tap(button)
    game.wait(0.1)
    taken = turns_heard(game, start) > 0
    if taken and rng.random() < 0.2:
        # A second tap at once: the book ignores it for 0.5 s.
        game.tap(button)
        game.wait(0.1)
    game.wait(rng.uniform(TURN_SECONDS, TURN_SECONDS + 1.5))
    return taken


def page_has_photo(game):
    picture = game.node(PICTURE)
    return picture is not None and picture.visible and picture.image not in EMPTY_PAGES


def leaf(game, rng):
    page, photos = 0, {}
    while page < LAST_PAGE:
        button = game.node(RIGHT)
        if button is None or not button.visible:
            break
        if press(game, RIGHT, rng):
            page += 1
            photos[page] = page_has_photo(game)
            if photos[page] and not game.notes.get("album_snapshot"):
                game.notes["album_snapshot"] = game.snapshot("house-29-album.png")
    for _ in range(rng.randint(0, 3)):
        button = game.node(LEFT)
        if button is not None and button.visible and press(game, LEFT, rng):
            page -= 1
    return page, photos


def play(game, rng):
    game.notes["photos_before_album"] = sum(1 for line in game.trace if " effect play camera.mp3" in line)
    # The page buttons wait for the book to be laid out.
    moves.wait_until(game, lambda: moves.shown_and_still(game, RIGHT), 6, what="the album's page button")
    game.wait(rng.uniform(0.5, 2))
    page, photos = leaf(game, rng)
    if page < LAST_PAGE and max(photos, default=0) < LAST_PAGE:
        raise moves.SoftLock("the album stopped at page %d\n%s" % (page, game.softlock_report()))
    game.notes["album_photos"] = sum(photos.values())
    moves.wait_until(game, lambda: moves.shown_and_still(game, moves.NEXT_BUTTON), 5, what="the next button")
    game.tap(moves.NEXT_BUTTON)
    moves.wait_for_house_change(game, 29)
