#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the package tells the desktop: the AppStream metadata, the desktop entry it names
# and the manual pages. Exits 77 (skipped) when the checking tools are not installed.
set -euo pipefail
metainfo="${1:?usage: valider-pakke.sh METAINFO DESKTOP MANPAGE...}"
desktop="${2:?usage: valider-pakke.sh METAINFO DESKTOP MANPAGE...}"
shift 2
for vaerktoej in appstreamcli desktop-file-validate groff; do
    command -v "$vaerktoej" >/dev/null || { echo "not installed: $vaerktoej"; exit 77; }
done
fejl=0
appstreamcli validate --no-net "$metainfo" || fejl=1
desktop-file-validate "$desktop" || fejl=1
# The metadata must name the desktop entry that is installed.
id="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")"
if [ "$id" != "$(basename "$desktop")" ]; then
    echo "launchable '$id' is not the desktop entry $(basename "$desktop")"
    fejl=1
fi
grep -q '^Categories=.*\bGame;' "$desktop" || { echo "no Game category in $desktop"; fejl=1; }
grep -q '^Keywords=' "$desktop" || { echo "no keywords in $desktop"; fejl=1; }
for side in "$@"; do
    advarsler="$(groff -k -man -ww -z "$side" 2>&1)"
    if [ -n "$advarsler" ]; then
        echo "$side: $advarsler"
        fejl=1
    fi
done
exit "$fejl"
