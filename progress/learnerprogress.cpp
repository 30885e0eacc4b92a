// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learnerprogress.h"

#include "factgrid.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The caption over the learner's grid at the end of a run.
QString captionOf(ProblemType type)
{
    switch (type) {
    case ProblemType::Addition:
        return LearnerProgress::tr("Your addition facts:");
    case ProblemType::Subtraction:
        return LearnerProgress::tr("Your subtraction facts:");
    case ProblemType::Multiplication:
        return LearnerProgress::tr("Your multiplication facts:");
    case ProblemType::Division:
        return LearnerProgress::tr("Your division facts:");
    }
    // Reached only for a value outside the four types, giving an empty caption.
    return QString();
}

} // namespace

LearnerProgress::LearnerProgress(
    ProblemType type, const FactStats &stats, const QList<GridCell> &chosen, QWidget *parent)
    : QWidget(parent)
    , m_model(new FactGridModel(this))
{
    setObjectName(QStringLiteral("learnerProgress"));
    // Each child takes this widget as parent, which deletes it along with itself.
    auto *caption = new QLabel(captionOf(type), this);
    auto *grid = new FactGridView(this);
    // The model is filled before the view is given it, so the view gets every row and column at
    // once.
    m_model->showLearner(type, stats, chosen);
    grid->setModel(m_model);
    // The caption names the grid, for its keyboard shortcut and for a screen reader.
    caption->setBuddy(grid);
    auto *legend = new QLabel(factGridLegend(), this);
    legend->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    // No margins, so the grid lines up with the window that holds this widget.
    layout->setContentsMargins(QMargins());
    layout->addWidget(caption);
    layout->addWidget(grid);
    layout->addWidget(legend);
}
