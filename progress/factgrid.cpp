// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "factgrid.h"

#include "common/languageways.h"
#include "common/problemtext.h"
#include "common/spokenproblem.h"

#include <algorithm>
#include <QColor>
#include <QHeaderView>

namespace {

// The smallest grid, as the drill's own problems have numbers from 1 to 10.
constexpr int FirstNumber = 1;
constexpr int LastNumber = 10;

QColor background(Knowledge knowledge)
{
    switch (knowledge) {
    case Knowledge::KnownByHeart:
        return QColor(0x7c, 0xd9, 0x7c);
    case Knowledge::Slow:
        return QColor(0xd8, 0xf0, 0xa8);
    case Knowledge::Missed:
        return QColor(0xf4, 0xa0, 0x90);
    case Knowledge::NotSeen:
        break;
    }
    return QColor();
}

} // namespace

FactGridModel::FactGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    setNumbers({});
}

QString FactGridModel::mark(Knowledge knowledge)
{
    switch (knowledge) {
    case Knowledge::KnownByHeart:
        return QStringLiteral("\u2605"); // a star
    case Knowledge::Slow:
        return QStringLiteral("\u2713"); // a tick
    case Knowledge::Missed:
        return QStringLiteral("\u2717"); // a cross
    case Knowledge::NotSeen:
        break;
    }
    return QString();
}

QString FactGridModel::describe(Knowledge knowledge)
{
    switch (knowledge) {
    case Knowledge::KnownByHeart:
        //: A fact whose last answers were right and quick.
        return tr("known by heart");
    case Knowledge::Slow:
        //: A fact whose last answer was right, but not yet quick every time.
        return tr("right, not yet quick");
    case Knowledge::Missed:
        //: A fact whose last answer was wrong.
        return tr("missed last time");
    case Knowledge::NotSeen:
        break;
    }
    //: A fact never answered yet.
    return tr("not practised yet");
}

void FactGridModel::setNumbers(const QList<GridCell> &cells)
{
    int firstRow = FirstNumber, lastRow = LastNumber, firstColumn = FirstNumber, lastColumn = LastNumber;
    // Subtraction's answers start at 0.
    if (m_type == ProblemType::Subtraction)
        firstRow = 0, lastRow = 9;
    for (const GridCell &cell : cells) {
        firstRow = std::min(firstRow, cell.row), lastRow = std::max(lastRow, cell.row);
        firstColumn = std::min(firstColumn, cell.column), lastColumn = std::max(lastColumn, cell.column);
    }
    m_rows.clear();
    m_columns.clear();
    for (int n = firstRow; n <= lastRow; ++n)
        m_rows << n;
    for (int n = firstColumn; n <= lastColumn; ++n)
        m_columns << n;
}

void FactGridModel::showLearner(ProblemType type, const FactStats &stats, const QList<GridCell> &chosen)
{
    beginResetModel();
    m_type = type;
    m_class = false;
    m_cells.clear();
    for (const GridCell &cell : stats.answered(type)) {
        const FactTally tally = stats.tally(type, cell);
        m_cells[cell] = {tally.knowledge(stats.fastSeconds()), tally};
    }
    setNumbers(stats.answered(type) + chosen);
    endResetModel();
}

void FactGridModel::showClass(ProblemType type, const QList<FactStats> &learners)
{
    beginResetModel();
    m_type = type;
    m_class = true;
    m_learners = int(learners.size());
    m_cells.clear();
    QList<GridCell> answered;
    for (const FactStats &stats : learners) {
        for (const GridCell &cell : stats.answered(type)) {
            Cell &counted = m_cells[cell];
            const Knowledge knowledge = stats.knowledge(type, cell);
            ++counted.practisedBy;
            counted.knownBy += knowledge == Knowledge::KnownByHeart;
            counted.missedBy += knowledge == Knowledge::Missed;
            answered << cell;
        }
    }
    // A class's cell is as far on as most of the learners who practised it.
    for (auto &[cell, counted] : m_cells) {
        if (counted.missedBy * 2 > counted.practisedBy)
            counted.knowledge = Knowledge::Missed;
        else if (counted.knownBy * 2 > counted.practisedBy)
            counted.knowledge = Knowledge::KnownByHeart;
        else
            counted.knowledge = Knowledge::Slow;
    }
    setNumbers(answered);
    endResetModel();
}

int FactGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FactGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString FactGridModel::factText(int row, int column) const
{
    const auto [number1, number2] = numbersOf(m_type, {m_rows[row], m_columns[column]});
    return ::factText(m_type, number1, number2);
}

QString FactGridModel::spokenFactText(int row, int column) const
{
    const auto [number1, number2] = numbersOf(m_type, {m_rows[row], m_columns[column]});
    return spokenProblem(m_type, QString::number(number1), QString::number(number2));
}

QVariant FactGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const GridCell place{m_rows[index.row()], m_columns[index.column()]};
    const auto found = m_cells.find(place);
    const Cell cell = found == m_cells.end() ? Cell() : found->second;
    switch (role) {
    case Qt::DisplayRole:
        if (m_class && cell.practisedBy > 0)
            return mark(cell.knowledge) + withLanguagesDigits(QString::number(cell.knownBy));
        return mark(cell.knowledge);
    case Qt::BackgroundRole:
        return cell.knowledge == Knowledge::NotSeen ? QVariant() : QVariant(background(cell.knowledge));
    case Qt::ForegroundRole:
        return cell.knowledge == Knowledge::NotSeen ? QVariant() : QColor(Qt::black);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::UserRole:
        return int(cell.knowledge);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
        // A screen reader's speech engine may say nothing for the sign: the fact in words.
        const QString fact = role == Qt::ToolTipRole ? factText(index.row(), index.column())
                                                     : spokenFactText(index.row(), index.column());
        if (m_class) {
            //: A fact of the class's grid, as a tool tip and a screen reader say it: "7 × 8: known by
            //: heart by 5, missed last time by 2, of 8 learners who practised it".
            return withLanguagesDigits(tr("%1: known by heart by %2, missed last time by %3, of %4 who practised it")
                                           .arg(fact)
                                           .arg(cell.knownBy)
                                           .arg(cell.missedBy)
                                           .arg(cell.practisedBy));
        }
        if (cell.knowledge == Knowledge::NotSeen)
            return tr("%1: %2").arg(fact, describe(cell.knowledge));
        //: How many times a learner answered a fact right, in its tool tip: "right 5 times".
        const QString right = cell.tally.right == 1 ? tr("right once") : tr("right %n times", nullptr, cell.tally.right);
        //: How many times a learner answered a fact wrong, in its tool tip: "wrong twice".
        const QString wrong = cell.tally.wrong == 1 ? tr("wrong once") : tr("wrong %n times", nullptr, cell.tally.wrong);
        const double seconds = cell.tally.last.isEmpty() ? 0.0 : cell.tally.last.constLast().second / 10.0;
        //: A fact of a learner's grid, as a tool tip and a screen reader say it: the fact and how well it
        //: is known, how often right and wrong, and the time of the last answer: "7 × 8: known by heart;
        //: right 5 times, wrong once; last answer in 2.1 seconds".
        return withLanguagesDigits(tr("%1: %2; %3, %4; last answer in %5 seconds")
                                       .arg(fact, describe(cell.knowledge), right, wrong, QLocale().toString(seconds, 'f', 1)));
    }
    default:
        return {};
    }
}

QVariant FactGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const QList<int> &numbers = orientation == Qt::Vertical ? m_rows : m_columns;
    if (section < 0 || section >= numbers.size())
        return {};
    return withLanguagesDigits(QString::number(numbers[section]));
}

FactGridView::FactGridView(QWidget *parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("factGrid"));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    //: What a screen reader says of the grid of facts: how its cells are marked.
    setAccessibleName(tr("Facts"));
    setAccessibleDescription(factGridLegend());
}

void FactGridView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    const auto fit = [this] {
        const int side = fontMetrics().height() + 8;
        horizontalHeader()->setDefaultSectionSize(side + 4);
        verticalHeader()->setDefaultSectionSize(side);
        updateGeometry();
    };
    fit();
    connect(model, &QAbstractItemModel::modelReset, this, fit);
}

QSize FactGridView::sizeHint() const
{
    // The whole grid, without scrolling.
    if (!model())
        return QTableView::sizeHint();
    const int width = verticalHeader()->sizeHint().width()
        + horizontalHeader()->defaultSectionSize() * model()->columnCount() + 2 * frameWidth();
    const int height = horizontalHeader()->sizeHint().height()
        + verticalHeader()->defaultSectionSize() * model()->rowCount() + 2 * frameWidth();
    return QSize(width, height);
}

QSize FactGridView::minimumSizeHint() const
{
    return sizeHint();
}

QString factGridLegend(bool wholeClass)
{
    QStringList parts;
    for (const Knowledge knowledge : {Knowledge::KnownByHeart, Knowledge::Slow, Knowledge::Missed})
        parts << FactGridModel::mark(knowledge) + u' ' + FactGridModel::describe(knowledge);
    //: The last part of the grid's legend: a fact with no mark.
    parts << FactGridModel::tr("no mark: %1").arg(FactGridModel::describe(Knowledge::NotSeen));
    if (wholeClass)
        //: The last part of the class's grid's legend: what the number after each mark counts.
        parts << FactGridModel::tr("the number: learners who know it by heart");
    return parts.join(u'\n');
}
