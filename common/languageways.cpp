// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languageways.h"

#include "translations.h"

const std::vector<LanguageWays> &languageWays()
{
    // A child reads the problem in the signs of their school books; docs/translations.md and each
    // language's record in docs/languages/ give the sources. The script faces are Noto's: the UI faces
    // of Arabic and Devanagari, whose letters keep within the lines the captions were made for, and
    // the Chinese or Japanese face as the language writes the characters the two share.
    static const std::vector<LanguageWays> languages{
        // The schools of Egypt and the Arab East write the Arabic-Indic digits.
        {"ar", {"times", "divide"}, "Noto Sans Arabic UI", u'\u0660', u'\u066a'},
        {"de", {"dot", "colon"}},
        {"es", {"times", "colon"}},
        {"fr", {"times", "colon"}},
        {"he", {"times", "colon", true}},
        {"hi", {"times", "divide"}, "Noto Sans Devanagari UI"},
        {"id", {"times", "colon"}},
        {"it", {"times", "colon"}},
        {"ja", {"times", "divide"}, "Noto Sans CJK JP"},
        {"nb", {"dot", "colon"}},
        {"nl", {"times", "colon"}},
        {"nn", {"dot", "colon"}},
        {"pl", {"dot", "colon"}},
        {"pt_BR", {"times", "divide"}},
        {"ru", {"dot", "colon"}},
        {"sv", {"dot", "slash"}},
        {"tr", {"times", "divide", false, true}},
        {"uk", {"dot", "colon"}},
        {"zh_CN", {"times", "divide"}, "Noto Sans CJK SC"},
    };
    return languages;
}

LanguageWays waysOf(const QString &language)
{
    for (const LanguageWays &ways : languageWays())
        if (language == QLatin1String(ways.language))
            return ways;
    return {"en", {}};
}

SchoolSigns schoolSigns(const QString &language)
{
    return waysOf(language).signs;
}

QString withLanguagesDigits(const QString &text)
{
    const LanguageWays ways = waysOf(textLanguage());
    if (ways.zeroDigit == u'0' && ways.percentSign == u'%')
        return text;
    QString shown = text;
    for (QChar &character : shown) {
        if (character >= u'0' && character <= u'9')
            character = QChar(char16_t(ways.zeroDigit + (character.unicode() - u'0')));
        else if (character == u'%')
            character = QChar(ways.percentSign);
    }
    return shown;
}
