#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""scripts/build/sync-tree.py, which brings the clean system's copy of the tree up to date: a
file changed in the tree is written anew with the time of now, even when the tree's own time for
it is older than what the copy's build made from the old one; an unchanged file keeps its time;
a file gone from the tree goes from the copy; the build folders and .git stay."""
import io
import os
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest

SYNC = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "build", "sync-tree.py")
LONG_AGO = 946684800  # 2000-01-01


def tree_tar(files):
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w") as tar:
        for name, data in files.items():
            info = tarfile.TarInfo(name)
            info.size = len(data)
            info.mtime = LONG_AGO  # a clone's file, older than anything built
            info.mode = 0o755 if name.endswith(".sh") else 0o644
            tar.addfile(info, io.BytesIO(data))
    return out.getvalue()


class SyncTree(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.copy = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, data, mtime):
        path = os.path.join(self.copy, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        os.utime(path, (mtime, mtime))

    def sync(self, files):
        subprocess.run([sys.executable, SYNC, self.copy], input=tree_tar(files), check=True)

    def test_changed_unchanged_gone_and_kept(self):
        built = time.time() - 60
        self.write("src/same.cpp", b"same", LONG_AGO)
        self.write("src/changed.cpp", b"old", LONG_AGO)
        self.write("src/gone.cpp", b"gone", LONG_AGO)
        self.write("build-web/changed.o", b"object of old", built)
        self.write(".git/HEAD", b"ref", LONG_AGO)
        before = time.time()
        self.sync({"src/same.cpp": b"same", "src/changed.cpp": b"new", "src/new.cpp": b"n", "run.sh": b"#!"})

        with open(os.path.join(self.copy, "src/changed.cpp"), "rb") as f:
            self.assertEqual(f.read(), b"new")
        # Newer than the object built from the old text: the build makes it again.
        self.assertGreaterEqual(os.stat(os.path.join(self.copy, "src/changed.cpp")).st_mtime, before - 1)
        self.assertGreater(os.stat(os.path.join(self.copy, "src/changed.cpp")).st_mtime, built)
        self.assertEqual(os.stat(os.path.join(self.copy, "src/same.cpp")).st_mtime, LONG_AGO)
        self.assertFalse(os.path.exists(os.path.join(self.copy, "src/gone.cpp")))
        self.assertTrue(os.path.exists(os.path.join(self.copy, "src/new.cpp")))
        self.assertTrue(os.access(os.path.join(self.copy, "run.sh"), os.X_OK))
        self.assertTrue(os.path.exists(os.path.join(self.copy, "build-web/changed.o")))
        self.assertTrue(os.path.exists(os.path.join(self.copy, ".git/HEAD")))


if __name__ == "__main__":
    unittest.main()
