// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers hear of the drill window: each counter by its row and value ("Correct: 3"), the
// clock ("Time Left: 1:59"), the two lists by their rows, the signs as words and the problem as a
// whole ("7 times 8"), made from the texts the window shows at the moment they are asked for.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// A factory for QAccessible::installFactory: interfaces for the drill window's labels and lists.
// Other objects, and the drill window's buttons and answer box, keep the interfaces Qt gives them.
QAccessibleInterface *drillAccessibleInterface(const QString &className, QObject *object);
