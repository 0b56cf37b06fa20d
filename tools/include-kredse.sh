#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the files of a folder depend on each other in a circle. A header and the sources
# that include it first are one unit (a program's main() is a unit of its own); an edge runs from
# a unit to every unit of the same folder whose header it includes.
set -euo pipefail
mappe="${1:?usage: include-kredse.sh FOLDER}"
cd "$mappe"
lokale() { grep -o '^#include "[^"]*\.h"' "$1" | sed 's/^#include "\(.*\)\.h"/\1/' || true; }
{
    for fil in *.h *.cpp; do
        [ -e "$fil" ] || continue
        enhed="${fil%.*}"
        if [ "${fil##*.}" = cpp ] && ! grep -q '^int main(' "$fil"; then
            foerste="$(lokale "$fil" | head -n 1)"
            [ -n "$foerste" ] && [ -e "$foerste.h" ] && enhed="$foerste"
        fi
        echo "$enhed $enhed"
        lokale "$fil" | while read -r maal; do
            if [ -e "$maal.h" ] && [ "$maal" != "$enhed" ]; then echo "$enhed $maal"; fi
        done
    done
} | tsort > /dev/null
