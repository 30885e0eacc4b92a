// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the program's windows write with: those that come with it where the system may lack
// them, and the system's list of fonts, read early.
#pragma once

#include <thread>

// Makes the fonts in the "fonts" folder beside the program known to Qt. Only the Windows build
// brings fonts along; a Linux distribution installs them as packages. Needs a QGuiApplication.
void addBundledFonts();

// Reads fontconfig's configuration and its caches of the installed fonts on another thread while
// it lives, so that this, most of the work of measuring the first text, overlaps the connection to
// the display that QApplication makes. Made before the QApplication; once wait() returns, Qt finds
// fontconfig ready. Does nothing where Qt does not use fontconfig (Windows).
class FontListReader
{
public:
    FontListReader();
    ~FontListReader();
    void wait();
    FontListReader(const FontListReader &) = delete;
    FontListReader &operator=(const FontListReader &) = delete;

private:
    std::thread m_reader;
};
