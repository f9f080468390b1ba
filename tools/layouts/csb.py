"""The pieces of a ".csb" layout document (docs/layout-format.md), shared by the layout scripts here."""


def node(name, x=0, y=0, children=None, **fields):
    """A plain node at (x, y) with the given fields and children."""
    result = {"kind": "node", "name": name, "position": [x, y]}
    result.update(fields)
    if children:
        result["children"] = children
    return result


def sprite(name, picture, x, y, children=None, **fields):
    """A sprite showing `picture` at (x, y)."""
    result = {"kind": "sprite", "name": name, "picture": picture, "position": [x, y]}
    result.update(fields)
    if children:
        result["children"] = children
    return result


def layout(name, children):
    """A whole layout document named `name`."""
    return {"version": 1, "name": name, "children": children}
