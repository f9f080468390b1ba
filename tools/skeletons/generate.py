#!/usr/bin/env python3
"""Writes the stand-in skeletons of the asset pack from the figure lists in assets/figures/.

Each list (assets/figures/GROUP.json, one a house or a part of the game, so that lists merge apart)
is a JSON array of figures. For every figure it writes assets/skeletons/NAME.json (skeleton) and
NAME.atlas (one page per region, each page a placeholder picture), and for every list
assets/manifests/skeletons_GROUP.txt, the picture-manifest lines of its pages. Run it again after
changing a list and commit what it writes.

A figure:
  name        file stem ("jiejing_chengbao")
  size        [w, h] of the body
  colour      picture colour name of the body; shape: picture shape (box), or drawing: an SVG of
              assets/svg drawn in its place (its currentColor is the colour); label: words written
              on the body picture (none by default: the drawing shows what it is)
  centred     true: the body is centred on the origin; false (default): its bottom-left corner is
  body        false: no body slot
  slots       [{name, rect: [x, y, w, h], colour, shape or drawing, label, hidden, root}] decorations, each on
              its own bone at the rect's centre (root: on the root bone, the attachment offset to the
              rect's centre); hidden: no setup attachment; skinOnly: the default skin has no
              attachment, only the skins that name the slot do (shown by a part swap from one)
  boxes       [{name, rect}] bounding-box slots on the root bone
  bones       [{name, x, y}] extra bones on the root
  skins       {skin: {slot: colour}} other skins: the slot shows its picture in that colour
  animations  {name: [kind, seconds]}: kind idle (a slow breath), hop (a jump), spin, still
  shows       {animation: [slot, ...]}: hidden slots shown while that animation plays (and hidden
              again by every other animation)
"""
import glob
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDER = os.path.join(ROOT, "assets", "skeletons")


def region(figure, slot, skin=None):
    return f"{figure}_{slot}" + (f"_{skin}" if skin else "")


def bone_animation(kind, seconds):
    half = round(seconds / 2, 3)
    if kind == "idle":
        return {"root": {"scale": [{"time": 0}, {"time": half, "x": 1.03, "y": 0.97}, {"time": seconds}]}}
    if kind == "hop":
        return {"root": {"translate": [{"time": 0}, {"time": half, "y": 40}, {"time": seconds}]}}
    if kind == "spin":
        return {"root": {"rotate": [{"time": 0}, {"time": half, "angle": 180}, {"time": seconds, "angle": 360}]}}
    return {"root": {"rotate": [{"time": 0}, {"time": seconds}]}}


def build(figure, pictures):
    name = figure["name"]
    width, height = figure.get("size", [100, 100])
    centred = figure.get("centred", False)
    left, bottom = (-width / 2, -height / 2) if centred else (0, 0)
    bones = [{"name": "root"}]
    slots = []
    default = {}
    regions = []

    def add_region(slot, w, h, colour, shape, skin=None, label=None):
        key = region(name, slot, skin)
        regions.append((key, int(w), int(h)))
        pictures.append(f"{key}.png {int(w)}x{int(h)} {shape} {colour}" + (f" {label}" if label else ""))
        return key

    def look(part, default_shape):
        return part.get("drawing") or part.get("shape", default_shape)

    if figure.get("body", True):
        key = add_region("body", width, height, figure.get("colour", "sky"), look(figure, "box"),
                         label=figure.get("label"))
        slots.append({"name": "body", "bone": "root", "attachment": "body"})
        default["body"] = {"body": {"name": key, "x": left + width / 2, "y": bottom + height / 2,
                                    "width": width, "height": height}}
    for extra in figure.get("bones", []):
        bones.append({"name": extra["name"], "parent": "root", "x": extra["x"], "y": extra["y"]})
    skin_only = {}
    for deco in figure.get("slots", []):
        x, y, w, h = deco["rect"]
        key = None if deco.get("skinOnly") else add_region(deco["name"], w, h, deco.get("colour", "gold"),
                                                           look(deco, "round"), label=deco.get("label"))
        attachment = {"name": key, "width": w, "height": h}
        if deco.get("root"):
            slot = {"name": deco["name"], "bone": "root"}
            attachment.update({"x": x + w / 2, "y": y + h / 2})
        else:
            bones.append({"name": deco["name"], "parent": "root", "x": x + w / 2, "y": y + h / 2})
            slot = {"name": deco["name"], "bone": deco["name"]}
        if not deco.get("hidden"):
            slot["attachment"] = deco["name"]
        slots.append(slot)
        if deco.get("skinOnly"):
            skin_only[deco["name"]] = attachment
        else:
            default[deco["name"]] = {deco["name"]: attachment}
    for box in figure.get("boxes", []):
        x, y, w, h = box["rect"]
        slots.append({"name": box["name"], "bone": "root", "attachment": box["name"]})
        default[box["name"]] = {box["name"]: {"type": "boundingbox", "vertexCount": 4,
                                              "vertices": [x, y, x + w, y, x + w, y + h, x, y + h]}}
    skins = [{"name": "default", "attachments": default}]
    for skin, parts in figure.get("skins", {}).items():
        attachments = {}
        for slot, colour in parts.items():
            base = default[slot][slot] if slot in default else skin_only[slot]
            part = figure if slot == "body" else next(d for d in figure.get("slots", []) if d["name"] == slot)
            key = add_region(slot, base["width"], base["height"], colour, look(part, "box" if slot == "body" else "round"),
                             skin, figure.get("label") if slot == "body" else None)
            copy = dict(base)
            copy["name"] = key
            attachments[slot] = {slot: copy}
        skins.append({"name": skin, "attachments": attachments})
    animations = {anim: {"bones": bone_animation(kind, seconds)}
                  for anim, (kind, seconds) in figure.get("animations", {"daiji": ["idle", 2]}).items()}
    shows = figure.get("shows", {})
    for slot in sorted({slot for listed in shows.values() for slot in listed}):
        for anim, timelines in animations.items():
            shown = slot in shows.get(anim, [])
            timelines.setdefault("slots", {})[slot] = {"attachment": [{"time": 0, "name": slot if shown else None}]}
    skeleton = {
        "skeleton": {"hash": name, "spine": "3.8.99", "x": left, "y": bottom, "width": width, "height": height},
        "bones": bones, "slots": slots, "skins": skins, "animations": animations,
    }
    atlas = [""]
    for key, w, h in regions:
        atlas += [f"{key}.png", f"size: {w},{h}", "format: RGBA8888", "filter: Linear,Linear", "repeat: none",
                  key, "  rotate: false", "  xy: 0, 0", f"  size: {w}, {h}", f"  orig: {w}, {h}",
                  "  offset: 0, 0", "  index: -1", ""]
    return skeleton, "\n".join(atlas)


def write_group(path):
    """Writes the skeletons of one figure list and its picture manifest; returns the counts."""
    group = os.path.splitext(os.path.basename(path))[0]
    with open(path) as source:
        figures = json.load(source)
    pictures = [f"# Pages of the stand-in skeletons of assets/figures/{group}.json; written by tools/skeletons/generate.py",
                "# NAME WxH SHAPE|DRAWING.svg COLOUR [LABEL]"]
    for figure in figures:
        skeleton, atlas = build(figure, pictures)
        with open(os.path.join(FOLDER, figure["name"] + ".json"), "w") as out:
            json.dump(skeleton, out, indent=1)
            out.write("\n")
        with open(os.path.join(FOLDER, figure["name"] + ".atlas"), "w") as out:
            out.write(atlas)
    with open(os.path.join(ROOT, "assets", "manifests", f"skeletons_{group}.txt"), "w") as out:
        out.write("\n".join(pictures) + "\n")
    return len(figures), len(pictures) - 2


def main():
    lists = sorted(glob.glob(os.path.join(ROOT, "assets", "figures", "*.json")))
    figures = pictures = 0
    for path in lists:
        made = write_group(path)
        figures += made[0]
        pictures += made[1]
    print(f"{len(lists)} lists, {figures} skeletons, {pictures} pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
