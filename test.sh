#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$root/tools/setup.sh"
# The package's metadata, desktop entry and manual pages are checked by these tools, and the
# package itself is built (dpkg-shlibdeps) and checked by lintian.
kvint_install_missing appstream desktop-file-utils groff-base dpkg-dev lintian
# A whole game is played through the accessibility bus under a virtual display with a window
# manager, the gallery by keys.
kvint_install_missing at-spi2-core python3-pyatspi dbus-x11 xvfb openbox
kvint_build "$root"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
