#!/usr/bin/env bash
# Starts the program's windows under Xvfb and saves screenshots of them.
# Usage: scripts/screenshot.sh [output folder] (default: screenshots/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/screenshots}
"$root/scripts/install-deps.sh" xvfb xauth
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target screenshot
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$root/build/scripts/screenshot" "$out"
echo "screenshots in $out"
