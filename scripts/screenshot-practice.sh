#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves screenshots of the teacher's practice options under Xvfb, with a window manager for the
# frames: the settings window, a run without a clock with the right answer shown, and the review of
# the misses. Also saves what the command line says in the language: --help and a refused setting.
# Usage: scripts/screenshot-practice.sh [output folder]   (default: screenshots/practice)
# Extra arguments for Xvfb's screen may come in SCREEN (default 1024x768x24), and Qt's scale factor
# in QT_SCALE_FACTOR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/screenshots/practice}
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" xvfb xauth openbox
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target screenshot-practice vivaruv >/dev/null
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 ${SCREEN:-1024x768x24} -dpi 96" \
    bash -c 'openbox >/dev/null 2>&1 & sleep 1; "$0" "$1"' "$root/build/scripts/screenshot-practice" "$out"
"$root/build/vivaruv" --help >"$out/help.txt"
settings=$(mktemp -d)
mkdir -p "$settings/home/vivaruv"
printf '[Run]\nProblems=1000\n' >"$settings/home/vivaruv/vivaruv.conf"
XDG_CONFIG_HOME="$settings/home" XDG_CONFIG_DIRS="$settings/etc" timeout 3 "$root/build/vivaruv" -platform offscreen \
    2>"$out/refused-setting.txt" || true
rm -rf "$settings"
echo "screenshots in $out"
