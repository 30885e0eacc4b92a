#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the binary packages twice from the committed tree, as the package is built (the source
# release with debian/ beside it), with as much between the two builds as one machine allows:
# folders of different names and depths, clocks a year apart (libfaketime), different locales,
# time zones, umasks and numbers of jobs. Then compares the packages byte for byte and shows any
# difference with diffoscope. The tests are left out (nocheck): nothing of theirs is packaged.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" dpkg-dev debhelper faketime diffoscope-minimal
"$root/scripts/release.sh" >/dev/null
version=$("$root/scripts/version.sh")
tarball="$root/build-release/vivaruv-$version.tar.xz"
out="$root/build-reproducible"
rm -rf "$out"

first="$out/first/vivaruv-$version"
second="$out/second/a/much/longer/path/to/the/sources"
for tree in "$first" "$second"; do
    mkdir -p "$tree"
    tar -xJf "$tarball" -C "$tree" --strip-components=1
    git -C "$root" archive --prefix=debian/ HEAD:debian | tar -x -C "$tree"
done

echo "building in $first"
(cd "$first" && umask 022 && DEB_BUILD_OPTIONS="nocheck parallel=1" LC_ALL=C.UTF-8 TZ=UTC \
    dpkg-buildpackage -us -uc -b) >"$out/first.log" 2>&1 || { tail -n 30 "$out/first.log" >&2; exit 1; }
echo "building in $second, 397 days later by the clock"
(cd "$second" && umask 002 && DEB_BUILD_OPTIONS="nocheck parallel=2" LC_ALL=C LANGUAGE=de:fr \
    TZ=Pacific/Kiritimati faketime -f +397d dpkg-buildpackage -us -uc -b) >"$out/second.log" 2>&1 ||
    { tail -n 30 "$out/second.log" >&2; exit 1; }

# Compared with each other, and with the packages of scripts/package.sh if it has run, which
# were built with their tests.
status=0
for deb in "$(dirname "$first")"/*.deb; do
    for other in "$(dirname "$second")/$(basename "$deb")" "$root/build-package/$(basename "$deb")"; do
        [ -e "$other" ] || continue
        if cmp -s "$deb" "$other"; then
            echo "$(basename "$deb"): the same as $other ($(sha256sum <"$deb" | cut -c1-16)...)"
        else
            echo "$(basename "$deb") differs from $other:" >&2
            diffoscope "$deb" "$other" >&2 || true
            status=1
        fi
    done
done
exit $status
