#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of the program has a finished translation in each .ts file.

A message that lupdate adds but nobody translates is shown in English in the
middle of a Chinese or Japanese window, and lrelease builds the .qm without a
word of complaint. This reads the .ts files themselves, so it needs no lupdate,
and the sources for literals that lupdate could not extract.
"""
import re
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
TRANSLATIONS = SOURCE / "translations"
# The languages the program ships; English is kept complete as well, since
# it carries the English plural forms.
FILES = ("di3_chs.ts", "di3_jpn.ts", "di3_en.ts")
# Arguments a translation must keep: %1..%99 and the plural count %n.
PLACEHOLDER = re.compile(r"%(\d{1,2}|n)")
# Messages lupdate no longer finds in the sources; lrelease leaves them out.
GONE = {"vanished", "obsolete"}


def content(element):
    """An element's text with lupdate's <byte value="xd"/> for control bytes."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16)) if value.startswith("x") else chr(int(value)))
        else:
            parts.append(content(child))
        parts.append(child.tail or "")
    return "".join(parts)


def messages(path):
    """(context, source, translation element) for each live message."""
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in GONE:
                continue
            yield name, content(message.find("source")), message, translation


def texts(message, translation):
    """The translated text, or each plural form of it."""
    if message.get("numerus") == "yes":
        return [content(form) for form in translation.iter("numerusform")]
    return [content(translation)]


def problems(path):
    found = []
    for context, source, message, translation in messages(path):
        where = f"{path.name}: [{context}] {source!r}"
        if translation is None:
            found.append(f"{where}: no translation element")
            continue
        if translation.get("type") == "unfinished":
            found.append(f"{where}: unfinished")
            continue
        forms = texts(message, translation)
        if not forms or any(not form.strip() for form in forms):
            found.append(f"{where}: empty translation")
            continue
        wanted = sorted(set(PLACEHOLDER.findall(source)))
        for form in forms:
            have = sorted(set(PLACEHOLDER.findall(form)))
            if have != wanted:
                found.append(f"{where}: placeholders {have} instead of {wanted}")
    return found


# A file's own helper that translates what it is given in one context.
HELPER = re.compile(r'QString text\(const char\* source\) \{\s*'
                    r'return QCoreApplication::translate\("\w+", source\);')
# A bare literal given to that helper: translated at run time, but lupdate
# never sees it, so no .ts file lists it and it stays English.
BARE = re.compile(r'\btext\(\s*"')


def unmarked(root):
    """file:line of each literal handed to a text() helper unmarked."""
    found = []
    for path in sorted(root.rglob("*.cpp")):
        source = path.read_text(encoding="utf-8")
        if not HELPER.search(source):
            continue
        for match in BARE.finditer(source):
            line = source.count("\n", 0, match.start()) + 1
            found.append(f"{path.relative_to(root)}:{line}")
    return found


# Texts the program looks up in the context of the class that shows them:
# a text extracted only under another class stays English on screen.
IN_CONTEXT = (
    ("FamicomThread", "Can not open DE Zuvuzu."),
    ("FamicomThread", "Initialize device error."),
    ("FamicomThread", "Device lost: the reader this job was prepared for is gone or was "
                      "replaced. Press Info to find it again."),
    ("FamicomThread", "ROM file length error."),
    ("MainTab", "Can not open DE Zuvuzu."),
    ("MainTab", "Initialize device error."),
    ("FirmwareUpdateTab", ">Success!"),
    ("FirmwareUpdateTab", ">Operation failure."),
)
# The settings lists' names are shown as they stand, in every language.
UNTRANSLATED = tuple(("Settings", name)
                     for name in ("NONE", "AUTO", "HORIZONTAL", "VERTICAL", "4-SCREEN"))


class TranslationsComplete(unittest.TestCase):
    def test_every_message_is_translated(self):
        for name in FILES:
            with self.subTest(file=name):
                found = problems(TRANSLATIONS / name)
                self.assertEqual(found, [], "\n" + "\n".join(found))

    def test_every_file_lists_the_same_messages(self):
        # One file left out of an extraction lacks the newer texts.
        sets = {name: {(c, s) for c, s, _, _ in messages(TRANSLATIONS / name)} for name in FILES}
        first = FILES[0]
        for name in FILES[1:]:
            with self.subTest(file=name):
                self.assertEqual(sorted(sets[first] ^ sets[name]), [])

    def test_texts_are_in_their_classes_context(self):
        for name in FILES:
            live = {(c, s) for c, s, _, _ in messages(TRANSLATIONS / name)}
            for key in IN_CONTEXT:
                with self.subTest(file=name, text=key):
                    self.assertIn(key, live)
            for key in UNTRANSLATED:
                with self.subTest(file=name, text=key):
                    self.assertNotIn(key, live)

    def test_chinese_settings_line_names_the_panels_label(self):
        # The log's settings line and the panel's "MMC TYPE:" say the same.
        for context, source, message, translation in messages(TRANSLATIONS / "di3_chs.ts"):
            if context == "MainTab" and source.startswith("Settings: mapper"):
                with self.subTest(text=source):
                    self.assertNotIn("mapper", content(translation))
                    self.assertIn("MMC 类型", content(translation))

    def test_every_text_is_extracted(self):
        # QT_TRANSLATE_NOOP around the literal is what lupdate reads.
        found = [place for folder in ("app", "jobs", "ui", "script", "cartdb", "records")
                 for place in unmarked(SOURCE / folder)]
        self.assertEqual(found, [], "wrap these in QT_TRANSLATE_NOOP:\n" + "\n".join(found))

    def test_a_bare_literal_is_found(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "a.cpp").write_text(
                'QString text(const char* source) {\n'
                '    return QCoreApplication::translate("CommandLine", source);\n}\n'
                'void f() {\n    g(text(QT_TRANSLATE_NOOP("CommandLine", "marked")));\n'
                '    g(text("bare"));\n}\n', encoding="utf-8")
            (root / "b.cpp").write_text('void h() { text("no helper here"); }\n',
                                        encoding="utf-8")
            self.assertEqual(unmarked(root), ["a.cpp:6"])

    def test_the_checks_catch_a_gap(self):
        # The checks themselves: a file with each kind of gap fails.
        text = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MainTab</name>
    <message><source>a %1</source><translation type="unfinished"></translation></message>
    <message><source>b</source><translation></translation></message>
    <message><source>c %1 %2</source><translation>c %1</translation></message>
    <message numerus="yes"><source>%n d</source><translation><numerusform></numerusform></translation></message>
    <message><source>e %1</source><translation>e %1</translation></message>
    <message><source>gone</source><translation type="vanished">x</translation></message>
</context>
</TS>
"""
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "x.ts"
            path.write_text(text, encoding="utf-8")
            found = problems(path)
        self.assertEqual(len(found), 4, found)
        for source in ("'a %1'", "'b'", "'c %1 %2'", "'%n d'"):
            self.assertTrue(any(source in line for line in found), source)


if __name__ == "__main__":
    unittest.main()
