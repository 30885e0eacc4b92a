// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's answers kept as they are given, where a teacher asked for it: when each run started,
// each problem with the text typed, whether it was right, and how long it took.
#pragma once

#include "answerrecord.h"
#include "settings/teachersettings.h"

#include <QElapsedTimer>
#include <QObject>

class RecordWriter;
class QWidget;

class Recorder : public QObject
{
    Q_OBJECT

public:
    // Keeps the learner's answers in the folder the settings give; the window shows the message when
    // they cannot be kept.
    Recorder(const TeacherSettings &settings, const QString &learner, QWidget *window);
    ~Recorder() override;

    QString learner() const { return m_learner; }
    QString folder() const { return m_folder; }

    // A run starts: the answers of the run before are on disk first.
    void runStarted(ProblemType type, int minutes, int problems);
    // The problem is in the learner's sight from now on: its answer's time counts from here.
    void problemShown();
    // The learner has given the answer: its time ends here, though it is judged a moment later.
    void answerGiven();
    void answerJudged(
        ProblemType type, int number1, int number2, int expected, const QString &answer, bool correct);
    // Every answer kept so far is on disk, or given up on after a moment.
    void finishWriting();

    // The learner's answers in the folder, this session's among them.
    QList<AnswerRecord> learnersAnswers();

private:
    void cannotKeep(const QString &folder, const QString &reason);

    QWidget *m_window;
    QString m_learner;
    QString m_folder;
    RecordWriter *m_writer = nullptr;
    QDateTime m_runStarted;
    int m_minutes = 0;
    int m_problems = 0;
    QElapsedTimer m_shown;
    qint64 m_given = -1; // milliseconds from the problem shown to the answer given; -1 until it is
};
