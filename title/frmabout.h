// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title window the program opens with: its name, version and credit, the way on to the drill
// window and to the information window.
#pragma once

#include "settings/teachersettings.h"

#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog
{
    Q_OBJECT

public:
    // The settings and the learner go on to the drill window.
    explicit frmAbout(const TeacherSettings &settings = TeacherSettings(), const QString &learner = QString(),
        QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void cmdOK_Click();
    void cmdSysInfo_Click();

private:
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    bool wholeIconAsked = false;
    TeacherSettings m_settings;
    QString m_learner;
};
