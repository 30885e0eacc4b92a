#!/usr/bin/env bash
# How long the drill window's handlers take: Start, Check and one clock tick, median and 99th percentile.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" libbenchmark-dev
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target handlers >/dev/null
"$root/build/benchmarks/handlers" "$@"
