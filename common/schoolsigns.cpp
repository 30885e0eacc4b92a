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
        {"he", {"times", "colon", true}},
        {"id", {"times", "colon"}},
        {"it", {"times", "colon"}},
        {"nb", {"dot", "colon"}},
        {"nl", {"times", "colon"}},
        {"nn", {"dot", "colon"}},
        {"pl", {"dot", "colon"}},
        {"ru", {"dot", "colon"}},
        {"sv", {"dot", "slash"}},
        {"tr", {"times", "divide", false, true}},
        {"uk", {"dot", "colon"}},
    };
    for (const auto &school : schools)
        if (language == QLatin1String(school.language))
            return school.signs;
    return {"times", "divide"};
}
