// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unloadwindow.h"

#include <QWidget>

void unloadWindow(QWidget *window)
{
    // Hidden rather than closed: closing the last visible window would end the program, and the
    // window that takes its place may come only after this one has gone.
    window->hide();
    window->deleteLater();
}
