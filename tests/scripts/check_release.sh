#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# scripts/release/check-release.sh on a repository of its own whose ./release is a stand-in that
# writes two files (a third when EXTRA is set, another byte when CHANGE is set): a rebuild as
# published passes; a file that differs, one not rebuilt and one not published are each named
# and fail the check; a commit with no published sums is refused; with a downloaded folder, the
# file that differs is shown against it.
set -euo pipefail
# shellcheck source=tests/scripts/lib.sh
source "$(dirname "$0")/lib.sh"

repo=$work/repo
mkdir -p "$repo/scripts/release" "$repo/docs"
cp "$root/scripts/release/check-release.sh" "$root/scripts/release/published-sums.py" \
    "$root/scripts/release/compare-release.sh" "$repo/scripts/release/"
cat > "$repo/release" <<'STUB'
#!/bin/bash
set -e
out=$1
rm -rf "$out" && mkdir -p "$out"
echo "programma ${CHANGE:-}" > "$out/bexalo_1.0_amd64.deb"
echo "guida" > "$out/guida.html"
[ -z "${EXTRA:-}" ] || echo "in più" > "$out/extra.zip"
[ -z "${DROP:-}" ] || rm "$out/guida.html"
(cd "$out" && sha256sum -- * > SHA256SUMS)
STUB
chmod +x "$repo/release"
git -C "$repo" init -q && git -C "$repo" add -A &&
    git -C "$repo" -c user.name=t -c user.email=t@invalid commit -q -m stand-in
commit=$(git -C "$repo" rev-parse HEAD)

# The published sums: those of the stand-in's plain release, under the commit's heading.
"$repo/release" "$work/first" >/dev/null
{
    printf '# Releases\n\n## Published releases\n\n### 1.0, commit %s\n\n```text\n' "$commit"
    cat "$work/first/SHA256SUMS"
    printf '```\n\n## What is pinned\n'
} > "$repo/docs/releases.md"

# check NAME [ENV...]: the check with ENV, its output in $work/NAME.out; prints its exit status.
check() {
    local name=$1 status=0
    shift
    env "$@" BEXALO_CHECK_WORK="$work/check-$name" bash "$repo/scripts/release/check-release.sh" "$commit" \
        ${DOWNLOAD:+"$DOWNLOAD"} >"$work/$name.out" 2>&1 || status=$?
    echo "$status"
}

# name | environment | exit status | what the output must say
while IFS='|' read -r name env status says; do
    # shellcheck disable=SC2086 # ENV is words
    got=$(check "$name" $env)
    [ "$got" -eq "$status" ] || fail "$name: exit status $got, not $status: $(cat "$work/$name.out")"
    grep -qF -- "$says" "$work/$name.out" || fail "$name: does not say \"$says\": $(cat "$work/$name.out")"
done <<'CASES'
same|PLAIN=1|0|rebuilt as published, 2 file(s)
differs|CHANGE=x|1|differs from the published sum: bexalo_1.0_amd64.deb
not-rebuilt|DROP=1|1|not rebuilt: guida.html
not-published|EXTRA=1|1|rebuilt but not published: extra.zip
CASES

DOWNLOAD=$work/first
status=$(check download CHANGE=x)
[ "$status" -eq 1 ] || fail "with a download: exit status $status, not 1: $(cat "$work/download.out")"
grep -q "^differs: bexalo_1.0_amd64.deb" "$work/download.out" ||
    fail "with a download, the file that differs is not compared: $(cat "$work/download.out")"
unset DOWNLOAD

sed -i "s/$commit/$(printf '0%.0s' {1..40})/" "$repo/docs/releases.md"
status=$(check unpublished PLAIN=1)
[ "$status" -eq 2 ] || fail "a commit with no published sums: exit status $status, not 2: $(cat "$work/unpublished.out")"
grep -q "publishes no sums for $commit" "$work/unpublished.out" ||
    fail "a commit with no published sums is not refused: $(cat "$work/unpublished.out")"

finish "release check"
