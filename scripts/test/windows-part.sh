#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# The Windows part of ./test: builds the release as ./package-windows does (the cross Qt once, into
# the cache), looks in it for paths of this machine (scripts/test/find-build-paths.py), builds the
# cross-built unit suite, then runs under Wine the unit suite (through CMake's
# emulator), the pupil's end-to-end sessions, the writes-nothing check and the installer's silent
# install and uninstall, and the teacher's guide of each package in Chromium. Beside those, at a
# lower priority, it makes the release again at another path and compares the bytes
# (scripts/test/windows-release-again.sh): Wine's end-to-end and installer tests run one at a
# time and leave a core idle. Prints how long it took.
set -euo pipefail
# shellcheck source=scripts/build/windows-build.sh
source "$(dirname "$0")/../build/windows-build.sh"
started=$(date +%s)

unit_prefix=$(bexalo_wine_unit_prefix "$BEXALO_WINDOWS_BUILD")
e2e_prefix=$(bexalo_wine_e2e_prefix "$BEXALO_WINDOWS_BUILD")
# Wine's servers go on every exit, a failed test's too.
stop_wine() {
    WINEPREFIX=$unit_prefix bexalo_wineserver -k 2>/dev/null || true
    WINEPREFIX=$e2e_prefix bexalo_wineserver -k 2>/dev/null || true
}
trap 'bexalo_background_stop; stop_wine' EXIT

bexalo_windows_configure
bexalo_windows_package
bexalo_release_names "$(bexalo_build_version "$BEXALO_WINDOWS_BUILD")"
# No path of this machine in the release (the clone, the cache, the home folder).
python3 "$BEXALO_ROOT/scripts/test/find-build-paths.py" "$BEXALO_WINDOWS_BUILD/$bexalo_windows_zip_name" \
    "$BEXALO_WINDOWS_BUILD/$bexalo_windows_setup_name" "$BEXALO_WINDOWS_BUILD/$bexalo_windows_msi_name"
# What the steps below need from apt, installed before the comparison starts beside them: no two
# apt-get at once.
bexalo_install_packages "${bexalo_guide_test_packages[@]}" "${bexalo_release_compare_packages[@]}"
# The release made again at another path gives the same bytes.
bexalo_background_start release-again 10 bash "$BEXALO_ROOT/scripts/test/windows-release-again.sh"

# The test programs and their runs under Wine, where the comparison's failure can end them.
windows_tests() {
    cmake --build "$BEXALO_WINDOWS_BUILD" -j"$(nproc)"
    # The prefixes of the unit tests and of the end-to-end tests, made side by side before the
    # tests start (each takes some twenty seconds the first time).
    bexalo_wine_prefix "$unit_prefix" &
    unit_prefix_job=$!
    bexalo_wine_prefix "$e2e_prefix"
    wait "$unit_prefix_job"
    ctest --test-dir "$BEXALO_WINDOWS_BUILD" --output-on-failure -LE e2e -j"$(nproc)"
    ctest --test-dir "$BEXALO_WINDOWS_BUILD" --output-on-failure -L e2e
    stage=$BEXALO_WINDOWS_BUILD/stage/$bexalo_windows_folder_name
    # The teacher's guide of the zip; the installers' tests open the installed one.
    bash "$BEXALO_ROOT/scripts/test/guide.sh" "$BEXALO_WINDOWS_BUILD/$bexalo_windows_zip_name"
    bash "$BEXALO_ROOT/tests/e2e/windows/e2e_installer.sh" \
        "$BEXALO_WINDOWS_BUILD/$bexalo_windows_setup_name" "$BEXALO_WINDOWS_BUILD/e2e-artifacts" "$stage"
    bash "$BEXALO_ROOT/tests/e2e/windows/e2e_msi.sh" \
        "$BEXALO_WINDOWS_BUILD/$bexalo_windows_msi_name" "$BEXALO_WINDOWS_BUILD/e2e-artifacts" \
        "$stage" "$BEXALO_WINDOWS_BUILD/icons/bexalo.ico"
}
bexalo_foreground windows_tests
bexalo_background_join release-again

echo "Windows part: $(( $(date +%s) - started )) s"
