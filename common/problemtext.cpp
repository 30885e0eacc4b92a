// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problemtext.h"

#include "languageways.h"
#include "translations.h"

#include <cstring>
#include <QGuiApplication>

namespace {

// The character of a sign the drill window draws.
QString signCharacter(const char *sign)
{
    static constexpr struct
    {
        const char *name;
        char16_t character;
    } characters[] = {
        {"times", u'\u00d7'},
        {"dot", u'\u00b7'},
        {"divide", u'\u00f7'},
        {"colon", u':'},
        {"slash", u'/'},
    };
    for (const auto &character : characters)
        if (std::strcmp(character.name, sign) == 0)
            return QString(QChar(character.character));
    return QString();
}

QString operatorSign(ProblemType type)
{
    const SchoolSigns signs = schoolSigns(textLanguage());
    switch (type) {
    case ProblemType::Addition:
        return QStringLiteral("+");
    case ProblemType::Subtraction:
        return QStringLiteral("\u2212");
    case ProblemType::Multiplication:
        return signCharacter(signs.times);
    case ProblemType::Division:
        return signCharacter(signs.divide);
    }
    return QString();
}

} // namespace

namespace {

// A language whose schools write arithmetic from left to right keeps it so in a right-to-left window.
// Otherwise, in such a window, the problem runs from the right; it has no letter to say so, and a
// label would take text of numbers and signs alone for left-to-right text, with "=" away from the
// answer box: a right-to-left mark in front says it.
QString asTheSchoolWritesIt(QString text)
{
    if (QGuiApplication::isRightToLeft()) {
        if (schoolSigns(textLanguage()).leftToRightProblems)
            text = QChar(u'\u202a') + text + QChar(u'\u202c');
        else
            text.prepend(QChar(u'\u200f'));
    }
    return withLanguagesDigits(text);
}

} // namespace

QString problemText(ProblemType type, int left, int right, std::optional<int> answer)
{
    QString text = QStringLiteral("%1 %2 %3 =").arg(QString::number(left), operatorSign(type), QString::number(right));
    if (answer)
        text += u' ' + QString::number(*answer);
    return asTheSchoolWritesIt(text);
}

QString factText(ProblemType type, int left, int right)
{
    return asTheSchoolWritesIt(QStringLiteral("%1 %2 %3").arg(QString::number(left), operatorSign(type), QString::number(right)));
}

QString isolated(const QString &text)
{
    if (!QGuiApplication::isRightToLeft())
        return text;
    return QChar(u'\u2068') + text + QChar(u'\u2069');
}
