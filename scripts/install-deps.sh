#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing: by default those that building and testing need,
# otherwise the packages named on the command line.
set -euo pipefail
if [ $# -gt 0 ]; then
    packages=("$@")
else
    # qt6-tools-dev and qt6-l10n-tools compile the translations; qt6-translations-l10n has Qt's own;
    # libxcb1-dev (found through pkgconf) lets the title window talk to the X11 window manager, and
    # libfontconfig-dev lets the program read the list of fonts while it connects to the display;
    # adwaita-qt6 brings the Adwaita styles, whose tall lists tst_themes lays out; the Noto fonts
    # write the Arabic, Devanagari, Chinese and Japanese that Liberation Sans lacks.
    packages=(g++ cmake ninja-build pkgconf qt6-base-dev libxcb1-dev libfontconfig-dev qt6-tools-dev qt6-l10n-tools
        qt6-translations-l10n fonts-liberation2 fonts-noto-ui-core fonts-noto-cjk libbenchmark-dev adwaita-qt6)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Another install may be running (a second build, a desktop session's updates): wait for it.
lock=(-o DPkg::Lock::Timeout=900)
apt-get "${lock[@]}" update -qq
apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
