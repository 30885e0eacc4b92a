// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One judged answer as it is kept, and the line of text it is kept as.
#pragma once

#include "common/problemtype.h"

#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QString>

struct AnswerRecord
{
    QString learner;
    // When the run started, with the offset from UTC of the computer's clock then.
    QDateTime runStarted;
    ProblemType type = ProblemType::Addition;
    // Minutes of a run against the clock, 2 to 8; or 0 for a run without one.
    int minutes = 0;
    // The problems of a run without a clock; 0 for a run against it.
    int problems = 0;
    // The two numbers as shown, and the right answer.
    int number1 = 0, number2 = 0, expected = 0;
    // The text typed, at most AnswerLength characters of it.
    QString answer;
    bool correct = false;
    // Tenths of a second from the problem shown to the answer judged.
    int tenths = 0;

    static constexpr int AnswerLength = 40;

    bool operator==(const AnswerRecord &other) const;
};

// The columns of a line, as the export writes them too.
inline constexpr char AnswerColumns[]
    = "learner,run_started,problem_type,time_limit,number1,number2,expected,answer,correct,seconds";

// "addition", "subtraction", ...: the problem type in every language.
const char *problemTypeWord(ProblemType type);
// "2m" for two minutes, "20p" for a run of 20 problems without a clock.
QString timeLimitText(const AnswerRecord &record);

// The record as one line of comma-separated values, without its line end: fields with a comma, a
// quote or a blank at either end are quoted, and a quote inside is doubled.
QByteArray answerLine(const AnswerRecord &record);

// The record a line holds, or nothing for a line that is damaged, cut short or not a record: every
// field must read, and the seconds must have their tenth, so a line cut anywhere does not read.
std::optional<AnswerRecord> readAnswerLine(const QByteArray &line);

// What the lines of one file share, kept from one line to the next: a file holds many lines of one
// learner and of one run. One for each file read, on the thread that reads it.
struct AnswerLineCache
{
    QByteArray fields;
    QByteArray learnerBytes;
    QString learner;
    QByteArray startedBytes;
    std::optional<QDateTime> started;
};
std::optional<AnswerRecord> readAnswerLine(const QByteArray &line, AnswerLineCache &cache);
