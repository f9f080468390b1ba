#!/usr/bin/env python3
"""Checks that the folders include one another one way only.

Reads every `#include "..."` in the folders of LAYERS, maps the including file and the included
header to their folders, and prints the folder cycles and every include that goes up (or sideways
between two houses). Exits 1 when there is any.

  python3 tools/check_layers.py            the check
  python3 tools/check_layers.py --edges    also every folder-to-folder include, with a file for each
  python3 tools/check_layers.py --statics  counts the non-const static data members of the game
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Bottom to top: each layer, its folders, and the layers it stands on (it may include those and
# everything they may include). Folders of a layer marked "peers" may not include one another.
LAYERS = [
    ("engine", ["engine"], []),
    ("state", ["state"], ["engine"]),
    ("paint", ["paint"], ["state"]),
    ("shell", ["app"], ["state"]),
    ("mediators", ["mediators"], ["shell"]),
    ("houses", ["street", "dressup", "games/physics", "games/casual"], ["mediators"]),
    ("composition", ["composition"], ["houses"]),
    ("host", ["host"], ["composition"]),
    ("tools", ["tools"], ["engine", "paint"]),
    ("tests", ["tests", "bench"], ["host", "paint"]),
]
PEERS = {"houses"}
GAME_LAYERS = ["state", "paint", "shell", "mediators", "houses", "composition"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def folder_of(path):
    """The declared folder a repository path belongs to (the longest match), or None."""
    best = None
    for _, folders, _ in LAYERS:
        for folder in folders:
            if path == folder or path.startswith(folder + "/"):
                if best is None or len(folder) > len(best):
                    best = folder
    return best


def layer_of(folder):
    for name, folders, _ in LAYERS:
        if folder in folders:
            return name
    return None


def reachable(layer):
    """The layers a layer may include: itself and, through what it stands on, everything below."""
    below = {name: on for name, _, on in LAYERS}
    seen, todo = set(), [layer]
    while todo:
        name = todo.pop()
        if name not in seen:
            seen.add(name)
            todo.extend(below[name])
    return seen


def source_files():
    for _, folders, _ in LAYERS:
        for folder in folders:
            top = os.path.join(ROOT, folder)
            for dirpath, dirnames, filenames in os.walk(top):
                dirnames[:] = sorted(d for d in dirnames if d not in ("corpus", "fixtures"))
                for name in sorted(filenames):
                    if name.endswith(SOURCE_SUFFIXES):
                        yield os.path.relpath(os.path.join(dirpath, name), ROOT)


def folder_edges():
    """{(from folder, to folder): [file that includes, ...]} for includes between folders."""
    edges = {}
    for path in source_files():
        source = folder_of(path)
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for header in INCLUDE.findall(text):
            target = folder_of(header)
            if target and target != source and folder_of(path) is not None:
                edges.setdefault((source, target), []).append(f"{path} -> {header}")
    return edges


def cycles(edges):
    """The strongly connected sets of two or more folders (Tarjan), each sorted."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                result.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return result


def wrong_way(edges):
    """Includes a layer may not make: upward, or sideways between two peer folders."""
    bad = []
    for (a, b), files in sorted(edges.items()):
        la, lb = layer_of(a), layer_of(b)
        if lb not in reachable(la) or (la == lb and la in PEERS):
            bad.append((a, b, files))
    return bad


STATIC_MEMBER = re.compile(r"^\s*(?:inline\s+)?static\s+(?!constexpr\b|const\b|inline\s+const)([^;(){}=]*?)\s*"
                           r"(?:=[^;]*)?;")


def count_statics():
    """Non-const static data members declared in the game's headers: a `static` declaration that
    ends in `;` without a parameter list, and is neither const nor constexpr."""
    found = []
    for path in source_files():
        if layer_of(folder_of(path)) not in GAME_LAYERS or not path.endswith(".h"):
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = STATIC_MEMBER.match(line)
                if m and " const " not in f" {m.group(1)} " and "const " not in m.group(1).split("*")[-1]:
                    found.append(f"{path}:{number}: {line.strip()}")
    return found


def main(argv):
    if "--statics" in argv:
        found = count_statics()
        for line in found:
            print(line)
        print(f"statics: {len(found)} non-const static data members in the game library")
        return 0
    edges = folder_edges()
    if "--edges" in argv:
        for (a, b), files in sorted(edges.items()):
            print(f"{a} -> {b}: {len(files)} includes, e.g. {files[0]}")
    found_cycles = cycles(edges)
    pairs = sorted({tuple(sorted(k)) for k in edges if (k[1], k[0]) in edges})
    for a, b in pairs:
        print(f"layers: {a} <-> {b}: {edges[(a, b)][0]}; {edges[(b, a)][0]}")
    for group in found_cycles:
        print("layers: cycle between " + ", ".join(group))
        for a in group:
            for b in group:
                if (a, b) in edges:
                    print(f"  {a} -> {b}: {edges[(a, b)][0]}")
    bad = wrong_way(edges)
    for a, b, files in bad:
        print(f"layers: {layer_of(a)} folder {a} includes {layer_of(b)} folder {b} ({len(files)}):")
        for line in files:
            print(f"  {line}")
    print(f"layers: {len(pairs)} folder pairs include each other, {len(found_cycles)} cycles, "
          f"{len(bad)} folder edges go the wrong way")
    return 1 if found_cycles or bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
