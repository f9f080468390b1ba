#!/usr/bin/env python3
"""Writes tests/scenarios/maze.scenario: a play of maze 1 (seed 1 chooses it, with its layout
variant 2) along the rooms' path: both chests, the two fruits in turn, the door, the result panel,
the interstitial and the street. The finger is held on the next room's centre and moved a little
every few frames, so the animal's speed is worked out afresh from where it really is. Given a folder
(`migong_path.py DIR`), it writes DIR/maze_snapshots.txt instead: the same play with snapshots into
DIR. The "#=" lines it keeps are the ones of the last written file (run the play, then paste).
"""
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import migong  # noqa: E402

MAP, VARIANT, SEED = 1, 2, 1
MOVE_EVERY = 3       # frames between finger moves
SECONDS_PER_ROOM = 3.0
DOOR_SECONDS = 1.0


def rooms_of_variant():
    layout = migong.variant(MAP, VARIANT)
    spots = {child["name"]: tuple(child["position"]) for child in layout["children"]}
    by_centre = {migong.room_centre((i, j)): (i, j) for i in range(migong.ROOMS_X) for j in range(migong.ROOMS_Y)}
    return {name: by_centre[spot] for name, spot in spots.items()}


def path(passages, start, goal):
    previous = {start: None}
    queue = collections.deque([start])
    while queue:
        room = queue.popleft()
        for pair in passages:
            if room in pair:
                (other,) = pair - {room}
                if other not in previous:
                    previous[other] = room
                    queue.append(other)
    steps = []
    room = goal
    while room != start:
        steps.append(room)
        room = previous[room]
    return list(reversed(steps))


def walk(lines, rooms, final):
    """Holds the finger on each room's centre in turn. Passing the door before the end brings up
    its hint: the finger lifts, a tap closes the hint and the finger comes down again."""
    for k, room in enumerate(rooms):
        x, y = migong.room_centre(room)
        lines.append(f"# room {room[0]},{room[1]}")
        last = final and k == len(rooms) - 1
        # The door opens as soon as the animal is in front of it.
        seconds = DOOR_SECONDS if last else SECONDS_PER_ROOM
        for _ in range(int(seconds * 60 / MOVE_EVERY)):
            lines.append(f"move {x} {y}")
            lines.append(f"frames {MOVE_EVERY}")
        if room == migong.DOOR_ROOM and not last:
            lines += [f"up {x} {y}", "wait 0.6", "tap 512 100", "wait 1", f"down {x} {y}"]


def script(snapshots):
    passages = migong.carve(MAP)
    places = rooms_of_variant()
    legs = [("baoxiang1", places["baoxiang1"]), ("baoxiang2", places["baoxiang2"]),
            ("shuiguo1", places["shuiguo1"]), ("shuiguo2", places["shuiguo2"]), ("door", migong.DOOR_ROOM)]
    lines = ["# A play of maze 1 along its path (written by tools/layouts/migong_path.py): the first chest is",
             "# empty, the second holds the tool, the fruits are dug up in turn, the door opens, the result",
             "# panel's OK asks for the interstitial and its closing leads to the street.",
             "size 1024 768", f"seed {SEED}", "house 24", "start", "wait 3.6"]
    if snapshots:
        lines.append(f"snapshot {snapshots}/maze_start.png")
    here = migong.START_ROOM
    for name, goal in legs:
        rooms = path(passages, here, goal)
        x, y = migong.room_centre(rooms[0] if rooms else here)
        lines.append(f"# to {name}")
        lines.append(f"down {x} {y}")
        walk(lines, rooms, name == "door")
        if name.startswith("baoxiang"):
            # An empty chest's panel goes by itself; the tool's two popups close with a tap each.
            lines += [f"up {x} {y}", "wait 5"]
            if snapshots and name == "baoxiang1":
                lines.append(f"snapshot {snapshots}/maze_chest.png")
            lines += ["tap 512 384", "wait 1.5", "tap 512 384", "wait 1.5"]
        elif name.startswith("shuiguo"):
            lines += [f"up {x} {y}", "wait 2.5"]
        else:
            lines.append("wait 0.5")
            if snapshots:
                lines.append(f"snapshot {snapshots}/maze_door.png")
            lines.append(f"up {x} {y}")
        here = goal
    lines += ["wait 8"]
    if snapshots:
        lines.append(f"snapshot {snapshots}/maze_result.png")
    lines += ["tap 536 291", "wait 0.5", "host cbclose", "wait 3", "print house"]
    return lines


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    target = os.path.join(folder, "maze_snapshots.txt") if folder else os.path.join(
        migong.ROOT, "tests", "scenarios", "maze.scenario")
    kept = []
    if os.path.exists(os.path.join(migong.ROOT, "tests", "scenarios", "maze.scenario")):
        with open(os.path.join(migong.ROOT, "tests", "scenarios", "maze.scenario")) as old:
            kept = [line.rstrip("\n") for line in old if line.startswith("#= ") or line.startswith("#! ")]
    with open(target, "w") as out:
        out.write("\n".join(script(folder) + kept) + "\n")


if __name__ == "__main__":
    main()
