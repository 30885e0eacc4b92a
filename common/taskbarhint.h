// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a window off taskbars and pagers, where the window system lets a program ask for it.
#pragma once

class QWidget;

// Call before the window is mapped: while it is being shown, once it has its native window. On X11
// the window then carries the EWMH states _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER;
// it also asks for the focus, which some window managers give no such window by themselves.
// Wayland and the offscreen platform have no such request, and nothing is done there.
void keepOffTaskbar(QWidget *window);
