// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "facts.h"

#include "common/randomsource.h"

#include <algorithm>

int answerOf(ProblemType type, Fact fact)
{
    switch (type) {
    case ProblemType::Addition:
        return fact.left + fact.right;
    case ProblemType::Subtraction:
        return fact.left - fact.right;
    case ProblemType::Multiplication:
        return fact.left * fact.right;
    case ProblemType::Division:
        return fact.right == 0 ? 0 : fact.left / fact.right;
    }
    return 0;
}

QList<Fact> factsOf(ProblemType type, const FactLists &lists, bool bothOrders)
{
    QList<Fact> facts;
    const auto add = [&facts](Fact fact) {
        if (!facts.contains(fact))
            facts << fact;
    };
    for (const int first : lists.first) {
        for (const int second : lists.second) {
            switch (type) {
            case ProblemType::Addition:
            case ProblemType::Multiplication:
                add({first, second});
                if (bothOrders)
                    add({second, first});
                break;
            case ProblemType::Subtraction:
                add({first + second, second});
                break;
            case ProblemType::Division:
                if (second != 0)
                    add({first * second, second});
                break;
            }
        }
    }
    return facts;
}

std::pair<qint16, qint16> operandsOf(ProblemType type, Fact fact)
{
    if (type == ProblemType::Division)
        return {qint16(answerOf(type, fact)), qint16(fact.right)};
    return {qint16(fact.left), qint16(fact.right)};
}

FactDeck::FactDeck(QList<Fact> facts, RandomSource *random)
    : m_facts(std::move(facts))
    , m_random(random)
{ }

Fact FactDeck::next()
{
    if (m_facts.isEmpty())
        return {0, 0};
    if (m_dealing.isEmpty())
        shuffle();
    m_last = m_dealing.takeLast();
    return *m_last;
}

void FactDeck::setTurns(const QList<std::pair<Fact, int>> &turns)
{
    m_turns = turns;
}

int FactDeck::turnsOf(Fact fact) const
{
    for (const auto &[turnsFact, turns] : m_turns)
        if (turnsFact == fact)
            return turns;
    return 1;
}

void FactDeck::missed(Fact fact)
{
    if (m_facts.size() < 2)
        return;
    // The next fact dealt is the last in the list: the missed one goes a few places before it, or to the
    // front of a round that has too few left, with a fresh round behind it.
    m_random->reseed();
    const qsizetype after = ComesBackAfter + (m_random->next() < 0.5f ? 0 : 1);
    while (m_dealing.size() < after) {
        const QList<Fact> rest = m_dealing;
        shuffle();
        m_dealing += rest;
    }
    m_dealing.insert(m_dealing.size() - after, fact);
    keepApart();
}

void FactDeck::shuffle()
{
    m_dealing.clear();
    for (const Fact &fact : m_facts)
        for (int turn = turnsOf(fact); turn > 0; --turn)
            m_dealing << fact;
    m_random->reseed();
    // Fisher and Yates, with the drill's own source of draws in [0, 1).
    for (qsizetype i = m_dealing.size() - 1; i > 0; --i) {
        const auto j = std::min<qsizetype>(qsizetype(m_random->next() * float(i + 1)), i);
        m_dealing.swapItemsAt(i, j);
    }
    keepApart();
}

void FactDeck::keepApart()
{
    // No fact twice in a row, within the round or from the last one dealt on: a fact that would follow
    // itself changes places with another where neither then follows itself. The next dealt is at the
    // back.
    const auto followsItself = [this](qsizetype at) {
        if (at < 0)
            return false;
        const std::optional<Fact> before
            = at + 1 < m_dealing.size() ? std::optional(m_dealing[at + 1]) : m_last;
        return before && m_dealing[at] == *before;
    };
    for (qsizetype i = m_dealing.size() - 1; i >= 0; --i) {
        if (!followsItself(i))
            continue;
        for (qsizetype j = 0; j < m_dealing.size(); ++j) {
            if (j == i)
                continue;
            m_dealing.swapItemsAt(i, j);
            if (!followsItself(i) && !followsItself(i - 1) && !followsItself(j) && !followsItself(j - 1))
                break;
            m_dealing.swapItemsAt(i, j);
        }
    }
}
