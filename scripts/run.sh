#!/usr/bin/env bash
# Builds the program and opens it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
exec "$root/build/vivaruv"
