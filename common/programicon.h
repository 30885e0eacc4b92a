// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon: a window seen in perspective, drawn here rather than read from files, so that
// starting the program decodes no pictures.
#pragma once

#include <QList>

class QIcon;
class QImage;
class QString;

QIcon programIcon();

// The icon's two smallest pictures, which title bars show: quickly made and quickly sent to the
// display, for a window that is to appear at once and takes the whole icon later.
QIcon smallProgramIcon();

// The icon's picture of the given size in pixels: placed pixel by pixel at 16 and 32 pixels, where
// smoothing would blur the one-pixel outline, and drawn smoothly at larger sizes.
QImage programIconPicture(int size);

// The sizes of the icon's pictures, in pixels.
QList<int> programIconSizes();

// The icon as a scalable picture, the same design drawn as shapes, for the desktop's scalable icon.
QString programIconSvg();
