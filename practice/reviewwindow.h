// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window that ends a run with misses: each missed problem with its right answer, and a run of
// just those, without a clock, until each has been answered right.
#pragma once

#include "facts.h"

#include <QDialog>

class Announcer;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RandomSource;

class ReviewWindow : public QDialog
{
    Q_OBJECT

public:
    ReviewWindow(
        ProblemType type, const QList<Fact> &missed, RandomSource *random, QWidget *parent = nullptr);

    // Adds a part below the list, such as the learner's progress.
    void addPart(QWidget *part);

private Q_SLOTS:
    void cmdPractise_Click();
    void cmdCheck_Click();

private:
    void showNextProblem();
    void practiceDone();

    ProblemType m_type;
    QList<Fact> m_missed;
    RandomSource *m_random;
    // The facts still to be answered right, the next at the front.
    QList<Fact> m_toPractise;
    Announcer *m_announcer = nullptr;

    QLabel *lblMissed = nullptr;
    QListWidget *lstMissed = nullptr;
    QLabel *lblProblem = nullptr;
    QLineEdit *txtAnswer = nullptr;
    QPushButton *cmdCheck = nullptr;
    QLabel *lblResult = nullptr;
    QLabel *lblLeft = nullptr;
    QPushButton *cmdPractise = nullptr;
    QPushButton *cmdClose = nullptr;
};
