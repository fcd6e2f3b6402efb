# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Sourced by the Windows and web builds: fetches the source of the Qt the machine's own packages
# ship (the very Qt the Linux build uses) and builds it statically for another target, once, into
# a cache outside the clone. An entry's name holds a key made of everything that shapes it: the
# Qt source version, the configure options, the toolchain (the cross compiler's version, the
# toolchain file's content) and the patches applied to the source. A second run, or another clone
# on the same machine, finds it there and skips the build; an upgrade of any of those builds anew.
#
#   bexalo_qt_source                      unpacks (or finds) the source; sets BEXALO_QT_SOURCE
#   bexalo_cross_qt NAME OPTION...        builds (or finds) Qt for NAME; sets BEXALO_CROSS_QT
#       with, set by the caller beforehand:
#       bexalo_cross_qt_toolchain_id      text naming the toolchain (compiler version, file hashes)
#       bexalo_cross_qt_patches           patch files applied to a copy of the source
#                                         (bexalo_cross_qt_patches_in FOLDER: its *.patch)
#
# Every entry is built under a lock, so two clones building at once wait for each other, and is
# marked complete only when every step has succeeded; a failed step fails the script with a
# message and leaves no mark. apt's source lines are derived from the machine's own apt sources
# into a private folder; the machine's apt configuration is never changed.
set -euo pipefail
# shellcheck source=scripts/build/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

BEXALO_CACHE=${BEXALO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/bexalo}

# What the program does not use stays out of every cross Qt (and tablet events, in CMake's
# options that bexalo_cross_qt sets: Debian's source drops the tablet header wintab.h): the
# modules it never links, image formats it never reads (it draws every picture itself), text
# converters, PDF and Vulkan. They are built in unity batches (CMake's unity build, 32 sources
# to an object), about half the steps. Relocatable: a static Qt then takes its prefix from the
# program's own folder, and keeps no path of the cache in the program.
bexalo_cross_qt_common_options=(
    -static -release -nomake examples -nomake tests -feature-relocatable -unity-build
    -no-dbus -no-icu -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-xml -no-feature-concurrent -no-feature-vulkan -no-feature-pdf
    -no-feature-jpeg -no-feature-gif -no-feature-ico
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -qt-host-path /usr
)
# What else the program never uses, left out of both cross Qts (the web Qt leaves out more,
# scripts/build/web-qt.sh): text shaping with HarfBuzz (it shows short Italian texts in one font),
# parsers of rich text and style sheets (every text it shows is plain), MIME types, gestures, file
# system models and watchers, XML streams, date parsing, and the widgets and dialogs it has none of
# (completers, the graphics view, date editing, the calendar, dock widgets, MDI areas, undo views,
# font combo boxes, the stock dialogs but the input dialog, wizards, splash screens). The browser
# tests and the Windows tests say whether a switch is safe.
# shellcheck disable=SC2034 # for the scripts that source this one
bexalo_cross_qt_unused_features=(
    -no-feature-harfbuzz -no-feature-texthtmlparser -no-feature-cssparser -no-feature-style-stylesheet
    -no-feature-mimetype -no-feature-gestures -no-feature-filesystemmodel -no-feature-filesystemwatcher
    -no-feature-xmlstream -no-feature-completer -no-feature-graphicsview -no-feature-datetimeparser
    -no-feature-datetimeedit -no-feature-calendarwidget -no-feature-dockwidget -no-feature-mdiarea
    -no-feature-undoview -no-feature-fontcombobox -no-feature-colordialog -no-feature-filedialog
    -no-feature-fontdialog -no-feature-wizard -no-feature-progressdialog -no-feature-errormessage
    -no-feature-splashscreen
)
bexalo_cross_qt_toolchain_id=${bexalo_cross_qt_toolchain_id:-}
# The paths the compiler writes (__FILE__, debug information) made relative to Qt's source and
# build folders, wherever the cache lies: SOURCE and BUILD stand for the two (bexalo_cross_qt_flags).
bexalo_cross_qt_prefix_maps='-ffile-prefix-map=SOURCE/=qtbase/ -ffile-prefix-map=BUILD/=qtbase-build/'
bexalo_cross_qt_patches=()

# The Debian version of the host Qt, e.g. 6.8.2+dfsg-9: the cross Qt is built from its source.
bexalo_qt_debian_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

# The Windows and web releases are cross-built from the source of Debian 13's Qt 6.8, with its
# own Qt as the host Qt: on a Debian 13 machine in the clone itself, elsewhere inside a clean
# Debian 13 system (scripts/build/clean-system.sh), where every path that can reach a
# release is fixed.
bexalo_release_suite=trixie
bexalo_release_qt_series=6.8

# True where this machine is the Debian release that builds the Windows and web releases.
bexalo_builds_releases_here() {
    local codename
    # shellcheck source=/dev/null
    codename=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}") || return 1
    [ "$codename" = "$bexalo_release_suite" ]
}

# Runs "$@" holding the lock LOCKFILE (the first argument); says in one line when it has to wait
# for another run that holds it.
bexalo_locked() {
    local lock=$1
    shift
    mkdir -p "$(dirname "$lock")"
    (
        if ! flock -n 9; then
            echo "Waiting for another run, which holds $lock"
            flock 9
        fi
        "$@"
    ) 9>"$lock"
}

# Unpacks the qtbase source matching the host Qt under the cache; sets BEXALO_QT_SOURCE.
bexalo_qt_source() {
    local version
    version=$(bexalo_qt_debian_version) || bexalo_fail "qt6-base-dev is not installed" || return 1
    local root=$BEXALO_CACHE/src/qtbase-$version
    BEXALO_QT_SOURCE=$root/source
    [ -f "$root/.complete" ] && return 0
    bexalo_locked "$root.lock" bexalo_qt_source_fetch "$root" "$version" ||
        bexalo_fail "could not fetch the source of qt6-base $version (see above); nothing was cached"
}

bexalo_qt_source_fetch() {
    local root=$1 version=$2
    [ -f "$root/.complete" ] && return 0
    # Called under a lock, where set -e does not hold: every step says so itself.
    local apt_dir=$root/apt
    rm -rf "$root" && mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources" || return 1
    bexalo_derive_source_lines "$apt_dir/sources" || return 1
    local apt_opts=(
        -o "Dir::Etc::SourceList=/dev/null"
        -o "Dir::Etc::SourceParts=$apt_dir/sources"
        -o "Dir::State::Lists=$apt_dir/lists"
        -o "Dir::Cache::Archives=$apt_dir/archives"
        -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
        -o "APT::Sandbox::User=root"
    )
    # A repository of the machine that publishes no sources only warns; the source fetch below
    # is what must succeed.
    apt-get "${apt_opts[@]}" update -qq >&2 || true
    (cd "$root" && apt-get "${apt_opts[@]}" source --download-only -qq "qt6-base=$version" >&2) ||
        bexalo_fail "apt-get source qt6-base=$version failed" || return 1
    local dsc=("$root"/qt6-base_*.dsc)
    [ -f "${dsc[0]}" ] || bexalo_fail "apt-get source left no qt6-base .dsc" || return 1
    dpkg-source --no-check -x "${dsc[0]}" "$root/source" >&2 || bexalo_fail "dpkg-source could not unpack ${dsc[0]}" ||
        return 1
    [ -f "$root/source/configure" ] || bexalo_fail "the unpacked source has no configure script" || return 1
    rm -rf "$apt_dir" "$root"/*.tar.* "$root"/*.dsc && touch "$root/.complete"
}

# Writes deb-src twins of the machine's enabled deb sources, in both of apt's formats.
bexalo_derive_source_lines() {
    local out=$1 f
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list > "$out/derived.list"
    fi
    for f in /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" > "$out/$(basename "$f")"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed 's/^Types:.*$/Types: deb-src/' "$f" > "$out/$(basename "$f")"
    done
}

# bexalo_cross_qt_patches_in FOLDER: the patches of one cross Qt are the *.patch files of its
# folder under packaging/ (each says why at its top), in the order of their names.
bexalo_cross_qt_patches_in() {
    bexalo_cross_qt_patches=()
    local p
    for p in "$BEXALO_ROOT/$1"/*.patch; do
        [ -f "$p" ] && bexalo_cross_qt_patches+=("$p")
    done
    return 0
}

# The key of a cross Qt: a hash of everything that shapes it.
bexalo_cross_qt_key() {
    local version=$1
    shift
    {
        printf '%s\n' "$version" "${bexalo_cross_qt_common_options[@]}" "${bexalo_cross_qt_common_cmake[@]}" "$@"
        printf '%s\n' "$bexalo_cross_qt_toolchain_id" "$bexalo_cross_qt_prefix_maps"
        local p
        for p in "${bexalo_cross_qt_patches[@]}"; do
            sha256sum < "$p"
        done
    } | sha256sum | cut -c1-12
}

# Sets BEXALO_HOST_CMAKE_DIR: where the host's CMake packages live (the host Qt whose tools the
# cross builds use).
bexalo_host_cmake_dir() {
    local multiarch
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH) || bexalo_fail "dpkg-architecture (dpkg-dev) does not run"
    BEXALO_HOST_CMAKE_DIR=/usr/lib/$multiarch/cmake
}

# bexalo_cross_qt NAME OPTION... [-- CMAKE_OPTION...]: the Qt for one target, built once.
bexalo_cross_qt() {
    local name=$1
    shift
    bexalo_host_cmake_dir
    bexalo_cross_qt_common_cmake=(-DFEATURE_tabletevent=OFF -DQT_HOST_PATH_CMAKE_DIR="$BEXALO_HOST_CMAKE_DIR")
    local version key prefix
    version=$(bexalo_qt_debian_version) || bexalo_fail "qt6-base-dev is not installed" || return 1
    [[ ${version#*:} == "$bexalo_release_qt_series".* ]] ||
        bexalo_fail "the cross Qts are built from Qt $bexalo_release_qt_series; this system's is $version" || return 1
    key=$(bexalo_cross_qt_key "$version" "$@")
    prefix=$BEXALO_CACHE/qt-$name-${version%%+*}-$key
    # shellcheck disable=SC2034 # for the scripts that source this one
    BEXALO_CROSS_QT=$prefix
    if [ ! -f "$prefix/.complete" ]; then
        bexalo_qt_source
        bexalo_locked "$prefix.lock" bexalo_cross_qt_build "$name" "$version" "$prefix" "$key" "$@" ||
            bexalo_fail "building Qt for $name failed; nothing was cached" || return 1
    fi
    bexalo_cross_qt_report_unused "$name" "$prefix" "$version"
}

# Names each entry of the cache that matches PATTERN (a glob under the cache) but CURRENT, and
# that no other run is making now (LOCK, a function that prints an entry's lock file, says which
# lock; by default the entry's own): a complete one as no longer used, any other as half-made.
bexalo_cache_report_leftovers() {
    local pattern=$1 current=$2 lock_of=${3:-} entry lock state
    for entry in "$BEXALO_CACHE"/$pattern; do
        if [ ! -d "$entry" ] || [ "$entry" = "$current" ]; then
            continue
        fi
        lock=$entry.lock
        [ -z "$lock_of" ] || lock=$("$lock_of" "$entry")
        if [ -f "$lock" ] && ! flock -n "$lock" true; then
            continue
        fi
        state="half-made (a build or set-up that was stopped or failed)"
        [ ! -f "$entry/.complete" ] || state="no longer used"
        echo "Cache entry $state: remove it to free $(du -sh "$entry" | cut -f1): $entry"
    done
}

# The lock of a cross Qt's build folder, build-qt-NAME-KEY: its prefix's, qt-NAME-VERSION-KEY.lock.
bexalo_cross_qt_build_lock() {
    local base=${1##*/} key name
    key=${base##*-}
    name=${base#build-qt-}
    name=${name%-"$key"}
    local locks=("$BEXALO_CACHE"/qt-"$name"-*-"$key".lock)
    printf '%s\n' "${locks[0]}"
}

# Tells which other entries for NAME the cache holds: older Qts, half-made ones and the build
# folders of stopped builds, and the sources of other Qt versions.
bexalo_cross_qt_report_unused() {
    local name=$1 current=$2 version=$3
    bexalo_cache_report_leftovers "qt-$name-*" "$current"
    bexalo_cache_report_leftovers "build-qt-$name-*" "" bexalo_cross_qt_build_lock
    bexalo_cache_report_leftovers "src/qtbase-*" "$BEXALO_CACHE/src/qtbase-$version"
}

# Builds one entry, under its lock; a failed build leaves nothing of it in the cache, neither the
# half-installed Qt nor its build folder, and neither does one that is stopped (./test ending
# early, a closed terminal); one killed outright leaves no mark, and the next build starts afresh.
bexalo_cross_qt_build() {
    local prefix=$3 build=$BEXALO_CACHE/build-qt-$1-$4
    [ -f "$prefix/.complete" ] && return 0
    # shellcheck disable=SC2064 # the paths are this build's, fixed now
    trap "rm -rf '$prefix' '$build'; exit 143" TERM INT HUP
    bexalo_cross_qt_build_steps "$@" && return 0
    rm -rf "$prefix" "$build"
    return 1
}

# bexalo_cross_qt_keep_log LOG ENTRY: a failed step's whole log, kept under the cache's logs/
# (the build folder goes with the failure), its end shown, and where it stays named.
bexalo_cross_qt_keep_log() {
    local log=$1 kept=$BEXALO_CACHE/logs/$2-${1##*/}
    tail -n 60 "$log" >&2
    mkdir -p "$BEXALO_CACHE/logs" && cp "$log" "$kept" &&
        echo "bexalo: the whole log of that step: $kept" >&2 ||
        echo "bexalo: could not keep the log of that step in $BEXALO_CACHE/logs" >&2
}

bexalo_cross_qt_build_steps() {
    local name=$1 version=$2 prefix=$3 key=$4
    shift 4
    local source=$BEXALO_QT_SOURCE build=$BEXALO_CACHE/build-qt-$name-$key started
    # Called where set -e does not hold (under a lock, in a test of "||"): every step says so
    # itself.
    rm -rf "$prefix" "$build" && mkdir -p "$build/qt" || return 1
    started=$(date +%s)
    echo "Building Qt ${version%%+*} for $name into $prefix (once; later runs reuse it)"
    if [ ${#bexalo_cross_qt_patches[@]} -gt 0 ]; then
        # Patches go on a copy of the shared source, which other targets use unpatched.
        cp -a "$BEXALO_QT_SOURCE" "$build/source" || return 1
        source=$build/source
        local p
        for p in "${bexalo_cross_qt_patches[@]}"; do
            patch -d "$source" -p1 --forward --batch < "$p" >&2 || bexalo_fail "patch $p does not apply" || return 1
        done
    fi
    # configure takes plain options, then "--" and CMake options.
    local plain=() cmake_extra=() seen_dashes=0 opt
    for opt in "$@"; do
        if [ "$opt" = "--" ]; then
            seen_dashes=1
        elif [ $seen_dashes -eq 1 ]; then
            cmake_extra+=("$opt")
        else
            plain+=("$opt")
        fi
    done
    # The compiler flags reach Qt's CMake through the environment, where they add to the
    # toolchain's own.
    local flags=${bexalo_cross_qt_prefix_maps//SOURCE/$source}
    flags=${flags//BUILD/$build/qt}
    (cd "$build/qt" && CFLAGS=$flags CXXFLAGS=$flags "$source/configure" -prefix "$prefix" "${bexalo_cross_qt_common_options[@]}" \
        "${plain[@]}" -- -G Ninja "${bexalo_cross_qt_common_cmake[@]}" "${cmake_extra[@]}" > ../configure.log 2>&1) ||
        { bexalo_cross_qt_keep_log "$build/configure.log" "qt-$name-$key"; return 1; }
    cmake --build "$build/qt" --parallel "$(nproc)" > "$build/build.log" 2>&1 ||
        { bexalo_cross_qt_keep_log "$build/build.log" "qt-$name-$key"; return 1; }
    cmake --install "$build/qt" > "$build/install.log" 2>&1 ||
        { bexalo_cross_qt_keep_log "$build/install.log" "qt-$name-$key"; return 1; }
    # Which sources each unity object holds, for the licence notices, before the build folder goes.
    python3 "$BEXALO_ROOT/scripts/build/unity-sources.py" "$build/qt" "$prefix/unity-sources.txt" || return 1
    rm -rf "$build" || return 1
    echo "Qt for $name built in $(( $(date +%s) - started )) s"
    touch "$prefix/.complete"
}
