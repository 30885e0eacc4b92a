#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program's Debian package into build-package/package/ with Debian's hardening flags,
# checks it with lintian (no error, no warning) and hardening-check, installs it on this machine
# with apt-get and starts the installed program for a moment, on the offscreen platform, to see
# that it runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-package"
# dpkg-shlibdeps, which finds the packages of the libraries the program links, comes with dpkg-dev;
# lintian and hardening-check (devscripts) judge the package.
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" dpkg-dev lintian devscripts
"$root/scripts/configure-release.sh" "$root" "$build" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build"
rm -rf "$build/package"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build/package"

cd "$build/package"
debs=(./*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
depends=$(dpkg-deb --field "$deb" Depends)
echo "$deb depends on: $depends"
for needed in libqt6widgets6 fonts-liberation2 qt6-translations-l10n; do
    grep -qw "$needed" <<<"$depends" || { echo "$deb does not depend on $needed" >&2; exit 1; }
done

# Every tag lintian reports is shown; errors and warnings fail the package. The overrides in the
# package itself say why each overridden tag does not apply.
lintian --info --display-info --fail-on error,warning "$deb"
echo "lintian: no errors or warnings"

unpacked=$(mktemp -d)
dpkg-deb --extract "$deb" "$unpacked"
binary="$unpacked/usr/bin/vivaruv"
# Two of hardening-check's tests fail on every program built on Debian 12, Debian's own Qt programs
# (/usr/lib/qt6/bin/qtdiag) and /usr/bin/ls among them, so they are checked here by other means:
# - Control flow integrity looks for the IBT and SHSTK marking of the whole program, which the
#   linker gives only when every object has it; Debian 12's glibc start files (Scrt1.o, crti.o,
#   crtn.o) do not. Every object of the program's own code must carry it.
# - Fortify Source looks for fortified libc calls; the program's only calls that _FORTIFY_SOURCE
#   could protect are memcpy, memmove and memset inside Qt's containers, whose sizes are known
#   only at run time, so the compiler leaves them plain. Any other unprotected call fails.
hardening-check --nofortify --nocfprotection "$binary"
unprotected=$({ hardening-check --verbose "$binary" || true; } | sed -n 's/^[[:space:]]*unprotected: //p' | sort -u)
if grep -qvxE 'memcpy|memmove|memset' <<<"$unprotected"; then
    echo "unprotected libc calls besides those of Qt's containers: $unprotected" >&2
    exit 1
fi
objects=$(find "$build/CMakeFiles" -name '*.o' -path '*/vivaruv*.dir/*')
for object in $objects; do
    readelf --notes "$object" | grep -q 'x86 feature: IBT, SHSTK' || {
        echo "$object is not built with control-flow protection" >&2
        exit 1
    }
done
echo "control-flow protection in all $(wc -w <<<"$objects") objects of the program's own code"
rm -rf "$unpacked"

# Reinstalled, so that a package rebuilt with the same version replaces the one installed before.
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$deb"
program=$(dpkg-query -L vivaruv | grep '/bin/vivaruv$')

# Started away from the build, it must find all it needs where the package put it.
cd /
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)
[ "$version" = "Vivaruv $(dpkg-deb --field "$build/package/$deb" Version)" ] || {
    echo "the installed $program --version says: $version" >&2
    exit 1
}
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
