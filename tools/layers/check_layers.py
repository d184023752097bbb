#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks every quoted #include of the tree against the layer table.

An include the table does not allow, an include that resolves to no file and
a cycle between units (a header with its source file) each fail the check with
one line per finding. The layers' folders cannot include each other in a
circle: the table allows no circle, and every include must be allowed.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".h", ".hpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# Written by the build (moc), never in the tree.
GENERATED = re.compile(r"(\.moc$|^moc_|^ui_|_autogen/)")


class Table:
    def __init__(self):
        self.layers = {}  # name -> set of layers it may include
        self.groups = {}  # name -> set of layers
        self.paths = []  # (path, layer), longest first
        self.search = []

    def layer_of(self, path):
        for prefix, layer in self.paths:
            if path == prefix or (prefix.endswith("/") and path.startswith(prefix)):
                return layer
        return None

    def allows(self, source, target):
        allowed = self.layers[source]
        return source == target or target in allowed


def read_table(path):
    table = Table()
    problems = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "search":
                table.search.extend(words[1:])
                continue
            if words[0] == "group":
                table.groups[words[1]] = set(words[2:])
                continue
            if len(words) < 2:
                problems.append(f"{path}:{number}: a layer needs a name and its paths")
                continue
            name, paths, allowed = words[0], words[1].split(","), set()
            for word in words[2:]:
                allowed |= table.groups.get(word, {word})
            table.layers[name] = allowed
            table.paths.extend((p, name) for p in paths)
    for name, allowed in table.layers.items():
        for other in sorted(allowed):
            if other not in table.layers:
                problems.append(f"{path}: layer {name} allows {other}, which is no layer")
    table.paths.sort(key=lambda entry: -len(entry[0]))
    for cycle in find_cycles(table.layers):
        problems.append(f"{path}: the layers {' -> '.join(cycle)} allow each other in a circle")
    return table, problems


def source_files(root, folders):
    for folder in folders:
        top = os.path.join(root, folder)
        for directory, subdirs, files in os.walk(top):
            subdirs[:] = sorted(d for d in subdirs if not d.startswith(".") and d != "build")
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def resolve(root, table, including, name):
    candidates = []
    directory = os.path.dirname(including)
    # The including file's folder and each folder above it, as far as the top.
    while True:
        candidates.append(os.path.join(directory, name))
        if not directory:
            break
        directory = os.path.dirname(directory)
    candidates.extend(os.path.join(d, name) for d in table.search)
    for candidate in candidates:
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def find_cycles(graph):
    """The strongly connected parts of more than one node, each as a path."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(graph.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            part = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                part.append(member)
                if member == node:
                    break
            if len(part) > 1:
                found.append(sorted(part) + [sorted(part)[0]])

    sys.setrecursionlimit(max(10000, sys.getrecursionlimit()))
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def unit_of(path):
    return os.path.splitext(path)[0]


def check(root, table_path, folders):
    table, problems = read_table(table_path)
    table_path = os.path.relpath(table_path, root)
    units = {}
    for path in source_files(root, folders):
        source = table.layer_of(path)
        if source is None:
            problems.append(f"{path}: belongs to no layer of {table_path}; add its folder there")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match or GENERATED.search(match.group(1)):
                continue
            target_path = resolve(root, table, path, match.group(1))
            if target_path is None:
                problems.append(f"{path}:{number}: \"{match.group(1)}\" is no file of the tree; "
                                f"fix the path or add its folder as a search line")
                continue
            target = table.layer_of(target_path)
            if target is None or not table.allows(source, target):
                problems.append(f"{path}:{number}: {source} may not include {target_path} "
                                f"({target}); move the code down or change {table_path}")
            if unit_of(target_path) != unit_of(path):
                units.setdefault(unit_of(path), set()).add(unit_of(target_path))
    for cycle in find_cycles(units):
        problems.append(f"unit include cycle: {' -> '.join(cycle)}; break it by moving the "
                        f"shared part into a unit of its own")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--table", default=os.path.join(here, "layers.txt"))
    parser.add_argument("folders", nargs="*",
                        default=["app", "ui", "jobs", "script", "cartdb", "device", "platform",
                                 "records", "sim", "inprocess", "tests", "tools"])
    args = parser.parse_args()
    problems = check(args.root, args.table, args.folders)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layer problem(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
