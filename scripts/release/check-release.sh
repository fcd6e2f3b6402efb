#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Rebuilds the release of a commit and compares it with the sums the project published for it
# (docs/releases.md, "Published releases"): makes a fresh clone of this repository at COMMIT,
# runs its own ./release there (as root: it builds in clean Debian systems), and names each file
# whose SHA-256 differs from the published one, is missing, or was not published. Given the
# folder of a downloaded release (or another rebuild) as well, it then compares the two file by
# file and shows where they differ (scripts/release/compare-release.sh, with diffoscope).
# Succeeds only when every published file was rebuilt with the published sum.
#
#   scripts/release/check-release.sh COMMIT [DOWNLOADED_FOLDER]
#
# The clone, the release and a copy of the published sums stay in a folder of their own
# ($BEXALO_CHECK_WORK, else a new folder under /tmp), which it names.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

fail() {
    echo "check-release: $*" >&2
    exit 2
}

[ $# -ge 1 ] && [ $# -le 2 ] || fail "usage: check-release.sh COMMIT [DOWNLOADED_FOLDER]"
[ $# -lt 2 ] || [ -d "$2" ] || fail "$2 is no folder"
commit=$(git -C "$root" rev-parse --verify --quiet "$1^{commit}") || fail "$1 is no commit of $root"

work=${BEXALO_CHECK_WORK:-}
if [ -z "$work" ]; then
    work=$(mktemp -d /tmp/bexalo-check.XXXXXX) || fail "could not make a working folder"
fi
mkdir -p "$work" || fail "could not make $work"
published=$work/published-SHA256SUMS
python3 "$root/scripts/release/published-sums.py" "$root/docs/releases.md" "$commit" > "$published" ||
    fail "docs/releases.md publishes no sums for $commit"

clone=$work/bexalo
rm -rf "$clone"
git clone -q --no-checkout "$root" "$clone" && git -C "$clone" checkout -q --detach "$commit" ||
    fail "could not clone $root at $commit into $clone"
echo "Rebuilding the release of $commit in $clone"
(cd "$clone" && ./release "$work/release") || fail "./release of $commit failed (above)"

# The rebuild's sums against the published ones, by file name.
differences=0
same=0
while read -r hash name; do
    name=${name#\*}
    rebuilt=$(awk -v n="$name" '{ f = $2; sub(/^\*/, "", f) } f == n { print $1 }' "$work/release/SHA256SUMS")
    if [ -z "$rebuilt" ]; then
        echo "not rebuilt: $name"
        differences=$((differences + 1))
    elif [ "$rebuilt" != "$hash" ]; then
        echo "differs from the published sum: $name (published $hash, rebuilt $rebuilt)"
        differences=$((differences + 1))
    else
        same=$((same + 1))
    fi
done < "$published"
while read -r _ name; do
    name=${name#\*}
    awk -v n="$name" '{ f = $2; sub(/^\*/, "", f) } f == n { found = 1 } END { exit !found }' "$published" ||
        { echo "rebuilt but not published: $name"; differences=$((differences + 1)); }
done < "$work/release/SHA256SUMS"

if [ $# -eq 2 ]; then
    bash "$root/scripts/release/compare-release.sh" "$work/release" "$2" || true
fi
echo "check-release: the rebuild and its clone are in $work"
if [ "$differences" -gt 0 ]; then
    echo "check-release: $differences file(s) not as published; $same as published"
    [ $# -eq 2 ] || echo "check-release: give the folder of the downloaded release as well to see where they differ"
    exit 1
fi
echo "check-release: the release of $commit rebuilt as published, $same file(s)"
