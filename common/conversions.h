// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversions between the texts shown by the windows and the numbers the drill computes with.
#pragma once

#include <optional>
#include <QLocale>
#include <QString>
#include <QtGlobal>

// The text with every decimal digit of any script (full-width, Arabic-Indic, Devanagari, ...) written
// as the ASCII digit of the same value; everything else as it is.
QString WithAsciiDigits(const QString &text);

// The whole text as a number in the given locale: blanks around it, a sign, digits with the locale's
// decimal separator and digit grouping, and an exponent. The digits may be those of any script.
// Nothing when the text is anything else, including "nan", "inf" and numbers beyond the range of a
// double.
std::optional<double> ReadNumber(const QString &text, const QLocale &locale = QLocale());

// The longest leading decimal number of the text, with "." as the point, after leading blanks;
// 0 when the text does not start with one. A number too large for a double reads as an infinity.
double ReadLeadingNumber(const QString &text);

// The text read as ReadNumber reads it, then rounded as RoundToInteger rounds.
std::optional<qint16> ReadInteger(const QString &text, const QLocale &locale = QLocale());

// Decimal digits with "-" before a negative value; no blanks and no leading zeros.
QString IntegerText(qint16 value);

// The shortest decimal text of at most 15 significant digits, with "." as the point in every
// locale; whole values without a point. Every finite value's text reads back as a number.
QString NumberText(double value);

// The nearest signed 16-bit integer, an exact half going to the even neighbour; nothing when the
// result lies outside -32768..32767 or the value is not a number.
std::optional<qint16> RoundToInteger(double value);

// The result of one floating-point step, or nothing when the step was an invalid operation,
// a division by zero or an overflow.
std::optional<double> CheckedResult(double result);
