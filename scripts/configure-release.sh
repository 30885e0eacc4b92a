#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures a release build with the flags Debian builds its packages with, all hardening on:
# stack protector, fortified functions, stack-clash and control-flow protection, read-only
# relocations bound at start-up, position-independent code.
# Usage: scripts/configure-release.sh source-folder build-folder [cmake arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source_dir=$1
build_dir=$2
shift 2
"$root/scripts/install-deps.sh" dpkg-dev
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
# dpkg-buildflags has stack-clash and control-flow protection from dpkg 1.22 on (the hardening
# features stackclash and branch); Debian 12's dpkg 1.21 lacks them, so they are added here.
extra=(-fstack-clash-protection)
case "$(dpkg-architecture -qDEB_HOST_ARCH_CPU)" in
    amd64 | i386) extra+=(-fcf-protection) ;;
esac
for flag in "${extra[@]}"; do
    [[ " $cxxflags " == *" $flag "* ]] || cxxflags+=" $flag"
done
ldflags=$(dpkg-buildflags --get LDFLAGS)
# CMake reads no CPPFLAGS, so the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's, as
# Debian's own CMake builds do. Build type None: the optimisation comes from the flags alone. Given
# on the command line, the flags replace those of an earlier configuration of the same folder.
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    "$@"
