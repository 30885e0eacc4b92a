// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: it opens the window, or prints the help or the version, or says what
// is wrong with the arguments, without a window and without needing a display.
#pragma once

#include <QStringList>

// Whether the arguments, the program's name first, ask for the window: no option but Qt's own
// (-platform, -style, ...) and no other argument. Needs no application object.
bool commandLineOpensWindow(const QStringList &arguments);
bool commandLineOpensWindow(int argc, char *argv[]);

// Whether the window asked for is the settings window for teachers and parents (--settings).
bool commandLineAsksForSettings(const QStringList &arguments);

// For arguments that do not open the window: prints the help or the version on standard output, or
// what is wrong on standard error, and gives the exit status. Needs a QCoreApplication.
int answerCommandLine();
