#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# What a cross Qt leaves in the cache (scripts/build/cross-qt.sh): a build that is stopped half-way
# (./test ending early, a closed terminal) leaves neither its half-installed Qt nor its build
# folder; and the cache report names every entry this run does not use: older Qts, half-made
# ones, build folders of stopped builds, the sources of other Qt versions; but not what another
# run is making at this moment.
# shellcheck disable=SC2016 # the single-quoted scripts run in a shell of their own
set -euo pipefail
# shellcheck source=tests/scripts/lib.sh
source "$(dirname "$0")/lib.sh"
export BEXALO_CACHE=$work/cache

# A build whose steps install half a Qt and then go on for ever, stopped as ./test stops a job.
rm -f "$work/started"
setsid bash -c 'set -euo pipefail
    source "$1/scripts/build/cross-qt.sh"
    bexalo_cross_qt_build_steps() {
        mkdir -p "$3/lib" "$BEXALO_CACHE/build-qt-$1-$4/qt"
        touch "$3/lib/libQt6Core.a" "$BEXALO_CACHE/build-qt-$1-$4/qt/build.ninja" "$2/started"
        sleep 1000
    }
    bexalo_locked "$BEXALO_CACHE/qt-windows-6.4.2-abc123.lock" \
        bexalo_cross_qt_build windows "$2" "$BEXALO_CACHE/qt-windows-6.4.2-abc123" abc123' bash "$root" "$work" &
job=$!
for _ in $(seq 1 100); do
    [ -f "$work/started" ] && break
    sleep 0.1
done
[ -f "$work/started" ] || fail "the stand-in build never started"
[ -d "$BEXALO_CACHE/qt-windows-6.4.2-abc123/lib" ] || fail "the stand-in build installed nothing"
kill -TERM -- -"$job"
wait "$job" 2>/dev/null || true
# The stop is done when the build's own shell has gone, the last of the group.
for _ in $(seq 1 100); do
    pgrep -g "$job" >/dev/null || break
    sleep 0.1
done
[ ! -e "$BEXALO_CACHE/qt-windows-6.4.2-abc123" ] || fail "a stopped build left its half-installed Qt"
[ ! -e "$BEXALO_CACHE/build-qt-windows-abc123" ] || fail "a stopped build left its build folder"

# The report. In the cache: the Qt in use, an older complete one, a half-made one, the build
# folder of a stopped build, one being built now by another run (its lock held), and the
# sources of this Qt version and of another.
cache=$BEXALO_CACHE
mkdir -p "$cache/qt-windows-6.4.2-current" "$cache/qt-windows-6.4.2-older" "$cache/qt-windows-6.4.2-halfmade" \
    "$cache/build-qt-windows-stopped" "$cache/qt-windows-6.4.2-busy" "$cache/build-qt-windows-busy" \
    "$cache/src/qtbase-6.4.2+dfsg-10/source" "$cache/src/qtbase-6.4.2+dfsg-9/source" "$cache/qt-wasm-6.4.2-other"
touch "$cache/qt-windows-6.4.2-current/.complete" "$cache/qt-windows-6.4.2-older/.complete" \
    "$cache/src/qtbase-6.4.2+dfsg-10/.complete" "$cache/src/qtbase-6.4.2+dfsg-9/.complete"
touch "$cache/qt-windows-6.4.2-current.lock" "$cache/qt-windows-6.4.2-older.lock"
flock "$cache/qt-windows-6.4.2-busy.lock" sleep 30 2>/dev/null &
holder=$!
for _ in $(seq 1 50); do
    ! flock -n "$cache/qt-windows-6.4.2-busy.lock" true && break
    sleep 0.1
done
bash -c 'set -euo pipefail
    source "$1/scripts/build/cross-qt.sh"
    bexalo_cross_qt_report_unused windows "$BEXALO_CACHE/qt-windows-6.4.2-current" 6.4.2+dfsg-10' bash "$root" \
    >"$work/report" 2>&1 || fail "the report failed: $(cat "$work/report")"
{ kill "$holder" && wait "$holder"; } 2>/dev/null || true
expect() {
    grep -F -- "$2" "$work/report" | grep -q -F -- "Cache entry $1" ||
        fail "the report does not name $2 as $1: $(cat "$work/report")"
}
expect_not() {
    ! grep -q -F -- "$1" "$work/report" || fail "the report names $1: $(cat "$work/report")"
}
expect "no longer used" "$cache/qt-windows-6.4.2-older"
expect "half-made" "$cache/qt-windows-6.4.2-halfmade"
expect "half-made" "$cache/build-qt-windows-stopped"
expect "no longer used" "$cache/src/qtbase-6.4.2+dfsg-9"
expect_not "$cache/qt-windows-6.4.2-current"
expect_not "$cache/src/qtbase-6.4.2+dfsg-10"
expect_not "$cache/qt-windows-6.4.2-busy"
expect_not "$cache/build-qt-windows-busy"
expect_not "qt-wasm"
[ "$(grep -c . "$work/report")" -eq 4 ] || fail "the report names other than the four leftovers: $(cat "$work/report")"

finish "cache leftovers"
