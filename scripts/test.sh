#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The tests run the desktop's validators over the installed desktop and metainfo files.
"$root/scripts/install-deps.sh" desktop-file-utils appstream
# A class's folder for the kept answers is tried as the README sets it up, with an access list.
"$root/scripts/install-deps.sh" acl
# The real-display suite: a display, a window manager, a taskbar, real X input, the accessibility bus
# and its Python client, the X property readers, screenshots, qt6ct to switch the theme, and the Orca
# screen reader.
"$root/scripts/install-deps.sh" xvfb openbox tint2 xdotool dbus at-spi2-core python3-pyatspi x11-utils x11-xserver-utils x11-xkb-utils \
    imagemagick qt6ct orca
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure
