#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the source release vivaruv-VERSION.tar.xz from the committed tree (HEAD) in
# build-release/, then proves it: unpacks it into an empty folder, builds it there with Debian's
# release flags and runs every test from it. Changes not committed are not in the release.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" git xz-utils desktop-file-utils appstream

# The version is the one CMakeLists.txt gives the project, as committed.
version=$(git show HEAD:CMakeLists.txt | sed -n 's/^project(vivaruv VERSION \([0-9.]*\) .*/\1/p')
[ -n "$version" ] || { echo "no project version in the committed CMakeLists.txt" >&2; exit 1; }
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "Note: the release is made from the last commit; changes not committed are left out." >&2
fi

name="vivaruv-$version"
out="$root/build-release"
rm -rf "$out"
mkdir -p "$out"
tarball="$out/$name.tar.xz"
# The files' times are the commit's, so the same commit gives the same tarball.
git archive --format=tar --prefix="$name/" HEAD | xz -9 >"$tarball"
echo "made $tarball"

# Built and tested as someone who downloaded it would: nothing but the tarball in an empty folder.
check="$out/check"
mkdir "$check"
tar -xJf "$tarball" -C "$check"
[ "$(ls -A "$check")" = "$name" ] || { echo "the tarball does not unpack into $name/ alone" >&2; exit 1; }
"$check/$name/scripts/configure-release.sh" "$check/$name" "$check/build" >/dev/null
cmake --build "$check/build"
ctest --test-dir "$check/build" --output-on-failure
echo "$tarball builds and passes its tests"
