# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Sourced by ./package-web, ./release (scripts/release/make-release.sh), the web tests
# (scripts/test/web-part.sh), the web benchmark and the screenshots: the steps of the web build.
set -euo pipefail
BEXALO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BEXALO_WEB_BUILD=${BEXALO_WEB_BUILD:-$BEXALO_ROOT/build-web}
BEXALO_WEB_SITE=$BEXALO_WEB_BUILD/site
BEXALO_WEB_WHOLE_FONTS_SITE=$BEXALO_WEB_BUILD/whole-fonts-site
# shellcheck source=scripts/build/common.sh
source "$BEXALO_ROOT/scripts/build/common.sh"
# shellcheck source=scripts/build/web-qt.sh
source "$BEXALO_ROOT/scripts/build/web-qt.sh"
# shellcheck source=scripts/build/browsers.sh
source "$BEXALO_ROOT/scripts/build/browsers.sh"

# What the web build needs, installed where the releases are built (where they are built in the
# Debian 13 system, the machine itself needs none of it). Sourcing this file installs nothing:
# configuring a web build installs it, and so do the scripts that need it before that.
bexalo_web_build_packages() {
    if bexalo_builds_releases_here; then
        bexalo_install_packages "${bexalo_build_packages[@]}" "${bexalo_web_packages[@]}"
    fi
}

# bexalo_web_configure DIR [CMAKE_OPTION...]: a web build folder, with the cached web Qt, that
# Qt's source (for the licence notices) and the icon tool.
bexalo_web_configure() {
    local dir=$1
    shift
    bexalo_web_build_packages
    bexalo_web_qt
    bexalo_qt_source
    bexalo_web_icon_tool
    local qt=$BEXALO_CROSS_QT
    bexalo_configure "$dir" "$qt" "$qt/bin/qt-cmake" -S "$BEXALO_ROOT" -B "$dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$BEXALO_HOST_CMAKE_DIR" \
        -DBEXALO_QT_SOURCE="$BEXALO_QT_SOURCE" -DBEXALO_HOST_MAKE_ICONS="$BEXALO_WEB_ICON_TOOL" "$@"
}

# The program for the web, built with the cached web Qt.
bexalo_web_program() {
    bexalo_web_configure "$BEXALO_WEB_BUILD/program"
    cmake --build "$BEXALO_WEB_BUILD/program" -j"$(nproc)"
}

# The tool that draws the site's icon with the program's own drawing code, built for this machine
# (the web build's own cannot run here), up to date: the desktop build's when it is there (./test
# builds it first), else a small host build of just that tool. Sets BEXALO_WEB_ICON_TOOL.
bexalo_web_icon_tool() {
    local build=$BEXALO_BUILD
    if [ ! -x "$build/make_icons" ]; then
        build=$BEXALO_WEB_BUILD/host
        bexalo_configure "$build" host cmake -S "$BEXALO_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DBEXALO_BUILD_TESTS=OFF
    fi
    cmake --build "$build" --target make_icons -j"$(nproc)" > /dev/null
    BEXALO_WEB_ICON_TOOL=$build/make_icons
}

# The page around the program, into FOLDER: index.html, its style and script, the loader.
bexalo_web_page() {
    cmake --install "$BEXALO_WEB_BUILD/program" --component page --prefix "$1" > /dev/null
}

# Everything into the site folder, and the site into one file, bexalo.html.
bexalo_web_build() {
    bexalo_source_date_epoch
    bexalo_web_program
    local program=$BEXALO_WEB_BUILD/program site=$BEXALO_WEB_SITE
    rm -rf "$site"
    # What the site carries is listed once, in packaging/Web.cmake's install rules.
    cmake --install "$program" --prefix "$site" > /dev/null
    bexalo_web_precompress "$site"
    # The same site in one page, for a disk or a shared drive.
    python3 "$BEXALO_ROOT/scripts/generate/one-file-page.py" "$site" "$BEXALO_WEB_BUILD/bexalo.html"
    # The teacher's guide beside it, where its page links it.
    cp "$site/guida.html" "$BEXALO_WEB_BUILD/guida.html"
}

# The site again, with the program linked with the whole fonts (renamed only) in place of the cut
# ones, for the browser test that compares the windows drawn with either
# (tests/web/fonts.test.mjs): the program's two files replaced in a copy of the site, and their
# precompressed twins left out, which the server would send in their place. Never released.
bexalo_web_whole_fonts_site() {
    local program=$BEXALO_WEB_BUILD/program site=$BEXALO_WEB_WHOLE_FONTS_SITE name
    cmake --build "$program" --target bexalo_whole_fonts -j"$(nproc)"
    rm -rf "$site"
    cp -a "$BEXALO_WEB_SITE" "$site"
    for name in bexalo.js bexalo.wasm; do
        rm -f "$site/$name.gz" "$site/$name.br"
        cp "$program/whole-fonts/$name" "$site/$name"
    done
}

# Beside each text or code file of FOLDER and its icon, when it is not tiny, its gzip and brotli
# (-q 11) twins, NAME.gz and NAME.br, for servers that send such files as they are
# (scripts/test/serve-web.py does): the style sheet and the icon are in every first visit too,
# and compressed they are some 1.2 KB less of it (the icon's pictures are PNGs, but its own
# table and their headers compress). The one file carries the program's gzip twin. The gzip is
# zopfli's, any gzip reader unpacks it: 3 to 4 % smaller than gzip -9 with one iteration, and
# with its default fifteen 5 KB smaller again on the program (2,435,628 to 2,430,498 bytes), for
# some 8 s more of one core. Both take a while on the program, so the twins are kept in the build
# folder by their file's hash and made again only when it changes.
bexalo_web_precompress() {
    local folder=$1 cache=$BEXALO_WEB_BUILD/precompressed f hash
    mkdir -p "$cache"
    for f in "$folder"/*.wasm "$folder"/*.js "$folder"/*.html "$folder"/*.txt "$folder"/*.css "$folder"/*.ico; do
        if [ ! -f "$f" ] || [ "$(stat -c %s "$f")" -lt 512 ]; then continue; fi
        hash=$(sha256sum < "$f" | cut -c1-64)
        if [ ! -f "$cache/$hash.zopfli.gz" ] || [ ! -f "$cache/$hash.br" ]; then
            zopfli --gzip -c "$f" > "$cache/$hash.zopfli.gz.part"
            brotli -q 11 -c "$f" > "$cache/$hash.br.part"
            mv "$cache/$hash.zopfli.gz.part" "$cache/$hash.zopfli.gz"
            mv "$cache/$hash.br.part" "$cache/$hash.br"
        fi
        cp "$cache/$hash.zopfli.gz" "$f.gz"
        cp "$cache/$hash.br" "$f.br"
    done
}

# Serves a folder on 127.0.0.1 until stopped, and says where.
bexalo_web_serve() {
    echo "Serving bexalo; open the address below in a browser (Ctrl+C stops the server):"
    exec python3 "$BEXALO_ROOT/scripts/test/serve-web.py" "$1" "$2"
}

# The Linux build's tools that tests/web and the benchmark read (the bad sound file of the unit
# tests' own table, the windows' layouts), built in the Linux build folder, configured as ./run
# and ./test configure it, if it is not yet; exports BEXALO_BUILD for them.
bexalo_web_linux_tools() {
    bexalo_install_packages "${bexalo_build_packages[@]}"
    bexalo_configure_build
    cmake --build "$BEXALO_BUILD" --target write_sound_file write_form_designs > /dev/null
    export BEXALO_BUILD
}
