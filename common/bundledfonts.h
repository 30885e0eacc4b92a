// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts that come with the program where the system may lack them.
#pragma once

// Makes the fonts in the "fonts" folder beside the program known to Qt. Only the Windows build
// brings fonts along; a Linux distribution installs them as packages. Needs a QGuiApplication.
void addBundledFonts();
