#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""Brings a copy of the tree up to date from a tar stream on standard input (the files of the
tree as they are now): a file whose bytes are already there is left as it is, time included;
any other is written anew, with the time of now; a file no longer in the tree goes. The build
folders (build*) and .git of the copy are left alone.

The copy keeps its build folders from run to run, and the build tools decide what to build
again by the files' times. Times carried over from the tree would be wrong there: the copy is
shared by every clone of the machine, and a file changed in one clone can be older than what
another clone's run built from it, which would then never be built again."""
import os
import sys
import tarfile


def kept(name):
    first = name.split("/", 1)[0]
    return first.startswith("build") or first == ".git"


def main():
    dest = sys.argv[1]
    wanted = set()
    with tarfile.open(fileobj=sys.stdin.buffer, mode="r|") as stream:
        for member in stream:
            path = os.path.join(dest, member.name)
            wanted.add(os.path.normpath(member.name))
            if member.isdir():
                os.makedirs(path, exist_ok=True)
                continue
            os.makedirs(os.path.dirname(path), exist_ok=True)
            if member.issym():
                if os.path.islink(path) and os.readlink(path) == member.linkname:
                    continue
                if os.path.lexists(path):
                    os.remove(path)
                os.symlink(member.linkname, path)
                continue
            data = stream.extractfile(member).read()
            try:
                with open(path, "rb") as old:
                    same = old.read() == data
            except (FileNotFoundError, IsADirectoryError, NotADirectoryError):
                same = False
            mode = member.mode & 0o777
            if same:
                if os.stat(path).st_mode & 0o777 != mode:
                    os.chmod(path, mode)
                continue
            if os.path.lexists(path) and not os.path.isfile(path):
                os.remove(path)
            partial = path + ".sync-partial"
            with open(partial, "wb") as new:
                new.write(data)
            os.chmod(partial, mode)
            os.replace(partial, path)
    # What the tree no longer has.
    for top, dirs, files in os.walk(dest, topdown=True):
        rel_top = os.path.relpath(top, dest)
        if rel_top == ".":
            dirs[:] = [d for d in dirs if not kept(d)]
            files = [f for f in files if not kept(f)]
        for f in files:
            rel = os.path.normpath(os.path.join(rel_top, f))
            if rel not in wanted:
                os.remove(os.path.join(top, f))
    for top, dirs, files in os.walk(dest, topdown=False):
        rel_top = os.path.normpath(os.path.relpath(top, dest))
        if rel_top != "." and not kept(rel_top) and rel_top not in wanted and not os.listdir(top):
            os.rmdir(top)


if __name__ == "__main__":
    main()
