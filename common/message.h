// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's messages: modal, one OK button, no icon, the program's title as caption.
#pragma once

class QString;
class QWidget;

// Returns when the user has closed the message.
void showMessage(QWidget *window, const QString &text);
