// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numberlist.h"

#include <algorithm>
#include <optional>
#include <QStringList>

namespace {

// A whole number of ASCII digits; one beyond a thousand reads as a thousand, out of every range the
// lists take, without overflowing.
std::optional<int> readWhole(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = std::min(value * 10 + (c.unicode() - u'0'), 1000);
    }
    return value;
}

} // namespace

std::variant<QList<int>, NumberListMistake> ReadNumberList(const QString &text, int first, int last)
{
    QList<int> numbers;
    for (const QString &item : text.split(u',')) {
        const QString trimmed = item.trimmed();
        const qsizetype dash = trimmed.indexOf(u'-', 1);
        const std::optional<int> from
            = readWhole(dash < 0 ? QStringView(trimmed) : QStringView(trimmed).left(dash));
        const std::optional<int> to = dash < 0 ? from : readWhole(QStringView(trimmed).mid(dash + 1));
        if (!from || !to)
            return NumberListMistake{NumberListMistake::NotAList};
        for (const int number : {*from, *to})
            if (number < first || number > last)
                return NumberListMistake{NumberListMistake::OutOfRange,
                    QString(number == *from ? trimmed.left(dash) : trimmed.mid(dash + 1)).trimmed()};
        if (*from > *to)
            return NumberListMistake{NumberListMistake::BackwardsRange, trimmed};
        for (int number = *from; number <= *to; ++number)
            numbers << number;
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

QString NumberListText(const QList<int> &numbers)
{
    QStringList parts;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype end = i;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        if (end - i >= 2) {
            parts << QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[end]);
        } else {
            for (qsizetype j = i; j <= end; ++j)
                parts << QString::number(numbers[j]);
        }
        i = end + 1;
    }
    return parts.join(u',');
}
