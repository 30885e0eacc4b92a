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

void FactDeck::shuffle()
{
    m_dealing = m_facts;
    m_random->reseed();
    // Fisher and Yates, with the drill's own source of draws in [0, 1).
    for (qsizetype i = m_dealing.size() - 1; i > 0; --i) {
        const auto j = std::min<qsizetype>(qsizetype(m_random->next() * float(i + 1)), i);
        m_dealing.swapItemsAt(i, j);
    }
    // The round's first fact is not the last one's: it changes places with another.
    if (m_dealing.size() > 1 && m_last && m_dealing.back() == *m_last)
        m_dealing.swapItemsAt(m_dealing.size() - 1, 0);
}
