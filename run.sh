#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Kvint.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$root/tools/setup.sh"
kvint_install_missing
kvint_build "$root"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kvint needs a graphical desktop: no display found (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
    exit 1
fi
exec "$root/build/app/kvint" "$@"
