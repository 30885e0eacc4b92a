// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the schools of each language the program speaks write multiplication and division.
#pragma once

class QString;

struct SchoolSigns
{
    const char *times;  // the sign picture of a multiplication: "times" (×), "dot" (·)
    const char *divide; // of a division: "divide" (÷), "colon" (:), "slash" (/)
};

// The signs for the language of the program's texts ("de", "pt_BR"); the English school's × and ÷
// for English and any language whose schools write those.
SchoolSigns schoolSigns(const QString &language);
