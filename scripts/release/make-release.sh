# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Sourced by ./release: every release of the commit checked out, built in build folders of its
# own under build-release-work/ and gathered into build-release/ with their SHA256SUMS. Every
# time a tool would stamp is SOURCE_DATE_EPOCH, the commit's time (bexalo_source_date_epoch), so
# two clones of one commit give the same bytes (docs/releases.md).
set -euo pipefail
BEXALO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BEXALO_RELEASE_WORK=${BEXALO_RELEASE_WORK:-$BEXALO_ROOT/build-release-work}
# The release's own build folders, apart from those of ./test and the packaging commands; the
# Linux one also draws the site's icon (scripts/build/web-build.sh takes its make_icons).
BEXALO_BUILD=$BEXALO_RELEASE_WORK/linux
BEXALO_WINDOWS_BUILD=$BEXALO_RELEASE_WORK/windows
BEXALO_WEB_BUILD=$BEXALO_RELEASE_WORK/web
# shellcheck source=scripts/build/windows-build.sh
source "$BEXALO_ROOT/scripts/build/windows-build.sh"
# shellcheck source=scripts/build/web-build.sh
source "$BEXALO_ROOT/scripts/build/web-build.sh"
# shellcheck source=scripts/release/release-record.sh
source "$BEXALO_ROOT/scripts/release/release-record.sh"

# The .deb into OUT (made afresh), with OUT/system, the record's paragraph on what built it, and
# OUT/version; run inside the clean Debian 12 system, as ./package-deb builds it.
bexalo_release_deb_here() {
    local out=$1 version
    bexalo_source_date_epoch
    bexalo_deb_package "$BEXALO_BUILD"
    version=$(bexalo_build_version "$BEXALO_BUILD")
    bexalo_release_names "$version"
    rm -rf "$out"
    mkdir -p "$out"
    cp "$BEXALO_BUILD/deb/$bexalo_deb_name" "$out/"
    echo "$version" > "$out/version"
    bexalo_release_system "$bexalo_deb_name" > "$out/system"
}

# The .deb into OUT, a folder of the tree (bexalo_release_deb_here), built in the clean Debian 12
# system whatever this machine runs: the oldest Debian it installs on, with the same libraries
# and compiler for every technician who rebuilds it (scripts/build/clean-system.sh).
bexalo_release_deb() {
    local out=${1#"$BEXALO_ROOT"/}
    (
        bexalo_system_select debian12
        bexalo_source_date_epoch
        bexalo_system_run "bash scripts/release/make-release.sh --deb $out" /root/bexalo "$out"
    )
}

# The Windows and web releases into OUT (made afresh), where the releases are built (Debian 13):
# the Windows zip, installer and MSI, the site's zip, the site in one page and guida.html, the
# teacher's guide under the name the one page links; and OUT/system, the record's paragraph on
# what built them.
bexalo_release_cross() {
    local out=$1 version web_version site windows_qt
    bexalo_source_date_epoch
    bexalo_windows_configure
    windows_qt=$BEXALO_CROSS_QT
    bexalo_windows_package >/dev/null
    bexalo_web_build
    version=$(bexalo_build_version "$BEXALO_WINDOWS_BUILD")
    web_version=$(bexalo_build_version "$BEXALO_WEB_BUILD/program")
    [ "$version" = "$web_version" ] ||
        bexalo_fail "the builds disagree on the version: $version (Windows), $web_version (web)"
    bexalo_release_names "$version"
    rm -rf "$out"
    mkdir -p "$out"
    cp "$BEXALO_WINDOWS_BUILD/$bexalo_windows_zip_name" "$BEXALO_WINDOWS_BUILD/$bexalo_windows_setup_name" \
        "$BEXALO_WINDOWS_BUILD/$bexalo_windows_msi_name" "$out/"
    site=$BEXALO_RELEASE_WORK/$bexalo_web_folder_name
    rm -rf "$site"
    cp -r "$BEXALO_WEB_SITE" "$site"
    python3 "$BEXALO_ROOT/scripts/release/reproducible-zip.py" "$site" "$out/$bexalo_web_zip_name"
    cp "$BEXALO_WEB_BUILD/bexalo.html" "$out/$bexalo_one_file_name"
    cp "$BEXALO_WEB_BUILD/guida.html" "$out/guida.html"
    bexalo_release_system "Windows and web releases" "$windows_qt" "$BEXALO_CROSS_QT" > "$out/system"
}

# Every release into OUT (made afresh), each named with the version (scripts/build/release-names.sh):
# the .deb, built here; the Windows and web releases (bexalo_release_cross), here on Debian 13,
# elsewhere in the Debian 13 system (scripts/build/clean-system.sh); SHA256SUMS, and the
# record of what built them.
bexalo_release() {
    local out=$1 started version cross=$BEXALO_RELEASE_WORK/cross deb=$BEXALO_RELEASE_WORK/deb
    started=$(date +%s)
    bexalo_source_date_epoch
    if bexalo_clone_has_changes; then
        echo "bexalo: warning: the clone has changes not committed; this release is not that of commit $(git -C "$BEXALO_ROOT" log -1 --format=%h)" >&2
    fi
    echo "Release of $(git -C "$BEXALO_ROOT" log -1 --format='%h, %cI' 2>/dev/null || echo 'this source'): SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"

    bexalo_release_deb "$deb"
    version=$(cat "$deb/version")
    bexalo_release_names "$version"
    echo "  .deb made in Debian 12 ($(($(date +%s) - started)) s)"
    if bexalo_builds_releases_here; then
        bexalo_release_cross "$cross"
    else
        bexalo_release_run "bash scripts/release/make-release.sh --cross ${cross#"$BEXALO_ROOT"/}" "${cross#"$BEXALO_ROOT"/}"
    fi
    echo "  Windows and web releases made ($(($(date +%s) - started)) s)"

    rm -rf "$out"
    mkdir -p "$out"
    cp "$deb/$bexalo_deb_name" "$out/"
    local name
    for name in "$bexalo_windows_zip_name" "$bexalo_windows_setup_name" "$bexalo_windows_msi_name" \
        "$bexalo_web_zip_name" "$bexalo_one_file_name" guida.html; do
        [ -f "$cross/$name" ] || bexalo_fail "the Windows and web builds made no $name (another version than the .deb's $version?)"
        cp "$cross/$name" "$out/"
    done
    bexalo_release_sums "$out"
    bexalo_release_buildinfo "$out" "$version" "$deb/system" "$cross/system"
    echo "Release $version in $out ($(($(date +%s) - started)) s):"
    sed 's/^/  /' "$out/SHA256SUMS"
    echo "  and bexalo-$version.buildinfo, what built it"
}

# Inside the clean systems, ./release runs this file: for the .deb in Debian 12, for the Windows
# and web releases in Debian 13.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    case ${1:-} in
        --deb) bexalo_release_deb_here "$BEXALO_ROOT/${2:?--deb takes a folder of the tree}" ;;
        --cross) bexalo_release_cross "$BEXALO_ROOT/${2:?--cross takes a folder of the tree}" ;;
    esac
fi
