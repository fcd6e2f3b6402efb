#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# The web figures, measured and printed, never asserted:
# - the transfer size of the site (raw, gzipped and brotli-compressed, as a web server would send
#   it) beside an empty Qt-for-WebAssembly window of the start window's size built with the same
#   Qt and flags (bench/BaselineWindow.cpp), and the one file's size beside the site's;
# - in Chromium, Firefox ESR and WebKitGTK: the time from navigation to the first frame of the
#   one file opened from the disk and of the site from scripts/test/serve-web.py on 127.0.0.1, the two
#   taking turns, each load in a fresh browser context (in WebKit a fresh MiniBrowser); and the
#   same for a page with one script and nothing else, for what the engine itself spends on a
#   file: address before a page's first script runs;
# - in Chromium besides: the site beside the empty window, as served here and over an emulated
#   school connection (DevTools: 10 Mbit/s down, 40 ms latency, no cache) from a server that
#   sends gzip only and from one that sends brotli;
# - in Chromium besides: a class of 25 opening the site together on one school connection of
#   20 Mbit/s, 40 ms, which serve-web.py --line shares among all of them: one pupil a Chromium page,
#   the others plain HTTP clients fetching what that page fetched, as it got it (the design is at
#   the class's code in bench/web-bench.mjs); the time until the last pupil sees the start window,
#   BEXALO_WEB_CLASS_RUNS runs (3 by default, 0 leaves it out);
# - the program's memory after a long play (every direction and level BEXALO_WEB_HEAP_ROUNDS
#   times, 5 by default, each window opened, played to "Esatto" and closed), in Chromium.
#
# First frame: bench/web-probe.js, put first into copies of the pages (build-web/bench/), counts
# from navigation start (performance.now()) to the first picture Qt puts on a canvas; median of
# BEXALO_WEB_RUNS loads (9 by default). BEXALO_BROWSERS names the
# engines (all three by default); BEXALO_WEB_BASELINE=0 leaves out the empty window (its build
# and the rounds beside it).
#
# Usage: bench/web-bench.sh   (builds the site first when the program has changed, and the
# baseline in a build folder of its own, build-web/baseline/), where the web release is built:
# on Debian 12, inside the Debian 13 system,
#   bash scripts/build/clean-system.sh --run "bash bench/web-bench.sh"
set -euo pipefail
shopt -s inherit_errexit # a failing step inside $(...) fails the script too
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/build/web-build.sh
source "$root/scripts/build/web-build.sh"
# shellcheck source=bench/lib.sh
source "$root/bench/lib.sh"
# The site step is cheap when nothing changed, and the site measured is never older than the
# program.
bexalo_web_build
baseline=
if [ "${BEXALO_WEB_BASELINE:-1}" != 0 ]; then
    bexalo_web_configure "$BEXALO_WEB_BUILD/baseline" -DBEXALO_BUILD_BENCH=ON
    cmake --build "$BEXALO_WEB_BUILD/baseline" --target bexalo_baseline -j"$(nproc)"

    baseline=$BEXALO_WEB_BUILD/baseline-site
    rm -rf "$baseline"
    mkdir -p "$baseline"
    bexalo_web_page "$baseline"
    cp "$BEXALO_WEB_BUILD/baseline/bexalo_baseline.js" "$BEXALO_WEB_BUILD/baseline/bexalo_baseline.wasm" \
        "$BEXALO_WEB_SITE/favicon.ico" "$baseline/"
    # The page names its program in the loader's data-program attribute.
    sed -i 's/data-program="bexalo"/data-program="bexalo_baseline"/' "$baseline/index.html"
    grep -q 'data-program="bexalo_baseline"' "$baseline/index.html" ||
        bexalo_fail "the page no longer loads its program the way this script expects"
    bexalo_web_precompress "$baseline"
fi

# The copies that are timed: each page with bench/web-probe.js first in its head.
probed=$BEXALO_WEB_BUILD/bench
rm -rf "$probed"
mkdir -p "$probed/site"
probe() { # PAGE OUT ELEMENT: PAGE with ELEMENT first in its head, into OUT
    python3 - "$@" <<'PY'
import sys
page, out, element = sys.argv[1:]
text = open(page, encoding="utf-8").read()
if text.count("<head>\n") != 1:
    sys.exit("web-bench.sh: %s has no <head> of its own" % page)
open(out, "w", encoding="utf-8").write(text.replace("<head>\n", "<head>\n" + element + "\n", 1))
PY
}
for pair in "$BEXALO_WEB_SITE:site" ${baseline:+"$baseline:baseline"}; do
    mkdir -p "$probed/${pair#*:}"
    for f in "${pair%%:*}"/*; do
        ln -s "$f" "$probed/${pair#*:}/"
    done
    # The page's compressed twins go too: the server would send them instead of the probed page.
    rm -f "$probed/${pair#*:}/index.html" "$probed/${pair#*:}/index.html.gz" "$probed/${pair#*:}/index.html.br"
    cp "$root/bench/web-probe.js" "$probed/${pair#*:}/"
    probe "${pair%%:*}/index.html" "$probed/${pair#*:}/index.html" '<script src="web-probe.js"></script>'
done
probe "$BEXALO_WEB_BUILD/bexalo.html" "$probed/bexalo.html" "<script>$(cat "$root/bench/web-probe.js")</script>"
# A page with one script, which counts as its first frame: how long the engine takes to run a
# page's first script from the disk and from the server.
mkdir -p "$probed/empty"
printf '<!doctype html>\n<html lang="it"><head><meta charset="utf-8"><script src="first.js"></script></head></html>\n' \
    > "$probed/empty/index.html"
echo 'window.bexaloFirstDraw = performance.now();' > "$probed/empty/first.js"
# The server sends every page the policy of the folder's program: the empty page goes under the
# site's own.
ln -sf "$BEXALO_WEB_SITE/bexalo.wasm" "$probed/empty/bexalo.wasm"

# The bytes of one file as sent: its precompressed twin when there is one, else compressed here.
packed() { # file suffix command...
    local f=$1 suffix=$2
    shift 2
    if [ -f "$f$suffix" ]; then
        stat -c %s "$f$suffix"
    else
        "$@" < "$f" | wc -c
    fi
}
sizes() { # folder -> "raw gzipped brotli" bytes of every file but the twins
    local raw=0 gz=0 br=0 f
    for f in "$1"/*; do
        case $f in *.gz | *.br) continue ;; esac
        raw=$((raw + $(stat -c %s "$f")))
        gz=$((gz + $(packed "$f" .gz gzip -9 -n -c)))
        br=$((br + $(packed "$f" .br brotli -q 11 -c)))
    done
    echo "$raw $gz $br"
}
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1e6 }'; }
site_sizes=$(sizes "$BEXALO_WEB_SITE")
base_sizes=0
[ -z "$baseline" ] || base_sizes=$(sizes "$baseline")
read -r site_raw site_gz site_br <<<"$site_sizes"
read -r base_raw base_gz base_br <<<"$base_sizes"
wasm=$BEXALO_WEB_SITE/bexalo.wasm
echo "site:      $(mb "$site_raw") raw, $(mb "$site_gz") gzipped, $(mb "$site_br") brotli" \
    "  (goal: at most 2.50 MB gzipped, 2.00 MB brotli)"
echo "  bexalo.wasm $(mb "$(stat -c %s "$wasm")") raw, $(mb "$(packed "$wasm" .gz gzip -9 -n -c)") gzipped," \
    "$(mb "$(packed "$wasm" .br brotli -q 11 -c)") brotli"
[ -z "$baseline" ] || echo "baseline:  $(mb "$base_raw") raw, $(mb "$base_gz") gzipped, $(mb "$base_br") brotli"

one_file=$BEXALO_WEB_BUILD/bexalo.html
echo "one file:  $(mb "$(stat -c %s "$one_file")") raw ($(ratio "$(stat -c %s "$one_file")" "$site_raw") the site's raw size;" \
    "goal: at most 4.0 MB)"

bexalo_web_browsers
bexalo_web_node_modules
bexalo_web_linux_tools
runs=${BEXALO_WEB_RUNS:-9}
node "$root/bench/web-bench.mjs" "$probed/site" "${baseline:+$probed/baseline}" "$probed/bexalo.html" "$runs" \
    "${BEXALO_WEB_HEAP_ROUNDS:-5}" "$probed/empty" |
    while IFS=$'\t' read -r kind f1 f2 f3 f4 f5 f6 f7 f8 f9; do
        case $kind in
            start)
                b=$(tr ' ' '\n' <<<"$f2" | median)
                s=$(tr ' ' '\n' <<<"$f3" | median)
                echo "first frame in $f1: the one file $b ms, the site $s ms, ratio $(ratio "$b" "$s") (median of $runs;" \
                    "goal: at most 1500 ms and 1.2x)"
                echo "  all runs: the one file $f2; the site $f3"
                ;;
            empty)
                b=$(tr ' ' '\n' <<<"$f2" | median)
                s=$(tr ' ' '\n' <<<"$f3" | median)
                echo "  a page with one script in $f1: from the disk $b ms, from the server $s ms" \
                    "(what the engine spends on a file: address before any page's script runs: $((b - s)) ms)"
                echo "  all runs: from the disk $f2; from the server $f3"
                ;;
            round)
                b=$(tr ' ' '\n' <<<"$f3" | median)
                e=$(tr ' ' '\n' <<<"$f4" | median)
                echo "first frame in chromium, $f1 (.wasm sent as $f2): bexalo $b ms, empty Qt window $e ms," \
                    "ratio $(ratio "$b" "$e") (median of $runs)"
                echo "  all runs: bexalo $f3; baseline $f4"
                ;;
            class) # pupils, line, bytes, encodings, files, then per run: frame, downloads, slowest, last
                n=$(wc -w <<<"$f9")
                echo "a class of $f1 opening the site together on one shared $f2 line: the last pupil sees the" \
                    "start window after $(tr ' ' '\n' <<<"$f9" | median) s (median of $n runs; a pupil fetches" \
                    "$(mb "$f3") as sent, encoded: $f4)"
                echo "  the Chromium pupil: first frame at $(tr ' ' '\n' <<<"$f6" | median) s, its downloads done at" \
                    "$(tr ' ' '\n' <<<"$f7" | median) s; the slowest of the other $((f1 - 1)) pupils' downloads done at" \
                    "$(tr ' ' '\n' <<<"$f8" | median) s"
                echo "  all runs: last pupil $f9; first frame $f6; its downloads $f7; slowest download $f8"
                echo "  files: $f5"
                ;;
            heap)
                echo "heap in chromium: $(mb "$f1") at the start window, $(mb "$f2") after $f3 exercises"
                ;;
        esac
    done
