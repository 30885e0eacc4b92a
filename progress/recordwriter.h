// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps each judged answer: appends it to the learner's file on a thread of its own, so that the
// learner never waits for a disk or a file server.
#pragma once

#include "answerrecord.h"

#include <condition_variable>
#include <mutex>
#include <QObject>
#include <QThread>

class RecordFile;

class RecordWriter : public QObject
{
    Q_OBJECT

public:
    // Into the folder (made where it is missing), files readable by the user alone, or in a class's
    // folder also by its group, where the teacher reads them (see the README).
    RecordWriter(const QString &folder, bool classFolder, QObject *parent = nullptr);
    ~RecordWriter() override;

    // Queues the record; it is on disk within moments, each record as one whole line.
    void append(const AnswerRecord &record);
    // Waits until every record queued is written or has failed, at most the given time; whether all
    // were done by then.
    bool waitUntilWritten(int milliseconds);

Q_SIGNALS:
    // The folder cannot be written (missing, read only, full, a file server gone): said once, on the
    // thread the writer was made on; the writer goes on trying with each record.
    void cannotWrite(const QString &folder, const QString &reason);

private:
    void write(const AnswerRecord &record);

    QString m_folder;
    bool m_classFolder;
    QThread m_thread;
    QObject *m_worker = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_done;
    int m_pending = 0;
    bool m_said = false;
};
