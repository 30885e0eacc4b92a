// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The black of the program's design, kept where it reads on the window's background and given up for
// the palette's text colour where it would not: on dark and high-contrast backgrounds.
#pragma once

#include <QColor>

class QPalette;

// How far two colours stand apart, from 1 (the same) to 21 (black on white), as accessibility
// guidelines measure it.
double contrastRatio(const QColor &a, const QColor &b);

// Whether black reads on the palette's window background, as text must.
bool blackReads(const QPalette &palette);

// Black where it reads on the palette's window background, otherwise the palette's text colour, or
// white where even that would not read.
QColor designBlack(const QPalette &palette);
