// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A problem as a screen reader says it.
#pragma once

#include "problemtype.h"

#include <optional>
#include <QString>

// "7 times 8", "56 divided by 7": the two numbers as shown, with the operation in words. Without a
// type, the numbers alone.
QString spokenProblem(std::optional<ProblemType> type, const QString &first, const QString &second);

// "7 times 8 is 56": a problem as spokenProblem says it, with its answer.
QString spokenFact(const QString &problem, const QString &answer);

// Where the speech engine says a word or a count wrongly in a language, its translation writes it as
// it must be heard, in a table of "shown=said" pairs separated by "|": "3=ثلاث دقائق|4=أربع دقائق".
// What the table says for the text shown, or nothing where it has no pair for it.
std::optional<QString> saidAs(const QString &table, const QString &shown);

// The text with each whole number from 0 to 144 written in words, where the speech engine says no
// digits or says them wrongly in the language; elsewhere the text as it is.
QString withNumbersAsHeard(const QString &text);

// The word a screen reader is to say for a caption or list item whose shown word the speech engine
// cannot read ("開始" is said "かいし"); nothing where it reads the shown word.
std::optional<QString> saidInstead(const QString &caption);
