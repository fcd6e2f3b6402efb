#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# The web part of ./test: builds the site and the one file with ./package-web, looks in them for
# paths of this machine (scripts/test/find-build-paths.py), then plays them in three engines:
# Debian's Chromium (through its DevTools protocol) and Firefox ESR (through WebDriver BiDi), both
# driven by puppeteer-core (pinned in tests/web/package-lock.json), and Debian's WebKitGTK,
# Safari's engine, whose WebKitWebDriver drives its MiniBrowser over W3C WebDriver
# (tests/web/webkit.mjs); WebKit draws on an Xvfb of its own. The site comes from
# scripts/test/serve-web.py on 127.0.0.1 (web.test.mjs; server.test.mjs from one set up wrongly),
# the one file from the disk (file.test.mjs); and, in Chromium alone, the site is compared with a
# copy whose program carries the whole fonts (fonts.test.mjs). The test files run once per engine,
# which BEXALO_BROWSER names (chromium, firefox, webkit); BEXALO_BROWSERS="webkit" runs only the
# ones named, and BEXALO_WEB_TESTS="audit.test.mjs" only the test files named (and then not the
# guide's tests). Then the teacher's guide of the site, of the one file and of the .deb, in
# Chromium (scripts/test/guide.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/package-web"
# shellcheck source=scripts/build/web-build.sh
source "$root/scripts/build/web-build.sh"
# No path of this machine in the site or the one file (the clone, the cache, the home folder).
python3 "$root/scripts/test/find-build-paths.py" "$BEXALO_WEB_SITE" "$BEXALO_WEB_BUILD/bexalo.html"
bexalo_web_browsers
bexalo_web_node_modules
bexalo_web_linux_tools
browsers=${BEXALO_BROWSERS:-chromium firefox webkit}
tests=${BEXALO_WEB_TESTS:-web.test.mjs server.test.mjs file.test.mjs reader.test.mjs audit.test.mjs fonts.test.mjs}
# fonts.test.mjs, which runs in Chromium alone, compares the site with a copy whose program is
# linked with the whole fonts: linked from the same compiled code, and staged only when it runs.
if [[ " $tests " == *" fonts.test.mjs "* && " $browsers " == *" chromium "* ]]; then
    started=$(date +%s)
    bexalo_web_whole_fonts_site
    export BEXALO_WEB_WHOLE_FONTS_SITE
    echo "The site with the whole fonts took $(( $(date +%s) - started )) s"
fi
cd "$root/tests/web"
for browser in $browsers; do
    started=$(date +%s)
    # shellcheck disable=SC2086 # a list of file names
    BEXALO_BROWSER=$browser node --test --test-concurrency=1 $tests
    echo "Browser tests in $browser took $(( $(date +%s) - started )) s"
done

[ -z "${BEXALO_WEB_TESTS:-}" ] || exit 0

# The teacher's guide of the site (served), beside the one file, and of the .deb, which the
# Linux build configured above makes (built in whole first: CPack installs what the build made).
cmake --build "$BEXALO_BUILD" -j"$(nproc)" > /dev/null
deb_dir=$BEXALO_BUILD/guide-deb
rm -rf "$deb_dir"
cpack --config "$BEXALO_BUILD/CPackConfig.cmake" -G DEB -B "$deb_dir" > /dev/null
python3 "$root/scripts/test/find-build-paths.py" "$deb_dir"/bexalo_*.deb
bash "$root/scripts/test/guide.sh" "$BEXALO_WEB_SITE" "$BEXALO_WEB_BUILD/guida.html" "$deb_dir"/bexalo_*.deb
