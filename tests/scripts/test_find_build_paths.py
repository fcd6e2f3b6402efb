# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""The search for the building machine's paths in a release (scripts/test/find-build-paths.py):
found in a plain file and inside every kind of pack a release holds, named by its place in
them; a pack it cannot open fails the search; and a program compiled here holds its source's
path unless the compiler's prefix map takes it out."""
import base64
import gzip
import io
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "test", "find-build-paths.py")
MACHINE = "/home/maestra/bexalo-clone"


def zipped(members):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name, data in members.items():
            z.writestr(name, data)
    return out.getvalue()


def tarred(members):
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w:xz") as t:
        for name, data in members.items():
            info = tarfile.TarInfo(name)
            info.size = len(data)
            t.addfile(info, io.BytesIO(data))
    return out.getvalue()


def ar(members):
    out = b"!<arch>\n"
    for name, data in members.items():
        out += f"{name + '/':<16}{0:<12}{0:<6}{0:<6}{'100644':<8}{len(data):<10}`\n".encode()
        out += data + (b"\n" if len(data) % 2 else b"")
    return out


def page_with_pieces(name, data):
    """A page that embeds NAME's bytes gzipped, in base64 pieces, as one-file-page.py writes it."""
    text = base64.b64encode(gzip.compress(data + os.urandom(2048))).decode()
    pieces = [text[i:i + 1024] for i in range(0, len(text), 1024)]
    return ("<html>" + "<script>bexaloPieceRead(false)</script>\n".join(
        f'<script type="application/octet-stream" data-embedded="{name}">{p}</script>\n' for p in pieces)
        + "</html>").encode()


PATH = f"{MACHINE}/src/main.cpp".encode()
# name, the release's files, where the path is said to be (None: nowhere)
CASES = [
    ("clean", {"guida.html": b"<p>Guida</p>", "bexalo.zip": zipped({"bexalo.exe": b"MZ program"})}, None),
    ("plain file", {"bexalo.wasm": b"\0asm" + PATH}, "bexalo.wasm"),
    ("UTF-16 in a zip in a zip", {"r.zip": zipped({"inner.zip": zipped({"bexalo.exe": b"MZ" + PATH.decode().encode("utf-16-le")})})},
     "r.zip!inner.zip!bexalo.exe"),
    ("gzip in a tar.xz in a .deb", {"b.deb": ar({"debian-binary": b"2.0\n", "data.tar.xz": tarred({"./usr/libexec/bexalo/bexalo.gz": gzip.compress(PATH)})})},
     "b.deb!data.tar.xz!(xz)!./usr/libexec/bexalo/bexalo.gz!(gzip)"),
    ("a file a page embeds in pieces", {"bexalo.html": page_with_pieces("bexalo.wasm", PATH)},
     "bexalo.html!bexalo.wasm!(gzip)"),
    ("a page's data: address", {"bexalo.html": b'<link rel="icon" href="data:image/png;base64,'
                                + base64.b64encode(b"\x89PNG" + PATH + b"\0" * 64) + b'">'}, "bexalo.html!(base64 #0)"),
]


class FindBuildPaths(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def search(self, files, *paths):
        folder = os.path.join(self.tmp.name, "release")
        shutil.rmtree(folder, ignore_errors=True)
        os.mkdir(folder)
        for name, data in files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        args = [a for p in (paths or (MACHINE,)) for a in ("--path", p)]
        return subprocess.run([sys.executable, SCRIPT, *args, folder], capture_output=True, text=True)

    def test_cases(self):
        for name, files, where in CASES:
            with self.subTest(name):
                done = self.search(files)
                if where is None:
                    self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
                else:
                    self.assertNotEqual(done.returncode, 0, done.stdout)
                    self.assertIn(f"release/{where}: holds {MACHINE}", done.stdout)

    def test_a_pack_it_cannot_open_fails(self):
        done = self.search({"bexalo.zip": b"PK\x03\x04 not a zip at all" + b"\0" * 64})
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("release/bexalo.zip: could not be opened", done.stdout)

    def test_every_path_named_is_looked_for(self):
        done = self.search({"a.txt": b"/var/cache/other/qt"}, MACHINE, "/var/cache/other")
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("holds /var/cache/other", done.stdout)

    @unittest.skipIf(shutil.which("cc") is None, "no C compiler")
    def test_a_program_holds_its_source_path_without_the_prefix_map(self):
        source_dir = os.path.join(self.tmp.name, "clone")
        os.mkdir(source_dir)
        source = os.path.join(source_dir, "where.c")
        with open(source, "w") as f:
            f.write('#include <stdio.h>\nint main(void) { puts(__FILE__); return 0; }\n')
        for flags, holds in (([], True), ([f"-ffile-prefix-map={source_dir}/="], False)):
            with self.subTest(flags=flags):
                program = os.path.join(self.tmp.name, "where")
                subprocess.run(["cc", "-O2", *flags, "-o", program, source], check=True)
                with open(program, "rb") as f:
                    done = self.search({"where": f.read()}, source_dir)
                self.assertEqual(done.returncode != 0, holds, done.stdout)


if __name__ == "__main__":
    unittest.main()
