# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""The Content-Security-Policy of the web edition: the browser itself forbids the page any
connection. One rule for both forms, and the teacher's guide, written here once:

- the site (scripts/test/serve-web.py sends it as a header; the Apache and nginx lines of docs/web.md
  carry the same text): scripts, styles, the icon and the program's own fetches (bexalo.wasm,
  positivo.wav) from the site's own origin only;
- the one file (scripts/generate/one-file-page.py puts it first in the page's head): no address at all but
  its inline scripts and style, each named by its hash, the icon as a data: address and the
  chime as a blob: address of its own bytes;
- the teacher's guide (scripts/generate/guide-page.py puts it in the page's head, and the site, which carries
  the guide, allows the same): its one inline style, named by its hash, and its pictures as
  data: addresses; no script, no address at all.

Both allow WebAssembly ('wasm-unsafe-eval') and nothing else built at run time: no
'unsafe-eval' (the program is linked with -sDYNAMIC_EXECUTION=0), no inline script or style
that is not the page's own or the program's. The program's is the style element Qt puts in the
page for its windows: its text is read from the program that was built (program_styles), never
copied by hand, and allowed by its hash.

    webpolicy.py PROGRAM.wasm    prints the site's policy for that program
"""
import base64
import hashlib
import os
import sys


def source_hash(text):
    """The CSP source that allows one inline script or style element whose text is TEXT."""
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")


def policy(scripts, styles, images, connections):
    return "; ".join([
        "default-src 'none'",
        "script-src %s 'wasm-unsafe-eval'" % " ".join(scripts),
        "style-src " + " ".join(styles),
        "img-src " + " ".join(images),
        "connect-src " + " ".join(connections),
        "base-uri 'none'",
        "form-action 'none'",
    ])


# The guide's style, the one inline element the guide carries.
GUIDE_STYLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "guida.css")


def guide_style_hash():
    with open(GUIDE_STYLE, encoding="utf-8") as f:
        return source_hash(f.read())


def guide(style_text):
    return "; ".join([
        "default-src 'none'",
        "style-src " + source_hash(style_text),
        "img-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])


# The first line of the style Qt's web platform puts in the page; the text runs from there to
# the end of the C string that holds it in the program's data.
QT_STYLE_START = b"\n.qt-screen {"


def program_styles(wasm):
    """The texts of the style elements the program WASM (a path) puts in the page. A program that
    holds none is not one this policy was made for: it fails."""
    with open(wasm, "rb") as f:
        data = f.read()
    start = data.find(QT_STYLE_START)
    if start < 0 or data.find(QT_STYLE_START, start + 1) >= 0:
        raise ValueError("%s does not hold Qt's window style once: is it a Qt program for the web?" % wasm)
    end = data.find(b"\0", start)
    if end < 0:
        raise ValueError("%s: Qt's window style has no end" % wasm)
    return [data[start:end].decode("utf-8")]


def site(wasm):
    """The site's policy, for the program WASM (a path)."""
    return policy(["'self'"], ["'self'", guide_style_hash()] + [source_hash(t) for t in program_styles(wasm)],
                  ["'self'", "data:"], ["'self'"])


def one_file(script_texts, style_texts):
    return policy([source_hash(t) for t in script_texts], [source_hash(t) for t in style_texts],
                  ["data:"], ["blob:"])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: webpolicy.py PROGRAM.wasm")
    try:
        print(site(sys.argv[1]))
    except (OSError, ValueError) as e:
        sys.exit("webpolicy.py: %s" % e)
