#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# The background jobs of ./test (scripts/build/background-jobs.sh): a job that fails while a part
# runs in the foreground ends that part and the run at once, with the end of its log, rather than
# when the part that needs the job comes up; a foreground part that fails stops the jobs and shows
# the end of each one's log, which stays where it was; a job that succeeds is waited for and shown.
# shellcheck disable=SC2016 # the single-quoted scripts run in a shell of their own
set -euo pipefail
# shellcheck source=tests/scripts/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck disable=SC2317 # called by the exit trap of lib.sh
script_test_cleanup() { pkill -f "$work/" 2>/dev/null || true; }

# run NAME SCRIPT: SCRIPT as ./test runs its parts (the jobs' library sourced, stopped on exit),
# with a minute at most; its output in $work/NAME.out, its exit status printed.
run() {
    local status=0
    timeout 60 bash -c 'set -euo pipefail
        source "$1/scripts/build/common.sh"
        trap bexalo_background_stop EXIT
        work=$2
        eval "$3"' bash "$root" "$work" "$2" >"$work/$1.out" 2>&1 || status=$?
    echo "$status"
}

# A job that fails once the foreground part has started: the part, which would never end by
# itself, ends, and the run fails and says why.
status=$(run early '
    bexalo_background_start qt-early 0 bash -c "
        echo compiling the first files
        while [ ! -f $work/part-started ]; do sleep 0.1; done
        echo \"error: the early job broke\"
        exit 3"
    bexalo_foreground bash -c "touch $work/part-started; exec sleep 1000 # $work/part"
    echo "the part ended by itself"')
[ "$status" -eq 1 ] || fail "a failing job: the run ended with $status, not 1 (124: it was not ended): $(cat "$work/early.out")"
grep -q "qt-early failed in the background" "$work/early.out" || fail "a failing job is not named: $(cat "$work/early.out")"
grep -q "error: the early job broke" "$work/early.out" || fail "a failing job's log is not shown: $(cat "$work/early.out")"
grep -q "the part ended by itself" "$work/early.out" && fail "the run went on after the job failed"
sleep 0.5
pgrep -f "sleep 1000 # $work/part" >/dev/null && fail "the foreground part outlived the run"

# A part that fails while a job still runs: the job is stopped, and the end of its log is shown
# and stays in its file.
status=$(run stopped '
    bexalo_background_start qt-slow 0 bash -c "echo building the slow one; touch $work/slow-started; exec sleep 1000 # $work/slow"
    while [ ! -f $work/slow-started ]; do sleep 0.1; done
    bexalo_foreground bash -c "echo the part fails; exit 2"')
[ "$status" -eq 2 ] || fail "a failing part: the run ended with $status, not 2: $(cat "$work/stopped.out")"
grep -q "qt-slow was stopped before it ended" "$work/stopped.out" || fail "a stopped job is not named: $(cat "$work/stopped.out")"
grep -q "    building the slow one" "$work/stopped.out" || fail "a stopped job's log is not shown: $(cat "$work/stopped.out")"
log=$(sed -n 's/^bexalo: qt-slow was stopped before it ended; the end of its log (\(.*\)):$/\1/p' "$work/stopped.out")
[ -n "$log" ] && grep -q "building the slow one" "$log" || fail "a stopped job's log was deleted: '$log'"
rm -f "$log"
sleep 0.5
pgrep -f "sleep 1000 # $work/slow" >/dev/null && fail "a stopped job outlived the run"

# A stopped job whose work takes a moment to end (as mmdebstrap unmounts and removes what it
# made): the run ends only once that work has ended, not only the job's first process.
status=$(run cleaning '
    bexalo_background_start qt-cleaning 0 bash -c "bash -c \"trap \\\"sleep 1; touch $work/cleaned; exit 1\\\" TERM; touch $work/cleaning-started; sleep 1000 & wait\"; echo never"
    while [ ! -f $work/cleaning-started ]; do sleep 0.1; done
    bexalo_foreground bash -c "exit 3"')
[ "$status" -eq 3 ] || fail "a failing part beside a job that cleans up: the run ended with $status, not 3: $(cat "$work/cleaning.out")"
[ -f "$work/cleaned" ] || fail "the run ended while a stopped job was still cleaning up"

# A job that succeeds: the part that needs it waits for it and shows what it said.
status=$(run joined '
    bexalo_background_start qt-good 0 bash -c "sleep 1; echo the good one is built"
    bexalo_foreground true
    bexalo_background_join qt-good
    echo "joined"')
[ "$status" -eq 0 ] || fail "a succeeding job: the run ended with $status: $(cat "$work/joined.out")"
grep -q "the good one is built" "$work/joined.out" && grep -q "^joined$" "$work/joined.out" ||
    fail "a succeeding job is not shown when joined: $(cat "$work/joined.out")"

finish "background jobs"
