// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice.h"

#include "common/conversions.h"
#include "common/languageways.h"
#include "common/problemtext.h"
#include "common/translations.h"
#include "progress/factstats.h"
#include "progress/learnerprogress.h"
#include "progress/recorder.h"
#include "reviewwindow.h"
#include "rightanswer.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>

namespace {

// A fact known by heart comes once a round, one answered right but not yet quick, or not yet
// practised, twice, and one missed last time three times.
QList<std::pair<Fact, int>> turnsByKnowledge(
    ProblemType type, const FactStats &stats, const QList<Fact> &facts)
{
    QList<std::pair<Fact, int>> turns;
    for (const Fact &fact : facts) {
        switch (stats.knowledge(type, gridCellOf(type, fact.left, fact.right))) {
        case Knowledge::KnownByHeart:
            break;
        case Knowledge::NotSeen:
        case Knowledge::Slow:
            turns.append({fact, 2});
            break;
        case Knowledge::Missed:
            turns.append({fact, 3});
            break;
        }
    }
    return turns;
}

} // namespace

Practice::Practice(
    const TeacherSettings &settings, const QString &learner, RandomSource *random, const Controls &controls)
    : QObject(controls.window)
    , m_settings(settings)
    , m_random(random)
    , m_controls(controls)
    , m_recorder(settings.keepRecords ? new Recorder(settings, learner, controls.window) : nullptr)
{
    // An answer's time ends when Check is pressed, by a key or the mouse: a message that ends the run may
    // come before the answer is judged.
    if (m_recorder && controls.check)
        connect(controls.check, &QAbstractButton::pressed, m_recorder, &Recorder::answerGiven);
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

void Practice::runStarted(ProblemType type, int minutes)
{
    m_runType = type;
    m_missed.clear();
    m_rightAnswerShown.clear();
    if (m_recorder)
        m_recorder->runStarted(
            type, m_settings.hasClock() ? minutes : 0, m_settings.hasClock() ? 0 : m_settings.problems);
    // Facts not yet known come more often: by what the learner's kept answers say of each.
    if (m_settings.weakFirst && m_recorder && m_decks.count(type))
        m_decks.at(type).setTurns(turnsByKnowledge(type,
            FactStats(m_recorder->learnersAnswers(), m_settings.fastSeconds), m_decks.at(type).facts()));
}

void Practice::problemShown()
{
    if (m_recorder)
        m_recorder->problemShown();
}

void Practice::answerJudged(
    ProblemType type, const QString &left, const QString &right, const QString &answer, bool correct)
{
    m_rightAnswerShown.clear();
    if (m_rightAnswer)
        m_rightAnswer->goOn();
    const Fact fact{WithAsciiDigits(left).toInt(), WithAsciiDigits(right).toInt()};
    if (m_recorder)
        m_recorder->answerJudged(type, fact.left, fact.right, answerOf(type, fact), answer, correct);
    if (correct)
        return;
    if (m_settings.weakFirst && m_decks.count(type))
        m_decks.at(type).missed(fact);
    if (m_settings.reviewMisses && !m_missed.contains(fact))
        m_missed << fact;
    if (!m_settings.showRightAnswer)
        return;
    if (!m_rightAnswer) {
        m_rightAnswer = new RightAnswer(m_controls.window, m_controls.answer, m_controls.problemRow);
        // The next problem's time counts from when the right answer has gone and it is in sight.
        connect(m_rightAnswer, &RightAnswer::gone, this, &Practice::problemShown);
    }
    // The fact reads as the problem does: from the right in a right-to-left window, unless the
    // language's schools write arithmetic from left to right.
    const bool rightToLeft
        = m_controls.window->isRightToLeft() && !schoolSigns(textLanguage()).leftToRightProblems;
    m_rightAnswer->showFact(problemText(type, fact.left, fact.right, answerOf(type, fact)),
        rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    m_rightAnswerShown = QString::number(answerOf(type, fact));
}

QString Practice::rightAnswerShown() const
{
    return m_rightAnswerShown;
}

void Practice::runEnded()
{
    const bool misses = m_settings.reviewMisses && !m_missed.isEmpty();
    if (!misses && !m_recorder)
        return;
    QTimer::singleShot(0, this, &Practice::offerReview);
}

void Practice::offerReview()
{
    if (m_rightAnswer)
        m_rightAnswer->goOn();
    ReviewWindow review(
        m_runType, m_settings.reviewMisses ? m_missed : QList<Fact>(), m_random, m_controls.window);
    m_missed.clear();
    // Where the answers are kept, the learner sees how well they know each fact of the type.
    if (m_recorder) {
        QList<GridCell> chosen;
        if (const std::optional<FactLists> &lists = m_settings.factsOf(m_runType))
            for (const Fact &fact : factsOf(m_runType, *lists, m_settings.bothOrders))
                chosen << gridCellOf(m_runType, fact.left, fact.right);
        review.addPart(new LearnerProgress(
            m_runType, FactStats(m_recorder->learnersAnswers(), m_settings.fastSeconds), chosen, &review));
    }
    review.exec();
    Q_EMIT reviewClosed();
}
