#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of the first folder includes a header of one of the other folders: the first
# lies below them and must build without them. A header of the same name in both counts as well,
# since an include could not tell the two apart.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: lag-under.sh FOLDER ABOVE..." >&2; exit 2; }
under=$1
shift
fejl=0
for fil in "$under"/*.h "$under"/*.cpp; do
    [ -e "$fil" ] || continue
    while read -r h; do
        for over in "$@"; do
            if [ -e "$over/$h" ]; then
                echo "$fil includes $over/$h"
                fejl=1
            fi
        done
    done < <(grep -o '^#include "[^"]*"' "$fil" | sed 's/^#include "\(.*\)"/\1/' || true)
done
exit $fejl
