"""The spa (house 25): a bottle of shampoo onto the hair (now and then dropped beside it first),
rubbing until the foam is full (popping a bubble or two), the shower over the foam until it has
gone (sometimes let go early), the dryer until the drops have gone, a hairstyle (now and then the
locked one first), and the next button, which leads to the dress-up."""

import moves

HOUSES = (25,)
BUDGET = 150

SPA = "@#1112/spa"
FOAM = SPA + "/paomo_spa"
DROPS = SPA + "/shuizhu_spa"
SHOWER = SPA + "/pentou_spa"
DRYER = SPA + "/chuifengji_spa"
SHELF = "@**/right_center"
POPUP_OK = "@**/ok_qiesongzi"
# Where the shower head is held for its spray to reach the foam, from the foam's centre, in the
# foam's own points (it is 240 wide).
SHOWER_HOLD = (28, -16)
FOAM_WIDTH = 240.0


def wash_sounds(game, since=0):
    return sum(1 for line in game.traced_since(since) if " effect play wellfinish.mp3" in line)


def shelf_group_shown(game, group):
    """The shelf is in and still with its group ("bottle" or "hair") shown."""
    tree = game.tree("@")
    shelf = tree.find(name="right_center")
    node = shelf.child(group) if shelf else None
    box = game.node(shelf) if shelf else None
    return node is not None and node.shown and box.actions == 0 and moves.in_window(game, shelf)


def pour(game, rng):
    """A bottle dragged onto the hair; once in a while dropped short of it first."""
    tree = game.tree("@")
    bottles = [b for b in tree.find_all(where=lambda n: n.name.startswith("bottle") and n.name.endswith("_spa"))
               if not b.find(image="getfree.png")]
    bottle = rng.choice(bottles)
    foam = game.node(FOAM)
    if rng.random() < 0.3:
        game.drag(bottle, (foam.x - foam.w * 1.2, foam.y - foam.h * 2.5), rng.uniform(0.4, 0.8))
        game.wait(1)
    game.drag(bottle, (foam.x, foam.y), rng.uniform(0.4, 0.8))
    if rng.random() < 0.2:
        # A second bottle while the first pours.
        game.wait(0.3)
        other = rng.choice([b for b in bottles if b is not bottle])
        game.drag(other, (foam.x, foam.y), 0.5)


def rub(game, rng):
    """Rubs over the foam area until the wash ends (its sparkle sound)."""
    foam = game.node(FOAM)
    start = len(game.trace)
    popped = False
    while wash_sounds(game, start) == 0:
        half = foam.w * rng.uniform(0.25, 0.45)
        y = foam.y + foam.h * rng.uniform(-0.3, 0.3)
        game.drag((foam.x - half, y), (foam.x + half, y), rng.uniform(0.5, 1.2))
        if not popped and rng.random() < 0.4:
            popped = pop_a_bubble(game)
        if game.node(FOAM).opacity > 200:
            game.snapshot("house-25-spa.png")


def pop_a_bubble(game):
    bubble = game.tree("@").find(image="paopao_yushi.png", shown=True)
    if bubble is None:
        return False
    game.tap(bubble)
    return True


def hold_over_foam(game, rng, tool, done, moves_needed):
    """Drags a tool from where it is to over the foam and about there until done(); now and then
    let go early and picked up again."""
    moves.wait_until(game, lambda: moves.shown_and_still(game, tool), 6, what="the tool " + tool)
    foam = game.node(FOAM)
    scale = foam.w / FOAM_WIDTH
    target = (foam.x + SHOWER_HOLD[0] * scale, foam.y + SHOWER_HOLD[1] * scale)
    for attempt in range(6):
        seconds = moves_needed / 60.0 + 1.5
        if attempt == 0 and rng.random() < 0.3:
            seconds = moves_needed / 240.0
        game.drag(tool, target, seconds)
        game.wait(0.3)
        if done():
            return
    raise moves.SoftLock("the %s never finished its work\n%s" % (tool, game.softlock_report()))


def choose_hair(game, rng):
    tree = game.tree("@")
    styles = tree.find_all(where=lambda n: n.name.startswith("list_hair") and n.shown)
    locked = [s for s in styles if s.find(name="lock_spa", shown=True)]
    free = [s for s in styles if s not in locked]
    if locked and rng.random() < 0.3:
        game.tap(rng.choice(locked))
        game.wait(1)
        if moves.exists(game, POPUP_OK):
            game.tap(POPUP_OK)
            game.wait(1)
    game.tap(rng.choice(free))
    game.wait(rng.uniform(0.8, 2))


def play(game, rng):
    moves.pass_story_card(game, rng)
    moves.wait_until(game, lambda: shelf_group_shown(game, "bottle"), 6, what="the shelf of bottles")
    pour(game, rng)
    # The bottle pours, goes back, the shelf leaves and a hand shows the rubbing.
    game.wait(rng.uniform(2, 3))
    rub(game, rng)
    hold_over_foam(game, rng, SHOWER, lambda: game.node(FOAM).opacity == 0, 260)
    hold_over_foam(game, rng, DRYER, lambda: game.node(DROPS).opacity == 0, 260)
    moves.wait_until(game, lambda: shelf_group_shown(game, "hair"), 8, what="the shelf of hairstyles")
    choose_hair(game, rng)
    moves.wait_until(game, lambda: moves.shown_and_still(game, moves.NEXT_BUTTON), 5, what="the next button")
    game.tap(moves.NEXT_BUTTON)
    moves.wait_for_house_change(game, 25)
