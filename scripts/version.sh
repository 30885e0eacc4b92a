#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the program's version, which project() in CMakeLists.txt states: as committed (HEAD), or
# as the working tree has it with --working-tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --working-tree ]; then
    cmakelists=$(cat "$root/CMakeLists.txt")
else
    cmakelists=$(git -C "$root" show HEAD:CMakeLists.txt)
fi
version=$(sed -n 's/^project(vivaruv VERSION \([0-9.]*\)[ )].*/\1/p' <<<"$cmakelists")
[ -n "$version" ] || { echo "no project version in CMakeLists.txt" >&2; exit 1; }
echo "$version"
