#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""Prints the SHA256SUMS the project published for a commit, as sha256sum writes them.

    published-sums.py docs/releases.md COMMIT

The "Published releases" section of docs/releases.md holds, for each release, a heading that
names its version and its whole commit hash, and under it a fenced block of its SHA256SUMS.
Fails (status 1, and says so) when no heading names COMMIT, or its block holds no sum.
"""
import re
import sys

SUM = re.compile(r"^[0-9a-f]{64} [ *]\S.*$")


def published(text, commit):
    lines = text.splitlines()
    in_section = False
    for i, line in enumerate(lines):
        if line.startswith("## "):
            in_section = line.strip() == "## Published releases"
        if not in_section or not line.startswith("### ") or commit not in line:
            continue
        sums, fenced = [], False
        for following in lines[i + 1:]:
            if following.startswith("#"):
                break
            if following.startswith("```"):
                if fenced:
                    break
                fenced = True
                continue
            if fenced:
                if not SUM.match(following):
                    raise ValueError(f"not a line of SHA256SUMS under {line!r}: {following!r}")
                sums.append(following)
        return sums
    return []


def main():
    if len(sys.argv) != 3 or not re.fullmatch(r"[0-9a-f]{40}", sys.argv[2]):
        print("usage: published-sums.py RELEASES_MD COMMIT (the whole hash)", file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        try:
            sums = published(f.read(), sys.argv[2])
        except ValueError as e:
            print(f"published-sums: {e}", file=sys.stderr)
            return 1
    if not sums:
        print(f"published-sums: no sums published for {sys.argv[2]}", file=sys.stderr)
        return 1
    print("\n".join(sums))
    return 0


if __name__ == "__main__":
    sys.exit(main())
