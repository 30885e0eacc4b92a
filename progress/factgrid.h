// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid of every fact of a problem type, each cell telling how well a learner, or a class, knows
// it: known by heart, right but not yet quick, missed last time, or not practised yet. Each is told
// apart by a mark as well as a colour, and a screen reader reads the grid as a table.
#pragma once

#include "factstats.h"

#include <QAbstractTableModel>
#include <QTableView>

class FactGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FactGridModel(QObject *parent = nullptr);

    // One learner's facts of the type; the numbers practised set the rows and columns, at least 1 to 10.
    void showLearner(ProblemType type, const FactStats &stats, const QList<GridCell> &chosen = {});
    // A class's: each cell counts the learners who know it by heart and who missed it last time.
    void showClass(ProblemType type, const QList<FactStats> &learners);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The mark of each knowledge, as the legend shows it.
    static QString mark(Knowledge knowledge);
    static QString describe(Knowledge knowledge);

private:
    struct Cell
    {
        Knowledge knowledge = Knowledge::NotSeen;
        FactTally tally;
        int knownBy = 0, missedBy = 0, practisedBy = 0; // of a class
    };
    void setNumbers(const QList<GridCell> &cells);
    QString factText(int row, int column) const;
    QString spokenFactText(int row, int column) const;

    ProblemType m_type = ProblemType::Multiplication;
    bool m_class = false;
    int m_learners = 0;
    QList<int> m_rows, m_columns;
    std::map<GridCell, Cell> m_cells;
};

// The grid, with its legend's words in its description, sized to its cells.
class FactGridView : public QTableView
{
    Q_OBJECT

public:
    explicit FactGridView(QWidget *parent = nullptr);
    void setModel(QAbstractItemModel *model) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// The legend under the grid: each mark with its meaning, and in the class's grid what its numbers count.
QString factGridLegend(bool wholeClass = false);
