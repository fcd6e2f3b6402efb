#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""Serves a folder as a plain static web server on 127.0.0.1 and prints its address.

    serve-web.py FOLDER [PORT] [--gzip-only] [--line BITS_PER_SECOND[,LATENCY_MS]]
                 [--type NAME=TYPE]... [--missing NAME]... [--nosniff] [--stall NAME]...
        PORT 0 (the default 8080 otherwise) takes any free port; --gzip-only never sends the
        brotli files, as hosts that know only gzip do; --line sends every answer down one line
        of BITS_PER_SECOND that all connections share, as a school's one connection is shared by
        a class, each answer LATENCY_MS (0 by default) late. For the tests of a badly set up server:
        --type sends the file NAME as TYPE, as a server without that type in its list does;
        --missing answers 404 for NAME, as if it had not been copied; --nosniff forbids the
        browser to guess a type (X-Content-Type-Options), as hardened servers do; --stall sends
        the first half of NAME and then nothing more, the connection held open (STALL seconds at
        most), as a server or a line that has stopped halfway does

Nothing but files: no server code, no cookies. The first line printed is the address. Every
answer carries the site's Content-Security-Policy (scripts/generate/webpolicy.py) for the folder's
one program (its one .wasm file), which lets the page load and fetch from this server's own
origin only.

Where a file has a precompressed twin beside it (NAME.br, NAME.gz, made by ./package-web) that
is not older than it, and the request accepts that encoding, the twin is sent as the file with
its Content-Encoding, as a static server set up for such files does; the plain file otherwise.
"""
import functools
import http.server
import os
import sys
import threading
import time
import urllib.parse

# The policy is the build's (the generators write it into the pages); this server sends the same.
# No byte-code of it is written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generate"))
import webpolicy  # noqa: E402

ENCODINGS = [("br", ".br"), ("gzip", ".gz")]
# How long a stalled answer is held open before it is dropped: longer than any test waits on it.
STALL = 300


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    codings = set()
    for part in (header or "").split(","):
        name, *params = [p.strip() for p in part.split(";")]
        q = 1.0
        for param in params:
            key, _, value = param.partition("=")
            if key.strip().lower() == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            codings.add(name.lower())
    return codings


def line_option(text):
    """(bytes per second, latency in seconds) of a --line value BITS_PER_SECOND[,LATENCY_MS]."""
    bits, _, latency = text.partition(",")
    try:
        rate, delay = float(bits) / 8, float(latency or 0) / 1000
    except ValueError:
        rate = delay = float("nan")
    # Comparisons with nan are false: a value that is no number fails both.
    if not (0 < rate < float("inf") and 0 <= delay < float("inf")):
        raise ValueError("--line needs BITS_PER_SECOND[,LATENCY_MS], a speed above 0 and a latency of 0 or more, not %r" % text)
    return rate, delay


class Line:
    """One line that every connection's bytes go down in turn: each piece takes its share of the
    line after what is on it already, so N downloads at once take N times as long as one. Less
    than a piece's time between the line's last piece and the next is the sender's own lateness
    (waking late, writing) and is not lost to the line; a longer pause leaves it idle, and idle
    time is never made up with a burst."""
    PIECE = 16 * 1024  # small enough for connections to take turns many times a second

    def __init__(self, rate, latency, clock=time.monotonic, sleep=time.sleep):
        self.rate, self.latency, self.clock, self.sleep = rate, latency, clock, sleep
        self.free_at = 0.0
        self.lock = threading.Lock()

    def reserve(self, size):
        """The moment SIZE bytes handed to the line now have crossed it."""
        with self.lock:
            now = self.clock()
            start = self.free_at if now - self.free_at < self.PIECE / self.rate else now
            self.free_at = start + size / self.rate
            return self.free_at

    def send(self, write, data):
        """DATA through WRITE, each piece when it has crossed the line."""
        view = memoryview(data)
        for start in range(0, len(view), self.PIECE):
            piece = view[start:start + self.PIECE]
            wait = self.reserve(len(piece)) - self.clock()
            if wait > 0:
                self.sleep(wait)
            write(piece)
        return len(view)


class LineWriter:
    """A connection's output that goes down LINE: what a request handler writes, headers and
    body."""

    def __init__(self, raw, line):
        self.raw, self.line = raw, line

    def write(self, data):
        return self.line.send(self.raw.write, data)

    def __getattr__(self, name):  # flush, close, closed
        return getattr(self.raw, name)


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".ico": "image/x-icon",
                      ".wav": "audio/wav", ".txt": "text/plain; charset=utf-8"}
    encodings = ENCODINGS
    policy = None  # the site's, set once the folder's program is known
    types = {}  # NAME: the type it is sent as, whatever its name says
    missing = set()  # the NAMEs answered as not found
    stalled = set()  # the NAMEs whose answer stops halfway
    stalling = False  # this request's answer is one of them
    nosniff = False
    line = None  # the Line every answer goes down, if any

    def setup(self):
        super().setup()
        if self.line:
            self.wfile = LineWriter(self.wfile, self.line)

    def send_response(self, *args):
        # A round trip's wait before each answer, as on a line with latency.
        if self.line and self.line.latency:
            time.sleep(self.line.latency)
        super().send_response(*args)

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Content-Security-Policy", self.policy)
        if self.nosniff:
            self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def guess_type(self, path):
        return self.types.get(os.path.basename(path)) or super().guess_type(path)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and urllib.parse.urlsplit(self.path).path.endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.basename(path) in self.missing:
            self.send_error(404)
            return None
        self.stalling = os.path.basename(path) in self.stalled
        if not os.path.isfile(path):
            return super().send_head()
        # A twin older than its file is stale (tools that keep a file's time keep whole seconds).
        twins = [(coding, path + suffix) for coding, suffix in self.encodings
                 if os.path.isfile(path + suffix) and int(os.path.getmtime(path + suffix)) >= int(os.path.getmtime(path))]
        wanted = accepted(self.headers.get("Accept-Encoding"))
        for coding, twin in twins:
            if coding in wanted:
                return self.send_file(twin, self.guess_type(path), coding)
        if twins:
            return self.send_file(path, self.guess_type(path), None)
        return super().send_head()

    def copyfile(self, source, outputfile):
        if not self.stalling:
            return super().copyfile(source, outputfile)
        data = source.read()
        outputfile.write(data[:len(data) // 2])
        outputfile.flush()
        # Nothing more for STALL seconds (or until the server ends: its threads are daemons).
        threading.Event().wait(STALL)
        self.close_connection = True
        return None

    def send_file(self, path, content_type, coding):
        f = open(path, "rb")
        try:
            stat = os.fstat(f.fileno())
            self.send_response(200)
            self.send_header("Content-Type", content_type)
            if coding:
                self.send_header("Content-Encoding", coding)
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Content-Length", str(stat.st_size))
            self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise


def main():
    args, options = [], {"types": {}, "missing": set(), "stalled": set()}
    given = iter(sys.argv[1:])
    for a in given:
        if a == "--gzip-only":
            options["encodings"] = [e for e in ENCODINGS if e[0] == "gzip"]
        elif a == "--line":
            try:
                options["line"] = Line(*line_option(next(given, "")))
            except ValueError as e:
                sys.exit("serve-web.py: %s" % e)
        elif a == "--nosniff":
            options["nosniff"] = True
        elif a == "--type":
            name, _, content_type = next(given, "").partition("=")
            if not name or not content_type:
                sys.exit("serve-web.py: --type needs NAME=TYPE")
            options["types"][name] = content_type
        elif a == "--missing":
            options["missing"].add(next(given, None) or sys.exit("serve-web.py: --missing needs a NAME"))
        elif a == "--stall":
            options["stalled"].add(next(given, None) or sys.exit("serve-web.py: --stall needs a NAME"))
        else:
            args.append(a)
    if not args:
        sys.exit(__doc__)
    folder = args[0]
    port = int(args[1]) if len(args) > 1 else 8080
    programs = sorted(n for n in os.listdir(folder) if n.endswith(".wasm"))
    if len(programs) != 1:
        sys.exit("serve-web.py: %s must hold one program (.wasm), not %d" % (folder, len(programs)))
    try:
        policy = webpolicy.site(os.path.join(folder, programs[0]))
    except (OSError, ValueError) as e:
        sys.exit("serve-web.py: %s" % e)
    handler = type("SiteHandler", (Handler,), {"policy": policy, **options})
    # A class's browsers open their connections all at once: room for them all in the queue,
    # where five (the default) would leave some to the kernel's retries, a second later.
    server_class = type("SiteServer", (http.server.ThreadingHTTPServer,), {"request_queue_size": 256})
    server = server_class(("127.0.0.1", port), functools.partial(handler, directory=folder))
    print("http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
