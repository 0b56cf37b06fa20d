#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a seed corpus for kvint-fuzz from the files a real session writes, small pictures and the
# shipped help files: the first byte of each seed picks the reader, as in KvintFuzz.cpp.
# Usage: fuzz/korpus.sh DATA_HOME KORPUS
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
for f in "$data"/*/Historik/*.csv; do seed 13 "$f"; done
for f in "$data"/*/rekorder.csv; do seed 17 "$f"; done
printf '\0031\n200\n200\n1\n0\n' > "$ud/seed-3-mainegenskaber"
printf '\005100\n200\n900\n600\n250\n' > "$ud/seed-5-information"
printf '\006360\n300\n' > "$ud/seed-6-urlboks"
# The kept tables are megabytes: their beginnings, header included, start the table readers.
for f in "${XDG_CACHE_HOME:-$HOME/.cache}"/Kvint/perfekt-spil-*.tabel; do
    [ -f "$f" ] && { printf '\016'; head -c 4096 "$f"; } > "$ud/seed-14-$(basename "$f")"
done
for f in "${XDG_CACHE_HOME:-$HOME/.cache}"/Kvint/perfekt-chancer-*.tabel; do
    [ -f "$f" ] && { printf '\017'; head -c 4096 "$f"; } > "$ud/seed-15-$(basename "$f")"
done
hjaelp="$(dirname "$0")/../resources/Struktur/Kvint"
seed 11 "$hjaelp/struktur.txt"
seed 12 "$hjaelp/data.txt"
# Pictures of each kind, when ImageMagick is there to make them.
if command -v convert >/dev/null; then
    tmp=$(mktemp -d)
    convert -size 40x30 gradient:red-blue "$tmp/a.jpg"
    convert -size 16x12 gradient:gray "$tmp/g.jpg" && convert "$tmp/g.jpg" -colorspace Gray "$tmp/g.jpg"
    convert -size 24x20 plasma:fractal -type truecolor "BMP3:$tmp/b.bmp"
    convert -size 32x32 xc:yellow -fill black -draw "circle 16,16 16,4" "$tmp/i.ico"
    convert -size 12x10 xc:none -fill blue -draw "rectangle 2,2 8,6" "$tmp/p.png"
    convert -size 8x6 gradient:white-black -type palette "$tmp/q.png"
    seed 8 "$tmp/a.jpg"; seed 8 "$tmp/g.jpg"; seed 9 "$tmp/b.bmp"; seed 10 "$tmp/i.ico"
    seed 16 "$tmp/p.png"; seed 16 "$tmp/q.png"
    rm -r "$tmp"
fi
ls "$ud" | wc -l
