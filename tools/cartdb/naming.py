# SPDX-License-Identifier: GPL-3.0-or-later
"""Catalogue names, titles and the normalised titles used to join releases."""

import re
import unicodedata

REGIONS = {
    "Asia", "Australia", "Brazil", "Canada", "China", "Europe", "France", "Germany",
    "Hong Kong", "Italy", "Japan", "Korea", "Netherlands", "Russia", "Spain", "Sweden",
    "Taiwan", "UK", "USA", "World",
}

# Descriptions of entries that are not retail releases.
NOT_RELEASED = re.compile(
    r"\b(proto|prototype|pirate|hack|hacked|sample|beta|demo|ripped|decrypted|conversion|alt)\b",
    re.I,
)


def _tag(token):
    token = token.strip()
    match = re.fullmatch(r"rev\.? *(\w+)", token, re.I)
    if match:
        return "Rev " + match.group(1)
    if token.lower() == "prototype":
        return "Proto"
    return token[:1].upper() + token[1:]


def catalogue_style(description):
    """'Title (Japan, rev. A)' -> 'Title (Japan) (Rev A)'."""
    match = re.fullmatch(r"(.*?) \(([^()]*)\)", description)
    if not match:
        return description
    title, inner = match.groups()
    tokens = [t.strip() for t in inner.split(",") if t.strip()]
    regions = [t for t in tokens if t in REGIONS]
    others = [_tag(t) for t in tokens if t not in REGIONS]
    groups = ([", ".join(regions)] if regions else []) + others
    return title + "".join(" (%s)" % g for g in groups)


def english_title(name):
    """The title part of a catalogue name, with the blank before its tags."""
    cut = name.find(" (")
    return name[: cut + 1] if cut >= 0 else name + " "


def version_tag(name):
    """'[V1.1]' for a revised image, '' for a first release.

    Revision letters count from the first release: Rev A is version 1.1,
    Rev B 1.2; a numbered revision 'Rev 1' is 1.1 as well.  Version tags
    ('v1.1') are kept as they stand.
    """
    tags = re.findall(r"\(([^()]*)\)", name)
    for tag in tags:
        match = re.fullmatch(r"Rev ([A-Z])", tag)
        if match:
            return "[V1.%d]" % (ord(match.group(1)) - ord("A") + 1)
        match = re.fullmatch(r"Rev ([1-9])", tag)
        if match:
            return "[V1.%s]" % match.group(1)
        match = re.fullmatch(r"[vV](\d+(?:\.\d+)+[A-Za-z]?)", tag)
        if match:
            return "[V%s]" % match.group(1)
        if re.fullmatch(r"Rev .*", tag):
            return "[%s]" % tag
    return ""


_PUNCTUATION = re.compile(r"[\s\W_]+", re.UNICODE)


def normalised_title(title):
    """Compatibility-folded, upper-case, without blanks and punctuation.

    NFKC folds full-width letters and digits, Roman-numeral signs (Ⅳ -> IV)
    and circled digits, so the two sources' spellings meet.
    """
    folded = unicodedata.normalize("NFKC", title).upper()
    return _PUNCTUATION.sub("", folded)


def is_release(description):
    inner = re.findall(r"\(([^()]*)\)", description)
    return not any(NOT_RELEASED.search(part) for part in inner)
