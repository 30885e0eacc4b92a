#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and every test with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# and runs the tests there: any memory error, leak or undefined behaviour fails the test it happens in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DVIVARUV_SANITIZE=ON
cmake --build "$root/build-asan" -j 2
# The real-display suite drives the program of the plain build and runs in scripts/test.sh.
ctest --test-dir "$root/build-asan" --output-on-failure --label-exclude desktop
