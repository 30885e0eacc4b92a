// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The small window before the title window, where a teacher set the names of a class: the learner
// picks their own, so that their answers are kept under it.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class LearnersWindow : public QDialog
{
    Q_OBJECT

public:
    explicit LearnersWindow(const QStringList &learners, QWidget *parent = nullptr);

    // The name picked; empty until one is.
    QString learner() const;

private:
    QLabel *lblWho = nullptr;
    QListWidget *lstLearners = nullptr;
    QPushButton *cmdOK = nullptr;
};
