#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the monkey test long: random user actions over the whole program, restarted whenever it ends.
# Usage: scripts/monkey.sh [actions] [seed]   (default a million actions and a seed from the clock)
# A failure prints its seed and the last actions; VIVARUV_MONKEY_TRACE=1 prints every action.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
actions=${1:-1000000}
seed=${2:-$(date +%s)}
"$root/scripts/build.sh" >/dev/null
mkdir -p "$root/build/tests/runtime" && chmod 700 "$root/build/tests/runtime"
echo "Monkey: $actions actions with seed $seed"
# QtTest would end the test function after five minutes; a long run may take an hour.
QTEST_FUNCTION_TIMEOUT=86400000 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root/build/tests/runtime" \
    VIVARUV_MONKEY_ACTIONS="$actions" VIVARUV_MONKEY_SEED="$seed" \
    "$root/build/tests/tst_monkey" -maxwarnings 0 survivesRandomUserActions
