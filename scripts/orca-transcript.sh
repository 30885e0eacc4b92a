#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vivaruv developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints what the Orca screen reader says during a short drill (Start, three answers, Stop).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" xvfb openbox xdotool dbus at-spi2-core python3-pyatspi imagemagick orca
"$root/scripts/build.sh"
/usr/bin/python3 "$root/tests/desktop/orca_transcript.py" "$root/build/vivaruv"
