#!/bin/sh
# kvint-autoplay keeps the table for perfect play where the game keeps it, in the user's cache
# folder, and a second run reads it back instead of working it out again.
set -eu
prog=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CACHE_HOME="$tmp/cache"
run() { "$prog" --games 200 --players p,1 --seed 7 --jobs 1 | grep '^player'; }
run > "$tmp/first.txt"
fil="$XDG_CACHE_HOME/Kvint/perfekt-spil-100.tabel"
if [ ! -s "$fil" ]; then
  echo "no table kept at $fil"
  exit 1
fi
before=$(stat -c %y "$fil")
run > "$tmp/second.txt"
after=$(stat -c %y "$fil")
if [ "$before" != "$after" ]; then
  echo "the second run wrote the table again ($before, $after)"
  exit 1
fi
# the table read back plays as the one worked out
cmp "$tmp/first.txt" "$tmp/second.txt"
grep -q 'profile p average' "$tmp/first.txt"
