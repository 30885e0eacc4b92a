#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer target for the conversions with clang in build-fuzz/ and runs it for a while.
# Usage: scripts/fuzz.sh [seconds]   (default 3600; CI runs 60)
# The corpus grows in build-fuzz/corpus from the seeds in fuzz/corpus/conversions; an input that
# breaks a property is saved in build-fuzz/artifacts and can be replayed by passing its path to
# build-fuzz/fuzz/conversions_fuzzer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-3600}
build="$root/build-fuzz"

"$root/scripts/install-deps.sh" clang-14 libclang-rt-14-dev cmake ninja-build qt6-base-dev
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DVIVARUV_FUZZ=ON -DBUILD_TESTING=OFF \
    >/dev/null
cmake --build "$build" -j 2 --target conversions_fuzzer

mkdir -p "$build/corpus" "$build/artifacts"
log="$build/fuzz.log"
echo "Fuzzing the conversions for $seconds s; the log is in $log"
status=0
"$build/fuzz/conversions_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/" \
    "$build/corpus" "$root/fuzz/corpus/conversions" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "The fuzzer failed; the input that broke a property is in $build/artifacts" >&2
    exit "$status"
fi
grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec)' "$log"
