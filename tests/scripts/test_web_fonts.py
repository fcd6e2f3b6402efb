# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""The web build's cut fonts (scripts/generate/web-fonts.py): the characters read from the sources
are all those the windows' tables hold, and every one has a glyph in each font cut from this
machine's Liberation fonts, with the whole font's advances and kerning, under the names the
program asks for. Needs fontTools for the fonts (the web build's packages have it); without it
only the characters are tried, and the test reports itself skipped.

Usage: test_web_fonts.py WRITE_FORM_DESIGNS LIBERATION_FONT_DIR"""
import json
import os
import re
import runpy
import subprocess
import sys
import tempfile
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "generate", "web-fonts.py")
# The script's functions, its name having a dash that import does not take.
web_fonts = types.SimpleNamespace(**runpy.run_path(SCRIPT))
WRITE_FORM_DESIGNS, FONT_DIR = sys.argv[1:3]
FONTS = ("LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSerif-Bold.ttf")
try:
    from fontTools.ttLib import TTFont
except ImportError:
    TTFont = None


class Characters(unittest.TestCase):
    def test_literals_are_decoded_and_comments_skipped(self):
        source = r'''
            // "ß" in a comment is never drawn
            /* nor "€" here */
            {.caption = "Unit\u00e0", .tip = u8"perché", .x = "\x41\102\n"};
            QLatin1Char(' '); f('\''); g("a \"quoted\" \\ word");
            auto raw = R"x(uno "due")x";
        '''
        self.assertEqual(list(web_fonts.literals(source)),
                         ["Unit\u00e0", "perch\u00e9", "AB\n", " ", "'", 'a "quoted" \\ word', 'uno "due"'])

    def test_every_caption_of_the_tables_is_read(self):
        # The compiler's reading of the tables, against the script's reading of their sources.
        designs = json.loads(subprocess.run([WRITE_FORM_DESIGNS], check=True, capture_output=True).stdout)
        texts = [f["caption"] for f in designs.values()]
        texts += [c["caption"] for f in designs.values() for c in f["controls"].values()]
        drawn = set("".join(texts)) - {"\n", "\r"}
        self.assertIn("\u00e0", drawn, "the accented letter of a table is not where this test looks")
        self.assertEqual(drawn - set(web_fonts.characters()), set())


@unittest.skipIf(TTFont is None, "fontTools is not installed")
class CutFonts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.cut = {}
        pairs = []
        for name in FONTS:
            cls.cut[name] = os.path.join(cls.tmp.name, name.replace("Liberation", "Bexalo"))
            pairs += [os.path.join(FONT_DIR, name), cls.cut[name]]
        subprocess.run([sys.executable, SCRIPT, "cut"] + pairs, check=True)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def check(self, *extra):
        return subprocess.run([sys.executable, SCRIPT, "check"] + list(extra) + list(self.cut.values()),
                              capture_output=True, text=True)

    def test_every_character_has_a_glyph(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_character_the_fonts_lack_fails(self):
        result = self.check("--text", "\u00df")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.count("no glyph for '\u00df'"), len(FONTS), result.stdout)

    def test_advances_and_kerning_are_the_whole_fonts(self):
        text = web_fonts.characters()
        for name, path in self.cut.items():
            whole, cut = TTFont(os.path.join(FONT_DIR, name)), TTFont(path)
            self.assertLess(len(cut.getGlyphOrder()), len(whole.getGlyphOrder()) / 10, name)
            w_cmap, c_cmap = whole.getBestCmap(), cut.getBestCmap()
            for c in text:
                self.assertEqual(cut["hmtx"][c_cmap[ord(c)]], whole["hmtx"][w_cmap[ord(c)]], f"{name} {c!r}")
            whole_kern, cut_kern = whole["kern"].getkern(0).kernTable, cut["kern"].getkern(0).kernTable
            pairs = {(a, b) for a in text for b in text if (w_cmap[ord(a)], w_cmap[ord(b)]) in whole_kern}
            self.assertTrue(pairs, name)
            for a, b in pairs:
                self.assertEqual(cut_kern.get((c_cmap[ord(a)], c_cmap[ord(b)])),
                                 whole_kern[(w_cmap[ord(a)], w_cmap[ord(b)])], f"{name} {a}{b}")
            for table in ("OS/2", "hhea"):
                for field in ("sTypoAscender", "sTypoDescender", "usWinAscent", "usWinDescent", "ascent",
                              "descent", "lineGap", "sTypoLineGap", "xAvgCharWidth", "sxHeight", "sCapHeight"):
                    if hasattr(whole[table], field):
                        self.assertEqual(getattr(cut[table], field), getattr(whole[table], field), f"{name} {field}")
            self.assertEqual(cut["fpgm"].program.getBytecode(), whole["fpgm"].program.getBytecode(), name)

    def test_the_same_bytes_whenever_they_are_cut(self):
        # A build keeps its fonts from one commit to the next, and a release must be the same
        # bytes whichever build made them: no time of the cut may go into them.
        for epoch in ("86400", "1900000000"):
            with tempfile.TemporaryDirectory() as tmp:
                pairs = []
                for name, path in self.cut.items():
                    pairs += [os.path.join(FONT_DIR, name), os.path.join(tmp, os.path.basename(path))]
                subprocess.run([sys.executable, SCRIPT, "cut"] + pairs, check=True,
                               env={**os.environ, "SOURCE_DATE_EPOCH": epoch})
                for name, path in self.cut.items():
                    with open(path, "rb") as a, open(os.path.join(tmp, os.path.basename(path)), "rb") as b:
                        self.assertEqual(a.read(), b.read(), f"{name} cut at {epoch}")

    def test_named_as_the_program_asks_and_never_liberation(self):
        with open(os.path.join(ROOT, "src", "platform", "PlatformSetupWeb.cpp"), encoding="utf-8") as f:
            asked = set(re.findall(r'QStringLiteral\("(Bexalo [^"]+)"\)', f.read()))
        families = set()
        for path in self.cut.values():
            names = TTFont(path)["name"]
            families.add(names.getDebugName(1))
            for record in names.names:
                if record.nameID in (1, 3, 4, 6, 16):
                    self.assertNotIn("Liberation", record.toUnicode(), path)
            self.assertIn("Liberation", names.getDebugName(0) + names.getDebugName(7), "the copyright stays")
        self.assertEqual(families, {"Bexalo Sans", "Bexalo Serif"})
        self.assertEqual(asked, families)


if __name__ == "__main__":
    result = unittest.main(argv=sys.argv[:1], exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    sys.exit(77 if TTFont is None else 0)
