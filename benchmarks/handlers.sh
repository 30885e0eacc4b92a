#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the drill window's handlers take: Start, Check and one clock tick, median and 99th percentile.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" libbenchmark-dev
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target handlers >/dev/null
"$root/build/benchmarks/handlers" "$@"
