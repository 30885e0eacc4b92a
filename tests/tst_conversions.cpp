// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/conversions.h"

#include <cmath>
#include <limits>
#include <QTest>

using OptionalNumber = std::optional<double>;
using OptionalInteger = std::optional<qint16>;
Q_DECLARE_METATYPE(OptionalNumber)
Q_DECLARE_METATYPE(OptionalInteger)

namespace QTest {
template <> char *toString(const OptionalNumber &value)
{
    return value ? QTest::toString(*value) : qstrdup("nothing");
}
template <> char *toString(const OptionalInteger &value)
{
    return value ? QTest::toString(*value) : qstrdup("nothing");
}
} // namespace QTest

class TestConversions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void readNumber_data();
    void readNumber();
    void readNumberFollowsTheDefaultLocale();
    void readNumberTakesTheDigitsOfAnyScript_data();
    void readNumberTakesTheDigitsOfAnyScript();
    void readLeadingNumber_data();
    void readLeadingNumber();
    void readInteger_data();
    void readInteger();
    void integerText_data();
    void integerText();
    void numberText_data();
    void numberText();
    void numberTextIgnoresTheLocale();
    void numberTextOfEveryFiniteValueReadsBack_data();
    void numberTextOfEveryFiniteValueReadsBack();
    void roundToInteger_data();
    void roundToInteger();
    void checkedResult_data();
    void checkedResult();
};

void TestConversions::readNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalNumber>("expected");

    const OptionalNumber none;
    const struct
    {
        const char *text;
        OptionalNumber inC;
        OptionalNumber inGerman;
    } rows[] = {
        {"12", 12, 12},
        {" 12 ", 12, 12},
        {"+12", 12, 12},
        {"012", 12, 12},
        {"12,0", none, 12},
        {"12.0", 12, none},
        {"1.000", 1, 1000},
        {"1,000", 1000, 1},
        {"1.5e2", 150, none},
        {"1,5e2", none, 150},
        {"-7", -7, -7},
        {"12abc", none, none},
        {"", none, none},
        {"   ", none, none},
        {"abc", none, none},
        {"1 2", none, none},
        {"nan", none, none},
        {"inf", none, none},
        {"-inf", none, none},
        {"1e400", none, none},
        {"-1e400", none, none},
    };
    for (const auto &row : rows) {
        QTest::addRow("C \"%s\"", row.text) << "C" << QString::fromLatin1(row.text) << row.inC;
        QTest::addRow("de_DE \"%s\"", row.text) << "de_DE" << QString::fromLatin1(row.text) << row.inGerman;
    }
}

void TestConversions::readNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(OptionalNumber, expected);

    QCOMPARE(ReadNumber(text, QLocale(locale)), expected);
}

void TestConversions::readNumberFollowsTheDefaultLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(ReadNumber(QStringLiteral("12,5")), OptionalNumber(12.5));
    QCOMPARE(ReadNumber(QStringLiteral("12.5")), OptionalNumber());
}

void TestConversions::readNumberTakesTheDigitsOfAnyScript_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalNumber>("expected");

    const OptionalNumber none;
    QTest::newRow("full-width in C") << "C" << QStringLiteral("\uFF15\uFF16") << OptionalNumber(56);
    QTest::newRow("full-width in Japanese")
        << "ja_JP" << QStringLiteral("\uFF15\uFF16") << OptionalNumber(56);
    QTest::newRow("full-width with a decimal comma in German")
        << "de_DE" << QStringLiteral("\uFF11\uFF12,\uFF15") << OptionalNumber(12.5);
    QTest::newRow("Arabic-Indic in C") << "C" << QStringLiteral("\u0665\u0666") << OptionalNumber(56);
    QTest::newRow("Arabic-Indic in German")
        << "de_DE" << QStringLiteral("\u0665\u0666") << OptionalNumber(56);
    QTest::newRow("Arabic-Indic with the Arabic decimal separator")
        << "ar_EG" << QStringLiteral("\u0661\u0662\u066B\u0665") << OptionalNumber(12.5);
    QTest::newRow("ASCII in Egyptian Arabic") << "ar_EG"
                                              << "56" << OptionalNumber(56);
    QTest::newRow("Persian in Arabic") << "ar_EG" << QStringLiteral("\u06F5\u06F6") << OptionalNumber(56);
    QTest::newRow("Devanagari in Hindi") << "hi_IN" << QStringLiteral("\u096B\u096C") << OptionalNumber(56);
    QTest::newRow("Bengali in C") << "C" << QStringLiteral("\u09EB\u09EC") << OptionalNumber(56);
    QTest::newRow("Thai in C") << "C" << QStringLiteral("\u0E55\u0E56") << OptionalNumber(56);
    QTest::newRow("mixed scripts") << "C" << QStringLiteral("5\uFF16") << OptionalNumber(56);
    QTest::newRow("negative zero full-width") << "C" << QStringLiteral("-\uFF10") << OptionalNumber(-0.0);
    // Beyond the first plane: the mathematical bold digits.
    QTest::newRow("mathematical bold") << "C" << QStringLiteral("\U0001D7D3\U0001D7D4") << OptionalNumber(56);
    // Numbers that are not written with decimal digits stay text.
    QTest::newRow("superscript") << "C" << QStringLiteral("5\u00B2") << none;
    QTest::newRow("circled") << "C" << QStringLiteral("\u2464") << none;
    QTest::newRow("Roman numeral") << "C" << QStringLiteral("\u216B") << none;
    QTest::newRow("full-width letters after digits") << "C" << QStringLiteral("\uFF15\uFF16\uFF41") << none;
    QTest::newRow("full-width digits apart") << "C" << QStringLiteral("\uFF15 \uFF16") << none;
    QTest::newRow("lone surrogate") << "C" << QString(QChar(0xD835)) << none;
}

void TestConversions::readNumberTakesTheDigitsOfAnyScript()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(OptionalNumber, expected);

    const OptionalNumber number = ReadNumber(text, QLocale(locale));
    QCOMPARE(number, expected);
    if (number)
        QCOMPARE(std::signbit(*number), std::signbit(*expected));
}

void TestConversions::readLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("a number alone") << "56" << 56.0;
    QTest::newRow("the number before letters") << "12abc" << 12.0;
    QTest::newRow("leading blanks skipped") << "  \t7.5x" << 7.5;
    QTest::newRow("sign") << "-3" << -3.0;
    QTest::newRow("fraction without whole part") << ".5" << 0.5;
    QTest::newRow("point without fraction") << "5." << 5.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent without digits is left out") << "1e+" << 1.0;
    QTest::newRow("comma ends the number") << "1,5" << 1.0;
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
    QTest::newRow("blank ends the number") << "1 2" << 1.0;
    QTest::newRow("fifteen digits") << "0.666666666666667" << 0.666666666666667;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("two signs") << "+-1" << 0.0;
    QTest::newRow("nan is no number") << "nan" << 0.0;
    QTest::newRow("inf is no number") << "inf" << 0.0;
    QTest::newRow("non-ASCII digits") << QStringLiteral("\u0661\u0662") << 0.0;
    QTest::newRow("too large") << "1e999" << std::numeric_limits<double>::infinity();
    QTest::newRow("too small") << "1e-999" << 0.0;
}

void TestConversions::readLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);

    QCOMPARE(ReadLeadingNumber(text), expected);
}

void TestConversions::readInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalInteger>("expected");

    QTest::newRow("two-digit seconds") << "59" << OptionalInteger(59);
    QTest::newRow("00 reads as 0") << "00" << OptionalInteger(0);
    QTest::newRow("half to even, down") << "2.5" << OptionalInteger(2);
    QTest::newRow("half to even, up") << "3.5" << OptionalInteger(4);
    QTest::newRow("largest") << "32767" << OptionalInteger(32767);
    QTest::newRow("overflow") << "32768" << OptionalInteger();
    QTest::newRow("not a number") << "abc" << OptionalInteger();
}

void TestConversions::readInteger()
{
    QFETCH(QString, text);
    QFETCH(OptionalInteger, expected);

    QCOMPARE(ReadInteger(text, QLocale::c()), expected);
}

void TestConversions::integerText_data()
{
    QTest::addColumn<qint16>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint16(0) << "0";
    QTest::newRow("one digit") << qint16(7) << "7";
    QTest::newRow("negative") << qint16(-5) << "-5";
    QTest::newRow("largest") << qint16(32767) << "32767";
    QTest::newRow("smallest") << qint16(-32768) << "-32768";
}

void TestConversions::integerText()
{
    QFETCH(qint16, value);
    QFETCH(QString, expected);

    QCOMPARE(IntegerText(value), expected);
}

void TestConversions::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole number without point") << 99.0 << "99";
    QTest::newRow("one eighth") << 0.125 << "0.125";
    QTest::newRow("two thirds in 15 digits") << 2.0 / 3 << "0.666666666666667";
    QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << "0.3";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -1.5 << "-1.5";
    QTest::newRow("large") << 1e20 << "1e+20";
}

void TestConversions::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(NumberText(value), expected);
}

void TestConversions::numberTextIgnoresTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(NumberText(0.125), QStringLiteral("0.125"));
    QCOMPARE(NumberText(1234567), QStringLiteral("1234567"));
}

void TestConversions::numberTextOfEveryFiniteValueReadsBack_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const double largest = std::numeric_limits<double>::max();
    QTest::newRow("two thirds") << 2.0 / 3 << "0.666666666666667";
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<double>::denorm_min() << "4.94065645841247e-324";
    QTest::newRow("1e308") << 1e308 << "1e+308";
    QTest::newRow("last value that rounds down") << 1.79769313486231e308 << "1.79769313486231e+308";
    // Rounding to 15 digits would go past the largest double.
    QTest::newRow("largest double") << largest << "1.79769313486231e+308";
    QTest::newRow("most negative double") << -largest << "-1.79769313486231e+308";
    QTest::newRow("just below the largest") << std::nextafter(largest, 0.0) << "1.79769313486231e+308";
}

void TestConversions::numberTextOfEveryFiniteValueReadsBack()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    const QString text = NumberText(value);
    QCOMPARE(text, expected);
    const OptionalNumber readBack = ReadNumber(text, QLocale::c());
    QVERIFY(readBack);
    QCOMPARE(NumberText(*readBack), text);
}

void TestConversions::roundToInteger_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<OptionalInteger>("expected");

    QTest::newRow("2.5 to even 2") << 2.5 << OptionalInteger(2);
    QTest::newRow("3.5 to even 4") << 3.5 << OptionalInteger(4);
    QTest::newRow("-2.5 to even -2") << -2.5 << OptionalInteger(-2);
    QTest::newRow("12.5 to even 12") << 12.5 << OptionalInteger(12);
    QTest::newRow("37.5 to even 38") << 37.5 << OptionalInteger(38);
    QTest::newRow("below a half rounds down") << 0.49999999999999994 << OptionalInteger(0);
    QTest::newRow("32767.4 fits") << 32767.4 << OptionalInteger(32767);
    QTest::newRow("32767.5 overflows") << 32767.5 << OptionalInteger();
    QTest::newRow("-32768.5 to even -32768") << -32768.5 << OptionalInteger(-32768);
    QTest::newRow("-32768.6 overflows") << -32768.6 << OptionalInteger();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << OptionalInteger();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << OptionalInteger();
}

void TestConversions::roundToInteger()
{
    QFETCH(double, value);
    QFETCH(OptionalInteger, expected);

    QCOMPARE(RoundToInteger(value), expected);
}

void TestConversions::checkedResult_data()
{
    QTest::addColumn<double>("result");
    QTest::addColumn<bool>("valid");

    const double zero = 0;
    QTest::newRow("ordinary") << 1.0 / 8 << true;
    QTest::newRow("zero over zero") << zero / zero << false;
    QTest::newRow("division by zero") << 1 / zero << false;
    QTest::newRow("overflow") << std::numeric_limits<double>::max() * 2 << false;
}

void TestConversions::checkedResult()
{
    QFETCH(double, result);
    QFETCH(bool, valid);

    QCOMPARE(CheckedResult(result).has_value(), valid);
}

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
