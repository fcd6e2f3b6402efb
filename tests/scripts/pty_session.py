#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
"""Runs a command in a session of its own on a pseudo-terminal, as a user in a terminal runs it,
and prints everything the terminal showed.

    pty_session.py [--answer TEXT] [--timeout S] -- COMMAND...

With --answer, TEXT and a newline are typed once the terminal shows a password prompt
("password for"). Exits with the command's status; with 124 (and says so) when the command
has not ended within the timeout (60 s), or when it asked for nothing it was to be asked.
Everything left of the session is killed at the end.
"""
import argparse
import os
import pty
import select
import signal
import sys
import time


def session_members(sid):
    members = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[3]) == sid:
            members.append(int(entry))
    return members


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--answer")
    parser.add_argument("--timeout", type=float, default=60)
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()

    pid, fd = pty.fork()
    if pid == 0:
        try:
            os.execvp(args.command[0], args.command)
        finally:
            os._exit(127)

    shown = b""
    answered = args.answer is None
    deadline = time.monotonic() + args.timeout
    status = None
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            break
        ready, _, _ = select.select([fd], [], [], min(left, 0.2))
        if ready:
            try:
                chunk = os.read(fd, 4096)
            except OSError:
                chunk = b""
            if not chunk:
                break
            shown += chunk
            if not answered and b"password for" in shown:
                os.write(fd, args.answer.encode() + b"\n")
                answered = True
    remaining = max(deadline - time.monotonic(), 0)
    while status is None:
        done, raw = os.waitpid(pid, os.WNOHANG)
        if done:
            status = os.waitstatus_to_exitcode(raw)
            break
        if remaining <= 0:
            break
        time.sleep(0.1)
        remaining -= 0.1

    sys.stdout.write(shown.decode(errors="replace"))
    for member in session_members(pid) + [pid]:
        try:
            os.kill(member, signal.SIGKILL)
        except ProcessLookupError:
            pass
    if status is None:
        print(f"\npty_session: timed out after {args.timeout:.0f} s", file=sys.stderr)
        if not answered:
            print("pty_session: no password prompt was shown", file=sys.stderr)
        try:
            os.waitpid(pid, 0)
        except ChildProcessError:
            pass
        return 124
    if not answered:
        print("\npty_session: no password prompt was shown", file=sys.stderr)
        return 124
    return status if status >= 0 else 128 - status


if __name__ == "__main__":
    sys.exit(main())
