"""The grand tour: from the logo, each building of the street in turn, its house and every house it
leads to, until every house has been finished once; the street checked at each return."""

import time

import contact_sheet
import progress
import runner
import street
from game import GameError

# The houses a tour finishes: every activity.
ACTIVITIES = (5, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30)
# Rounds of the street at most: a building whose chain left a house unfinished (its strategy's
# play returned False, as for a witch not yet beaten) is visited again in the next round.
MAX_ROUNDS = 4
# The houses a building opens, in the street's order (the castle's lower part opens the spa, which
# leads to the dress-up; its upper part is the dress-up's own door). The album comes last, so it
# holds the photos taken on the way.
ENTRANCES = (25, 5, 18, 19, 28, 23, 21, 26, 29)


def play_tour(game, strategies, report, snapshots, buildings=None):
    """Returns the exit code (0); raises SoftLock, and GameError when a check failed. `buildings`
    cuts the tour short to the first few entrances."""
    wall = time.monotonic()
    rng = runner.house_rng(game.seed, 0)
    street.walk_in_from_logo(game, rng)
    visits, pending = [], list(ENTRANCES[:buildings])
    for _ in range(MAX_ROUNDS):
        for entrance in list(pending):
            if entrance in {v.house for v in visits if v.finished}:
                pending.remove(entrance)
            elif entrance not in strategies:
                report("skipped house %d: no strategy plays it yet" % entrance)
                pending.remove(entrance)
            elif all(v.finished for v in visit_building(game, strategies, report, entrance, visits, rng)):
                pending.remove(entrance)
        if not pending:
            break
    game.snapshot("street-at-the-end.png")
    finished = {v.house for v in visits if v.finished}
    check_album(game, visits)
    hearts, level = progress.hearts_collected(game)
    if hearts >= progress.THRESHOLDS[0] and level == 0:
        raise GameError("%d hearts were collected and the level is still 0" % hearts)
    if game.missing:
        raise GameError("the trace has a missing line: " + game.missing[0])
    left = [h for h in ACTIVITIES if h not in finished]
    report("tour: %d houses finished (%s)%s; level %s; %.2f s of game time, %.2f s wall" % (
        len(finished), " ".join(str(h) for h in sorted(finished)),
        "; not played: " + " ".join(str(h) for h in left) if left else "",
        game.setting("level"), game.time, time.monotonic() - wall))
    if snapshots:
        sheet = contact_sheet.write_sheet(snapshots)
        report("tour: contact sheet %s" % sheet)
    return 0


def visit_building(game, strategies, report, entrance, visits, rng):
    """Opens the building, plays the chain its house leads to, checks the street after; returns the
    chain's visits."""
    before = progress.hearts_collected(game)
    first_line, first_visit = len(game.trace), len(visits)
    street.open_house(game, entrance, rng)
    runner.play_chain(game, strategies, report, visits)
    progress.wait_for_street(game, rng)
    results = progress.count(game, first_line, "win.mp3")
    flown, level, gifts = progress.check_return(game, before, first_line, results)
    report("street: %d hearts to the bar, level %d%s" % (
        flown, level, ", gifts " + " ".join(sorted(gifts)) if gifts else ""))
    return visits[first_visit:]


def check_album(game, visits):
    """The album shows the photos the cameras took before it (it keeps six at most)."""
    album = [i for i, v in enumerate(visits) if v.house == 29]
    if not album or "album_photos" not in game.notes:
        return
    taken = game.notes.get("photos_before_album", 0)
    if game.notes["album_photos"] != min(6, taken):
        raise GameError("the album shows %d photos; %d were taken on the way" % (game.notes["album_photos"], taken))
