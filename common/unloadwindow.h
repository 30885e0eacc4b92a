// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unloading a window: it disappears at once and is destroyed with its controls once the event that
// unloaded it has been handled.
#pragma once

class QWidget;

void unloadWindow(QWidget *window);
