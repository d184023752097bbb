#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows that the build itself keeps the layers apart.

For every layer built as a library, a one-line source is compiled with the
compiler and the include directories and definitions the build gives that
library: including one header of the layer itself must compile (so the probe
cannot pass by a broken compiler call), and including a header of each layer
the table does not allow must fail because the header is not found. A header
reachable where the table forbids it is one line naming the layer, the header
and the folder of the include path that reaches it.
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

import check_layers

HEADER_SUFFIXES = (".h", ".hpp")
# A hang guard only: a one-line source compiles in well under a second.
COMPILE_GUARD_SECONDS = 300


def read_targets(path):
    """Rows "layer<TAB>include dirs<TAB>definitions", lists ;-separated."""
    targets = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 3 or not fields[0]:
                continue
            layer, dirs, defines = fields
            targets[layer] = ([d for d in dirs.split(";") if d],
                              [d for d in defines.split(";") if d])
    return targets


def probe_headers(root, table, folders):
    """One header per layer: the first of its files in the sorted tree."""
    headers = {}
    for path in check_layers.source_files(root, folders):
        if not path.endswith(HEADER_SUFFIXES):
            continue
        layer = table.layer_of(path)
        if layer is not None and layer not in headers:
            headers[layer] = path
    return headers


def header_reach(root, table, folders):
    """Per layer, the other layers its headers include, followed through
    their headers in turn: a library's include path must hold them for its
    headers to compile, so a layer that may include it reaches them too."""
    direct = {}
    for path in check_layers.source_files(root, folders):
        layer = table.layer_of(path)
        if layer is None or not path.endswith(HEADER_SUFFIXES):
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for line in f:
                match = check_layers.INCLUDE.match(line)
                if not match:
                    continue
                target = check_layers.resolve(root, table, path, match.group(1))
                other = table.layer_of(target) if target else None
                if other and other != layer:
                    direct.setdefault(layer, set()).add(other)
    reach = {}
    for layer in table.layers:
        seen, todo = set(), list(direct.get(layer, ()))
        while todo:
            other = todo.pop()
            if other not in seen:
                seen.add(other)
                todo.extend(direct.get(other, ()))
        reach[layer] = seen
    return reach


def compile_line(compiler, flags, dirs, defines, source):
    return ([compiler] + flags + ["-fsyntax-only"] + [f"-I{d}" for d in dirs] +
            [f"-D{d}" for d in defines] + [source])


def reaching_dir(dirs, header):
    for d in dirs:
        if os.path.isfile(os.path.join(d, header)):
            return d
    return None


def run_probe(work, compiler, flags, layer, dirs, defines, header, must_compile):
    name = f"{layer}--{header.replace('/', '_')}.cpp"
    source = os.path.join(work, name)
    with open(source, "w", encoding="utf-8") as f:
        f.write(f'#include "{header}"\n')
    run = subprocess.run(compile_line(compiler, flags, dirs, defines, source), cwd=work,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                         timeout=COMPILE_GUARD_SECONDS)
    output = run.stdout.strip()
    if must_compile:
        if run.returncode != 0:
            first = output.splitlines()[0] if output else f"exit {run.returncode}"
            return (f"{layer}: its own header {header} does not compile with the library's "
                    f"include path ({first}); the probe cannot be trusted")
        return None
    # Refused only where the probe's own line names the header as not found:
    # a header that is found and fails on an include of its own is reached.
    missing = any(l.startswith(f"{source}:1:") and header in l for l in output.splitlines())
    if run.returncode == 0 or not missing:
        reached = reaching_dir(dirs, header)
        if run.returncode == 0 or reached:
            return (f"{layer}: {header} is within reach of the library's include path (through "
                    f"{reached}); narrow what the library links")
        first = output.splitlines()[0] if output else f"exit {run.returncode}"
        return f"{layer}: including {header} failed for another reason than its absence ({first})"
    return None


def plan(table, targets, headers, reach):
    """(layer, header, must compile) for every library layer, and the
    forbidden layers each reaches only through the headers of a layer it
    may include (the tree's check keeps its own files from including them)."""
    probes, through = [], {}
    for layer in sorted(targets):
        if layer not in headers:
            probes.append((layer, None, True))
            continue
        probes.append((layer, headers[layer], True))
        needed = set()
        for allowed in table.layers.get(layer, ()):
            needed |= reach.get(allowed, set()) | {allowed}
        needed |= reach.get(layer, set())
        for other in sorted(headers):
            if other == layer or table.allows(layer, other):
                continue
            if other in needed:
                through.setdefault(layer, []).append(other)
            else:
                probes.append((layer, headers[other], False))
    return probes, through


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--table", default=os.path.join(here, "layers.txt"))
    parser.add_argument("--targets", required=True,
                        help="the build's include path of each layer's library")
    parser.add_argument("--compiler", required=True)
    parser.add_argument("--flag", action="append", default=[], dest="flags")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("folders", nargs="*",
                        default=["app", "ui", "jobs", "script", "cartdb", "device", "platform",
                                 "records", "sim", "inprocess", "tests", "tools"])
    args = parser.parse_args()

    table, problems = check_layers.read_table(args.table)
    targets = read_targets(args.targets)
    for layer in sorted(targets):
        if layer not in table.layers:
            problems.append(f"{layer}: a library of the build that is no layer of the table")
    headers = probe_headers(args.root, table, args.folders)
    probes, through = plan(table, targets, headers, header_reach(args.root, table, args.folders))
    refused = 0
    with tempfile.TemporaryDirectory(prefix="layer-probe-") as work, \
            concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        runs = []
        for layer, header, must_compile in probes:
            if header is None:
                problems.append(f"{layer}: no header of its own to compile")
                continue
            dirs, defines = targets[layer]
            runs.append(pool.submit(run_probe, work, args.compiler, args.flags, layer, dirs,
                                    defines, header, must_compile))
            refused += 0 if must_compile else 1
        problems.extend(p for p in (r.result() for r in runs) if p)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layer problem(s) in the build's include paths")
        return 1
    print(f"{len(targets)} libraries: each compiles its own header; {refused} header(s) of "
          f"layers they may not include refused")
    for layer in sorted(through):
        print(f"{layer} reaches {', '.join(through[layer])} only as the headers it may include "
              f"need; layers_check keeps its files from including them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
