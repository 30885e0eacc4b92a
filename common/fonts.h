// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the program's windows write with: the faces chosen for the design and the language's
// script, those that come with the program where the system may lack them, and the system's list of
// fonts, read early.
#pragma once

#include <QStringList>
#include <thread>

class QFont;

// The faces a window names, as far as this machine has them: the first installed of the faces the
// controls were made for, and the face of the script of the language the texts are in, where it
// needs one and it is installed. Qt looks through fontconfig's whole list of faces for every named
// face it cannot find, and for every script whenever more than one face is named: naming only faces
// that are here spares it both where it can.
QStringList designFamilies();

// "MS Sans Serif", or where it is missing a sans-serif with the same widths, at the given size.
QFont designFont(double points);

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
