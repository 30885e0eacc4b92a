// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers find of the program's own windows: each is a frame, and the controls that only
// show part of another control's name are left out of what they read.
#pragma once

class QWidget;

// Makes the program's top-level windows frames for screen readers, which see a plain widget as
// a filler. Once is enough; every window of the program made afterwards follows it.
void installAccessibleWindows();

// Leaves the control out of the controls that screen readers find in its window: what it shows
// is read as part of another control's name.
void leaveToScreenReadersUnread(QWidget *control);
