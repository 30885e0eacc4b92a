#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program's Debian source and binary packages in build-package/ the way Debian does:
# from the source release that scripts/release.sh makes, as the orig tarball, with the committed
# debian/ beside it, by dpkg-buildpackage, whose build runs every offscreen test (so the release
# tarball is built and tested here as well). VIVARUV_PACKAGE_NOCHECK=1 builds it with Debian's
# nocheck build option, without the tests and their programs, for where the same code has just
# been tested. Then checks them: lintian on the .changes (no tag that is not overridden, down to
# the pedantic ones), blhc on the build log (every hardening flag on every compiler and linker
# call), hardening-check and the control-flow marking on the program; and runs the package's own
# tests on the installed package with autopkgtest: the offscreen suites and the real-display suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-package"
"$root/scripts/install-deps.sh" dpkg-dev debhelper lintian blhc devscripts autopkgtest git xz-utils

"$root/scripts/release.sh"
version=$("$root/scripts/version.sh")
tarball="$root/build-release/vivaruv-$version.tar.xz"
package_version=$(git -C "$root" show HEAD:debian/changelog | dpkg-parsechangelog -l- -SVersion)
[ "${package_version%-*}" = "$version" ] || {
    echo "debian/changelog's $package_version is not a package of version $version: add an entry" >&2
    exit 1
}

# A clean copy: the release unpacked, and debian/ as committed.
rm -rf "$out"
mkdir -p "$out"
cp "$tarball" "$out/vivaruv_$version.orig.tar.xz"
tar -xJf "$out/vivaruv_$version.orig.tar.xz" -C "$out"
source_tree="$out/vivaruv-$version"
# (As a tree of its own, since the release leaves debian/ out.)
git -C "$root" archive --prefix=debian/ HEAD:debian | tar -x -C "$source_tree"

cd "$source_tree"
missing=$(dpkg-checkbuilddeps 2>&1 | sed -n 's/.*Unmet build dependencies: //p' | sed 's/([^)]*)//g') || true
[ -z "$missing" ] || "$root/scripts/install-deps.sh" $missing
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
log="$out/vivaruv_${package_version}_$arch.build"
build_options="parallel=$(nproc)"
[ -z "${VIVARUV_PACKAGE_NOCHECK:-}" ] || build_options+=" nocheck"
DEB_BUILD_OPTIONS="$build_options" dpkg-buildpackage -us -uc 2>&1 | tee "$log"
cd "$out"
changes="$out/vivaruv_${package_version}_$arch.changes"
deb="$out/vivaruv_${package_version}_$arch.deb"

depends=$(dpkg-deb --field "$deb" Depends)
echo "$(basename "$deb") depends on: $depends"
for needed in libqt6widgets6 fonts-liberation2 fonts-noto-ui-core fonts-noto-cjk qt6-translations-l10n; do
    grep -qw "$needed" <<<"$depends" || { echo "$deb does not depend on $needed" >&2; exit 1; }
done

# Every tag is shown, with its explanation; any that is not overridden in debian/ (where each
# override says why) fails the package, the informational and pedantic ones too.
lintian -EviIL +pedantic --fail-on error,warning,info,pedantic "$changes"
echo "lintian: no tag on the source or binary package that is not overridden"
# gcc makes position-independent executables by default on Debian 12, so dpkg-buildflags gives no
# -pie of its own for blhc to look for; read-only relocations bound at start-up are asked for.
blhc --bindnow "$log"
# Debian 12's blhc knows nothing of stack-clash and control-flow protection yet.
compiles=$(grep -E '^\[[0-9]+/[0-9]+\] /usr/bin/c\+\+ .* -c ' "$log") || {
    echo "no compilation found in $log" >&2
    exit 1
}
protection=(-fstack-clash-protection)
[ "$arch" != amd64 ] || protection+=(-fcf-protection)
for flag in "${protection[@]}"; do
    if grep -vqe " $flag " <<<"$compiles"; then
        echo "compiled without $flag:" >&2
        grep -ve " $flag " <<<"$compiles" >&2
        exit 1
    fi
done
echo "blhc: every hardening flag on every compiler and linker call, and ${protection[*]} on all $(wc -l <<<"$compiles") compilations"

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
rm -rf "$unpacked"
if [ "$(dpkg-architecture -qDEB_HOST_ARCH_CPU)" = amd64 ]; then
    objects=$(find "$source_tree/debian/build/CMakeFiles" -name '*.o' -path '*/vivaruv*.dir/*')
    for object in $objects; do
        readelf --notes "$object" | grep -q 'x86 feature: IBT, SHSTK' || {
            echo "$object is not built with control-flow protection" >&2
            exit 1
        }
    done
    echo "control-flow protection in all $(wc -w <<<"$objects") objects of the program's own code"
fi

# The package's tests on this machine, with the package installed: the offscreen suites from the
# build just made, and the real-display suite. VIVARUV_AUTOPKGTEST may name the one test to run.
only=()
[ -z "${VIVARUV_AUTOPKGTEST:-}" ] || only=(--test-name "$VIVARUV_AUTOPKGTEST")
autopkgtest "${only[@]}" --output-dir "$out/autopkgtest" "$source_tree/" "$deb" -- null
