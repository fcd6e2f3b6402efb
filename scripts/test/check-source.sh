#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
#
# The house rules a compiler does not check: every C++ file is in the house format (.clang-format),
# every shell script passes shellcheck, each folder of scripts/ sources only its own files and the
# shared library (scripts/build/), and every source, script and build file opens with its licence
# line. Run by ./test; prints what is wrong and fails.
set -euo pipefail
cd "$(dirname "$0")/../.."

# tracked PATTERN...: the checkout's files that match a PATTERN, one a line. None at all is an
# error: outside a git checkout, or with patterns that match nothing, a check would check nothing
# and pass. Called as list=$(tracked ...) on its own, so that its failure stops the script.
tracked() {
    local list
    if ! list=$(git ls-files -- "$@"); then
        echo "check-source.sh: git ls-files failed; the checks need a git checkout of the tree" >&2
        return 1
    fi
    if [ -z "$list" ]; then
        echo "check-source.sh: no files to check match $*" >&2
        return 1
    fi
    printf '%s\n' "$list"
}

status=0
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# One clang-format version, the same on every system: each major version lays out some code its own
# way and rejects the others' layout. Debian 12 and 13 both ship clang-format-19 (one of
# bexalo_build_packages).
clang_format=clang-format-19
list=$(tracked '*.cpp' '*.h')
mapfile -t cxx <<<"$list"
if ! "$clang_format" --dry-run --Werror "${cxx[@]}" 2>"$report"; then
    grep -E '^[^ ].*(warning|error):' "$report" | cut -d: -f1 | sort -u | sed 's/^/not in the house format: /'
    echo "fix with: $clang_format -i \$(git ls-files '*.cpp' '*.h')"
    status=1
fi

# Every shell script passes Debian's shellcheck, with the tree's settings (.shellcheckrc): any
# finding, of any level, fails.
list=$(tracked '*.sh' 'run' 'test' 'release' 'package-*' '.ci/run')
mapfile -t scripts <<<"$list"
if ! shellcheck "${scripts[@]}" >"$report" 2>&1; then
    cat "$report"
    echo "shellcheck finds the above; fix the scripts (or, where a finding is wrong, say why beside a directive)"
    status=1
fi

# Each folder of scripts/ sources only its own files and the shared library, scripts/build/ (the
# set-up and the builds that the tests, the release tools and the generators all need), so that a
# folder's files can be read, moved or changed knowing who reads them. A source's path is taken
# from its text: one through dirname is relative to the file's folder, one after a variable
# ($BEXALO_ROOT, $root and the like) to the top of the tree; one named by a variable alone (as
# clean-system.sh's "source $script") cannot be read here and is left out.
shared=scripts/build
list=$(tracked 'scripts/*.sh')
mapfile -t libraries <<<"$list"
source_line="(^|[;&|({[:space:]'\"])(source|\\.)[[:space:]]+([^;&|[:space:]]*\\.sh)(.*)"
for f in "${libraries[@]}"; do
    folder=${f%/*}
    number=0
    while IFS= read -r text || [ -n "$text" ]; do
        number=$((number + 1))
        [[ $text =~ ^[[:space:]]*# ]] && continue
        # "$(dirname ...)" becomes @DIR@, so that a path is one word.
        while [[ $text =~ (.*)\$\(dirname[^\)]*\)(.*) ]]; do
            text=${BASH_REMATCH[1]}@DIR@${BASH_REMATCH[2]}
        done
        while [[ $text =~ $source_line ]]; do
            path=${BASH_REMATCH[3]//[\"\']/}
            text=${BASH_REMATCH[4]}
            if [[ $path == @DIR@/* ]]; then
                path=$folder/${path#@DIR@/}
            elif [[ $path =~ ^\$\{?[A-Za-z0-9_]+\}?(/.*)$ ]]; then
                path=.${BASH_REMATCH[1]}
            elif [[ $path == *\$* ]]; then
                continue
            else
                path=$folder/$path
            fi
            path=$(realpath -m --relative-to=. "$path")
            target=${path%/*}
            if [ "$target" != "$folder" ] && [ "$target" != "$shared" ]; then
                echo "$f:$number: sources $path, of another folder: a file of $folder/ sources only its own folder's files and the shared library, $shared/ (move what both need there, or to the folder that owns it)"
                status=1
            fi
        done
    done <"$f"
done

# Files that cannot hold a comment (JSON, WAV, the licence text itself) are left out.
list=$(tracked '*.cpp' '*.h' '*.sh' '*.py' '*.js' '*.mjs' '*.cmake' '*.nsi' '*.html' \
    '*.in' 'CMakeLists.txt' '*/CMakeLists.txt' 'run' 'test' 'release' 'package-*' '.ci/run' '*.desktop' '*.xml' '*.6' \
    '.clang-format' '.gitignore' '.shellcheckrc')
mapfile -t licensed <<<"$list"
for f in "${licensed[@]}"; do
    if ! head -n 5 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later\|SPDX-License-Identifier: CC0-1.0'; then
        echo "no licence line: $f"
        status=1
    fi
done
exit $status
