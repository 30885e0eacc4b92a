// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon: a window seen in perspective.
#pragma once

class QIcon;

QIcon programIcon();
