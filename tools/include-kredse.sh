#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the files of one or more folders depend on each other in a circle. A header and the
# sources that include it first are one unit (a program's main() is a unit of its own); an edge
# runs from a unit to every unit of the folders whose header it includes. Units are named by
# their file names, so the folders' headers must have names of their own.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: include-kredse.sh FOLDER..." >&2; exit 2; }
lokale() { grep -o '^#include "[^"]*\.h"' "$1" | sed 's/^#include "\(.*\)\.h"/\1/' || true; }
declare -A har
for mappe in "$@"; do
    for h in "$mappe"/*.h; do
        [ -e "$h" ] || continue
        navn="$(basename "$h" .h)"
        [ -z "${har[$navn]:-}" ] || { echo "$navn.h in more than one folder" >&2; exit 1; }
        har[$navn]=1
    done
done
{
    for mappe in "$@"; do
        for fil in "$mappe"/*.h "$mappe"/*.cpp; do
            [ -e "$fil" ] || continue
            navn="$(basename "$fil")"
            enhed="${navn%.*}"
            if [ "${navn##*.}" = cpp ] && ! grep -q '^int main(' "$fil"; then
                foerste="$(lokale "$fil" | head -n 1)"
                [ -n "$foerste" ] && [ -n "${har[$foerste]:-}" ] && enhed="$foerste"
            fi
            echo "$enhed $enhed"
            lokale "$fil" | while read -r maal; do
                if [ -n "${har[$maal]:-}" ] && [ "$maal" != "$enhed" ]; then echo "$enhed $maal"; fi
            done
        done
    done
} | tsort > /dev/null
