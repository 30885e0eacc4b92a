#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program's Debian package into build/package/, installs it on this machine with apt-get
# and starts the installed program for a moment, on the offscreen platform, to see that it runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# dpkg-shlibdeps, which finds the packages of the libraries the program links, comes with dpkg-dev.
"$root/scripts/install-deps.sh" dpkg-dev
"$root/scripts/build.sh"
rm -rf "$root/build/package"
cpack --config "$root/build/CPackConfig.cmake" -G DEB -B "$root/build/package"

cd "$root/build/package"
debs=(./*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
depends=$(dpkg-deb --field "$deb" Depends)
echo "$deb depends on: $depends"
for needed in libqt6widgets6 fonts-liberation2; do
    grep -qw "$needed" <<<"$depends" || { echo "$deb does not depend on $needed" >&2; exit 1; }
done

# Reinstalled, so that a package rebuilt with the same version replaces the one installed before.
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$deb"
program=$(dpkg-query -L vivaruv | grep '/bin/vivaruv$')

# Started away from the build, it must find all it needs where the package put it.
cd /
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(mktemp -d) "$program" &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    echo "the installed $program ended by itself within two seconds (status $status)" >&2
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "the installed $program ran until it was stopped"
