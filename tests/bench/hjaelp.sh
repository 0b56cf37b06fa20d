#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A command-line program answers --help with its usage on standard output and --version with its
# name and version, both with exit 0; a wrong argument is told in English on standard error, with
# the usage, and exit 2.
set -eu
prog=$1
version=$2
navn=$(basename "$prog")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fejl() { echo "$navn: $*"; exit 1; }

"$prog" --help > "$tmp/ud" 2> "$tmp/fejl" || fejl "--help did not exit 0"
head -n 1 "$tmp/ud" | grep -q "^usage: $navn " || fejl "--help gave no usage: $(head -n 1 "$tmp/ud")"
[ ! -s "$tmp/fejl" ] || fejl "--help wrote to standard error"
# Every line of the usage ends where it should: no message runs into the next line.
if grep -q "[a-z]$navn" "$tmp/ud"; then fejl "usage lines run together"; fi

[ "$("$prog" --version)" = "$navn $version" ] || fejl "--version did not say '$navn $version'"

status=0
"$prog" --no-such-option 1 > "$tmp/ud" 2> "$tmp/fejl" || status=$?
[ "$status" -eq 2 ] || fejl "a wrong argument gave exit $status"
[ ! -s "$tmp/ud" ] || fejl "a wrong argument wrote to standard output"
grep -q "^usage: $navn " "$tmp/fejl" || fejl "a wrong argument gave no usage"
if LC_ALL=C grep -q "[^ -~]" "$tmp/fejl"; then fejl "not plain English: $(cat "$tmp/fejl")"; fi
echo "$navn: ok"
