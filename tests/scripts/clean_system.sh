#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# The Debian 13 system of scripts/build/clean-system.sh, made by a stand-in mmdebstrap that
# fails, hangs or works: a failed set-up fails the command, says so without naming the mirror, and
# leaves nothing in the cache; one killed half-way leaves no completion mark, and the next run makes
# the system afresh rather than finishing the half one; a made system is reused, and another package
# set makes another; a mount that fails in the run stops it, and a task that fails there fails
# the run. Needs root (the set-up runs in a namespace of its own), as the run does.
set -euo pipefail
# shellcheck source=tests/scripts/lib.sh
source "$(dirname "$0")/lib.sh"
if [ "$(id -u)" -ne 0 ]; then
    echo "the Debian 13 system is made as root: skipped"
    exit 77
fi
# The set-up runs in a mount namespace of its own; where none can be made (a plain chroot, whose
# / is no mount point), this test cannot run, and says so in one line rather than blaming the
# set-up.
if ! why=$(unshare --mount --propagation private true 2>&1); then
    echo "cannot run here: the Debian 13 set-up needs a mount namespace, and ${why#unshare: } (is / a mount point? in a plain chroot it is not): skipped"
    exit 77
fi

# The stand-in: "mmdebstrap [options] SUITE TARGET MIRROR...", as STUB says.
mkdir -p "$work/bin"
cat > "$work/bin/mmdebstrap" <<STUB
#!/bin/bash
for a; do
    case \$a in
        /*) target=\${target:-\$a} ;;
        deb\ *) mirror=\${mirror:-\$a} ;;
    esac
done
echo run >> "$work/runs"
mkdir -p "\$target/etc"
case \$STUB in
    fail) echo "E: cannot reach \${mirror#deb }" >&2; touch "\$target/etc/half"; exit 1 ;;
    hang) touch "\$target/etc/half" "$work/started"; sleep 60 ;;
    ok) echo "\$*" > "\$target/etc/made" ;;
esac
STUB
chmod +x "$work/bin/mmdebstrap"

# make CACHE [plain|if|more|background|stopped]: makes (or finds) the system, as ./test debian13
# does (set -e on), inside an if, or with one more package; or in the background and waits for it,
# as ./test does when other parts come first, or stops it once the stand-in has started, as ./test
# does when it ends early; prints the entry.
make_system() {
    BEXALO_CACHE=$1 BEXALO_MMDEBSTRAP=$work/bin/mmdebstrap bash -c '
        set -euo pipefail
        source "$0/scripts/build/clean-system.sh"
        bexalo_system_mirror_lines() {
            bexalo_system_mirrors=("deb file:///stand-in-mirror/debian trixie main" "deb file:///stand-in-mirror/debian trixie-updates main")
        }
        [ "$1" != more ] || bexalo_debian13_packages+=(hello)
        if [ "$1" = background ]; then
            bexalo_system_start
            bexalo_system_join
            echo "$BEXALO_SYSTEM"
            exit 0
        fi
        if [ "$1" = stopped ]; then
            bexalo_system_start
            while [ ! -f "$STARTED" ]; do sleep 0.1; done
            bexalo_system_stop
            exit 0
        fi
        if [ "$1" = if ]; then
            if bexalo_system_ready; then echo "$BEXALO_SYSTEM"; exit 0; else exit 1; fi
        fi
        bexalo_system_ready
        echo "$BEXALO_SYSTEM"' "$root" "${2:-plain}"
}
# The entry alone, from what make_system printed.
entry_of() { tail -n 1 <<<"$1"; }
marks() { find "$1" -name .complete 2>/dev/null | grep -c . || true; }

for how in plain if; do
    cache=$work/cache-fail-$how
    if STUB=fail make_system "$cache" "$how" >"$work/out" 2>&1; then
        fail "a failed set-up ($how) succeeded"
    fi
    grep -q "making the Debian 13 system failed" "$work/out" || fail "a failed set-up ($how) says nothing: $(cat "$work/out")"
    grep -q "stand-in-mirror" "$work/out" && fail "a failed set-up ($how) names the mirror: $(cat "$work/out")"
    grep -q "E: cannot reach <mirror>" "$work/out" || fail "a failed set-up ($how) hides why: $(cat "$work/out")"
    [ -z "$(find "$cache" -mindepth 1 -name 'debian13-*' ! -name '*.lock')" ] ||
        fail "a failed set-up ($how) left $(find "$cache" -mindepth 1 -maxdepth 1)"
done

# Killed half-way, the whole job at once (as a closed terminal or a cancelled CI job does).
cache=$work/cache
rm -f "$work/started" "$work/runs"
STUB=hang setsid bash -c "$(declare -f make_system); work=$work root=$root make_system $cache" >"$work/out" 2>&1 &
job=$!
for _ in $(seq 1 100); do
    [ -f "$work/started" ] && break
    sleep 0.1
done
[ -f "$work/started" ] || fail "the hanging set-up never started: $(cat "$work/out")"
kill -KILL -- -"$job" 2>/dev/null || true
{ wait "$job"; } 2>/dev/null || true
# (Until the whole group has ended, not only its leader: the stopped set-up below is checked
# for a stand-in left running.)
for _ in $(seq 1 100); do
    kill -0 -- -"$job" 2>/dev/null || break
    sleep 0.1
done
[ "$(marks "$cache")" -eq 0 ] || fail "a killed set-up left a completion mark"

out=$(STUB=ok make_system "$cache") || fail "the set-up after a killed one failed"
entry=$(entry_of "$out")
[ -f "$entry/.complete" ] || fail "a made system has no completion mark"
[ -f "$entry/root/etc/made" ] || fail "the system was not made"
[ ! -e "$entry/root/etc/half" ] || fail "the killed set-up's half system was completed, not made afresh"
grep -q -- "--include=git," "$entry/root/etc/made" || fail "the system is made without the package set: $(cat "$entry/root/etc/made")"

# Made once: the next run finds it; another package set is another system.
runs=$(wc -l < "$work/runs")
out=$(STUB=fail make_system "$cache") || fail "a made system was not found again"
[ "$(entry_of "$out")" = "$entry" ] || fail "a made system was found elsewhere: $out"
[ "$(wc -l < "$work/runs")" -eq "$runs" ] || fail "a made system was made again"
out=$(STUB=ok make_system "$cache" more) || fail "a system with one more package could not be made"
[ "$(entry_of "$out")" != "$entry" ] || fail "a system with one more package reuses the one without it"

# In the background, as ./test makes it beside the other parts: a failure fails the wait and says
# why; a success is there when the wait returns; a set-up stopped early leaves no mark and nothing
# running.
background=$work/cache-background
if STUB=fail make_system "$background" background >"$work/out" 2>&1; then
    fail "a failed set-up in the background succeeded"
fi
grep -q "E: cannot reach <mirror>" "$work/out" || fail "a failed set-up in the background hides why: $(cat "$work/out")"
grep -q "failed in the background" "$work/out" || fail "a failed set-up in the background says nothing: $(cat "$work/out")"
out=$(STUB=ok make_system "$background" background) || fail "a set-up in the background failed: $out"
[ -f "$(entry_of "$out")/.complete" ] || fail "a set-up in the background was not complete when its wait returned: $out"
stopped=$work/cache-stopped
rm -f "$work/started"
STUB=hang STARTED=$work/started timeout 30 bash -c "$(declare -f make_system); work=$work root=$root make_system $stopped stopped" \
    >"$work/out" 2>&1 || fail "stopping a set-up in the background failed or hung: $(cat "$work/out")"
[ "$(marks "$stopped")" -eq 0 ] || fail "a set-up stopped in the background left a completion mark"
! pgrep -af "$work/bin/mmdebstrap" || fail "a set-up stopped in the background left its mmdebstrap running (above)"

# The run inside the system, with stand-ins for mount, umount and chroot: a mount that fails
# stops the run before anything runs in the system, and what was mounted is unmounted.
mkdir -p "$work/fake" "$work/system/etc"
cat > "$work/fake/mount" <<STUB
#!/bin/bash
echo "mount \$*" >> "$work/mounts"
[ "\$2" != proc ]
STUB
cat > "$work/fake/umount" <<STUB
#!/bin/bash
echo "umount \$*" >> "$work/mounts"
STUB
cat > "$work/fake/chroot" <<STUB
#!/bin/bash
echo "chroot \$*" >> "$work/mounts"
STUB
chmod +x "$work/fake/mount" "$work/fake/umount" "$work/fake/chroot"
if PATH=$work/fake:$PATH bash "$root/scripts/build/clean-system.sh" --inside "$work/system" /root/bexalo "./test linux" \
    >"$work/out" 2>&1; then
    fail "a run whose mount failed succeeded: $(cat "$work/out")"
fi
grep -q "could not mount $work/system/proc" "$work/out" || fail "a failed mount is not named: $(cat "$work/out")"
grep -q "^chroot" "$work/mounts" && fail "the run went on into the system after a failed mount: $(cat "$work/mounts")"
grep -q "^umount -R $work/system$" "$work/mounts" || fail "what was mounted before the failure stays mounted: $(cat "$work/mounts")"

# Two runs entering the system at once, each in a process namespace of its own as
# bexalo_system_run makes them (the two cross Qts' jobs start so when the system is ready):
# both put the name servers in place, though a slow mv lets their copies meet.
cat > "$work/fake/mount" <<STUB
#!/bin/bash
echo "mount \$*" >> "$work/mounts"
STUB
cat > "$work/fake/mv" <<STUB
#!/bin/bash
sleep 1
exec /usr/bin/mv "\$@"
STUB
chmod +x "$work/fake/mount" "$work/fake/mv"
together=()
for run in 1 2; do
    PATH=$work/fake:$PATH BEXALO_CACHE=$work/together-cache unshare --pid --fork \
        bash "$root/scripts/build/clean-system.sh" --inside "$work/system" /root/bexalo true >"$work/together$run" 2>&1 &
    together+=($!)
done
for run in 1 2; do
    wait "${together[run - 1]}" || fail "of two runs entering the system at once, run $run failed: $(cat "$work/together$run")"
done
cmp -s /etc/resolv.conf "$work/system/etc/resolv.conf" || fail "the name servers are not the machine's in the system"
[ -z "$(find "$work/system/etc" -name 'resolv.conf.*')" ] || fail "a copy of the name servers was left: $(ls "$work/system/etc")"

# A task that fails in the system fails the run, also where the caller tests the run's status
# and bash ignores set -e, as ./test runs the web and Windows parts and ./release its builds
# (bexalo_release_run ... || return 1).
cat > "$work/fake/chroot" <<STUB
#!/bin/bash
echo "chroot \$*" >> "$work/mounts"
exit \${CHROOT_STATUS:-0}
STUB
for status in 0 3; do
    if CHROOT_STATUS=$status PATH=$work/fake:$PATH BEXALO_CACHE=$cache bash -c '
        set -euo pipefail
        source "$0/scripts/build/clean-system.sh"
        bexalo_builds_releases_here() { false; }
        bexalo_release_run "bash scripts/test/web-part.sh" || exit 1' "$root" >"$work/out" 2>&1; then
        [ "$status" -eq 0 ] || fail "a task that failed in the system (status $status) passed: $(cat "$work/out")"
    else
        [ "$status" -ne 0 ] || fail "a task that passed in the system failed: $(cat "$work/out")"
        grep -q "failed in Debian 13 (exit status $status)" "$work/out" ||
            fail "a task that failed in the system says nothing: $(cat "$work/out")"
    fi
done

# Two runs that need the same copy of the tree in the system at once (two clones, or ./release
# beside ./test web): the second says that it waits, and starts in there only once the first has
# ended; each run's background jobs keep their logs on the system's disk, not in its /tmp.
cat > "$work/fake/chroot" <<STUB
#!/bin/bash
echo "start \$RUN" >> "$work/order"
[[ " \$* " == *" BEXALO_LOGS=/var/log/bexalo "* ]] || echo "no log folder for \$RUN: \$*" >> "$work/order"
while [ ! -e "$work/go-\$RUN" ]; do sleep 0.1; done
echo "end \$RUN" >> "$work/order"
STUB
rm -f "$work/order"
waits_for() { # FILE TEXT: polls FILE for TEXT, 30 s at most
    for _ in $(seq 1 300); do
        grep -q "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
two=()
for run in a b; do
    RUN=$run PATH=$work/fake:$PATH BEXALO_CACHE=$cache bash -c '
        set -euo pipefail
        source "$0/scripts/build/clean-system.sh"
        bexalo_system_run "true" /root/bexalo' "$root" >"$work/two-$run" 2>&1 &
    two+=($!)
    if [ "$run" = a ]; then
        waits_for "$work/order" "start a" || fail "the first of two runs never started: $(cat "$work/two-a")"
    fi
done
waits_for "$work/two-b" "Waiting for another run" || fail "the second of two runs does not say that it waits: $(cat "$work/two-b")"
grep -q "start b" "$work/order" && fail "the second of two runs entered the system while the first was there: $(cat "$work/order")"
touch "$work/go-a" "$work/go-b"
for run in a b; do
    wait "${two[0]}" || fail "of two runs at once, run $run failed: $(cat "$work/two-$run")"
    two=("${two[@]:1}")
done
[ "$(cat "$work/order")" = "$(printf 'start a\nend a\nstart b\nend b')" ] ||
    fail "two runs at once met in the system: $(cat "$work/order")"

finish "Debian 13 system"
