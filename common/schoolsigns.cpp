// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schoolsigns.h"

#include <QString>

SchoolSigns schoolSigns(const QString &language)
{
    // A child reads the problem in the signs of their school books; docs/translations.md gives the
    // source for each language.
    static constexpr struct
    {
        const char *language;
        SchoolSigns signs;
    } schools[] = {
        {"de", {"dot", "colon"}},
        {"es", {"times", "colon"}},
        {"fr", {"times", "colon"}},
        {"it", {"times", "colon"}},
        {"nl", {"times", "colon"}},
        {"ru", {"dot", "colon"}},
    };
    for (const auto &school : schools)
        if (language == QLatin1String(school.language))
            return school.signs;
    return {"times", "divide"};
}
