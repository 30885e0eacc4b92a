// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "learnerprogress.h"

#include "factgrid.h"
#include "runchart.h"

#include <QLabel>
#include <QVBoxLayout>

LearnerProgress::LearnerProgress(
    ProblemType type, const FactStats &stats, const QList<GridCell> &chosen, QWidget *parent)
    : QWidget(parent)
    , m_model(new FactGridModel(this))
{
    setObjectName(QStringLiteral("learnerProgress"));
    //: The caption over the learner's grid of facts at the end of a run: the problem type.
    auto *caption = new QLabel(tr("Your facts of %1:").arg(problemTypeName(type)), this);
    auto *grid = new FactGridView(this);
    m_model->showLearner(type, stats, chosen);
    grid->setModel(m_model);
    caption->setBuddy(grid);
    auto *legend = new QLabel(factGridLegend(), this);
    legend->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(caption);
    layout->addWidget(grid);
    layout->addWidget(legend);
}
