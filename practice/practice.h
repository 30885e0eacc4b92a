// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's practice options as the drill window meets them: which facts its problems are, the
// right answer after a wrong one, and the misses practised again when a run ends. With the default
// settings it changes nothing and shows nothing.
#pragma once

#include "facts.h"
#include "settings/teachersettings.h"

#include <map>
#include <optional>
#include <QObject>
#include <QPointer>
#include <QRect>

class QAbstractButton;
class QLineEdit;
class Recorder;
class QWidget;
class RandomSource;
class RightAnswer;

class Practice : public QObject
{
    Q_OBJECT

public:
    // The parts of the drill window it works with: the window, its answer box, and the problem row
    // over which the right answer shows.
    struct Controls
    {
        QWidget *window = nullptr;
        QLineEdit *answer = nullptr;
        QAbstractButton *check = nullptr;
        QRect problemRow;
    };

    // The learner is the one whose answers are kept, where the settings ask for it.
    Practice(const TeacherSettings &settings, const QString &learner, RandomSource *random,
        const Controls &controls);

    const TeacherSettings &settings() const { return m_settings; }

    // Whether the problems of the type are the teacher's facts; otherwise the drill draws its own.
    bool dealsFacts(std::optional<ProblemType> type) const;
    // The operands of the next of the teacher's facts of the type, as the drill keeps them.
    std::pair<qint16, qint16> dealOperands(ProblemType type);

    // A run starts, of the minutes given against the clock.
    void runStarted(ProblemType type, int minutes);
    // A new problem is shown.
    void problemShown();
    // An answer was judged against the problem shown, given by its two numbers as the window shows
    // them: a wrong one shows the right answer, where the teacher asked for it, and is kept for the
    // review. The answer is kept, where the teacher asked for it.
    void answerJudged(
        ProblemType type, const QString &left, const QString &right, const QString &answer, bool correct);
    // The right answer now shown after the last answer, as its digits; empty when none is shown.
    QString rightAnswerShown() const;
    // The run ended: once the handler that ended it is over, its misses are offered for practice,
    // where the teacher asked for it and there are any.
    void runEnded();

Q_SIGNALS:
    // The window that ends a run was closed.
    void reviewClosed();

private:
    void offerReview();

    TeacherSettings m_settings;
    RandomSource *m_random;
    Controls m_controls;
    std::map<ProblemType, FactDeck> m_decks;
    ProblemType m_runType = ProblemType::Addition;
    // The facts missed in the run, each once, in the order first missed.
    QList<Fact> m_missed;
    QPointer<RightAnswer> m_rightAnswer;
    Recorder *m_recorder = nullptr;
    QString m_rightAnswerShown;
};
