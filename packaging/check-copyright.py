#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the machine-readable copyright file (copyright format 1.0): every
paragraph well formed, every licence named in a Files paragraph given in
full, every Files pattern matching the source tree, and the licences that the
About tab and the README state.

    check-copyright.py COPYRIGHT SOURCE_DIR
"""

import fnmatch
import os
import pathlib
import re
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
# Patterns for what set-up builds rather than the repository holds.
BUILT = (".deps/",)
# (Files pattern, licence, text its paragraph must hold)
REQUIRED = (
    ("*", "GPL-3+", "2016-2026 Norvo Project"),
    (".deps/squirrel3/*", "Expat", "2003-2016 Alberto Demichelis"),
    ("cartdb/tables.cpp", "CC-BY-SA-4.0", "Share-alike"),
)


def paragraphs(text):
    """Fields of each paragraph, in order: {name: value}, continuation lines
    joined with newlines."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip("\n")):
        fields, name = {}, None
        for line in block.split("\n"):
            if line.startswith((" ", "\t")):
                if name is None:
                    raise ValueError("continuation line without a field: %r" % line)
                fields[name] += "\n" + line[1:]
            else:
                match = re.match(r"([A-Za-z][A-Za-z0-9-]*):\s?(.*)$", line)
                if not match:
                    raise ValueError("not a field: %r" % line)
                name = match.group(1)
                if name in fields:
                    raise ValueError("field %s twice in one paragraph" % name)
                fields[name] = match.group(2)
        result.append(fields)
    return result


def licence_names(expression):
    return [n.strip() for n in re.split(r"\s+(?:and|or)\s+", expression.split("\n")[0]) if n.strip()]


def tracked_files(root):
    # Build trees and fetched dependencies are pruned before they are entered:
    # tests running beside this one create and delete folders there.
    found = []
    for directory, subdirs, files in os.walk(root):
        if directory == str(root):
            subdirs[:] = [d for d in subdirs if not d.startswith(("build", ".deps", ".git"))]
        subdirs[:] = [d for d in subdirs if d != ".git"]
        for name in files:
            found.append(pathlib.Path(directory, name).relative_to(root).as_posix())
    return found


def check(copyright_path, root):
    problems = []
    text = copyright_path.read_text(encoding="utf-8")
    try:
        paras = paragraphs(text)
    except ValueError as error:
        return [str(error)]
    header, rest = paras[0], paras[1:]
    if header.get("Format") != FORMAT:
        problems.append("the first paragraph does not give Format: " + FORMAT)
    for field in ("Upstream-Name", "Source"):
        if field not in header:
            problems.append("the header lacks %s" % field)

    files = [p for p in rest if "Files" in p]
    standalone = {p["License"].split("\n")[0].strip(): p["License"] for p in rest
                  if "Files" not in p and "License" in p}
    for name, body in standalone.items():
        if "\n" not in body:
            problems.append("the licence %s has no text" % name)
    sources = tracked_files(root)
    for p in files:
        subject = "Files: " + p["Files"].split("\n")[0]
        for field in ("Copyright", "License"):
            if not p.get(field, "").strip():
                problems.append("%s has no %s" % (subject, field))
        for name in licence_names(p.get("License", "")):
            if name not in standalone and "\n" not in p["License"]:
                problems.append("%s names the licence %s, which is given nowhere" % (subject, name))
        for pattern in p["Files"].split():
            if pattern.startswith(BUILT):
                continue
            if not any(fnmatch.fnmatchcase(f, pattern) for f in sources):
                problems.append("%s: %s matches no file" % (subject, pattern))
    if not files or files[0]["Files"].strip() != "*":
        problems.append("the first Files paragraph is not Files: *")

    for pattern, licence, said in REQUIRED:
        found = [p for p in files if pattern in p["Files"].split()]
        if not found:
            problems.append("no Files paragraph for %s" % pattern)
            continue
        para = found[0]
        if licence not in licence_names(para.get("License", "")):
            problems.append("%s is not under %s" % (pattern, licence))
        if said not in "\n".join(para.values()):
            problems.append("the paragraph for %s does not say %r" % (pattern, said))
    for needed in ("LGPL-3", "The Qt Company", "No-Intro", "CC0-1.0", "GPL-2+", "webcyou-org"):
        if needed not in text:
            problems.append("the file does not name %s" % needed)

    licence = root / "LICENSE"
    if not licence.exists() or "GNU GENERAL PUBLIC LICENSE" not in licence.read_text()[:200] \
            or "Version 3, 29 June 2007" not in licence.read_text()[:200]:
        problems.append("LICENSE at the root is not the GNU GPL version 3")
    problems += unlabelled_sources(root)
    return problems


# Source files say their licence in their opening comment, so a file
# copied out of the tree keeps it.
HEAD_LINES = 15
SOURCE_SUFFIXES = (".cpp", ".h", ".c", ".py", ".sh", ".cmake", ".nut", ".s", ".inc")


def unlabelled_sources(root):
    problems = []
    for name in tracked_files(root):
        if name.startswith("tests/fuzz/corpus/"):
            continue
        if not (name.endswith(SOURCE_SUFFIXES) or name.endswith("CMakeLists.txt")):
            continue
        try:
            with open(root / name, encoding="utf-8") as source:
                head = [source.readline() for _ in range(HEAD_LINES)]
        except (OSError, UnicodeDecodeError):
            continue
        if not any("SPDX-License-Identifier:" in line for line in head):
            problems.append("%s has no SPDX-License-Identifier line in its opening lines"
                            % name)
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = check(pathlib.Path(argv[0]), pathlib.Path(argv[1]))
    for problem in problems:
        print("%s: %s" % (argv[0], problem))
    if problems:
        print("fix packaging/copyright, then run this check again")
        return 1
    print("copyright file valid")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
