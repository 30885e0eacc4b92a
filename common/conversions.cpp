// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions.h"

#include <cmath>
#include <limits>

QString WithAsciiDigits(const QString &text)
{
    QString ascii = text;
    for (qsizetype at = 0; at < ascii.size(); ++at) {
        char32_t character = ascii[at].unicode();
        const bool pair
            = ascii[at].isHighSurrogate() && at + 1 < ascii.size() && ascii[at + 1].isLowSurrogate();
        if (pair)
            character = QChar::surrogateToUcs4(ascii[at], ascii[at + 1]);
        if (character < 0x80 || !QChar::isDigit(character)) {
            at += pair;
            continue;
        }
        ascii.replace(at, pair ? 2 : 1, QChar(char16_t(u'0' + QChar::digitValue(character))));
    }
    return ascii;
}

std::optional<double> ReadNumber(const QString &text, const QLocale &locale)
{
    // Input methods type full-width digits, and a learner may write the digits of their own script
    // whatever the number locale says: every locale also reads ASCII digits.
    bool ok = false;
    const double value = locale.toDouble(WithAsciiDigits(text), &ok);
    // QLocale takes "nan" and "inf" for numbers; to the drill they are text like any other.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int skipDigits(const QString &text, int at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

} // namespace

double ReadLeadingNumber(const QString &text)
{
    int start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;

    int end = start;
    if (end < text.size() && isSign(text[end]))
        ++end;
    const int integerStart = end;
    end = skipDigits(text, end);
    int digits = end - integerStart;
    if (end < text.size() && text[end] == u'.') {
        const int fractionStart = end + 1;
        end = skipDigits(text, fractionStart);
        digits += end - fractionStart;
    }
    if (digits == 0)
        return 0;

    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        int exponentStart = end + 1;
        if (exponentStart < text.size() && isSign(text[exponentStart]))
            ++exponentStart;
        const int exponentEnd = skipDigits(text, exponentStart);
        if (exponentEnd > exponentStart)
            end = exponentEnd;
    }

    // The prefix is plain C syntax. Qt gives an infinity for an overflow and 0 for an underflow,
    // flagging both as failures; either value is the right reading of such a prefix.
    return QLocale::c().toDouble(QStringView(text).mid(start, end - start));
}

std::optional<qint16> ReadInteger(const QString &text, const QLocale &locale)
{
    const std::optional<double> value = ReadNumber(text, locale);
    if (!value)
        return std::nullopt;
    return RoundToInteger(*value);
}

QString IntegerText(qint16 value)
{
    return QString::number(value);
}

QString NumberText(double value)
{
    // Rounded to 15 digits the largest doubles would read 1.79769313486232e+308, beyond every double;
    // they take the largest 15-digit text that still reads back instead.
    constexpr double largestReadable = 1.79769313486231e308;
    if (std::isfinite(value) && std::abs(value) > largestReadable)
        value = std::copysign(largestReadable, value);
    return QString::number(value, 'g', 15);
}

std::optional<qint16> RoundToInteger(double value)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

std::optional<double> CheckedResult(double result)
{
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}
