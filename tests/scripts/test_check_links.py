# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""The documentation's link check (scripts/test/check-links.py) on a tiny tree: a link to a file
that exists and to a heading it has passes; a link to a missing file and one to a missing heading
each fail, named with their file and line; links in code, elsewhere and in the teacher's guide
are not its business."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "test", "check-links.py")

TOPIC = """# Topic

## The `./test` parts, and "why"

Text with [a way back](../README.md#project) and [a local one](#the-test-parts-and-why).
"""


def write(root, name, text):
    path = os.path.join(root, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class CheckLinks(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        write(self.root, "docs/topic.md", TOPIC)
        write(self.root, "docs/picture.png", "")
        write(self.root, "docs/GUIDA.md", "[not checked here](nowhere.md)\n")

    def tearDown(self):
        self.tmp.cleanup()

    def run_check(self, readme):
        write(self.root, "README.md", readme)
        return subprocess.run([sys.executable, SCRIPT, self.root], capture_output=True, text=True)

    def broken(self, result):
        return [line for line in result.stdout.splitlines() if not line.startswith("check-links:")]

    def test_good_links_pass(self):
        result = self.run_check(
            "# Project\n"
            "![a picture](docs/picture.png)\n"
            "See [the parts](docs/topic.md#the-test-parts-and-why), [the site](https://example.org/x.md)\n"
            "and [the top](#project).\n"
            "```sh\n[in a fence](docs/missing.md)\n```\n"
            "A code span: `[x](docs/missing.md)`.\n")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(self.broken(result), [])

    def test_missing_file_and_missing_anchor_fail_alone(self):
        result = self.run_check(
            "# Project\n"
            "A [good link](docs/topic.md#the-test-parts-and-why).\n"
            "A [missing file](docs/missing.md).\n"
            "A [missing heading](docs/topic.md#no-such-part).\n")
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        broken = self.broken(result)
        self.assertEqual(len(broken), 2, broken)
        self.assertTrue(broken[0].startswith("README.md:3: no file docs/missing.md"), broken)
        self.assertTrue(broken[1].startswith("README.md:4: no heading for #no-such-part in docs/topic.md"), broken)

    def test_anchor_in_the_same_file_and_from_docs(self):
        write(self.root, "docs/other.md", "# Other\n\nBack to [the parts](topic.md#the-test-parts).\n")
        result = self.run_check("# Project\n[nowhere](#elsewhere)\n")
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertEqual(self.broken(result), [
            "README.md:2: no heading for #elsewhere in README.md (link #elsewhere)",
            "docs/other.md:3: no heading for #the-test-parts in docs/topic.md (link topic.md#the-test-parts)",
        ])


if __name__ == "__main__":
    unittest.main()
