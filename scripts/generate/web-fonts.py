#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""The web build's fonts: Liberation Sans and Serif cut to the characters bexalo can draw, and
renamed, since their licence (SIL OFL 1.1) keeps the name "Liberation" for the unmodified fonts.

The characters are read from the program's own sources: every string and character literal of
the windows' tables, their code and the message box (SOURCES), escapes decoded, plus the few that
the program composes at run time or that Qt adds (COMPUTED). A literal that is never drawn (an
object name, a font's name) costs a glyph or two, a text that is drawn but missed costs a blank:
so the whole of each source is read. Each cut font keeps its hinting, metrics, kerning (the
legacy table and GPOS, for whichever a Qt reads) and every name but the font's own, so that the
windows look as with the whole font.

Usage: web-fonts.py characters                 the characters, one line of text
       web-fonts.py sources                    the files read, one a line (for the build's DEPENDS)
       web-fonts.py cut [--whole] IN OUT [IN OUT...]   each font IN cut (or only renamed,
                                               --whole) into OUT; fails when a character lacks
       web-fonts.py check [--text TEXT] FONT...   fails when a FONT lacks a character
"""
import argparse
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# Every source in these folders (the forms' tables and code, the shared exercise code, the
# controls and the message box) and these files is read.
SOURCE_FOLDERS = ("src/start", "src/exercise", "src/controls")
SOURCE_FILES = ("src/main.cpp",)
# What the program draws that no literal spells:
COMPUTED = {
    "0123456789": "counts, the exercise's number and the times (QString::number)",
    " ": "the times' leading space (testoTempo) and the captions' own",
    "-": "a time that came out negative keeps its sign (testoTempo)",
    "OK": "the message box's button, whose text Qt gives",
}
# The new names: the licence's Reserved Font Name may not name a modified font.
RENAMES = (("Liberation Sans", "Bexalo Sans"), ("Liberation Serif", "Bexalo Serif"),
           ("LiberationSans", "BexaloSans"), ("LiberationSerif", "BexaloSerif"))
# The names that say which font this is; the rest (copyright, licence, trademark, designer) stay.
FONT_NAME_IDS = (1, 3, 4, 6, 16, 18, 21)

# A literal: optional prefix (u8, u, U, L, R for raw), then "..." or '...'.
TOKEN = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?P<rawbody>.*?)\)(?P=delim)")
  | (?:u8|u|U|L)?"(?P<string>(?:[^"\\\n]|\\.)*)"
  | (?:u8|u|U|L)?'(?P<char>(?:[^'\\\n]|\\.)+)'
""", re.VERBOSE | re.DOTALL)
ESCAPE = re.compile(r"""\\(?:u([0-9A-Fa-f]{4})|U([0-9A-Fa-f]{8})|x([0-9A-Fa-f]+)|([0-7]{1,3})|(.))""", re.DOTALL)
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def source_files(root=ROOT):
    files = [os.path.join(root, f) for f in SOURCE_FILES]
    for folder in SOURCE_FOLDERS:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if name.endswith((".cpp", ".h")):
                files.append(os.path.join(root, folder, name))
    return files


def decode(body):
    """A literal's text with its escapes decoded; the source is UTF-8, and so is a \\x sequence
    of bytes (as the compiler takes an ordinary literal)."""
    out = bytearray()
    pos = 0
    for m in ESCAPE.finditer(body):
        out += body[pos:m.start()].encode("utf-8")
        u4, u8, hexa, octal, simple = m.groups()
        if u4 or u8:
            out += chr(int(u4 or u8, 16)).encode("utf-8")
        elif hexa or octal:
            value = int(hexa, 16) if hexa else int(octal, 8)
            out += bytes([value]) if value < 256 else chr(value).encode("utf-8")
        else:
            out += SIMPLE_ESCAPES.get(simple, simple).encode("utf-8")
        pos = m.end()
    out += body[pos:].encode("utf-8")
    return out.decode("utf-8")


def literals(text):
    """Every string and character literal of a C++ source's text, decoded; comments skipped."""
    for m in TOKEN.finditer(text):
        if m.group("comment"):
            continue
        if m.group("raw") is not None:
            yield m.group("rawbody")
        else:
            yield decode(m.group("string") if m.group("string") is not None else m.group("char"))


def characters(root=ROOT, extra=""):
    """The characters the program can draw, as a sorted string (no control characters)."""
    found = set("".join(COMPUTED)) | set(extra)
    for path in source_files(root):
        with open(path, encoding="utf-8") as f:
            for literal in literals(f.read()):
                found.update(literal)
    return "".join(sorted(c for c in found if c.isprintable()))


def missing(font, text):
    """The characters of text the font has no glyph for."""
    cmap = font.getBestCmap()
    return "".join(c for c in text if ord(c) not in cmap)


def rename(font):
    for record in font["name"].names:
        if record.nameID in FONT_NAME_IDS:
            name = record.toUnicode()
            for old, new in RENAMES:
                name = name.replace(old, new)
            if record.nameID == 3:
                name = name.replace("Ascender - ", "bexalo: ")
            record.string = name
    for record in font["name"].names:
        if record.nameID in FONT_NAME_IDS and "Liberation" in record.toUnicode():
            raise SystemExit(f"web-fonts: name {record.nameID} still says {record.toUnicode()!r}")


def cut(pairs, whole):
    from fontTools import subset
    from fontTools.ttLib import TTFont
    text = characters()
    options = subset.Options()
    options.hinting = True
    options.legacy_kern = True
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_glyph = True
    options.notdef_outline = True
    options.glyph_names = False
    options.drop_tables += ["FFTM"]  # FontForge's own time stamps
    options.prune_unicode_ranges = False
    options.recalc_bounds = False
    options.recalc_timestamp = False
    failed = False
    for source, out in pairs:
        # The source's own time stamp kept: saved with the time of the cut (or SOURCE_DATE_EPOCH
        # when the build began), the font would make a build's bytes depend on when it was cut.
        font = TTFont(source, recalcTimestamp=False)
        lacking = missing(font, text)
        if lacking:
            print(f"web-fonts: {os.path.basename(source)} has no glyph for {lacking!r}", file=sys.stderr)
            failed = True
            continue
        if not whole:
            subsetter = subset.Subsetter(options)
            subsetter.populate(text=text)
            subsetter.subset(font)
        rename(font)
        os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
        font.save(out)
    return 1 if failed else 0


def check(fonts, extra):
    from fontTools.ttLib import TTFont
    text = characters(extra=extra)
    failed = 0
    for path in fonts:
        lacking = missing(TTFont(path), text)
        if lacking:
            print(f"web-fonts: {path} has no glyph for {lacking!r}")
            failed = 1
    return failed


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("characters")
    commands.add_parser("sources")
    cutting = commands.add_parser("cut")
    cutting.add_argument("--whole", action="store_true", help="rename only, for a reference build")
    cutting.add_argument("pairs", nargs="+", metavar="IN OUT")
    checking = commands.add_parser("check")
    checking.add_argument("--text", default="", help="characters to check besides the program's")
    checking.add_argument("fonts", nargs="+")
    args = parser.parse_args(argv)
    if args.command == "characters":
        print(characters())
    elif args.command == "sources":
        print("\n".join(source_files()))
    elif args.command == "cut":
        if len(args.pairs) % 2:
            parser.error("cut takes pairs of fonts: IN OUT")
        return cut(list(zip(args.pairs[::2], args.pairs[1::2])), args.whole)
    else:
        return check(args.fonts, args.text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
