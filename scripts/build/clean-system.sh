#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Clean Debian systems, whatever Debian the machine itself runs, in which what must not depend on
# the machine is built and tested:
#   debian13  Debian 13 ("trixie"): its Qt 6.8, compilers, clang-format and appstream. The Linux
#             part of ./test runs there once more, and the Windows and web releases are built
#             and tested there (where the machine is not Debian 13 itself).
#   debian12  Debian 12 ("bookworm"): the oldest Debian the .deb installs on, where ./release
#             builds the .deb, whatever the machine (scripts/release/make-release.sh).
# bexalo_system names the one the functions below act on (debian13 unless set otherwise;
# bexalo_system_select sets it).
#
# A system is made once with mmdebstrap from the Debian mirror the machine's own apt configuration
# names (nothing in this repository names one), with its package set of scripts/build/packages.sh
# (bexalo_debian13_packages, bexalo_debian12_packages), and kept in the cache (~/.cache/bexalo, or
# $BEXALO_CACHE) under a key made of its suite and that package set: a later run reuses it, a
# changed set makes a new one. It is made under a lock and marked complete only when every step
# has succeeded; a failed or interrupted set-up leaves no mark, and the next run starts it afresh.
#
# Each run copies this tree (every file git tracks or would track, as it is now) into the
# system at a fixed path, and runs a task there as root (./test debian13: ./test linux, without
# the sanitizer suite, the fuzzing and the scripts' own tests, which the machine's own linux part
# runs), in a mount and process namespace of its own: /proc, /sys, /dev and a fresh /tmp are
# mounted for the run only, unmounted when it ends however it ends, and nothing started inside
# outlives it. The build folders inside the system stay for the next run.
#
#   bash scripts/build/clean-system.sh                  the run (./test debian13)
#   bash scripts/build/clean-system.sh --run COMMAND    COMMAND (bash) in this tree's copy there instead,
#                                             e.g. --run ./run, or --run bash to look around
#   bash scripts/build/clean-system.sh --system         only make (or find) the system; prints where it is
#   BEXALO_SYSTEM_NAME=debian12 bash scripts/build/clean-system.sh --run …   the same in Debian 12
set -euo pipefail
# shellcheck source=scripts/build/cross-qt.sh
source "$(dirname "${BASH_SOURCE[0]}")/cross-qt.sh"

# Each system's Debian suite and the name messages give it; its package set is
# bexalo_NAME_packages.
declare -gA bexalo_system_suites=([debian13]=$bexalo_release_suite [debian12]=bookworm)
declare -gA bexalo_system_labels=([debian13]="Debian 13" [debian12]="Debian 12")
bexalo_system=${BEXALO_SYSTEM_NAME:-debian13}

# bexalo_system_select NAME: the system the functions below act on from now on.
bexalo_system_select() {
    [ -n "${bexalo_system_suites[$1]:-}" ] || bexalo_fail "no clean system \"$1\"" || return 1
    bexalo_system=$1
}
bexalo_system_suite() { echo "${bexalo_system_suites[$bexalo_system]}"; }
bexalo_system_label() { echo "${bexalo_system_labels[$bexalo_system]}"; }
# The package set of the system (printed one a line).
bexalo_system_packages() {
    local set="bexalo_${bexalo_system}_packages[@]"
    printf '%s\n' "${!set}"
}

# The command that makes the system (a test puts its own in place).
BEXALO_MMDEBSTRAP=${BEXALO_MMDEBSTRAP:-mmdebstrap}

# Prints "URI SUITE" for every deb source of the machine, from both of apt's formats.
bexalo_apt_deb_sources() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        # deb [options] URI SUITE COMPONENT...
        sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" | awk '$1 == "deb" && NF >= 3 { print $2, $3 }'
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            function flush(  i, j, u, s) {
                if (types ~ /(^| )deb( |$)/ && enabled !~ /^[Nn]o/) {
                    nu = split(uris, u, " "); ns = split(suites, s, " ")
                    for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++) print u[i], s[j]
                }
                types = uris = suites = enabled = ""
            }
            /^[[:space:]]*#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            { key = tolower($1); $1 = "" ; sub(/^ +/, "") }
            key == "types:" { types = $0 } key == "uris:" { uris = $0 }
            key == "suites:" { suites = $0 } key == "enabled:" { enabled = $0 }
            END { flush() }' "$f"
    done
}

# Sets bexalo_system_mirrors: the apt lines of the new system, on the machine's own Debian
# mirrors (the one that serves its release, and its security mirror when it has one).
bexalo_system_mirror_lines() {
    local codename sources main security
    # shellcheck source=/dev/null
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    sources=$(bexalo_apt_deb_sources)
    main=$(awk -v s="$codename" '$2 == s { print $1; exit }' <<<"$sources")
    security=$(awk -v s="$codename-security" '$2 == s { print $1; exit }' <<<"$sources")
    [ -n "$codename" ] && [ -n "$main" ] ||
        bexalo_fail "the machine's apt configuration names no Debian mirror for its own release; the $(bexalo_system_label) system is made from one" ||
        return 1
    local suite
    suite=$(bexalo_system_suite)
    bexalo_system_mirrors=("deb $main $suite main" "deb $main $suite-updates main")
    [ -z "$security" ] || bexalo_system_mirrors+=("deb $security $suite-security main")
}

# The key of the system: what shapes it.
bexalo_system_key() {
    { bexalo_system_suite && echo minbase && bexalo_system_packages; } | sort | sha256sum | cut -c1-12
}

# Sets BEXALO_SYSTEM: the folder of the system's entry (the system is its root/); true when the
# system there is complete.
bexalo_system_cached() {
    local key
    key=$(bexalo_system_key)
    BEXALO_SYSTEM=$BEXALO_CACHE/$bexalo_system-$key
    [ -f "$BEXALO_SYSTEM/.complete" ]
}

# Says in one line why the run cannot be made here, and fails; true when it can. ./test asks
# before it starts anything.
bexalo_system_check() {
    [ "$(id -u)" -eq 0 ] ||
        bexalo_fail "$bexalo_system cannot run: it makes and enters a system as root; run it as root" || return 1
    local why
    why=$(unshare --mount --propagation private true 2>&1) ||
        bexalo_fail "$bexalo_system cannot run: it needs a mount namespace of its own, and here ${why#unshare: } (is / a mount point? in a plain chroot it is not)" ||
        return 1
    bexalo_system_cached && return 0
    bexalo_system_mirror_lines || bexalo_fail "$bexalo_system cannot run: no mirror to make its system from (above)"
}

# Sets BEXALO_SYSTEM, as above, and makes the system when it is missing; names the other
# systems the cache holds.
bexalo_system_ready() {
    if ! bexalo_system_cached; then
        bexalo_system_make_locked || return 1
    fi
    bexalo_cache_report_leftovers "$bexalo_system-*" "$BEXALO_SYSTEM"
}

bexalo_system_make_locked() {
    [ "$BEXALO_MMDEBSTRAP" != mmdebstrap ] || bexalo_install_packages "${bexalo_system_host_packages[@]}"
    bexalo_system_mirror_lines || return 1
    bexalo_locked "$BEXALO_SYSTEM.lock" bexalo_system_make "$BEXALO_SYSTEM" ||
        bexalo_fail "making the $(bexalo_system_label) system failed; nothing was cached" || return 1
}

bexalo_system_make() {
    local entry=$1 started
    [ -f "$entry/.complete" ] && return 0
    # Called where set -e does not hold (under a lock, in a test of "||"): every step says so
    # itself, and a failed step removes what it made.
    rm -rf --one-file-system "$entry" && mkdir -p "$entry" || return 1
    started=$(date +%s)
    echo "Making a $(bexalo_system_label) system in $entry (once; later runs reuse it)"
    local packages
    packages=$(bexalo_system_packages | paste -sd,) || return 1
    # In a namespace of its own: what mmdebstrap mounts in the new system goes with it, even
    # when it is killed, so a half system holds no mount that removing it could descend into.
    # dpkg runs under eatmydata (mmdebstrap's own hook), without a sync for every file it
    # unpacks; the hook syncs once at its end, before the system is marked complete. And man-db
    # builds no index of the manual pages, which nobody reads there.
    # shellcheck disable=SC2016 # "$1" is the hook's: mmdebstrap passes it the new system's root
    if ! unshare --mount --propagation private --pid --fork --kill-child \
        "$BEXALO_MMDEBSTRAP" --variant=minbase --hook-dir=/usr/share/mmdebstrap/hooks/eatmydata \
        --essential-hook='echo "man-db man-db/auto-update boolean false" | chroot "$1" debconf-set-selections' \
        --include="$packages" "$(bexalo_system_suite)" "$entry/root" \
        "${bexalo_system_mirrors[@]}" > "$entry/make.log" 2>&1; then
        # The log names the mirror; what is shown of it does not.
        local line uri
        tail -n 30 "$entry/make.log" | while IFS= read -r line; do
            for uri in "${bexalo_system_mirrors[@]}"; do
                uri=${uri#deb }
                line=${line//"${uri%% *}"/<mirror>}
            done
            printf '%s\n' "$line"
        done >&2
        rm -rf --one-file-system "$entry"
        return 1
    fi
    rm -f "$entry/make.log"
    echo "$(bexalo_system_label) system made in $(($(date +%s) - started)) s"
    touch "$entry/.complete"
}

# Making the system is mostly downloading and unpacking, which leaves a core free beside the other
# parts' builds: ./test starts it in the background before them when it is not cached yet, and
# the run waits for it (the background jobs of scripts/build/common.sh).
#   bexalo_system_start   starts making the system in the background, when it is missing
#   bexalo_system_join    waits for that, then shows what it said; fails when it failed
#   bexalo_system_stop    ends it at once (./test ending early); no half system is marked complete
bexalo_system_start() {
    # As a user, the run itself says that it needs root.
    [ "$(id -u)" -eq 0 ] || return 0
    bexalo_system_cached && return 0
    [ "$BEXALO_MMDEBSTRAP" != mmdebstrap ] || bexalo_install_packages "${bexalo_system_host_packages[@]}"
    bexalo_background_start "$bexalo_system" 0 bexalo_system_ready
}

bexalo_system_join() {
    bexalo_background_join "$bexalo_system"
}

bexalo_system_stop() {
    bexalo_background_stop "$bexalo_system"
}

# Copies this tree into the system (the entry ENTRY's) at COPY (/root/bexalo unless named), as
# it is now; the build folders there stay.
bexalo_system_copy_tree() {
    local dest=$1/root${2:-/root/bexalo}
    mkdir -p "$dest" || bexalo_fail "could not make $dest" || return 1
    # Brought up to date file by file (scripts/build/sync-tree.py says why not copied whole).
    bexalo_tree_tar | python3 "$BEXALO_ROOT/scripts/build/sync-tree.py" "$dest" ||
        bexalo_fail "could not copy the tree into $dest" || return 1
}

# Inside the namespace: mounts what the run needs, runs TASK in the system, unmounts.
# What is mounted, in order; unmounted in reverse when the run ends, however it ends.
bexalo_system_mounted=()
bexalo_system_unmount() {
    local i
    # What the run left running (an X server, a sound server) holds its mounts: as the first
    # process of the run's own namespace, this ends every other one there first.
    if [ $$ -eq 1 ]; then
        kill -KILL -1 2>/dev/null || true
        wait 2>/dev/null || true
    fi
    for ((i = ${#bexalo_system_mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${bexalo_system_mounted[i]}" || echo "bexalo: could not unmount ${bexalo_system_mounted[i]}" >&2
    done
    bexalo_system_mounted=()
}

# bexalo_system_mount ARG... TARGET: mounts, and remembers TARGET for the unmount; a mount
# that fails stops the run.
bexalo_system_mount() {
    local target=${*: -1}
    mount "$@" || bexalo_fail "could not mount $target for the $(bexalo_system_label) run (mount $*)" || return 1
    bexalo_system_mounted+=("$target")
}

# The cross Qts' part of the cache, where the system finds them: the same folder for every run
# and every user, so that no path of the machine reaches a release.
bexalo_system_qt_cache=/var/cache/bexalo
# Where the logs of the background jobs of a run inside go: on the system's own disk, not in the
# run's /tmp, which goes with the run, so that the log a failure names is still there.
bexalo_system_logs=/var/log/bexalo

bexalo_system_inside() {
    local root=$1 copy=$2 task=$3
    trap bexalo_system_unmount EXIT
    # The system's root a mount point of its own, as a machine's root is: a namespace made in
    # there (scripts/build/clean-system.sh's own test makes one) can then make its mounts
    # private.
    bexalo_system_mount --bind "$root" "$root"
    bexalo_system_mount -t proc proc "$root/proc"
    bexalo_system_mount -t sysfs sysfs "$root/sys"
    bexalo_system_mount --rbind /dev "$root/dev"
    bexalo_system_mount -t tmpfs tmpfs "$root/tmp"
    mkdir -p "$BEXALO_CACHE/release-qt" "$root$bexalo_system_qt_cache"
    bexalo_system_mount --bind "$BEXALO_CACHE/release-qt" "$root$bexalo_system_qt_cache"
    # The machine's certificate authorities for the run, as its own programs trust them (a
    # proxy of the machine's may sign what npm fetches); the system's own file stays as it was.
    local ca=/etc/ssl/certs/ca-certificates.crt extra=()
    if [ -s "$ca" ] && [ -f "$root$ca" ]; then
        bexalo_system_mount --bind -o ro "$ca" "$root$ca"
        extra+=(NODE_EXTRA_CA_CERTS="$ca")
    fi
    # (Put in place whole: another run in the system may be reading it. The copy's name is
    # drawn, not made of the process number, which is 1 in every run's own namespace: two runs
    # starting together, the two cross Qts', would take each other's copy away.)
    local resolv
    resolv=$(mktemp "$root/etc/resolv.conf.XXXXXX") && cp -L /etc/resolv.conf "$resolv" &&
        chmod 644 "$resolv" && mv -f "$resolv" "$root/etc/resolv.conf" ||
        { rm -f "${resolv:-}"; bexalo_fail "could not copy the name servers into $root"; }
    [ -z "${SOURCE_DATE_EPOCH:-}" ] || extra+=(SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH")
    [ -z "${BEXALO_BROWSERS:-}" ] || extra+=(BEXALO_BROWSERS="$BEXALO_BROWSERS")
    [ -z "${BEXALO_WEB_TESTS:-}" ] || extra+=(BEXALO_WEB_TESTS="$BEXALO_WEB_TESTS")
    [ -z "${BEXALO_MONKEY_SECONDS:-}" ] || extra+=(BEXALO_MONKEY_SECONDS="$BEXALO_MONKEY_SECONDS")
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        BEXALO_CACHE="$bexalo_system_qt_cache" BEXALO_LOGS="$bexalo_system_logs" "${extra[@]}" \
        bash -c "set -e; cd '$copy'; [ -d .git ] || git init -q; git add -A; $task"
}

# bexalo_system_run [TASK [COPY [FOLDER...]]]: runs TASK (the linux part unless named) in the
# system, in the tree's copy at COPY (/root/bexalo unless named), once ./test has waited for the
# system's background set-up (bexalo_system_join), when it started one; then brings FOLDERs (of
# the tree) back from there into this clone, each made afresh. One run at a time has a copy: a
# second run that needs the same one (another clone's, ./release beside ./test) waits for it,
# and says so.
bexalo_system_run() {
    local task=${1:-BEXALO_SANITIZERS=no BEXALO_SCRIPT_TESTS=no ./test linux} copy=${2:-/root/bexalo}
    shift $(($# < 2 ? $# : 2))
    bexalo_system_check || return 1
    local started
    started=$(date +%s)
    bexalo_system_ready || return 1
    bexalo_locked "$BEXALO_SYSTEM/copy${copy//\//-}.lock" bexalo_system_run_locked "$started" "$task" "$copy" "$@"
}

bexalo_system_run_locked() {
    local started=$1 task=$2 copy=$3 made tested folder
    shift 3
    made=$(date +%s)
    bexalo_system_copy_tree "$BEXALO_SYSTEM" "$copy" || return 1
    echo "Running $task in $(bexalo_system_label) ($BEXALO_SYSTEM/root$copy)"
    # A namespace of its own: its mounts and processes end with it, whatever happens.
    # The run's status checked here, not left to set -e: callers test this function's own
    # (`bexalo_release_run ... || return 1`), and bash ignores set -e in a function so called.
    local status=0
    BEXALO_SYSTEM_NAME=$bexalo_system unshare --mount --propagation private --pid --fork --kill-child \
        bash "$BEXALO_ROOT/scripts/build/clean-system.sh" --inside "$BEXALO_SYSTEM/root" "$copy" "$task" ||
        status=$?
    tested=$(date +%s)
    echo "$(bexalo_system_label): the system ready in $((made - started)) s, $task there in $((tested - made)) s"
    if [ "$status" -ne 0 ]; then
        # What the failure names inside the system, as this machine sees it.
        echo "bexalo: in what $task said, /root/… and $bexalo_system_logs are under $BEXALO_SYSTEM/root here, $bexalo_system_qt_cache is $BEXALO_CACHE/release-qt" >&2
        bexalo_fail "$task failed in $(bexalo_system_label) (exit status $status)"
        return 1
    fi
    for folder in "$@"; do
        rm -rf "${BEXALO_ROOT:?}/$folder" && mkdir -p "$BEXALO_ROOT/$folder" &&
            cp -a "$BEXALO_SYSTEM/root$copy/$folder/." "$BEXALO_ROOT/$folder/" ||
            bexalo_fail "could not bring $folder back from the $(bexalo_system_label) system" || return 1
    done
}

# The commands that build or test the Windows and web releases run where those are built:
#   bexalo_release_in COPY TASK   TASK (a bash command line) in this tree on Debian 13; elsewhere
#                        in the system's copy of the tree at COPY
#   bexalo_release_run TASK [FOLDER...]   TASK in the copy /root/bexalo, and then, where that is
#                        the system's, FOLDERs (of the tree) copied back into this clone, each
#                        made afresh
#   bexalo_release_qt NAME   the cross Qt NAME (windows or web), built or found, in a copy of
#                        its own, so that the Qts' builds in the background never meet the run in
#                        the foreground
bexalo_release_in() {
    local copy=$1 task=$2
    shift 2
    if bexalo_builds_releases_here; then
        (cd "$BEXALO_ROOT" && bash -c "set -e; $task")
        return
    fi
    bexalo_source_date_epoch
    bexalo_system_run "$task" "$copy" "$@"
}

bexalo_release_run() {
    local task=$1
    shift
    bexalo_release_in /root/bexalo "$task" "$@"
}

bexalo_release_qt() {
    local name=$1 script
    case $name in
        windows) script=scripts/build/windows-build.sh ;;
        web) script=scripts/build/web-qt.sh ;;
        *) bexalo_fail "no cross Qt \"$name\"" || return 1 ;;
    esac
    bexalo_release_in "/root/bexalo-qt-$name" "source $script; bexalo_install_packages \"\${bexalo_build_packages[@]}\" \"\${bexalo_${name}_packages[@]}\"; bexalo_${name}_qt"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    case ${1:-} in
        --inside) bexalo_system_inside "$2" "$3" "$4" ;;
        --run) bexalo_system_run "${2:?--run takes a command}" ;;
        --system) bexalo_system_ready && echo "$BEXALO_SYSTEM/root" ;;
        "") bexalo_system_run ;;
        *) bexalo_fail "usage: scripts/build/clean-system.sh [--run COMMAND | --system]" ;;
    esac
fi
