// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists of whole numbers as a teacher writes them in the settings: "7", "2,5,10", "0-12", "1-5,10".
#pragma once

#include <QList>
#include <QString>
#include <variant>

// Why a text is not a number list.
struct NumberListMistake
{
    enum Kind {
        NotAList,       // not numbers and ranges separated by commas
        OutOfRange,     // a number below the smallest or above the largest allowed
        BackwardsRange, // a range from a larger number down to a smaller one
    } kind;
    QString item; // the number out of range, or the range, as written
};

// The numbers of a list of numbers and ranges separated by commas, each from first to last, in
// ascending order and each once; or what is wrong with it. Blanks around the commas are allowed.
std::variant<QList<int>, NumberListMistake> ReadNumberList(const QString &text, int first, int last);

// A list written back as ReadNumberList reads it, runs of three or more as ranges: "1-10", "2,5,7-9".
QString NumberListText(const QList<int> &numbers);
