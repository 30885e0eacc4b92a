// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A libFuzzer target for the conversions between text and numbers: any bytes as text in two locales,
// any eight bytes as a double, and the properties the drill relies on beyond not crashing.
#include "common/conversions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <QByteArray>
#include <QLocale>
#include <QString>

namespace {

[[noreturn]] void fail(const char *property, const QString &text)
{
    std::fprintf(stderr, "property broken: %s\n  on \"%s\"\n", property, text.toUtf8().constData());
    std::abort();
}

void require(bool holds, const char *property, const QString &text)
{
    if (!holds)
        fail(property, text);
}

QString doubleText(double value)
{
    return QString::asprintf("%.17g", value);
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Blanks, an optional sign, digits with at most one ".", blanks: the plain numbers both readers know.
bool isPlainNumber(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    bool point = false;
    for (; at < text.size() && !isBlank(text[at]); ++at) {
        if (text[at] == u'.' && !point)
            point = true;
        else if (!isDigit(text[at]))
            return false;
    }
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at == text.size();
}

// Any bytes made into a plain number: each byte picks a character, and the characters are arranged as
// leading blanks, a sign only at the front, digits with the first point, and the other blanks behind.
QString plainNumberFrom(const std::uint8_t *data, std::size_t size)
{
    static constexpr char16_t alphabet[] = u" \t+-0123456789.";
    QString lead, body, trail;
    bool point = false;
    for (std::size_t i = 0; i < size; ++i) {
        const QChar c(alphabet[data[i] % (std::size(alphabet) - 1)]);
        if (isBlank(c))
            (body.isEmpty() ? lead : trail).append(c);
        else if (c == u'+' || c == u'-') {
            if (body.isEmpty())
                body.append(c);
        } else if (c == u'.') {
            if (!point)
                body.append(c);
            point = true;
        } else
            body.append(c);
    }
    return lead + body + trail;
}

const QLocale &commaLocale()
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german;
}

void checkNumberText(double value)
{
    const QString text = NumberText(value);
    if (!std::isfinite(value))
        return;
    require(!text.isEmpty() && !text.contains(u' ') && !text.contains(u','), "NumberText is plain",
        doubleText(value));
    const std::optional<double> readBack = ReadNumber(text, QLocale::c());
    require(readBack.has_value(), "ReadNumber reads NumberText of a finite value", doubleText(value));
    require(NumberText(*readBack) == text, "NumberText(ReadNumber(NumberText(x))) is NumberText(x)",
        doubleText(value));
}

void checkRoundToInteger(double value)
{
    const std::optional<qint16> rounded = RoundToInteger(value);
    if (rounded) {
        const double distance = std::abs(*rounded - value);
        require(distance <= 0.5, "RoundToInteger is within one half", doubleText(value));
        require(
            distance < 0.5 || *rounded % 2 == 0, "RoundToInteger takes a half to even", doubleText(value));
    } else {
        require(std::isnan(value) || value < -32768 || value > 32767,
            "RoundToInteger fails only outside -32768..32767", doubleText(value));
    }
}

void checkText(const QString &text)
{
    for (const QLocale &locale : {QLocale::c(), commaLocale()}) {
        const std::optional<double> number = ReadNumber(text, locale);
        require(!number || std::isfinite(*number), "ReadNumber gives a finite number", text);
        const std::optional<qint16> integer = ReadInteger(text, locale);
        require(integer == (number ? RoundToInteger(*number) : std::nullopt),
            "ReadInteger is ReadNumber then RoundToInteger", text);
        if (number) {
            checkNumberText(*number);
            checkRoundToInteger(*number);
        }
        require(ReadNumber(WithAsciiDigits(text), locale) == number,
            "ReadNumber reads the digits of every script as ASCII digits", text);
    }
    const double leading = ReadLeadingNumber(text);
    require(!std::isnan(leading), "ReadLeadingNumber gives a number", text);
}

// The plain number in the digits of another script, full-width or Devanagari, say.
QString inDigitsFrom(const QString &plain, char16_t zero)
{
    QString written = plain;
    for (QChar &c : written) {
        if (isDigit(c))
            c = QChar(char16_t(zero + (c.unicode() - u'0')));
    }
    return written;
}

// On a plain number both readers agree; ReadNumber refuses only what lies beyond a double's range,
// which ReadLeadingNumber reads as an infinity, or as 0 for a tiny non-zero number.
void checkPlainNumber(const QString &text)
{
    const std::optional<double> number = ReadNumber(text, QLocale::c());
    for (const char16_t zero : {u'\uFF10', u'\u0660', u'\u0966'})
        require(ReadNumber(inDigitsFrom(text, zero), QLocale::c()) == number,
            "a number in the digits of another script reads as in ASCII digits", text);
    const double leading = ReadLeadingNumber(text);
    const bool anyDigit = std::any_of(text.begin(), text.end(), isDigit);
    if (!anyDigit) {
        require(!number && leading == 0, "a plain text without digits is no number", text);
        return;
    }
    if (number) {
        require(leading == *number, "ReadLeadingNumber agrees with ReadNumber", text);
        return;
    }
    const bool nonZeroDigit
        = std::any_of(text.begin(), text.end(), [](QChar c) { return c > u'0' && c <= u'9'; });
    require(std::isinf(leading) || (leading == 0 && nonZeroDigit),
        "ReadNumber refuses a plain number only beyond a double's range", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkText(utf8);
    if (isPlainNumber(utf8))
        checkPlainNumber(utf8);

    // The same bytes as UTF-16 reach every code unit, lone surrogates and controls included.
    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * 2);
    checkText(utf16);

    const QString plain = plainNumberFrom(data, size);
    require(isPlainNumber(plain), "the fuzzer builds plain numbers", plain);
    checkText(plain);
    checkPlainNumber(plain);

    for (std::size_t at = 0; at + sizeof(double) <= size; at += sizeof(double)) {
        double value;
        std::memcpy(&value, data + at, sizeof value);
        checkNumberText(value);
        checkRoundToInteger(value);
    }
    return 0;
}
