#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks through the program's windows under Xvfb, with a window manager for the frames, and saves
# a screenshot of each.
# Usage: scripts/screenshot.sh [output folder]   (default: screenshots/)
# Extra arguments for Xvfb's screen may come in SCREEN (default 1024x768x24), and Qt's scale factor
# in QT_SCALE_FACTOR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/screenshots}
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" xvfb xauth openbox
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target screenshot >/dev/null
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 ${SCREEN:-1024x768x24} -dpi 96" \
    bash -c 'openbox >/dev/null 2>&1 & sleep 1; "$0" "$1"' "$root/build/scripts/screenshot" "$out"
echo "screenshots in $out"
