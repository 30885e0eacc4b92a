// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programicon.h"

#include <QIcon>

QIcon programIcon()
{
    // One icon for every window, so its pictures are read once. Every size the program ships goes
    // in: window switchers, docks and taskbars take the largest, and screens with two or more device
    // pixels to a pixel need the larger ones even for a small picture.
    static const QIcon icon = [] {
        QIcon icon;
        for (const int size : {16, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/icon/vivaruv-%1.png").arg(size), QSize(size, size));
        return icon;
    }();
    return icon;
}
