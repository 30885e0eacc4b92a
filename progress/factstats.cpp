// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "factstats.h"

#include <algorithm>

// Subtraction is filed under answer and number taken away, so 9 − 4 goes to row 5, column 4;
// division under quotient and divisor, so 12 ÷ 3 goes to row 4, column 3, and a divisor of 0 gives
// row 0 without dividing.
GridCell gridCellOf(ProblemType type, int number1, int number2)
{
    switch (type) {
    case ProblemType::Subtraction:
        return {number1 - number2, number2};
    case ProblemType::Division:
        return {number2 == 0 ? 0 : number1 / number2, number2};
    case ProblemType::Addition:
    case ProblemType::Multiplication:
        break;
    }
    return {number1, number2};
}

// Reverses gridCellOf: row 5, column 4 gives 9 − 4; a division that was not exact, such as 13 ÷ 3,
// comes back as 12 ÷ 3.
std::pair<int, int> numbersOf(ProblemType type, GridCell cell)
{
    switch (type) {
    case ProblemType::Subtraction:
        return {cell.row + cell.column, cell.column};
    case ProblemType::Division:
        return {cell.row * cell.column, cell.column};
    case ProblemType::Addition:
    case ProblemType::Multiplication:
        break;
    }
    return {cell.row, cell.column};
}

// A wrong latest answer makes a fact Missed at once; otherwise each kept answer must be right and
// within fastSeconds counted in tenths, so at 3 seconds an answer of 31 tenths leaves it Slow.
Knowledge FactTally::knowledge(int fastSeconds) const
{
    if (last.isEmpty())
        return Knowledge::NotSeen;
    if (!last.constLast().first)
        return Knowledge::Missed;
    if (last.size() < AnswersToKnowByHeart)
        return Knowledge::Slow;
    for (qsizetype i = last.size() - AnswersToKnowByHeart; i < last.size(); ++i)
        if (!last[i].first || last[i].second > fastSeconds * 10)
            return Knowledge::Slow;
    return Knowledge::KnownByHeart;
}

FactStats::FactStats(const QList<AnswerRecord> &records, int fastSeconds)
    : m_fastSeconds(fastSeconds)
{
    for (const AnswerRecord &record : records) {
        FactTally &tally = m_tallies[{record.type, gridCellOf(record.type, record.number1, record.number2)}];
        (record.correct ? tally.right : tally.wrong) += 1;
        tally.last.append({record.correct, record.tenths});
        // Only the latest AnswersToKnowByHeart answers stay, while right and wrong count every
        // answer.
        if (tally.last.size() > AnswersToKnowByHeart)
            tally.last.removeFirst();
    }
}

Knowledge FactStats::knowledge(ProblemType type, GridCell cell) const
{
    return tally(type, cell).knowledge(m_fastSeconds);
}

FactTally FactStats::tally(ProblemType type, GridCell cell) const
{
    // A cell never answered gets an empty tally, which reads as NotSeen.
    const auto found = m_tallies.find({type, cell});
    return found == m_tallies.end() ? FactTally() : found->second;
}

QList<GridCell> FactStats::answered(ProblemType type) const
{
    QList<GridCell> cells;
    for (const auto &[key, tally] : m_tallies)
        if (key.first == type)
            cells << key.second;
    return cells;
}

QList<RunResult> runsOf(const QList<AnswerRecord> &records)
{
    std::map<std::pair<QString, qint64>, RunResult> runs;
    for (const AnswerRecord &record : records) {
        // Answers sharing a learner and start time form one run; its first answer fills the fields
        // that do not add up.
        RunResult &run = runs[{record.learner, record.runStarted.toMSecsSinceEpoch()}];
        if (run.answered == 0) {
            run.learner = record.learner;
            run.started = record.runStarted;
            run.type = record.type;
            run.timeLimit = timeLimitText(record);
        }
        ++run.answered;
        run.right += record.correct;
        run.tenths += record.tenths;
    }
    QList<RunResult> ordered;
    for (auto &[key, run] : runs)
        ordered << run;
    // The stable sort keeps the map's learner order among runs that started at the same moment.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const RunResult &a, const RunResult &b) { return a.started < b.started; });
    return ordered;
}
