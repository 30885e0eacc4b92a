// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's view of the kept answers: one learner's grid of facts, chart and runs, or the whole
// class's grid and a line for each learner; exporting them, and deleting a learner's answers.
#pragma once

#include "answerrecord.h"
#include "factstats.h"

#include <map>
#include <QWidget>

class FactGridModel;
class FactGridView;
class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class RunChart;
class RunsModel;

class ProgressPage : public QWidget
{
    Q_OBJECT

public:
    ProgressPage(QWidget *parent = nullptr);

    // Reads the folder's answers afresh and shows them, with the fast time that counts as known by heart.
    void load(const QString &folder, int fastSeconds);

    // For the tests: how long the last load took to read and show everything.
    qint64 lastLoadMilliseconds() const { return m_loadMilliseconds; }

private Q_SLOTS:
    void cmdExport_Click();
    void cmdDelete_Click();

private:
    void showChosen();
    // The records of the learner chosen, or of everyone.
    QList<AnswerRecord> chosenRecords() const;
    QString chosenLearner() const;

    QString m_folder;
    int m_fastSeconds = 3;
    // Each learner's kept answers, in the order read, with what they say of each fact and the runs
    // they make, worked out once a load.
    struct Learner
    {
        QList<AnswerRecord> records;
        FactStats stats;
        QList<RunResult> runs;
    };
    std::map<QString, Learner> m_learners;
    qint64 m_loadMilliseconds = 0;

    QComboBox *cboLearner = nullptr;
    QComboBox *cboType = nullptr;
    FactGridModel *m_grid = nullptr;
    FactGridView *grdFacts = nullptr;
    RunChart *chrRuns = nullptr;
    RunsModel *m_runs = nullptr;
    QTableView *tblRuns = nullptr;
    QStandardItemModel *m_class = nullptr;
    QTableView *tblClass = nullptr;
    QLabel *lblSkipped = nullptr;
    QLabel *lblLegend = nullptr;
    QPushButton *cmdExport = nullptr;
    QPushButton *cmdDelete = nullptr;
};
