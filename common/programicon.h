// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon: a window seen in perspective, drawn here rather than read from files, so that
// starting the program decodes no pictures.
#pragma once

class QIcon;
class QImage;

QIcon programIcon();

// The icon's picture of the given size in pixels: placed pixel by pixel at 16 and 32 pixels, where
// smoothing would blur the one-pixel outline, and drawn smoothly at larger sizes.
QImage programIconPicture(int size);
