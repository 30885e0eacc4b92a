// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window for teachers and parents: the facts to practise, runs without a clock, the
// right answer shown and the misses practised again. It writes the user's settings file; the
// learner's windows never open it.
#pragma once

#include "settings/teachersettings.h"

#include <array>
#include <QDialog>

class ProgressPage;
class QCheckBox;
class QPlainTextEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

class SettingsWindow : public QDialog
{
    Q_OBJECT

public:
    // Shows the settings given, and writes what the teacher saves into the user's file, over the
    // machine's files.
    explicit SettingsWindow(const TeacherSettings &settings, const QString &file = userSettingsFile(),
        const QStringList &machineFiles = settingsFiles().mid(0, settingsFiles().size() - 1),
        QWidget *parent = nullptr);

    // The settings as the window shows them now.
    TeacherSettings shownSettings() const;

    void accept() override;

private:
    // The controls of one problem type's facts.
    struct FactRow
    {
        QCheckBox *chosen = nullptr;
        QLabel *firstCaption = nullptr;
        QLineEdit *first = nullptr;
        QLabel *secondCaption = nullptr;
        QLineEdit *second = nullptr;
    };

    QWidget *practicePage();
    QWidget *recordsPage();
    void showSettings(const TeacherSettings &settings);
    // The first mistake in the window's values, with the control that holds it; nothing when there is
    // none.
    std::optional<std::pair<QString, QWidget *>> firstMistake() const;

    QString m_file;
    QStringList m_machineFiles;
    TeacherSettings m_settings;

    QTabWidget *tabs = nullptr;
    std::array<FactRow, 4> factRows; // by ProblemType
    QCheckBox *chkBothOrders = nullptr;
    QRadioButton *optClock = nullptr;
    QRadioButton *optProblems = nullptr;
    QSpinBox *spnProblems = nullptr;
    QCheckBox *chkShowRightAnswer = nullptr;
    QCheckBox *chkReviewMisses = nullptr;
    QCheckBox *chkKeep = nullptr;
    QLineEdit *txtFolder = nullptr;
    QPushButton *cmdFolder = nullptr;
    QPlainTextEdit *txtLearners = nullptr;
    QSpinBox *spnFast = nullptr;
    QCheckBox *chkWeakFirst = nullptr;
    ProgressPage *progress = nullptr;
    QDialogButtonBox *buttons = nullptr;
};
