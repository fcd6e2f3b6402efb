# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# The library every script sources: where the tree is, installing what is missing on a
# Debian-family machine (the package sets are in packages.sh), configuring and building, the
# background jobs (background-jobs.sh), the release file names (release-names.sh),
# a copy of the tree, and an X server for tests. Sourcing it installs and starts nothing; each
# script installs the sets it needs, and a second run skips what is already done.
set -euo pipefail

BEXALO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BEXALO_BUILD=${BEXALO_BUILD:-$BEXALO_ROOT/build}

# shellcheck source=scripts/build/packages.sh
source "$BEXALO_ROOT/scripts/build/packages.sh"
# shellcheck source=scripts/build/background-jobs.sh
source "$BEXALO_ROOT/scripts/build/background-jobs.sh"
# shellcheck source=scripts/build/release-names.sh
source "$BEXALO_ROOT/scripts/build/release-names.sh"

# Says what failed and fails; `... || bexalo_fail "why"` where set -e does not reach.
bexalo_fail() {
    echo "bexalo: $*" >&2
    return 1
}

# Exports SOURCE_DATE_EPOCH, the time every release stamps where a tool would stamp the time of
# the build (archive and package members, the installer's and the MSI's files, the MSI's
# summary): the time of the commit checked out, unless it is already set. A copy of the source
# without its git history takes the time of its CMakeLists.txt, as the copy keeps it.
bexalo_source_date_epoch() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$BEXALO_ROOT" log -1 --format=%ct 2>/dev/null) ||
            SOURCE_DATE_EPOCH=$(stat -c %Y "$BEXALO_ROOT/CMakeLists.txt") ||
            bexalo_fail "no time for SOURCE_DATE_EPOCH: neither git nor CMakeLists.txt gave one" || return 1
    fi
    export SOURCE_DATE_EPOCH
}

bexalo_install_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
        # From a process group that is not the terminal's foreground one (a part of ./test, a
        # background job), sudo's password prompt would stop on the terminal and wait for ever:
        # there, sudo may only go on without asking, and says so when it cannot.
        if bexalo_in_terminal_background; then
            sudo=(sudo -n)
            echo "Installing without a terminal to ask for a password on: ${missing[*]}"
            "${sudo[@]}" true 2>/dev/null ||
                bexalo_fail "cannot ask for sudo's password here, in the background of the terminal; install these first, then run again: sudo apt-get install ${missing[*]}" ||
                return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# True when this shell has a terminal but is not in its foreground process group, where reading
# the terminal (or setting it, as a password prompt does) stops the process.
bexalo_in_terminal_background() {
    local stat pgrp tpgid
    read -r stat < "/proc/$BASHPID/stat" || return 1
    # After the command's name, which may hold spaces: state ppid pgrp session tty_nr tpgid.
    read -r _ _ pgrp _ _ tpgid _ <<<"${stat##*) }"
    [ "$tpgid" != -1 ] && [ "$pgrp" != "$tpgid" ]
}

# The version the build folder BUILD was configured with (the project's version in CMake).
bexalo_build_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt" | grep . ||
        bexalo_fail "$1 holds no configured build"
}

# bexalo_tree_tar: this tree as it is now, as a tar stream on standard output: every file git
# tracks or would track (not those it ignores, such as the build folders), a tracked file
# deleted here left out.
bexalo_tree_tar() {
    (
        set -e
        cd "$BEXALO_ROOT"
        git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' f; do if [ -e "$f" ]; then printf '%s\0' "$f"; fi; done |
            tar -c --null -T - -f -
    )
}

# bexalo_copy_tree DEST: copies this tree into DEST as it is now (bexalo_tree_tar).
bexalo_copy_tree() {
    local dest=$1
    mkdir -p "$dest" || bexalo_fail "could not make $dest" || return 1
    bexalo_tree_tar | tar -x -C "$dest" -f - || bexalo_fail "could not copy the tree into $dest" || return 1
}

# Starts Xvfb on a free display, 1280x1024 unless SCREEN says otherwise, and exports DISPLAY;
# BEXALO_XVFB_PID is the server, for the caller to end. Returns once the display answers a
# client: Xvfb names its display before it is through setting up, and can still fail after
# that. Its own words go to BEXALO_XVFB_LOG when set, and are shown when it does not come up.
# -noreset: an X server resets itself whenever its last client leaves, and refuses whoever
# connects meanwhile; without it, the client that asks whether the display answers would leave
# the next one (the window manager) a moment in which it is refused.
bexalo_start_xvfb() {
    local fdfile log=${BEXALO_XVFB_LOG:-} display=
    fdfile=$(mktemp)
    [ -n "$log" ] || log=$fdfile.log
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp -noreset 3>"$fdfile" 2>"$log" &
    BEXALO_XVFB_PID=$!
    for _ in $(seq 1 300); do
        if [ -z "$display" ] && [ -s "$fdfile" ]; then
            display=":$(head -n1 "$fdfile")"
        fi
        if [ -n "$display" ] && xdpyinfo -display "$display" >/dev/null 2>&1; then
            break
        fi
        kill -0 "$BEXALO_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    local words
    words=$(tail -n 5 "$log" 2>/dev/null || true)
    [ "$log" != "$fdfile.log" ] || rm -f "$log"
    rm -f "$fdfile"
    if [ -z "$display" ] || ! xdpyinfo -display "$display" >/dev/null 2>&1; then
        kill "$BEXALO_XVFB_PID" 2>/dev/null || true
        bexalo_fail "Xvfb did not start: $words"
        return 1
    fi
    DISPLAY=$display
    export DISPLAY
}

# bexalo_configure DIR KEY CMAKE ARG...: configures the build folder DIR by running CMAKE ARG...
# (cmake, or a cross Qt's qt-cmake, with -S and -B). Once; again when the ARGs change; and from
# scratch (--fresh) when KEY changes: what the folder was first configured against (a Qt, a
# toolchain), which an existing cache never takes up. CMake's output lands in DIR/configure.log.
bexalo_configure() {
    local dir=$1 key=$2
    shift 2
    local args
    args=$(printf '%s\n' "$@")
    if [ -f "$dir/build.ninja" ] && [ "$(cat "$dir/.bexalo-key" 2>/dev/null)" = "$key" ] &&
        [ "$(cat "$dir/.bexalo-args" 2>/dev/null)" = "$args" ]; then
        return 0
    fi
    local command=("$@")
    if [ -f "$dir/CMakeCache.txt" ] && [ "$(cat "$dir/.bexalo-key" 2>/dev/null)" != "$key" ]; then
        echo "Configuring $dir again from scratch: what it was built against has changed"
        command=("$1" --fresh "${@:2}")
    fi
    mkdir -p "$dir"
    rm -f "$dir/.bexalo-key" "$dir/.bexalo-args"
    "${command[@]}" > "$dir/configure.log" 2>&1 || { tail -n 40 "$dir/configure.log" >&2; return 1; }
    printf '%s\n' "$key" > "$dir/.bexalo-key"
    printf '%s\n' "$args" > "$dir/.bexalo-args"
}

# The Linux build folder, build/ (or $BEXALO_BUILD), configured the one way ./run, ./test and
# the web tests share, CMakePresets.json's preset "default": the program, its tests and
# benchmarks, any compiler warning an error (so CI fails on a new one). None of them configures
# it again for the others.
bexalo_configure_build() {
    bexalo_configure "$BEXALO_BUILD" host cmake --preset default -S "$BEXALO_ROOT" -B "$BEXALO_BUILD"
}

# bexalo_deb_package BUILD: the .deb, as CPack makes it, in BUILD/deb, from the build folder BUILD
# configured with CMakePresets.json's preset "package": the program alone, with the release's
# options, where a newer compiler's new warning stops nothing. The technician's ./package-deb and
# ./release's .deb alike. Installs what it needs first.
bexalo_deb_package() {
    local build=$1
    bexalo_install_packages "${bexalo_build_packages[@]}" "${bexalo_deb_packages[@]}"
    bexalo_configure "$build" host cmake --preset package -S "$BEXALO_ROOT" -B "$build"
    cmake --build "$build" -j"$(nproc)"
    rm -rf "$build/deb"
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/deb" >"$build/cpack.log" 2>&1 ||
        { tail -n 20 "$build/cpack.log" >&2; bexalo_fail "CPack made no .deb"; }
}
