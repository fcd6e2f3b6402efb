# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Jobs in the background, and the foreground work they run beside (scripts/build/common.sh sources
# this file). ./test starts the long work that leaves a core idle (making the Debian 13 system,
# building the cross Qts) before the other parts, and the part that needs it waits for it. What a
# job needs from apt is installed before it starts, so no two apt-get run at once.
#   bexalo_background_start NAME NICE COMMAND...  runs COMMAND (a function is fine) at niceness
#                             NICE, in a process group of its own, its output kept in a log
#   bexalo_background_join NAME   waits for it and shows what it said; fails when it failed
#   bexalo_background_stop [NAME] ends it (every job and the foreground work, without NAME) with
#                             all it started; shows the end of the log of each job it ended
#   bexalo_foreground COMMAND...  runs COMMAND (set -e holds in it) in a process group of its own
#                             and waits for it, so that a job's failure can end it
# A job that fails tells the shell that started it at once (SIGUSR1): that shell shows the end of
# the job's log, ends the foreground work and every other job, and exits with a failure, whatever
# it was doing; it does not wait for the part that needs the job. No job's log is deleted unread:
# a log is removed only once bexalo_background_join has shown it, and is named where it stays.
# The logs are in $BEXALO_LOGS, else in $TMPDIR or /tmp (inside the Debian 13 system, whose /tmp
# goes with each run, in a folder of the system's own: scripts/build/clean-system.sh).
# (Declared without a value: sourcing this file again keeps the jobs it knows of.)
declare -gA bexalo_background_pids bexalo_background_logs
bexalo_background_main=${bexalo_background_main:-$$}
bexalo_foreground_pid=${bexalo_foreground_pid:-}

bexalo_background_start() {
    local name=$1 niceness=$2 log
    shift 2
    mkdir -p "${BEXALO_LOGS:-${TMPDIR:-/tmp}}" &&
        log=$(mktemp -p "${BEXALO_LOGS:-${TMPDIR:-/tmp}}" "bexalo-$name.XXXXXX.log") ||
        bexalo_fail "no room for the log of $name" || return 1
    bexalo_background_logs[$name]=$log
    rm -f "$log.failed"
    trap bexalo_background_failed USR1
    # Job control on for this one job: a process group of its own, so that stopping it ends
    # everything it started.
    set -m
    (
        renice -n "$niceness" -p "$BASHPID" >/dev/null
        set +e
        (
            set -e
            "$@"
        )
        status=$?
        if [ "$status" -ne 0 ]; then
            echo "$status" >"$log.failed"
            kill -USR1 "$bexalo_background_main" 2>/dev/null
        fi
        exit "$status"
    ) >"$log" 2>&1 &
    bexalo_background_pids[$name]=$!
    set +m
    echo "Started in the background: $name (log: $log)"
}

# The end of the log of job NAME, on standard error, under a line that says what became of it.
bexalo_background_show() {
    local name=$1 what=$2 log=${bexalo_background_logs[$1]}
    echo "bexalo: $name $what; the end of its log ($log):" >&2
    tail -n 40 "$log" | sed 's/^/    /' >&2
}

# The shell's handler of SIGUSR1: some job has failed.
bexalo_background_failed() {
    local name failed=()
    for name in "${!bexalo_background_pids[@]}"; do
        [ -f "${bexalo_background_logs[$name]}.failed" ] && failed+=("$name")
    done
    [ ${#failed[@]} -gt 0 ] || return 0
    # (No wait for the failed job here: inside a handler that interrupted a wait, bash can wait
    # for a child it has already reaped, and then waits for ever.)
    for name in "${failed[@]}"; do
        unset "bexalo_background_pids[$name]"
        bexalo_background_show "$name" "failed in the background"
    done
    exit 1
}

bexalo_background_join() {
    local name=$1 status=0
    [ -n "${bexalo_background_pids[$name]:-}" ] || return 0
    wait "${bexalo_background_pids[$name]}" || status=$?
    unset "bexalo_background_pids[$name]"
    if [ "$status" -ne 0 ]; then
        bexalo_background_show "$name" "failed in the background"
        return 1
    fi
    cat "${bexalo_background_logs[$name]}"
    rm -f "${bexalo_background_logs[$name]}"
}

bexalo_foreground() {
    local status
    set -m
    (
        set -e
        "$@"
    ) &
    bexalo_foreground_pid=$!
    set +m
    # A trapped signal (a job's failure) ends the wait early; its handler exits when a job has
    # failed, and the wait goes on otherwise.
    while :; do
        status=0
        wait "$bexalo_foreground_pid" || status=$?
        if [ "$status" -gt 128 ] && kill -0 "$bexalo_foreground_pid" 2>/dev/null; then
            continue
        fi
        break
    done
    bexalo_foreground_pid=
    return "$status"
}

# Ends the process group that PID leads, and returns once nothing of it runs: the leader may be
# gone while what it started (mmdebstrap cleaning up, a compiler) is still ending. Whatever
# has not ended on SIGTERM within 10 s is killed.
bexalo_background_end_group() {
    local pid=$1 tries=100
    kill -TERM -- -"$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    while kill -0 -- -"$pid" 2>/dev/null && [ "$tries" -gt 0 ]; do
        sleep 0.1
        tries=$((tries - 1))
    done
    kill -KILL -- -"$pid" 2>/dev/null || true
}

bexalo_background_stop() {
    local name names=("$@")
    if [ $# -eq 0 ]; then
        names=("${!bexalo_background_pids[@]}")
        if [ -n "$bexalo_foreground_pid" ]; then
            bexalo_background_end_group "$bexalo_foreground_pid"
            bexalo_foreground_pid=
        fi
    fi
    for name in "${names[@]}"; do
        [ -n "${bexalo_background_pids[$name]:-}" ] || continue
        bexalo_background_end_group "${bexalo_background_pids[$name]}"
        unset "bexalo_background_pids[$name]"
        bexalo_background_show "$name" "was stopped before it ended"
    done
}
