#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from a built tree (default build/): the package puts the programs in
# /usr/games, so the tree's programs' folder is set to games for the package and set back after,
# and `cmake --install` of the same tree keeps its own folder. Nothing is compiled again.
# Usage: tools/pakke.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bygning="$(cd "${1:-$root/build}" && pwd)"
[ -f "$bygning/CMakeCache.txt" ] || { echo "not a configured build tree: $bygning" >&2; exit 1; }

foer="$(sed -n 's/^KVINT_PROGRAMMAPPE:[A-Z]*=//p' "$bygning/CMakeCache.txt")"
tilbage() { cmake -DKVINT_PROGRAMMAPPE="${foer:-bin}" "$bygning" >/dev/null; }
trap tilbage EXIT
cmake -DKVINT_PROGRAMMAPPE=games "$bygning" >/dev/null
cmake --build "$bygning" --target package
