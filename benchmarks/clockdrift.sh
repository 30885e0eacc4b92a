#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how well the drill's clock keeps time: a real run on the offscreen platform, to time-up.
# Usage: benchmarks/clockdrift.sh ["Two Minutes" | ... | "Eight Minutes"]   (takes that long)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" >/dev/null
cmake --build "$root/build" --target clockdrift >/dev/null
QT_QPA_PLATFORM=offscreen "$root/build/benchmarks/clockdrift" "${1:-Two Minutes}"
