"""The street: from the logo through the title view to the street, scrolling to a building and
tapping it, and the return after a house (hearts, level bar, gift boxes)."""

import moves
from game import SoftLock

START_BUTTON = "@**/button1_1_start"
STREET_LAYOUT = "@**/jiejing"
LOGO, TITLE, STREET, STREET_RETURN = 1, 7, 10, 10

# The building that opens each house (node of the street layout), and for the castle, which of its
# two parts: its "dressup" slot opens the dress-up, the rest the spa. Offsets are from the castle
# skeleton's anchor, in its own points.
BUILDINGS = {
    5: "castle", 25: "castle", 18: "room", 19: "shuyaowu", 21: "witchcastle", 23: "animal",
    26: "treehouse", 28: "gongmen", 29: "xiangce",
}
CASTLE_WIDTH = 288.4
CASTLE_PARTS = {5: (140, 340), 25: (144, 50)}
# The part of the window where a building counts as in sight.
SIGHT = (0.15, 0.85)


def walk_in_from_logo(game, rng):
    """From the logo to the street: the title view's start button once ready, the pan down."""
    moves.wait_until(game, lambda: game.house() == TITLE, 10, what="the title view")
    # The start button grows after 3 s and then pulses; a child taps when it is there.
    moves.wait_until(game, lambda: moves.exists(game, START_BUTTON) and game.node(START_BUTTON).w > 0
                     and start_button_ready(game), 10, what="the start button")
    game.wait(rng.uniform(0.2, 1.5))
    game.tap(START_BUTTON)
    moves.wait_until(game, lambda: game.house() == STREET, 10, what="the street after the start button")
    game.wait(0.5)


def start_button_ready(game):
    """The button counts as ready while its ring runs exactly one action (the pulse)."""
    ring = game.node("@**/button1_2_start")
    return ring is not None and ring.actions == 1


def building_node(game, house):
    skeleton = STREET_LAYOUT + "/" + BUILDINGS[house] + "/[0]"
    return game.node(skeleton), skeleton


def tap_point(game, house):
    """Where to tap the building of `house`: the centre of its skeleton, or a castle part."""
    box, path = building_node(game, house)
    if house not in CASTLE_PARTS:
        return box, path
    scale = box.w / CASTLE_WIDTH
    dx, dy = CASTLE_PARTS[house]
    return box, (box.x + dx * scale, box.y + dy * scale)


def centre_x(game, house):
    box, point = tap_point(game, house)
    return point[0] if isinstance(point, tuple) else box.x + box.w / 2


def scroll_to(game, house, rng):
    """Drags the street until the building is in sight (a drag moves more than 10 points, so it
    opens nothing)."""
    width, height = game.size
    last = None
    for _ in range(8):
        x = centre_x(game, house)
        if SIGHT[0] * width <= x <= SIGHT[1] * width:
            return
        anchor = building_node(game, house)[0].x
        if last is not None and abs(anchor - last) < 1 and 0 < x < width:
            # The street's end: it scrolls no further, and the building is in the window.
            return
        last = anchor
        shift = max(-0.6 * width, min(0.6 * width, width / 2 - x + rng.uniform(-0.1, 0.1) * width))
        start = width / 2 - shift / 2
        game.drag((start, height * 0.6), (start + shift, height * 0.6), rng.uniform(0.3, 0.6))
        game.wait(1)
    raise SoftLock("the building of house %d never came into sight\n%s" % (house, game.softlock_report()))


def open_house(game, house, rng):
    """Scrolls to the building of `house`, taps it and waits until the house is built."""
    scroll_to(game, house, rng)
    for _ in range(3):
        _, point = tap_point(game, house)
        game.tap(point)
        try:
            moves.wait_until(game, lambda: game.house() == house, 4, step=0.5,
                             what="house %d after a tap on its building" % house)
            return
        except SoftLock:
            # A firefly or a gift box had the street's touches off: wait and tap again.
            print("street: house %d did not open at %.2f s; tapping again" % (house, game.time))
            game.wait(2)
    raise SoftLock("the building of house %d opens nothing\n%s" % (house, game.softlock_report()))
