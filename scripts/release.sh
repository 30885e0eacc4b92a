#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the source release vivaruv-VERSION.tar.xz from the committed tree (HEAD) in
# build-release/ and checks that it unpacks into its own folder. Changes not committed are not in
# the release. scripts/package.sh builds the Debian package from it, which builds it and runs its
# tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh" git xz-utils

version=$("$root/scripts/version.sh")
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

# Unpacked as someone who downloaded it would: into its own folder, with nothing beside it and
# without the Debian packaging. scripts/package.sh builds the Debian package from it, and so builds
# it and runs its tests.
listing=$(tar -tJf "$tarball")
if grep -qv "^$name/" <<<"$listing"; then
    echo "the tarball does not unpack into $name/ alone" >&2
    exit 1
fi
if grep -q "^$name/debian/" <<<"$listing"; then
    echo "the tarball carries debian/, which is kept out of the release" >&2
    exit 1
fi
