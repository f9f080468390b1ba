"""The scene as the runner prints it: `print tree` parsed into nodes, `print node` into a box."""

import re

TREE_LINE = re.compile(
    r"^(?P<indent> *)(?P<kind>\S+) name=(?P<name>.*) tag=(?P<tag>-?\d+) image=(?P<image>.*)"
    r" visible=(?P<visible>[01]) x=(?P<x>\S+) y=(?P<y>\S+)$"
)
NODE_LINE = re.compile(
    r"^> node (?P<path>.*) visible=(?P<visible>[01]) x=(?P<x>\S+) y=(?P<y>\S+) w=(?P<w>\S+) h=(?P<h>\S+)"
    r" opacity=(?P<opacity>\S+) rotation=(?P<rotation>\S+) sx=(?P<sx>\S+) sy=(?P<sy>\S+)"
    r" image=(?P<image>.*) actions=(?P<actions>\d+)$"
)


class Node:
    """One node of a printed tree; path is an index path the runner resolves to this very node."""

    def __init__(self, kind, name, tag, image, visible, x, y, path, parent=None):
        self.kind, self.name, self.tag, self.image = kind, name, tag, image
        self.visible, self.x, self.y = visible, x, y
        self.path, self.parent, self.children = path, parent, []

    @property
    def shown(self):
        """Visible, and so is every node above it."""
        node = self
        while node is not None:
            if not node.visible:
                return False
            node = node.parent
        return True

    def walk(self):
        """This node and every node below it, depth first in child order."""
        yield self
        for child in self.children:
            yield from child.walk()

    def find_all(self, name=None, image=None, tag=None, kind=None, shown=None, where=None):
        """Every node below (and with) this one matching all the given conditions."""
        return [n for n in self.walk() if _matches(n, name, image, tag, kind, shown, where)]

    def find(self, **conditions):
        """The first node matching, or None."""
        found = self.find_all(**conditions)
        return found[0] if found else None

    def child(self, name):
        return next((c for c in self.children if c.name == name), None)

    def __repr__(self):
        return "%s %s tag=%d image=%s visible=%d (%g, %g)" % (
            self.kind, self.name or "-", self.tag, self.image, self.visible, self.x, self.y)


def _matches(node, name, image, tag, kind, shown, where):
    return ((name is None or node.name == name)
            and (image is None or node.image == image)
            and (tag is None or node.tag == tag)
            and (kind is None or node.kind == kind)
            and (shown is None or node.shown == shown)
            and (where is None or where(node)))


class Box:
    """What `print node` says about one node: its anchor, bounding box and state."""

    def __init__(self, fields):
        self.path = fields["path"]
        self.visible = fields["visible"] == "1"
        self.x, self.y = float(fields["x"]), float(fields["y"])
        self.w, self.h = float(fields["w"]), float(fields["h"])
        self.opacity = float(fields["opacity"])
        self.rotation = float(fields["rotation"])
        self.sx, self.sy = float(fields["sx"]), float(fields["sy"])
        self.image = fields["image"]
        self.actions = int(fields["actions"])

    def contains(self, x, y):
        """Whether the point lies in the box, taken as centred on the anchor (anchor 0.5)."""
        return abs(x - self.x) <= self.w / 2 and abs(y - self.y) <= self.h / 2

    def __repr__(self):
        return "Box(%s visible=%d at %g,%g size %gx%g)" % (self.path, self.visible, self.x, self.y, self.w, self.h)


def parse_tree(root_path, lines):
    """The nodes of a `print tree` answer (its `> ` line first), or None for `> node PATH none`."""
    if not lines or lines[0] != "> ":
        return None
    stack = []
    root = None
    for line in lines[1:]:
        match = TREE_LINE.match(line)
        if not match:
            raise ValueError("not a tree line: %r" % line)
        depth = len(match["indent"]) // 2
        del stack[depth:]
        parent = stack[-1] if stack else None
        path = root_path if parent is None else "%s/[%d]" % (parent.path, len(parent.children))
        node = Node(match["kind"], match["name"], int(match["tag"]), match["image"], match["visible"] == "1",
                    float(match["x"]), float(match["y"]), path, parent)
        if parent is None:
            root = node
        else:
            parent.children.append(node)
        stack.append(node)
    return root


def parse_node(lines):
    """The box of a `print node` answer, or None when the path matched nothing."""
    match = NODE_LINE.match(lines[0]) if lines else None
    return Box(match.groupdict()) if match else None
