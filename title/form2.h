// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The information window: where to send a donation, where to report a bug, and thanks.
#pragma once

#include "settings/teachersettings.h"

#include <QWidget>

class QLabel;
class QPushButton;

class Form2 : public QWidget
{
    Q_OBJECT

public:
    // The settings and the learner go back to the title window.
    explicit Form2(const TeacherSettings &settings = TeacherSettings(), const QString &learner = QString(),
        QWidget *parent = nullptr);

private Q_SLOTS:
    void Command1_Click();

private:
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    TeacherSettings m_settings;
    QString m_learner;
};
