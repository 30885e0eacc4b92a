// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recorder.h"

#include "common/message.h"
#include "common/problemtext.h"
#include "records.h"
#include "recordwriter.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// How long the next run waits for the answers of the last one to reach the disk.
constexpr int WritingWait = 2000;

} // namespace

// Keeps each judged answer through a RecordWriter it owns, stamped with the learner, the run's
// start and settings, and the time taken. Calls run runStarted, then for each problem
// problemShown, possibly answerGiven, and answerJudged; m_shown and m_given carry the time between
// them. Writing happens on the writer's thread, so runStarted and learnersAnswers first wait, at
// most WritingWait, for queued answers.
Recorder::Recorder(const TeacherSettings &settings, const QString &learner, QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_learner(learner.isEmpty() ? Records::userLearner() : learner)
    , m_folder(Records::folder(settings.recordsFolder))
    , m_writer(new RecordWriter(m_folder, !settings.recordsFolder.isEmpty(), this))
{
    connect(m_writer, &RecordWriter::cannotWrite, this, &Recorder::cannotKeep);
    m_shown.start();
}

Recorder::~Recorder() = default;

void Recorder::runStarted(ProblemType, int minutes, int problems)
{
    finishWriting();
    const QDateTime now = QDateTime::currentDateTime();
    // Keeps the local time with the UTC offset in force at the start, as a fixed offset.
    m_runStarted = now.toOffsetFromUtc(now.offsetFromUtc());
    m_minutes = minutes;
    m_problems = problems;
}

void Recorder::problemShown()
{
    m_shown.restart();
    m_given = -1;
}

void Recorder::answerGiven()
{
    m_given = m_shown.elapsed();
}

void Recorder::answerJudged(
    ProblemType type, int number1, int number2, int expected, const QString &answer, bool correct)
{
    AnswerRecord record;
    record.learner = m_learner;
    record.runStarted = m_runStarted;
    record.type = type;
    record.minutes = m_minutes;
    record.problems = m_problems;
    record.number1 = number1;
    record.number2 = number2;
    record.expected = expected;
    record.answer = answer;
    record.correct = correct;
    // Without answerGiven, m_given stays -1 and the time runs to the judging.
    const qint64 taken = m_given >= 0 ? m_given : m_shown.elapsed();
    // Rounds milliseconds to the nearest tenth: 2349 gives 23, 2350 gives 24; capped at 99999.
    record.tenths = int(std::min<qint64>((taken + 50) / 100, 99999));
    m_writer->append(record);
}

void Recorder::finishWriting()
{
    m_writer->waitUntilWritten(WritingWait);
}

QList<AnswerRecord> Recorder::learnersAnswers()
{
    // Without the wait, answers still queued would be missing from the files read.
    finishWriting();
    return Records::readFolder(m_folder, m_learner).records;
}

void Recorder::cannotKeep(const QString &folder, const QString &reason)
{
    //: Shown once, in the drill window, when the answers cannot be written: the folder, and why. The
    //: learner goes on practising.
    showMessage(m_window,
        QCoreApplication::translate("Recorder",
            "Your answers cannot be kept in %1: %2. Please tell your teacher. You can go on practising.")
            .arg(folder, reason));
}
