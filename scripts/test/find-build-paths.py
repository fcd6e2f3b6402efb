#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""find-build-paths.py [--path PATH...] FILE_OR_FOLDER...: whether a release holds a path of the
machine that built it.

Looks for every PATH (by default the clone this script is in, the cache, $BEXALO_CACHE or
~/.cache/bexalo, and the home folder: every build folder lies in the first two) in every file
given or under every folder given, and inside what those files pack: zip archives, gzip, xz and
brotli streams, .deb and tar archives, MSI packages (through msitools' msiextract), NSIS
installers (through 7-Zip: 7zz, or 7z where Debian's 7zip has no 7zz), the files a page embeds
in base64 pieces and its data: addresses. Each path is looked for as UTF-8 and as UTF-16 (the
Windows API's strings). Names each file, by its place inside the packs, where one turns up, with
the text around it; fails when any does, or when a pack cannot be opened (a search that could
not look is no answer).
"""
import argparse
import base64
import gzip
import io
import lzma
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import zipfile

# 7-Zip's program: 7zz in Debian 12's 7zip, 7z in Debian 13's.
SEVEN_ZIP = shutil.which("7zz") or "7z"

# A file embedded in a page by one-file-page.py: its base64 text in pieces, script elements that
# name it; and, elsewhere in a page, long enough runs of base64 text (data: addresses).
EMBEDDED_PIECE = re.compile(rb'<script[^>]*\sdata-embedded="([^"]*)"[^>]*>([^<]*)</script>')
BASE64_RUN = re.compile(rb"[A-Za-z0-9+/]{64,}={0,2}")


class CannotOpen(Exception):
    pass


class Search:
    def __init__(self, paths):
        self.needles = []
        for path in paths:
            text = path.rstrip("/")
            if not text:
                raise SystemExit("find-build-paths.py: an empty path would match everything")
            self.needles.append((path, text.encode("utf-8")))
            self.needles.append((path + " (UTF-16)", text.encode("utf-16-le")))
        self.found = []
        self.unopened = []
        self.files = 0

    def look(self, where, data):
        self.files += 1
        for name, needle in self.needles:
            at = data.find(needle)
            if at >= 0:
                around = data[max(0, at - 40): at + len(needle) + 40]
                self.found.append((where, name, around.decode("utf-8", "replace")))
        try:
            self.unpack(where, data)
        except CannotOpen as e:
            self.unopened.append((where, str(e)))
        except (zipfile.BadZipFile, tarfile.TarError, lzma.LZMAError, OSError, EOFError, ValueError) as e:
            self.unopened.append((where, f"{type(e).__name__}: {e}"))

    def unpack(self, where, data):
        if data.startswith(b"PK\x03\x04"):
            with zipfile.ZipFile(io.BytesIO(data)) as z:
                for info in z.infolist():
                    if not info.is_dir():
                        self.look(f"{where}!{info.filename}", z.read(info))
        elif data.startswith(b"\x1f\x8b"):
            self.look(f"{where}!(gzip)", gzip.decompress(data))
        elif data.startswith(b"\xfd7zXZ\x00"):
            self.look(f"{where}!(xz)", lzma.decompress(data))
        elif data.startswith(b"!<arch>\n"):
            self.unpack_ar(where, data)
        elif len(data) > 262 and data[257:262] == b"ustar":
            with tarfile.open(fileobj=io.BytesIO(data)) as t:
                for member in t.getmembers():
                    if member.isfile():
                        self.look(f"{where}!{member.name}", t.extractfile(member).read())
        elif data.startswith(b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1"):
            self.unpack_with(where, data, ".msi", ["msiextract", "-C", "{out}", "{file}"])
        elif data.startswith(b"MZ") and b"NullsoftInst" in data:
            # One inside an installer is its uninstaller, which carries no files.
            self.unpack_with(where, data, ".exe", [SEVEN_ZIP, "x", "-y", "-bd", "-o{out}", "{file}"],
                             may_be_empty="!" in where)
        elif where.endswith(".br"):
            self.look(f"{where}!(brotli)", self.run(["brotli", "-d", "-c"], data))
        elif where.endswith((".html", ".htm", ".js")):
            embedded = {}
            for name, piece in EMBEDDED_PIECE.findall(data):
                embedded.setdefault(name.decode("utf-8", "replace"), []).append(piece)
            for name, pieces in embedded.items():
                self.look(f"{where}!{name}", base64.b64decode(b"".join(pieces), validate=True))
            for i, run in enumerate(BASE64_RUN.findall(EMBEDDED_PIECE.sub(b"", data))):
                try:
                    decoded = base64.b64decode(run, validate=True)
                except ValueError:
                    continue
                self.look(f"{where}!(base64 #{i})", decoded)

    def unpack_ar(self, where, data):
        at = 8
        while at + 60 <= len(data):
            header = data[at: at + 60]
            name = header[:16].decode("ascii", "replace").strip().rstrip("/")
            size = int(header[48:58].decode("ascii").strip())
            at += 60
            self.look(f"{where}!{name}", data[at: at + size])
            at += size + (size % 2)

    @staticmethod
    def run(command, data=None):
        """Runs a helper program on DATA (its standard input), or on files named in COMMAND."""
        if shutil.which(command[0]) is None:
            raise CannotOpen(f"{command[0]} is not installed")
        done = subprocess.run(command, input=data, capture_output=True)
        if done.returncode != 0:
            raise CannotOpen(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
        return done.stdout

    def unpack_with(self, where, data, suffix, command, may_be_empty=False):
        with tempfile.TemporaryDirectory() as tmp:
            packed = os.path.join(tmp, "packed" + suffix)
            out = os.path.join(tmp, "out")
            os.mkdir(out)
            with open(packed, "wb") as f:
                f.write(data)
            self.run([a.replace("{out}", out).replace("{file}", packed) for a in command])
            unpacked = 0
            for folder, _, names in os.walk(out):
                for name in sorted(names):
                    full = os.path.join(folder, name)
                    with open(full, "rb") as f:
                        self.look(f"{where}!{os.path.relpath(full, out)}", f.read())
                    unpacked += 1
            if unpacked == 0 and not may_be_empty:
                raise CannotOpen(f"{command[0]} unpacked nothing")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--path", action="append", help="a path to look for (default: the clone, the cache, $HOME)")
    parser.add_argument("items", nargs="+", help="files, or folders to search whole")
    args = parser.parse_args()
    home = os.path.expanduser("~")
    clone = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    cache = os.environ.get("BEXALO_CACHE") or os.path.join(home, ".cache", "bexalo")
    # A user without a home folder of their own has "/" for one: that is no path to look for.
    search = Search(args.path or [p for p in (clone, cache, home) if p.rstrip("/")])
    for item in args.items:
        if os.path.isdir(item):
            for folder, dirs, names in os.walk(item):
                dirs.sort()
                for name in sorted(names):
                    full = os.path.join(folder, name)
                    with open(full, "rb") as f:
                        search.look(os.path.relpath(full, os.path.dirname(item.rstrip("/"))), f.read())
        elif os.path.isfile(item):
            with open(item, "rb") as f:
                search.look(os.path.basename(item), f.read())
        else:
            sys.exit(f"find-build-paths.py: no file or folder {item}")
    for where, name, around in search.found:
        print(f"{where}: holds {name}: ...{around!r}...")
    for where, why in search.unopened:
        print(f"{where}: could not be opened: {why}")
    if search.found or search.unopened:
        sys.exit(f"find-build-paths.py: {len(search.found)} path(s) of the building machine found, "
                 f"{len(search.unopened)} pack(s) not opened, in {search.files} file(s)")
    print(f"No path of the building machine in {search.files} file(s), packs opened.")


if __name__ == "__main__":
    main()
