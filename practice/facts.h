// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The facts a teacher chose to practise, and the draw that deals them out.
#pragma once

#include "common/problemtype.h"
#include "settings/teachersettings.h"

#include <QList>
#include <QtGlobal>

class RandomSource;

// One problem as the drill window shows it: the left and the right number.
struct Fact
{
    int left;
    int right;

    bool operator==(const Fact &other) const { return left == other.left && right == other.right; }
    bool operator!=(const Fact &other) const { return !(*this == other); }
};

// The answer of the fact in a problem of the type: whole, and never below zero for the facts below.
int answerOf(ProblemType type, Fact fact);

// Every fact of the lists for the problem type, each once: for addition and multiplication each
// first number with each second number (and the other way round too with bothOrders); for
// subtraction the answer plus the number taken away, less that number; for division the answer
// times the divisor, divided by the divisor.
QList<Fact> factsOf(ProblemType type, const FactLists &lists, bool bothOrders);

// The operands the drill window keeps for a fact: Num1 and Num2, from which it shows the fact
// (the quotient and the divisor for a division, whose left number is their product).
std::pair<qint16, qint16> operandsOf(ProblemType type, Fact fact);

// Deals the facts of a set in random order, every fact once before any comes again, and never
// the same fact twice in a row where the set has more than one. Facts given turns of their own come
// that many times a round: the ones a learner does not yet know, more often.
class FactDeck
{
public:
    FactDeck(QList<Fact> facts, RandomSource *random);

    Fact next();
    const QList<Fact> &facts() const { return m_facts; }

    // How many times a round each fact comes; a fact not named comes once. From the next round on.
    void setTurns(const QList<std::pair<Fact, int>> &turns);
    // A fact just missed comes back within a few problems, among others.
    void missed(Fact fact);

    // How soon a missed fact comes back: after at least this many others, and at most one more.
    static constexpr int ComesBackAfter = 2;

private:
    void shuffle();
    void keepApart();
    int turnsOf(Fact fact) const;

    QList<Fact> m_facts;
    RandomSource *m_random;
    QList<std::pair<Fact, int>> m_turns;
    QList<Fact> m_dealing; // what is left of this round, the next at the back
    std::optional<Fact> m_last;
};
