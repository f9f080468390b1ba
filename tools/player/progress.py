"""What the street shows after a house: the hearts flown to the level bar, the level, the gift
boxes and their decorations; checked at each return to the street."""

import moves
from game import GameError

# Hearts needed to leave levels 0 to 4.
THRESHOLDS = (3, 8, 13, 18, 23)
# Each decoration gift and the building slot its present lands on.
GIFT_TARGETS = {
    "castletop_giftbox": ("castle", "chengbao_zhuangshi1"),
    "flag_giftbox": ("castle", "chengbao_qizhi1"),
    "room1_giftbox": ("room", "fangjian_zhuangshiyan1"),
    "room2_giftbox": ("room", "fangjian_zhuangshicao1"),
    "vault1_giftbox": ("gongmen", "gongmen_xin1"),
    "vault2_giftbox": ("gongmen", "gongmen_caotiao1"),
    "vault3_giftbox": ("gongmen", "gongmen_quan1"),
    "witch_giftbox": ("witchcastle", "nvwu_kulou2"),
    "tree1_giftbox": ("treehouse", "shu_ye1"),
    "tree2_giftbox": ("treehouse", "shu_hua1"),
}
# Hearts come 2 s after the street is made; the bar, a gift box and its present's flight take
# about 12 s more.
WATCH_SECONDS = 16


def hearts_collected(game):
    """All hearts so far: those spent on the levels reached plus the experience."""
    level = int(game.setting("level") or 0)
    exp = int(game.setting("exp") or 0)
    return sum(THRESHOLDS[:level]) + exp, level


def count(game, since, sound):
    return sum(1 for line in game.traced_since(since) if " effect play " + sound in line)


def watch_the_street(game):
    """Waits on the street while the hearts fly and a gift box opens; returns the gifts seen."""
    gifts = set()
    watched = 0.0
    while watched < WATCH_SECONDS:
        game.wait(1)
        watched += 1
        tree = game.tree("@")
        for sprite in tree.find_all(where=lambda n: n.image.endswith("_giftbox.png")):
            gifts.add(sprite.image[:-len(".png")])
    return gifts


def check_return(game, before, since, results):
    """The checks after a house: the hearts flown match the experience added, a house with a result
    gave hearts, the level shown is the level kept, each decoration gift seen was revealed."""
    gifts = watch_the_street(game)
    after, level = hearts_collected(game)
    flown = count(game, since, "getheart.mp3")
    problems = []
    if after - before[0] != flown:
        problems.append("%d hearts flew to the bar but the experience grew by %d" % (flown, after - before[0]))
    if results and flown == 0:
        problems.append("a result was shown but no heart flew")
    if level > before[1] + 1:
        problems.append("the level rose by more than one (%d to %d)" % (before[1], level))
    shown = game.tree("@").find(name="level_number")
    if shown is None or shown.image != "n%d_level.png" % level:
        problems.append("the level bar shows %s for level %d" % (shown.image if shown else "nothing", level))
    for gift in sorted(gifts):
        if gift in GIFT_TARGETS and not decoration_shown(game, *GIFT_TARGETS[gift]):
            problems.append("the gift %s landed but its decoration stays hidden" % gift)
    if problems:
        raise GameError("back on the street: " + "; ".join(problems))
    return flown, level, gifts


def decoration_shown(game, building, slot):
    for name, _, alpha in game.slots("@**/jiejing/%s/[0]" % building):
        if name == slot:
            return alpha > 0
    return False


def wait_for_street(game, rng):
    """Once back on the street, waits for the loading curtain to go."""
    moves.wait_until(game, lambda: game.house() == 10, 20, step=0.5, what="the street")
    game.wait(rng.uniform(0.2, 0.6))
