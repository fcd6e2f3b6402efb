# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Every set of Debian packages the scripts install, by what it is for, written here once
# (scripts/build/common.sh sources this file; bexalo_install_packages installs what is missing).
# The clean Debian systems hold bexalo_debian13_packages and bexalo_debian12_packages, each made
# anew when its set changes.
# shellcheck disable=SC2034 # these sets are for the scripts that source this one

# Building the program for Linux, and the host tools of the cross builds (cmark-gfm and python3
# make the teacher's guide, packaging/Guide.cmake).
bexalo_build_packages=(
    build-essential cmake ninja-build pkg-config dpkg-dev patch cmark-gfm python3
    qt6-base-dev qt6-multimedia-dev libgl-dev fonts-liberation2
)
# Running the program, its tests and its package checks on a Linux desktop.
bexalo_desktop_packages=(
    qt6-qpa-plugins libqt6multimedia6 gstreamer1.0-plugins-base
    xvfb xauth openbox xdotool wmctrl imagemagick x11-utils
    dbus-x11 dbus-daemon dbus-bin at-spi2-core
    desktop-file-utils appstream lintian clang-format-19 shellcheck jq
    pulseaudio pulseaudio-utils
)
# The scripts' own tests (script_*, run by the linux part): fontTools, for the checks of the
# web build's cut fonts (tests/scripts/test_web_fonts.py). The Debian 13 system has it already,
# in the web set.
bexalo_script_test_packages=(fonttools)
# Fuzzing the WAV check (scripts/test/fuzz-wav.sh): libFuzzer and the sanitizers' runtime.
bexalo_fuzz_packages=(clang libclang-rt-dev)
# The Windows cross build, its packages (NSIS, MSI) and its tests under Wine (7zip opens the
# installer for scripts/test/find-build-paths.py).
bexalo_windows_packages=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine64 nsis wixl msitools faketime 7zip fonts-liberation2 xvfb xauth openbox xdotool wmctrl imagemagick x11-utils jq
)
# The web build: the compiler, its JavaScript runtime, and the page's tools
# (scripts/generate/one-file-page.py, the precompressed twins, the fonts cut by
# scripts/generate/web-fonts.py).
bexalo_web_packages=(emscripten nodejs python3 brotli zopfli fonttools)
# The browsers the web tests and the benchmark drive (WebKit draws on an Xvfb), and
# the client that installs their node packages (tests/web).
bexalo_browser_packages=(chromium firefox-esr webkit2gtk-driver xvfb)
bexalo_node_packages=(npm)
# Opening the teacher's guide of a release in Chromium (scripts/test/guide.sh).
bexalo_guide_test_packages=(chromium nodejs unzip python3)
# Showing where two releases differ (scripts/release/compare-release.sh).
bexalo_release_compare_packages=(diffoscope-minimal)
# The Linux benchmarks (bench/perf.sh): a display and the system-call count.
bexalo_bench_packages=(xvfb xauth strace)
# Making the pictures of docs/ smaller (scripts/generate/screenshots.sh).
bexalo_screenshot_packages=(optipng)
# What the .deb's build reads beyond the build set: appstreamcli, whose version says which form
# of the metainfo the system knows (packaging/Desktop.cmake), and file, without which CPack
# finds no library the program needs.
bexalo_deb_packages=(appstream file)
# Making the clean Debian systems (scripts/build/clean-system.sh), and what each holds. Debian 13:
# the Linux part's sets, and everything the Windows and web releases are built and tested with.
# Debian 12: what the .deb is built with.
bexalo_system_host_packages=(mmdebstrap)
bexalo_debian12_packages=(git ca-certificates "${bexalo_build_packages[@]}" "${bexalo_deb_packages[@]}")
bexalo_debian13_packages=(
    git ca-certificates "${bexalo_build_packages[@]}" "${bexalo_desktop_packages[@]}" "${bexalo_fuzz_packages[@]}"
    "${bexalo_windows_packages[@]}" "${bexalo_web_packages[@]}" "${bexalo_browser_packages[@]}"
    "${bexalo_node_packages[@]}" "${bexalo_guide_test_packages[@]}" "${bexalo_release_compare_packages[@]}"
)
