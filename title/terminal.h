// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text for the terminal the program was started from: its help, its version, its mistakes.
#pragma once

#include <cstdio>

class QString;

// Writes text to standard output or standard error. On Windows, where the program has no console
// of its own, it goes to the console of the program that started it, in UTF-8 where that is a pipe
// or a file, and into a message box where there is none.
void writeToTerminal(FILE *stream, const QString &text);
