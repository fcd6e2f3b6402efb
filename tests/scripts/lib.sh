# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# Sourced by the scripts' own tests: the tree ($root), a working folder of the test's own ($work,
# removed when the test ends, after script_test_cleanup, which a test may redefine; the scripts
# under test make their temporary files there too), and the tally of failed checks:
#   fail WHY          counts a failed check and says why
#   finish WHAT       says that every check of WHAT passed, or fails the test
set -euo pipefail
# shellcheck disable=SC2034 # for the tests that source this file
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
export TMPDIR=$work
script_test_cleanup() { :; }
trap 'script_test_cleanup; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
finish() {
    [ "$failures" -eq 0 ] && echo "$1: all checks passed"
    exit $((failures > 0))
}
