# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Sourced by scripts/build/web-build.sh and ./test: the web Qt's own steps beside the shared
# cross-build ones in cross-qt.sh. Debian's emscripten lives under /usr/share/emscripten, while Qt
# looks for an SDK through $EMSDK; a small SDK-shaped folder of links in the cache bridges the two.
set -euo pipefail
# shellcheck source=scripts/build/cross-qt.sh
source "$(dirname "${BASH_SOURCE[0]}")/cross-qt.sh"

# Emscripten's JavaScript optimizer loads Debian's acorn module, which a node from elsewhere
# would not find on its own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Each emcc, em++ and emar is a script that Debian's wrapper hands to "python3", the first on the
# PATH unless told: Debian's own, which its emscripten is made for, and quick to start where the
# first on the PATH is a version manager's shim (pyenv's takes half a second or more to start,
# once for every file compiled).
export EMSDK_PYTHON=/usr/bin/python3

# Makes (once) the SDK-shaped folder and exports EMSDK pointing at it.
bexalo_fake_emsdk() {
    local sdk=$BEXALO_CACHE/emsdk
    local root=$sdk/upstream/emscripten
    if [ ! -f "$sdk/.complete" ]; then
        rm -rf "$sdk"
        mkdir -p "$root"
        local f
        for f in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
            ln -s "$f" "$root/$(basename "$f")"
        done
        for f in emcc em++ emar emranlib; do
            ln -sf "/usr/bin/$f" "$root/$f"
        done
        echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > "$sdk/.emscripten"
        touch "$sdk/.complete"
    fi
    export EMSDK=$sdk
}

# What only the web Qt needs: the platform, no threads (a static page cannot send the headers shared
# memory needs), small code, and what the program never uses beyond what every cross Qt leaves out
# (scripts/build/cross-qt.sh), which the Windows Qt keeps for its style and platform: settings,
# animations, views and item models, text editing, combo boxes and the input dialog; the widgets
# the program has none of, which the screen-reader layer and the styles would otherwise keep
# (menus, main windows and their bars, tab bars, line edits and spin boxes, scroll areas, scroll
# bars and sliders, tool buttons and boxes, splitters, progress bars, group boxes, radio buttons,
# stacked widgets and the rest, "What's this?" and status tips); the calendars but the
# Gregorian, movies, pictures, the image formats but PNG (the message box's icon is one) and XPM
# (drag and drop needs it), easing curves and desktop services; and the hardening code that pads
# every local variable and checks every container access of the C++ library, which on the web only
# makes the program larger. Regular expressions, OpenGL, the clipboard, drag and drop, shortcuts
# and wheel events stay, as the web platform plugin uses them whatever it is told, and so do dates
# as text, without which Qt 6.8's Core does not build. The browser tests say whether a switch is
# safe; docs/performance.md gives each group's share of the program.
bexalo_web_qt_options=(
    -platform wasm-emscripten -no-feature-thread -optimize-size
    "${bexalo_cross_qt_unused_features[@]}" -no-feature-settings -no-feature-animation
    -no-feature-itemviews -no-feature-standarditemmodel -no-feature-proxymodel
    -no-feature-textedit -no-feature-combobox -no-feature-inputdialog
    -no-feature-menu -no-feature-menubar -no-feature-contextmenu -no-feature-mainwindow
    -no-feature-toolbar -no-feature-statusbar -no-feature-resizehandler -no-feature-tabbar
    -no-feature-tabwidget -no-feature-lineedit -no-feature-spinbox -no-feature-keysequenceedit
    -no-feature-validator -no-feature-scrollarea -no-feature-scrollbar -no-feature-slider
    -no-feature-dial -no-feature-scroller -no-feature-toolbutton -no-feature-toolbox
    -no-feature-splitter -no-feature-progressbar -no-feature-groupbox -no-feature-lcdnumber
    -no-feature-commandlinkbutton -no-feature-formlayout -no-feature-sizegrip -no-feature-rubberband
    -no-feature-radiobutton -no-feature-stackedwidget -no-feature-whatsthis -no-feature-statustip
    -no-feature-jalalicalendar -no-feature-islamiccivilcalendar -no-feature-movie -no-feature-picture
    -no-feature-imageformat_bmp -no-feature-imageformat_ppm -no-feature-imageformat_xbm
    -no-feature-easingcurve -no-feature-desktopservices
    -no-feature-trivial_auto_var_init_pattern -no-feature-libcpp_hardening
)

# Builds (or finds) the web Qt; sets BEXALO_CROSS_QT to its prefix. Emscripten's version and the
# patches in packaging/web/qt/ (each says why at its top) are part of the cache key.
bexalo_web_qt() {
    bexalo_fake_emsdk
    local compiler
    compiler=$(emcc --version) || bexalo_fail "emscripten's emcc does not run"
    bexalo_cross_qt_toolchain_id=${compiler%%$'\n'*}
    bexalo_cross_qt_patches_in packaging/web/qt
    bexalo_cross_qt wasm "${bexalo_web_qt_options[@]}"
}
