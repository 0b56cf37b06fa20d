#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a built tree and fails on any error or warning of lintian.
# Exits 77 (skipped) when lintian or dpkg-shlibdeps is not installed.
# Usage: tools/lintian-pakke.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bygning="${1:?usage: lintian-pakke.sh BUILD_DIR}"
for vaerktoej in lintian dpkg-shlibdeps; do
    command -v "$vaerktoej" >/dev/null || { echo "not installed: $vaerktoej"; exit 77; }
done
rm -f "$bygning"/kvint_*.deb
"$root/tools/pakke.sh" "$bygning" >/dev/null
pakke=("$bygning"/kvint_*.deb)
[ -f "${pakke[0]}" ] || { echo "no package made in $bygning"; exit 1; }
echo "lintian ${pakke[0]}"
lintian --fail-on error,warning "${pakke[0]}"
