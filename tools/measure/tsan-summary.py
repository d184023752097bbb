#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Groups the ThreadSanitizer reports of a test log by the code on both sides
of each race and tells the reports of a known cause apart from new ones.

    tsan-summary.py LOG KNOWN_FILE

Prints a Markdown table; exits 1 when a report of no known cause is found.
A signature is the innermost project frame (file and function, no line) of
each of the two accesses; KNOWN_FILE lists patterns of signatures with their
cause.
"""
import collections
import re
import sys

PROJECT = "/work/main/"


def access_stacks(body):
    stacks = []
    body = "\n" + body
    for head, frames in re.findall(
            r"\n  ((?:Previous )?(?:[Aa]tomic )?(?:[Ww]rite|[Rr]ead)[^\n]*)\n((?:\s+#\d+[^\n]*\n)+)", body):
        stacks.append((head, re.findall(r"#\d+ (.*?) (\S+:\d+|<null>)", frames)))
    return stacks[:2]


def project_frame(frames):
    for function, location in frames:
        if "/usr/include/" in location or location == "<null>":
            continue
        path = location.rsplit(":", 1)[0]
        marker = path.find("/main/")
        if marker < 0:
            continue
        name = re.sub(r"\(.*", "", function).strip()
        return path[marker + len("/main/"):] + " " + name
    return "Qt or system library"


def main():
    text = open(sys.argv[1], errors="replace").read()
    known = []
    for line in open(sys.argv[2]):
        line = line.rstrip("\n")
        if line and not line.startswith("#"):
            pattern, cause = line.split("\t", 1)
            known.append((re.compile(pattern), cause))
    reports = re.findall(r"WARNING: ThreadSanitizer: ([^\n]*)\n(.*?)SUMMARY: ThreadSanitizer", text, re.S)
    groups = collections.Counter()
    for kind, body in reports:
        sides = sorted(project_frame(frames) for _, frames in access_stacks(body))
        groups[(kind.split(" (")[0], " / ".join(sides))] += 1
    print("| reports | kind | innermost project frames of the two accesses | cause |")
    print("|---|---|---|---|")
    unknown = 0
    for (kind, signature), count in groups.most_common():
        cause = next((c for p, c in known if p.search(signature)), None)
        if cause is None:
            unknown += count
            cause = "**not explained: look at the full report**"
        print(f"| {count} | {kind} | `{signature}` | {cause} |")
    print()
    print(f"Reports: {len(reports)}; of no known cause: {unknown}.")
    sys.exit(1 if unknown else 0)


if __name__ == "__main__":
    main()
