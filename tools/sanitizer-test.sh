#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ and
# runs every test there, headless.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DKVINT_SANITIZE=ON \
    -DKVINT_BENCH=OFF
cmake --build "$root/build-sanitize" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The optimal-play solver's tests (label "lang") take hours without optimisation, and a whole
# game through the accessibility bus (label "atspi") runs the unoptimised program at the pace of
# a display; the normal run has them.
ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$(nproc)" -LE "lang|atspi"
