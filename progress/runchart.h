// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A learner's runs over time: right answers a minute and percent right, run by run, by date.
#pragma once

#include "factstats.h"

#include <QAbstractTableModel>
#include <QWidget>

// The chart, in two bands over the same runs: right answers a minute above, percent right below. Drawn
// in the palette's colours, with a mark on each run: a screen reader gets the runs as a table from
// RunsModel beside it, and a summary of the chart as its description.
class RunChart : public QWidget
{
    Q_OBJECT

public:
    explicit RunChart(QWidget *parent = nullptr);

    void setRuns(const QList<RunResult> &runs);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<RunResult> m_runs;
};

// The runs as a table: when, which type and time limit, answered, right, right a minute, percent.
class RunsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRuns(const QList<RunResult> &runs, bool withLearners);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<RunResult> m_runs;
    bool m_withLearners = false;
};

// The problem type in words of the language, as the drill window's list shows it.
QString problemTypeName(ProblemType type);
