#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) The bexalo developers
# A newcomer's first ./test, as an ordinary account in a terminal with one package missing: sudo's
# password prompt is shown, what is typed there is not echoed, and the run goes on once it is
# answered. And an install asked for from the background of the terminal (a part, a job) fails at
# once and says what to install, rather than waiting for ever on a prompt nobody sees.
# Stand-ins for sudo (it prompts on the terminal as the real one does, echo off first), apt-get,
# dpkg-query, cmake and ctest; ./test runs in a copy of the tree, under a pseudo-terminal
# (pty_session.py), as nobody when this test runs as root.
set -euo pipefail
# shellcheck source=tests/scripts/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=scripts/build/common.sh
source "$root/scripts/build/common.sh"
# shellcheck disable=SC2317 # called by the exit trap of lib.sh
script_test_cleanup() { pkill -KILL -f "$work/" 2>/dev/null || true; }

tree=$work/tree
state=$work/state
bin=$work/bin
mkdir -p "$state/installed" "$bin" "$work/home"
bexalo_copy_tree "$tree"
# The house-format check needs the real tools and time; it is not what is tried here.
printf '#!/bin/sh\nexit 0\n' > "$tree/scripts/test/check-source.sh"

# One package missing: the window manager of the end-to-end tests.
absent=openbox
cat > "$bin/dpkg-query" <<STUB
#!/bin/bash
pkg=\${*: -1}
if [ "\$pkg" = $absent ] && [ ! -e "$state/installed/\$pkg" ]; then exit 1; fi
printf 'install ok installed'
STUB
cat > "$bin/apt-get" <<STUB
#!/bin/bash
echo "apt-get \$*" >> "$state/apt"
[ "\$1" != install ] || for a; do case \$a in -*|install) ;; *) touch "$state/installed/\$a" ;; esac; done
STUB
# As the real sudo: the terminal's echo off, then the prompt, then the password, which it
# remembers for the session's later calls; -n never asks, and goes on only when it remembers.
cat > "$bin/sudo" <<STUB
#!/bin/bash
remembered=$state/sudo-remembered
if [ "\$1" = -n ]; then
    shift
    [ -e "\$remembered" ] || { echo "sudo: a password is required" >&2; exit 1; }
elif [ ! -e "\$remembered" ]; then
    exec 3<>/dev/tty || exit 1
    stty -echo <&3 || exit 1
    printf '[sudo] password for %s: ' "\$(id -un)" >&3
    IFS= read -r password <&3
    stty echo <&3
    printf '\\n' >&3
    [ "\$password" = segreto ] || { echo "Sorry, try again." >&2; exit 1; }
    touch "\$remembered"
fi
exec "\$@"
STUB
for tool in cmake ctest; do
    printf '#!/bin/sh\necho "%s stand-in: $*"\n' "$tool" > "$bin/$tool"
done
chmod +x "$bin"/*

# As nobody, where this runs as root: the folders it writes to are nobody's, and all it reads is
# in the test's own folder (the clone may lie where nobody may not look, as under /root).
cp "$root/tests/scripts/pty_session.py" "$bin/"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work"
    chown -R nobody: "$tree" "$state" "$work/home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
session() {
    (cd "$work" && "${as_user[@]}" env PATH="$bin:$PATH" HOME="$work/home" TMPDIR="$work/home" BEXALO_SANITIZERS=no \
        python3 "$bin/pty_session.py" "$@")
}

# The whole ./test linux: the prompt comes, the password is not echoed, the run goes on.
if ! session --answer segreto -- bash "$tree/test" linux > "$work/out" 2>&1; then
    fail "./test linux with a package missing, as a user at a terminal, did not get through: $(cat "$work/out")"
fi
grep -q '\[sudo\] password for' "$work/out" || fail "sudo's prompt was not shown: $(cat "$work/out")"
grep -q segreto "$work/out" && fail "the password was echoed to the terminal: $(cat "$work/out")"
grep -q "install .*$absent" "$state/apt" 2>/dev/null || fail "the missing package was not installed: $(cat "$state/apt" 2>/dev/null)"
grep -q "ctest stand-in" "$work/out" || fail "the run did not go on to the tests after the install: $(cat "$work/out")"

# An install from a process group of its own, as a part of ./test runs: it fails at once, naming
# the command to run first.
rm -f "$state/installed/$absent" "$state/sudo-remembered"
# shellcheck disable=SC2016 # the script runs in a shell of its own
script='source "$1/scripts/build/common.sh"; set -m; ( bexalo_install_packages '"$absent"' ) & wait $! && echo installed'
if session -- bash -c "$script" bash "$tree" > "$work/out" 2>&1; then
    fail "an install from the background of the terminal succeeded without a password: $(cat "$work/out")"
fi
grep -q "sudo apt-get install $absent" "$work/out" || fail "an install from the background does not say what to install: $(cat "$work/out")"
grep -q "timed out" "$work/out" && fail "an install from the background waited: $(cat "$work/out")"

finish "sudo's prompt"
