#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""Every relative link and image of README.md and docs/*.md leads somewhere: the file it names
exists in the tree, and an anchor (file.md#anchor, or #anchor in the same file) is the slug of a
heading of that file, as GitHub makes it. docs/GUIDA.md is left out: the teacher's guide has its
own test, on the page built from it. Prints each broken link with its file and line and fails.

    scripts/test/check-links.py [ROOT]      ROOT: the tree (by default the one holding this script)
"""
import os
import re
import sys
import urllib.parse

# The target of an inline link or image: what follows "](" up to the closing parenthesis, with an
# optional title. Matching on "](" alone also finds the link around an image ([![a](p)](t)).
INLINE = re.compile(r"\]\(\s*(<[^>]*>|[^\s()]*(?:\([^\s()]*\)[^\s()]*)*)(?:\s+(?:\"[^\"]*\"|'[^']*'|\([^)]*\)))?\s*\)")
# A reference definition: [label]: target
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
FENCE = re.compile(r"^[ \t]*(`{3,}|~{3,})")
ATX = re.compile(r"^ {0,3}(#{1,6})(?:[ \t]+(.*?))?(?:[ \t]+#+)?[ \t]*$")
SETEXT = re.compile(r"^ {0,3}(=+|-+)[ \t]*$")
HTML_ANCHOR = re.compile(r"<a\s[^>]*\b(?:name|id)\s*=\s*[\"']([^\"']+)[\"']", re.IGNORECASE)
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")


def without_code_spans(line):
    return CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)


def prose_lines(text):
    """(line number, line) of every line outside fenced code blocks."""
    fence = None
    for number, line in enumerate(text.splitlines(), 1):
        m = FENCE.match(line)
        if fence is None:
            if m:
                fence = m.group(1)
                continue
            yield number, line
        elif m and m.group(1)[0] == fence[0] and len(m.group(1)) >= len(fence) and not line.strip()[len(m.group(1)):].strip():
            fence = None


def slug(heading):
    """GitHub's anchor for a heading: its text without Markdown, lower case, spaces to '-', and
    every character but letters, digits, '-' and '_' dropped."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # a link or image: its text
    text = re.sub(r"<[^>]+>", "", text)  # inline HTML
    text = text.strip().lower()
    return "".join(c for c in text if c.isalnum() or c in "-_ ").replace(" ", "-")


def anchors(path):
    """Every anchor a Markdown file offers: its headings' slugs (repeats numbered as GitHub does)
    and the names of its HTML anchors."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    found, seen = set(), {}
    previous = None
    for _, line in prose_lines(text):
        m = ATX.match(line)
        heading = None
        if m:
            heading = m.group(2) or ""
        elif previous is not None and previous.strip() and SETEXT.match(line) and not ATX.match(previous):
            heading = previous.strip()
        if heading is not None:
            base = slug(heading)
            n = seen.get(base, 0)
            seen[base] = n + 1
            found.add(base if n == 0 else f"{base}-{n}")
        found.update(HTML_ANCHOR.findall(line))
        previous = line
    return found


def targets(text):
    """(line number, target) of every link and image in the file's prose."""
    for number, line in prose_lines(text):
        line = without_code_spans(line)
        m = REFERENCE.match(line)
        if m:
            yield number, m.group(1)
        for m in INLINE.finditer(line):
            yield number, m.group(1)


def check(root, name, cache):
    """The broken links of one file, as 'name:line: message'."""
    path = os.path.join(root, name)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    problems = []
    for number, target in targets(text):
        target = target.strip("<>")
        if not target or SCHEME.match(target):
            continue  # an address elsewhere (http, https, mailto, ...), not this tree's
        where, _, anchor = target.partition("#")
        where = urllib.parse.unquote(where.split("?", 1)[0])
        if where:
            base = root if where.startswith("/") else os.path.dirname(path)
            resolved = os.path.normpath(os.path.join(base, where.lstrip("/")))
            inside = os.path.commonpath([os.path.abspath(root), os.path.abspath(resolved)]) == os.path.abspath(root)
            if not inside or not os.path.exists(resolved):
                problems.append(f"{name}:{number}: no file {where} (link {target})")
                continue
        else:
            resolved = path
        if anchor and resolved.endswith(".md") and os.path.isfile(resolved):
            if resolved not in cache:
                cache[resolved] = anchors(resolved)
            if urllib.parse.unquote(anchor) not in cache[resolved]:
                problems.append(f"{name}:{number}: no heading for #{anchor} in "
                                f"{os.path.relpath(resolved, root)} (link {target})")
    return problems


def documents(root):
    if not os.path.isfile(os.path.join(root, "README.md")):
        sys.exit(f"check-links: no README.md in {root}")
    names = ["README.md"]
    docs = os.path.join(root, "docs")
    if os.path.isdir(docs):
        names += sorted(os.path.join("docs", n) for n in os.listdir(docs)
                        if n.endswith(".md") and n != "GUIDA.md")
    return names


def main(argv):
    if len(argv) > 2:
        sys.exit("usage: check-links.py [ROOT]")
    root = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    root = os.path.abspath(root)
    cache, problems = {}, []
    names = documents(root)
    for name in names:
        problems += check(root, name, cache)
    for p in problems:
        print(p)
    if problems:
        print(f"check-links: {len(problems)} broken link(s) in {len(names)} file(s)")
        return 1
    print(f"check-links: every relative link of {len(names)} file(s) leads somewhere")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
