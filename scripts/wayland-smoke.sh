#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on Wayland: starts it on weston's headless compositor with Qt's wayland platform, goes
# from the title window to the information window and back, on to the drill window, opens and closes
# the two messages of Start and exits.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" weston qt6-wayland dbus at-spi2-core python3-pyatspi
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target vivaruv >/dev/null
/usr/bin/python3 "$root/scripts/wayland-smoke.py" "$root/build/vivaruv"
