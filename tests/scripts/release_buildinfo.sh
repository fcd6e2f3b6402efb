#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# The record of what built a release (bexalo_release_buildinfo, scripts/release/release-record.sh),
# on a tiny release folder: it names the version, the commit, SOURCE_DATE_EPOCH, and the sum and
# size of each file as SHA256SUMS has them; then a paragraph for each building system, with what
# it built, the cross Qts by their cache entries' names and its packages with their versions. It
# holds no path of this machine, and is made the same twice over.
set -euo pipefail
# shellcheck source=tests/scripts/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=scripts/release/release-record.sh
source "$root/scripts/release/release-record.sh"

out=$work/release
mkdir "$out"
printf 'PK\003\004' >"$out/bexalo-1.2.3-windows-x64.zip"
printf '<p>Guida</p>\n' >"$out/guida.html"
export SOURCE_DATE_EPOCH=1700000000
bexalo_release_sums "$out"
bexalo_release_system bexalo_1.2.3_amd64.deb >"$work/host"
bexalo_release_system "Windows and web releases" "$work/cache/qt-windows-6.8.2-0123456789ab" \
    "$work/cache/qt-wasm-6.8.2-ba9876543210" >"$work/cross"
bexalo_release_buildinfo "$out" 1.2.3 "$work/host" "$work/cross"
record=$out/bexalo-1.2.3.buildinfo
[ -f "$record" ] || fail "no bexalo-1.2.3.buildinfo"
has() { grep -qxF -- "$1" "$record" || fail "the record has no line \"$1\""; }
has "Version: 1.2.3"
has "Source-Date-Epoch: 1700000000"
has "Cross-Qt: qt-windows-6.8.2-0123456789ab"
has "Cross-Qt: qt-wasm-6.8.2-ba9876543210"
has "Built: bexalo_1.2.3_amd64.deb"
has "Built: Windows and web releases"
# The checksums, then one paragraph for each system, each after an empty line.
[ "$(grep -c '^$' "$record")" -eq 2 ] || fail "the record has not two paragraphs after its head: $(cat "$record")"
[ "$(grep -c '^Installed-Build-Depends:$' "$record")" -eq 2 ] || fail "the record lists the packages of not two systems"
has " $(sha256sum <"$out/guida.html" | cut -d' ' -f1) 13 guida.html"
has " $(dpkg-query -W -f='${binary:Package} (= ${Version})' dpkg),"
if commit=$(git -C "$root" rev-parse HEAD 2>/dev/null); then
    grep -q "^Commit: $commit" "$record" || fail "the record does not name the commit $commit: $(grep '^Commit' "$record")"
fi
grep -q bexalo-1.2.3.buildinfo "$out/SHA256SUMS" && fail "SHA256SUMS lists the record"
for path in "$root" "$work" "$HOME"; do
    grep -qF "$path" "$record" && fail "the record holds the path $path"
done
cp "$record" "$work/first"
bexalo_release_buildinfo "$out" 1.2.3 "$work/host" "$work/cross"
cmp -s "$record" "$work/first" || fail "made twice, the record differs: $(diff "$work/first" "$record")"
finish "release buildinfo"
