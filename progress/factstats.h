// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a learner's kept answers say: how well each fact is known, and each run's results.
#pragma once

#include "answerrecord.h"

#include <map>
#include <QList>

// A fact's place in its type's grid. Addition and multiplication: the two numbers as shown.
// Subtraction and division: the answer and the number taken away or divided by, as the settings name
// the facts.
struct GridCell
{
    int row;
    int column;

    bool operator<(const GridCell &other) const
    {
        return row != other.row ? row < other.row : column < other.column;
    }
    bool operator==(const GridCell &other) const { return row == other.row && column == other.column; }
};

GridCell gridCellOf(ProblemType type, int number1, int number2);
// The numbers of the problem shown for a grid cell.
std::pair<int, int> numbersOf(ProblemType type, GridCell cell);

enum class Knowledge {
    NotSeen,      // never answered
    Missed,       // the last answer to it was wrong
    Slow,         // the last answer was right, but it is not yet known by heart
    KnownByHeart, // the last answers were right, each within the quick time
};

// A learner's answers to one fact.
struct FactTally
{
    int right = 0;
    int wrong = 0;
    // The last answers, the latest last: whether right, and tenths of a second.
    QList<std::pair<bool, int>> last;
    Knowledge knowledge(int fastSeconds) const;
};

// How many of the latest answers to a fact must be right and quick for it to count as known by heart.
inline constexpr int AnswersToKnowByHeart = 2;

class FactStats
{
public:
    // The records of one learner, in the order they were given.
    FactStats(const QList<AnswerRecord> &records, int fastSeconds);

    Knowledge knowledge(ProblemType type, GridCell cell) const;
    FactTally tally(ProblemType type, GridCell cell) const;
    // The cells answered at least once.
    QList<GridCell> answered(ProblemType type) const;
    int fastSeconds() const { return m_fastSeconds; }

private:
    std::map<std::pair<ProblemType, GridCell>, FactTally> m_tallies;
    int m_fastSeconds;
};

// One run of a learner, as its answers give it.
struct RunResult
{
    QString learner;
    QDateTime started;
    ProblemType type = ProblemType::Addition;
    QString timeLimit;
    int answered = 0;
    int right = 0;
    int tenths = 0; // the time the answers took, together

    double rightPerMinute() const { return tenths > 0 ? right * 600.0 / tenths : 0; }
    int percent() const { return answered > 0 ? int(100.0 * right / answered + 0.5) : 0; }
};

// The runs of the records, in the order they started.
QList<RunResult> runsOf(const QList<AnswerRecord> &records);
