#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game of Kvint through the desktop's accessibility bus, as a screen reader's user
# would: a virtual display, a session bus with the accessibility bus, the program, and
# spil_via_atspi.py. Exit 77 (skipped) only when the display or the bus cannot start.
# Usage: spil.sh PATH-TO-KVINT
set -uo pipefail
kvint="$1"
her="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python=/usr/bin/python3 # Debian's, which has the pyatspi module
launcher=/usr/libexec/at-spi-bus-launcher

for v in Xvfb openbox dbus-run-session dbus-send; do
    command -v "$v" >/dev/null || { echo "skipped: $v is missing"; exit 77; }
done
[ -x "$launcher" ] || { echo "skipped: $launcher is missing"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }

tmp="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# A display number of its own, so parallel runs and other displays do not meet.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
done
[ -s "$tmp/display" ] || { echo "skipped: Xvfb did not start"; cat "$tmp/xvfb.log"; exit 77; }
export DISPLAY=":$(head -n1 "$tmp/display")"
# A window manager gives the keyboard's keys to the active window, as on a desktop.
openbox >"$tmp/wm.log" 2>&1 &
wm_pid=$!

export KVINT="$kvint" KVINT_TMP="$tmp" PYTHON="$python" LAUNCHER="$launcher" HER="$her"
dbus-run-session -- bash -c '
    "$LAUNCHER" --launch-immediately >"$KVINT_TMP/bus.log" 2>&1 &
    launcher_pid=$!
    oppe=0
    for _ in $(seq 100); do
        if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1; then oppe=1; break; fi
        sleep 0.1
    done
    if [ "$oppe" != 1 ]; then
        echo "skipped: the accessibility bus did not start"; cat "$KVINT_TMP/bus.log"
        kill "$launcher_pid" 2>/dev/null; exit 77
    fi
    mkdir -p "$KVINT_TMP/data" "$KVINT_TMP/cache"
    XDG_DATA_HOME="$KVINT_TMP/data" XDG_CACHE_HOME="$KVINT_TMP/cache" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 \
        "$KVINT" >"$KVINT_TMP/kvint.log" 2>&1 &
    kvint_pid=$!
    "$PYTHON" "$HER/spil_via_atspi.py" "$kvint_pid"
    svar=$?
    if [ "$svar" != 0 ]; then
        echo "--- kvint:"; tail -n 30 "$KVINT_TMP/kvint.log"
        # A picture of the screen at the failure, where asked for and possible.
        if [ -n "${KVINT_SKAERMBILLEDE:-}" ] && command -v import >/dev/null; then
            import -window root "$KVINT_SKAERMBILLEDE" && echo "screen: $KVINT_SKAERMBILLEDE"
        fi
    fi
    kill "$kvint_pid" 2>/dev/null
    wait "$kvint_pid" 2>/dev/null
    kill "$launcher_pid" 2>/dev/null
    exit "$svar"
'
