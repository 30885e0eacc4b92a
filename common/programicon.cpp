// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programicon.h"

#include <QIcon>

QIcon programIcon()
{
    // One icon for every window, so its pictures are read once.
    static const QIcon icon = [] {
        QIcon icon;
        icon.addFile(QStringLiteral(":/icon/vivaruv-16.png"), QSize(16, 16));
        icon.addFile(QStringLiteral(":/icon/vivaruv-32.png"), QSize(32, 32));
        return icon;
    }();
    return icon;
}
