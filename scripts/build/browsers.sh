# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Sourced by scripts/build/web-build.sh and scripts/test/guide.sh, after scripts/build/common.sh:
# the browsers and the node packages that the browser tests drive them with. Sourcing it installs
# nothing; its functions do.
# shellcheck disable=SC2154 # the package sets are scripts/build/packages.sh's, sourced before this

# The browsers the tests and the benchmark drive: Chromium, Firefox ESR and WebKitGTK (Safari's
# engine; its WebDriver drives its MiniBrowser), with the X server Firefox and WebKit draw on.
bexalo_web_browsers() {
    bexalo_install_packages "${bexalo_browser_packages[@]}"
}

# The node packages of tests/web (the benchmark uses them too), installed again only when the
# lock file changes.
bexalo_web_node_modules() {
    command -v npm > /dev/null || bexalo_install_packages "${bexalo_node_packages[@]}"
    local dir=$BEXALO_ROOT/tests/web
    if [ ! -f "$dir/node_modules/.bexalo-lock" ] || ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.bexalo-lock"; then
        (cd "$dir" && npm ci --no-audit --no-fund --ignore-scripts)
        cp "$dir/package-lock.json" "$dir/node_modules/.bexalo-lock"
    fi
}
