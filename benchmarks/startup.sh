#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of vivaruv against a bare Qt Widgets program, under Xvfb.
# Usage: benchmarks/startup.sh [runs]   (default 15 runs of each, after a warm-up)
# BUILD_DIR chooses the build to measure (default build/); the release build with Debian's flags:
#   scripts/configure-release.sh . build-hardened && BUILD_DIR=build-hardened benchmarks/startup.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" xvfb xauth python3-xlib
build=${BUILD_DIR:-$root/build}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target vivaruv bareqt >/dev/null
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    /usr/bin/python3 "$root/benchmarks/startup.py" "$build/vivaruv" "$build/benchmarks/bareqt" "${1:-15}"
