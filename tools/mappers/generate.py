#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the mapper scripts that come from a chip family's source.

    python3 tools/mappers/generate.py           # write mapper/N.nut
    python3 tools/mappers/generate.py --check   # exit 1 when a file differs

Each row of tools/mappers/table.py names a mapper number, the family source in
tools/mappers/src/ and the wiring of that number's boards. The output is the
row's opening comment, a line naming the source and this command, the licence
line, the rest of the row's comment, then the family source with the row's
wiring put in. Scripts that no row names are written by hand and left alone.

Directives in a source file, each on a line of its own:

    //! text          a note on the source, left out of the scripts
    //@wiring         the row's wiring (Squirrel constants) goes here
    //@use NAME       the helper src/helpers/NAME.nut goes here, once per script
    //@needs A B      the script must define A and B (constants or functions)
    //@if FLAG        the lines up to //@else or //@end only where the row
    //@if !FLAG       sets FLAG (or does not), FLAG=VALUE where the row
                      gives FLAG that value; A|B where either holds;
                      blocks nest
    //@else
    //@end

`@NUMBER@` anywhere in a source stands for the mapper number.
"""

import argparse
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import table  # noqa: E402

REPO = HERE.parent.parent
SOURCES = HERE / "src"
HELPERS = SOURCES / "helpers"
MAPPERS = REPO / "mapper"
COMMAND = "python3 tools/mappers/generate.py"
LICENCE = "// SPDX-License-Identifier: GPL-3.0-or-later"
GENERATED_MARK = "// Generated from tools/mappers/src/"
COLUMNS = 100  # as the C++ sources


class SourceError(Exception):
    pass


def comment(text):
    """The row's comment text as Squirrel comment lines."""
    lines = text.strip("\n").split("\n")
    return ["//" + (" " + line if line else "") for line in lines]


def condition(text, row, flags_seen):
    """Whether an //@if holds: FLAG, !FLAG, FLAG=VALUE, or alternatives
    joined by |."""
    holds = False
    for flag in text.split("|"):
        flag = flag.strip()
        negated = flag.startswith("!")
        flag, _, value = flag.lstrip("!").partition("=")
        flags_seen.add(flag)
        test = str(row.flags.get(flag)) == value if value else bool(row.flags.get(flag))
        holds = holds or test != negated
    return holds


def expand(path, row, flags_seen, used):
    """The lines of one source file with its directives applied."""
    out = []
    blocks = []  # per open //@if: whether the branch being read holds
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        where = f"{path.relative_to(REPO)}:{number}"
        directive = line.strip()
        keeping = all(blocks)
        if directive.startswith("//!"):
            continue
        if directive.startswith("//@if "):
            blocks.append(condition(directive[len("//@if "):], row, flags_seen))
            continue
        if directive == "//@else":
            if not blocks:
                raise SourceError(f"{where}: //@else outside a block")
            blocks[-1] = not blocks[-1]
            continue
        if directive == "//@end":
            if not blocks:
                raise SourceError(f"{where}: //@end outside a block")
            blocks.pop()
            continue
        if not keeping:
            continue
        if directive == "//@wiring":
            out.extend(row.wiring.strip("\n").split("\n") if row.wiring.strip() else [])
            continue
        if directive.startswith("//@use "):
            name = directive[len("//@use "):].strip()
            helper = HELPERS / f"{name}.nut"
            if not helper.is_file():
                raise SourceError(f"{where}: no helper {helper.relative_to(REPO)}")
            if name not in used:
                used.add(name)
                out.extend(expand(helper, row, flags_seen, used))
            continue
        if directive.startswith("//@needs "):
            out.append(line)  # checked once the whole script is known
            continue
        if directive.startswith("//@"):
            raise SourceError(f"{where}: unknown directive {directive}")
        out.append(line.replace("@NUMBER@", str(row.number)))
    if blocks:
        raise SourceError(f"{path.relative_to(REPO)}: //@if without //@end")
    return out


def tidy(lines):
    """One blank line at most between parts, none at the ends."""
    out = []
    for line in lines:
        line = line.rstrip()
        if not line and (not out or not out[-1]):
            continue
        out.append(line)
    while out and not out[-1]:
        out.pop()
    return out


def render(row):
    source = SOURCES / f"{row.family}.nut"
    if not source.is_file():
        raise SourceError(f"mapper {row.number}: no source {source.relative_to(REPO)}")
    flags_seen = set()
    used = set()
    body = expand(source, row, flags_seen, used)
    # Every script restores its board's power-on view after a stopped job;
    # a family that needs no register writes for it takes the empty one.
    if not any(re.match(r"\s*function power_on\(", line) for line in body):
        body += [""] + expand(HELPERS / "power-on.nut", row, flags_seen, used)
    unknown = set(row.flags) - flags_seen
    if unknown:
        raise SourceError(f"mapper {row.number}: {source.name} has no flag {sorted(unknown)}")
    needs = [line.strip()[len("//@needs "):].split() for line in body
             if line.strip().startswith("//@needs ")]
    body = [line for line in body if not line.strip().startswith("//@needs ")]
    text = "\n".join(body)
    for name in (name for group in needs for name in group):
        if not re.search(rf"^\s*(const|function) {name}\b|^\s*{name} <-", text, re.M):
            raise SourceError(f"mapper {row.number}: the wiring does not define {name}")
    head = comment(row.header)
    if not re.match(rf"// Mapper {row.number}: \S", head[0]):
        raise SourceError(f"mapper {row.number}: the comment must open with 'Mapper "
                          f"{row.number}:' and the boards")
    lines = [head[0], f"{GENERATED_MARK}{source.name} by `{COMMAND}`.", LICENCE]
    # The source goes on where the row's comment ends: a source that opens
    # with code opens with a blank line.
    lines += head[1:] + body
    for line in tidy(lines):
        if len(line) > COLUMNS:
            raise SourceError(f"mapper {row.number}: a line longer than {COLUMNS} columns: "
                              f"{line.strip()[:40]}...")
    return "\n".join(tidy(lines)) + "\n"


def outputs():
    """Mapper script path -> text, for every row of the table."""
    files = {}
    for row in table.SCRIPTS:
        path = MAPPERS / f"{row.number}.nut"
        if path in files:
            raise SourceError(f"mapper {row.number}: two rows")
        files[path] = render(row)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a script is not what the sources give")
    args = parser.parse_args()
    try:
        files = outputs()
    except SourceError as error:
        print(f"generate.py: {error}", file=sys.stderr)
        return 2
    stale = []
    for path, text in files.items():
        # Bytes, not text: a checked-out copy with other line ends differs.
        old = path.read_bytes().decode("utf-8") if path.exists() else None
        if old == text:
            continue
        stale.append(path)
        if not args.check:
            # The same bytes on every system: no newline translation.
            with open(path, "w", encoding="utf-8", newline="\n") as out:
                out.write(text)
    # A script that says it is generated but has no row would never be
    # regenerated again: its row was dropped or renamed.
    orphans = [p for p in sorted(MAPPERS.glob("*.nut"))
               if p not in files and GENERATED_MARK in p.read_text(encoding="utf-8")]
    if args.check:
        for path in stale:
            print(f"{path.relative_to(REPO)} is not what its source gives: run `{COMMAND}`")
        for path in orphans:
            print(f"{path.relative_to(REPO)} says it is generated but no row of "
                  f"tools/mappers/table.py names it: add the row or drop the line")
        return 1 if stale or orphans else 0
    for path in stale:
        print(f"wrote {path.relative_to(REPO)}")
    for path in orphans:
        print(f"{path.relative_to(REPO)}: no row of tools/mappers/table.py names it "
              f"(add the row or drop its generated line)", file=sys.stderr)
    return 1 if orphans else 0


if __name__ == "__main__":
    sys.exit(main())
