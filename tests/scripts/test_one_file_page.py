# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""The one file made from a site folder (scripts/generate/one-file-page.py), on the shipped page,
loader and style with a tiny program: the page comes out whole, and a page it cannot make right
stops the build with a message in place of a page that the browser reads wrong."""
import os
import shutil
import subprocess
import sys
import re
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
SCRIPT = os.path.join(ROOT, "scripts", "generate", "one-file-page.py")
CHARSET = '<meta charset="utf-8">'
# The style Qt's web platform puts in the page, as the program's data holds it: a C string.
QT_STYLE = "\n.qt-screen {\n    position: relative;\n}\n"


class OneFilePage(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def site(self, name):
        """A site folder of the shipped page, loader and style and a tiny program, in NAME."""
        site = os.path.join(self.tmp.name, name)
        os.mkdir(site)
        for file in ("index.html", "loader.js", "page.js", "page.css"):
            shutil.copy(os.path.join(ROOT, "packaging", "web", file), site)
        for file, content in {"bexalo.js": b"var bexaloProgram = 1;\n", "bexalo.wasm": b"\0asm\1\0\0\0" + QT_STYLE.encode() + b"\0more data",
                              "favicon.ico": b"\0\0\1\0", "positivo.wav": b"RIFF\0\0\0\0WAVE",
                              "LICENSE.txt": b"The licence text.\n"}.items():
            with open(os.path.join(site, file), "wb") as f:
                f.write(content)
        return site

    def edit(self, path, edit):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        changed = edit(text)
        self.assertNotEqual(changed, text, "the edit must change " + path)
        with open(path, "w", encoding="utf-8") as f:
            f.write(changed)

    def make(self, site):
        """Runs the script on SITE: its exit code, its messages and the page it wrote, or None."""
        out = site + ".html"
        run = subprocess.run([sys.executable, "-B", SCRIPT, site, out], capture_output=True, text=True)
        page = None
        if os.path.exists(out):
            with open(out, "rb") as f:
                page = f.read()
        return run.returncode, run.stderr, page

    def test_whole_page(self):
        code, errors, page = self.make(self.site("site"))
        self.assertEqual(code, 0, errors)
        self.assertIn(CHARSET.encode(), page[:1024])
        self.assertIn(b"Content-Security-Policy", page[:1024])
        self.assertNotIn(b'src="', page.replace(b'src="data:', b""))
        self.assertIn(b'id="LICENSE.txt">The licence text.', page)

    def test_policy_allows_the_program_style_by_its_hash(self):
        sys.path.insert(0, os.path.join(ROOT, "scripts", "generate"))
        try:
            import webpolicy
        finally:
            sys.path.pop(0)
        site = self.site("site")
        code, errors, page = self.make(site)
        self.assertEqual(code, 0, errors)
        style = webpolicy.source_hash(QT_STYLE)
        head = page[:2048].decode("utf-8")
        self.assertRegex(head, r"style-src [^;]*%s" % re.escape(style))
        self.assertNotIn("unsafe-inline", head)
        # The site's policy, for the same program, allows the same style.
        self.assertIn(style, webpolicy.site(os.path.join(site, "bexalo.wasm")))

    def test_broken_site_stops_the_build(self):
        index = "index.html"
        cases = {
            "no charset": (index, lambda p: p.replace(CHARSET + "\n", ""), "must name its character set"),
            "charset too late": (index, lambda p: p.replace(CHARSET, "<!--%s-->\n%s" % ("x" * 1024, CHARSET)),
                                 "first 1024 bytes"),
            "no icon": (index, lambda p: p.replace('<link rel="icon" href="favicon.ico">\n', ""), "must name its icon"),
            "two heads": (index, lambda p: p.replace("</head>", "</head><head>\n"), "one <head>"),
            "code built at run time": ("page.js", lambda p: p + "eval('1');\n", "page.js builds code at run time"),
            "a program without Qt's style": ("bexalo.wasm", lambda p: p.replace(".qt-screen", ".screen"),
                                             "does not hold Qt's window style"),
        }
        for name, (file, edit, message) in cases.items():
            with self.subTest(name):
                site = self.site(name.replace(" ", "-"))
                self.edit(os.path.join(site, file), edit)
                code, errors, page = self.make(site)
                self.assertNotEqual(code, 0)
                self.assertIn(message, errors)
                self.assertIsNone(page)


if __name__ == "__main__":
    unittest.main()
