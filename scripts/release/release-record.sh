# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Sourced by scripts/release/make-release.sh: what is written beside a release's files, its
# SHA256SUMS and the record of what built it. Only functions: sourcing it installs and builds
# nothing, so that its test can call them alone.
# shellcheck source=scripts/build/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../build/common.sh"

# Whether the clone holds changes to tracked files that no commit has: a release made from it is
# not that of its commit.
bexalo_clone_has_changes() {
    [ -n "$(git -C "$BEXALO_ROOT" status --porcelain --untracked-files=no 2>/dev/null)" ]
}

# SHA256SUMS of every other file in FOLDER, in the format `sha256sum -c` reads.
bexalo_release_sums() {
    local folder=$1
    local sums
    sums=$(cd "$folder" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\0' | LC_ALL=C sort -z |
        xargs -0 sha256sum --) || bexalo_fail "could not read the files of $folder"
    printf '%s\n' "$sums" >"$folder/SHA256SUMS"
}

# bexalo_release_system BUILT QT...: the paragraph of the record that says what built BUILT (the
# names of the releases it made): the building system and every package installed there with
# its version, and the cross Qts it used (their cache entries, named by version and by the key
# of everything that shaped them). It names no path and no time of the machine: one system gives
# one paragraph, and two records side by side show what differed between two systems (a newer
# compiler).
bexalo_release_system() {
    local built=$1 system packages qt
    shift
    # shellcheck source=/dev/null
    system=$(. /etc/os-release && echo "${PRETTY_NAME:-$ID $VERSION_ID}") || bexalo_fail "no /etc/os-release" || return 1
    packages=$(dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package} (= ${Version})\n' | sed -n 's/^ii  *//p' |
        LC_ALL=C sort | sed 's/^/ /; $!s/$/,/') || bexalo_fail "dpkg-query could not list the packages" || return 1
    echo "Built: $built"
    echo "Build-Origin: $system"
    echo "Build-Architecture: $(dpkg --print-architecture)"
    for qt in "$@"; do
        echo "Cross-Qt: ${qt##*/}"
    done
    echo "Installed-Build-Depends:"
    printf '%s\n' "$packages"
}

# bexalo_release_buildinfo OUT VERSION SYSTEM...: OUT/bexalo-VERSION.buildinfo, the record of what
# built the release, in the form of Debian's .buildinfo: the commit and SOURCE_DATE_EPOCH, the
# SHA-256 and size of each file, then the paragraph of each building system (the files SYSTEM,
# made by bexalo_release_system). It is not in SHA256SUMS, which lists only what the source
# makes.
bexalo_release_buildinfo() {
    local out=$1 version=$2 commit hash name size paragraph
    shift 2
    commit=$(git -C "$BEXALO_ROOT" rev-parse HEAD 2>/dev/null) || commit="none (not a git checkout)"
    if bexalo_clone_has_changes; then
        commit="$commit, with changes not committed"
    fi
    {
        echo "Format: 1.0"
        echo "Source: bexalo"
        echo "Version: $version"
        echo "Commit: $commit"
        echo "Source-Date-Epoch: $SOURCE_DATE_EPOCH"
        echo "Checksums-Sha256:"
        while read -r hash name; do
            size=$(stat -c %s "$out/$name") || return 1
            echo " $hash $size $name"
        done < "$out/SHA256SUMS"
        for paragraph in "$@"; do
            echo
            cat "$paragraph" || return 1
        done
    } > "$out/bexalo-$version.buildinfo" || bexalo_fail "could not write $out/bexalo-$version.buildinfo"
}
