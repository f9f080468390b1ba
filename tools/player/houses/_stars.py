"""The stars the result panel shows, noted for the record of a run."""

import moves

# The panel's opening and its idle after it, by the stars they show.
PANEL_ANIMATIONS = {"kaishidonghua3": 3, "daiji3": 3, "kaishidonghua2": 2, "daiji2": 2, "kaishidonghua1": 1,
                    "daiji1": 1}


def note_stars(game, house):
    """Reads the result panel (a skeleton beside the OK button) and notes its stars in
    game.notes["stars"][house]; returns them, or None when no panel is up."""
    ok = game.tree(moves.RESULT_OK)
    if ok is None:
        return None
    button = game.tree("@").find(tag=ok.tag, image=ok.image)
    for panel in button.parent.children:
        if panel.kind != "SpineNode":
            continue
        for track in game.anim(panel)[1]:
            stars = PANEL_ANIMATIONS.get(track["name"])
            if stars:
                game.notes.setdefault("stars", {})[house] = stars
                return stars
    return None
