#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""unity-sources.py BUILD OUT: which sources went into each unity object of the archives a Qt
build folder BUILD makes, written to OUT as lines "ARCHIVE<TAB>MEMBER<TAB>SOURCE", e.g.
"libQt6Core.a	unity_3_cxx.cxx.obj	qcryptographichash.cpp".

A Qt built in unity batches puts many sources into one object: the linker's trace then names
the batch, not the sources, and the licence notices (scripts/generate/licence-notices.py) read
this list, kept beside the installed Qt, to know which sources the program took in. Fails when
an archive holds a unity object whose batch file is missing or names no source.
"""
import os
import re
import sys

ARCHIVE = re.compile(r"^build ([^:\s]+\.a): \S+ ([^|\n]*)", re.MULTILINE)
UNITY_OBJECT = re.compile(r"/Unity/unity_\d+_c(?:xx)?\.c(?:xx)?\.(?:o|obj)$")
INCLUDE = re.compile(r'^#include "([^"]+)"$', re.MULTILINE)


def main(build, out):
    with open(os.path.join(build, "build.ninja"), encoding="utf-8") as f:
        ninja = f.read()
    lines = []
    for archive, inputs in ARCHIVE.findall(ninja):
        for obj in inputs.split():
            if not UNITY_OBJECT.search(obj):
                continue
            batch = os.path.join(build, re.sub(r"\.(o|obj)$", "", obj))
            with open(batch, encoding="utf-8") as f:
                sources = INCLUDE.findall(f.read())
            if not sources:
                sys.exit("unity-sources.py: %s names no source" % batch)
            lines += ["%s\t%s\t%s" % (os.path.basename(archive), os.path.basename(obj), os.path.basename(s))
                      for s in sources]
    with open(out, "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in sorted(set(lines))))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: unity-sources.py BUILD OUT")
    try:
        main(*sys.argv[1:])
    except OSError as e:
        sys.exit("unity-sources.py: %s" % e)
