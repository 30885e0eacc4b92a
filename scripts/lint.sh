#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks what a distribution checks besides the package itself: every file's licence and
# copyright (reuse lint) and debian/copyright's agreement with it, the manual page (mandoc and
# groff, not even a style remark), the AppStream metainfo (appstreamcli, pedantic) and the
# desktop file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/install-deps.sh" reuse python3-debian mandoc groff-base appstream desktop-file-utils

reuse lint
/usr/bin/python3 scripts/check-copyright.py "$root"

# Named as installed: mandoc checks the section in the name against the page's own.
pages=$(mktemp -d)
trap 'rm -rf "$pages"' EXIT
page=$pages/vivaruv.1
sed "s/@PROJECT_VERSION@/0.0.0/" docs/vivaruv.1.in >"$page"
mandoc -T lint -W style "$page"
groff -ww -z -man "$page" 2>&1 | { if grep .; then exit 1; fi; }
echo "manual page: no remarks from mandoc or groff"

metainfo=desktop/org.vivaruv.Vivaruv.metainfo.xml
remarks=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || { echo "$remarks"; exit 1; }
echo "$remarks"
# The one pedantic remark let pass: the id has capitals. It names the desktop file and the icons as
# well, and desktops know the program by it, so it stays.
if grep -E '^\s*[EWIP]:' <<<"$remarks" | grep -vq 'P: org.vivaruv.Vivaruv:[0-9]*: cid-contains-uppercase-letter'; then
    echo "appstreamcli has remarks on $metainfo" >&2
    exit 1
fi

desktop-file-validate desktop/org.vivaruv.Vivaruv.desktop
echo "desktop file: valid"
