// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A learner's grid of one problem type, with its caption and legend, as the window that ends a run
// shows it.
#pragma once

#include "factstats.h"

#include <QWidget>

class FactGridModel;

class LearnerProgress : public QWidget
{
    Q_OBJECT

public:
    // The grid spans the chosen facts' cells as well as those answered.
    LearnerProgress(
        ProblemType type, const FactStats &stats, const QList<GridCell> &chosen, QWidget *parent = nullptr);

private:
    FactGridModel *m_model = nullptr;
};
