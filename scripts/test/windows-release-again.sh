#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# The part of the release comparison that fits in ./test (its Windows part starts it beside its
# tests, once build-windows holds the release): the Windows release (zip, installer, MSI) made a
# second time, from a copy of this source at another path, in a build folder of its own, some
# minutes later, and compared with build-windows's by scripts/release/compare-release.sh. That is
# the compile and link of bexalo.exe against the cached Qt, and every stamp of the zip, NSIS and
# wixl. The whole set (the .deb and the web releases too) is compared by hand: docs/releases.md.
set -euo pipefail
# shellcheck source=scripts/build/windows-build.sh
source "$(dirname "$0")/../build/windows-build.sh"
started=$(date +%s)
first=$BEXALO_WINDOWS_BUILD
bexalo_release_names "$(bexalo_build_version "$first")"
names=("$bexalo_windows_zip_name" "$bexalo_windows_setup_name" "$bexalo_windows_msi_name")

work=$(mktemp -d)
trap 'WINEPREFIX=$(bexalo_wine_unit_prefix "$work/source/build-windows") bexalo_wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
# The first release and the tree as they are now: what the first build read and wrote (the tests
# that run beside this one use both).
mkdir "$work/a" "$work/b"
for name in "${names[@]}"; do
    cp "$first/$name" "$work/a/"
done
bexalo_copy_tree "$work/source"
# The copy has no git history: it takes the commit's time from here.
bexalo_source_date_epoch
BEXALO_WINDOWS_BUILD=$work/source/build-windows bash -c \
    'set -euo pipefail; source "$1/scripts/build/windows-build.sh"; bexalo_windows_configure; bexalo_windows_package >/dev/null' \
    bash "$work/source"

for name in "${names[@]}"; do
    cp "$work/source/build-windows/$name" "$work/b/"
done
bexalo_install_packages "${bexalo_release_compare_packages[@]}"
bash "$BEXALO_ROOT/scripts/release/compare-release.sh" "$work/a" "$work/b"
echo "The Windows release again at another path, the same bytes: $(( $(date +%s) - started )) s"
