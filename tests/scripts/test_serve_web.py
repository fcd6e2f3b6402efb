# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""The test server's shared line (scripts/test/serve-web.py --line), which the benchmark's class
on one school connection goes through: the option's values, and the line's sums on a clock of the
test's own, so that no figure depends on how fast this machine is."""
import os
import runpy
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "test", "serve-web.py")
# The script's functions, its name having a dash that import does not take.
serve_web = types.SimpleNamespace(**runpy.run_path(SCRIPT))


class LineOption(unittest.TestCase):
    def test_values(self):
        for text, expected in [("20000000,40", (2.5e6, 0.04)), ("20e6", (2.5e6, 0.0)), ("8,0", (1.0, 0.0)),
                               ("1e6,0.5", (125000.0, 0.0005))]:
            with self.subTest(text=text):
                self.assertEqual(serve_web.line_option(text), expected)

    def test_refused(self):
        for text in ["", "0", "-8", "fast", "8,x", "8,-1", "nan", "8,nan", "inf", "8,inf", ",40"]:
            with self.subTest(text=text), self.assertRaises(ValueError):
                serve_web.line_option(text)


class Clock:
    """Time that passes only when the line sleeps."""

    def __init__(self):
        self.now = 1000.0

    def sleep(self, seconds):
        if not seconds > 0:
            raise AssertionError("the line slept %r s" % seconds)
        self.now += seconds


class SharedLine(unittest.TestCase):
    def setUp(self):
        self.clock = Clock()
        # 1000 bytes a second, pieces of 100 bytes: each piece takes 0.1 s.
        self.line = serve_web.Line(1000.0, 0.0, clock=lambda: self.clock.now, sleep=self.clock.sleep)
        self.line.PIECE = 100

    def test_one_download_takes_its_size_over_the_speed(self):
        written = []
        data = bytes(range(256)) * 4  # 1024 bytes: ten whole pieces and a part
        self.assertEqual(self.line.send(lambda piece: written.append(bytes(piece)), data), len(data))
        self.assertEqual(b"".join(written), data)
        self.assertEqual([len(p) for p in written], [100] * 10 + [24])
        self.assertAlmostEqual(self.clock.now - 1000.0, 1.024)

    def test_downloads_at_once_share_the_line(self):
        # Three connections each hand the line a piece at the same moment: they cross it one
        # after the other, not side by side.
        ends = [self.line.reserve(100) for _ in range(3)]
        self.assertEqual([round(e - 1000.0, 6) for e in ends], [0.1, 0.2, 0.3])

    def test_a_late_sender_loses_no_time_and_an_idle_line_saves_none(self):
        first = self.line.reserve(100)
        self.clock.now = first + 0.05  # the connection woke and wrote half a piece late
        self.assertAlmostEqual(self.line.reserve(100), first + 0.1)
        self.clock.now += 60.0  # a minute with nothing to send
        ends = [self.line.reserve(100) for _ in range(10)]
        self.assertAlmostEqual(ends[-1] - self.clock.now, 1.0)

if __name__ == "__main__":
    unittest.main()
