// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drop-down lists as screen readers find them: their chosen item is their text.
#pragma once

// Makes every drop-down list of the program tell screen readers its chosen item as its text, which
// they read as the list's value after its caption ("Problems combo box Division"). Once is enough.
void installSpokenLists();

class QComboBox;

// Tells screen readers each item of the opened list as it becomes current, from the first on, in words
// they can say.
void speakOpenedListItems(QComboBox *list);
