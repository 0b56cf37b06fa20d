#!/bin/sh
# Makes a seed corpus for kvint-fuzz from the files a real session writes: the first byte of each
# seed picks the reader, as in KvintFuzz.cpp. Usage: fuzz/korpus.sh DATA_HOME KORPUS
set -eu
data="$1/Kvintmappe"
ud="$2"
mkdir -p "$ud"
seed() { # selector file
    [ -f "$2" ] || return 0
    { printf "\\$(printf '%03o' "$1")"; cat "$2"; } > "$ud/seed-$1-$(basename "$2" | tr ' ' _)"
}
for f in "$data"/*/Spil/*.kvi; do seed 0 "$f"; seed 7 "$f"; done
for f in "$data"/*/Egenskaber/*.opt; do seed 1 "$f"; done
for f in "$data"/*/Paneler/*.par; do seed 2 "$f"; done
for f in "$data"/*/Egenskaber/billede.txt; do seed 4 "$f"; done
printf '\0031\n200\n200\n1\n0\n' > "$ud/seed-3-mainegenskaber"
printf '\005100\n200\n900\n600\n250\n' > "$ud/seed-5-information"
printf '\006360\n300\n' > "$ud/seed-6-urlboks"
ls "$ud" | wc -l
