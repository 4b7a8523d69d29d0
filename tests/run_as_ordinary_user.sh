#!/bin/sh
# Runs a test program as the ordinary user "nobody" when the tests run as root, so that the
# paths that differ for an ordinary user (a read-only folder stops the write) are taken too.
# Exit 77 (skipped) when not root, without the user, or when that user cannot run the program.
[ "$(id -u)" = 0 ] || exit 77
id nobody >/dev/null 2>&1 || exit 77
command -v setpriv >/dev/null 2>&1 || exit 77
scratch=$(mktemp -d) || exit 1
chmod 1777 "$scratch"
trap 'rm -rf "$scratch"' EXIT
as_user() {
    TMPDIR="$scratch" HOME="$scratch" setpriv --reuid=nobody --regid="$(id -g nobody)" \
        --clear-groups "$@"
}
as_user test -x "$1" || exit 77
as_user "$@"
