// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice.h"

#include "common/conversions.h"
#include "common/languageways.h"
#include "common/translations.h"
#include "problemtext.h"
#include "reviewwindow.h"
#include "rightanswer.h"

#include <QLineEdit>
#include <QTimer>

Practice::Practice(const TeacherSettings &settings, RandomSource *random, const Controls &controls)
    : QObject(controls.window)
    , m_settings(settings)
    , m_random(random)
    , m_controls(controls)
{
    for (const ProblemType type : AllProblemTypes) {
        if (const std::optional<FactLists> &lists = settings.factsOf(type))
            m_decks.emplace(type, FactDeck(factsOf(type, *lists, settings.bothOrders), random));
    }
}

bool Practice::dealsFacts(std::optional<ProblemType> type) const
{
    return type && m_decks.count(*type);
}

std::pair<qint16, qint16> Practice::dealOperands(ProblemType type)
{
    return operandsOf(type, m_decks.at(type).next());
}

void Practice::runStarted(ProblemType type)
{
    m_runType = type;
    m_missed.clear();
    m_rightAnswerShown.clear();
}

void Practice::answerJudged(ProblemType type, const QString &left, const QString &right, bool correct)
{
    m_rightAnswerShown.clear();
    if (m_rightAnswer)
        m_rightAnswer->goOn();
    if (correct)
        return;
    const Fact fact{WithAsciiDigits(left).toInt(), WithAsciiDigits(right).toInt()};
    if (m_settings.reviewMisses && !m_missed.contains(fact))
        m_missed << fact;
    if (!m_settings.showRightAnswer)
        return;
    if (!m_rightAnswer)
        m_rightAnswer = new RightAnswer(m_controls.window, m_controls.answer, m_controls.problemRow);
    // The fact reads as the problem does: from the right in a right-to-left window, unless the
    // language's schools write arithmetic from left to right.
    const bool rightToLeft
        = m_controls.window->isRightToLeft() && !schoolSigns(textLanguage()).leftToRightProblems;
    m_rightAnswer->showFact(problemText(type, fact, true), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    m_rightAnswerShown = QString::number(answerOf(type, fact));
}

QString Practice::rightAnswerShown() const
{
    return m_rightAnswerShown;
}

void Practice::runEnded()
{
    if (!m_settings.reviewMisses || m_missed.isEmpty())
        return;
    QTimer::singleShot(0, this, &Practice::offerReview);
}

void Practice::offerReview()
{
    if (m_rightAnswer)
        m_rightAnswer->goOn();
    ReviewWindow review(m_runType, m_missed, m_random, m_controls.window);
    m_missed.clear();
    review.exec();
    Q_EMIT reviewClosed();
}
