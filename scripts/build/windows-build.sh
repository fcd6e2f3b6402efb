# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Sourced by ./package-windows, ./test and the Windows scripts: what the Windows build needs, the
# static cross Qt (built once into the cache, see scripts/build/cross-qt.sh) and the build folder
# build-windows; the release made from it comes from scripts/build/windows-packages.sh, sourced
# here too.
#
#   bexalo_windows_qt            the cross Qt, built or found in the cache
#   bexalo_windows_configure     packages, cross Qt and a configured build-windows
set -euo pipefail

# shellcheck source=scripts/build/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=scripts/build/cross-qt.sh
source "$BEXALO_ROOT/scripts/build/cross-qt.sh"
# shellcheck source=scripts/build/wine-prefixes.sh
source "$BEXALO_ROOT/scripts/build/wine-prefixes.sh"
# shellcheck source=scripts/build/windows-packages.sh
source "$BEXALO_ROOT/scripts/build/windows-packages.sh"

BEXALO_WINDOWS_BUILD=${BEXALO_WINDOWS_BUILD:-$BEXALO_ROOT/build-windows}

# The Qt for Windows. The toolchain file is copied into the cache first, so that the options do
# not depend on where this clone lies; its content and the cross compiler's version are part of
# the cache key.
bexalo_windows_qt() {
    mkdir -p "$BEXALO_CACHE/toolchains"
    if ! cmp -s "$BEXALO_ROOT/cmake/mingw-w64-x86_64.cmake" "$BEXALO_CACHE/toolchains/mingw-w64-x86_64.cmake"; then
        cp "$BEXALO_ROOT/cmake/mingw-w64-x86_64.cmake" "$BEXALO_CACHE/toolchains/"
    fi
    local compiler toolchain
    compiler=$(x86_64-w64-mingw32-g++-posix --version) || bexalo_fail "the MinGW-w64 C++ compiler does not run"
    toolchain=$(sha256sum < "$BEXALO_CACHE/toolchains/mingw-w64-x86_64.cmake")
    bexalo_cross_qt_toolchain_id="${compiler%%$'\n'*} $toolchain"
    # No Direct2D platform plugin, a second build of the windows plugin's sources that the program
    # never loads (-no-feature-direct2d1_1 leaves out that plugin only: Direct2D and DirectWrite
    # stay, for the windows plugin's font database). Optimised for size: in unity batches MinGW's
    # link keeps more of each batch the program touches than it kept of single sources (bexalo.exe
    # at -O2 grew from about 20 to 23.8 MB). The patches in packaging/windows/qt/ (each says why at
    # its top) are part of the cache key.
    bexalo_cross_qt_patches_in packaging/windows/qt
    bexalo_cross_qt windows -xplatform win32-g++ -static-runtime -no-opengl -optimize-size -no-feature-direct2d1_1 \
        "${bexalo_cross_qt_unused_features[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$BEXALO_CACHE/toolchains/mingw-w64-x86_64.cmake"
}

bexalo_windows_configure() {
    bexalo_install_packages "${bexalo_build_packages[@]}" "${bexalo_windows_packages[@]}"
    bexalo_windows_qt
    bexalo_qt_source
    bexalo_configure "$BEXALO_WINDOWS_BUILD" "$BEXALO_CROSS_QT" cmake -S "$BEXALO_ROOT" -B "$BEXALO_WINDOWS_BUILD" \
        -G Ninja -DCMAKE_BUILD_TYPE=Release -DBEXALO_QT_SOURCE="$BEXALO_QT_SOURCE" \
        -DCMAKE_TOOLCHAIN_FILE="$BEXALO_CROSS_QT/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="env;WINEPREFIX=$(bexalo_wine_unit_prefix "$BEXALO_WINDOWS_BUILD");$BEXALO_ROOT/scripts/test/run-under-wine.sh"
}
