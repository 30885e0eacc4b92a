// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill window: the learner picks a problem type and a time limit, answers up to 100 problems
// against the clock and watches the score. Its state lives in its controls.
#pragma once

#include <memory>
#include <optional>
#include <QList>
#include <QWidget>

#include "common/problemtype.h"
#include "settings/teachersettings.h"

class DrillSpeech;
class Practice;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class RandomSource;

class Form1 : public QWidget
{
    Q_OBJECT

public:
    // Without a random source of its own the window draws from the system clock. The default settings
    // are the drill as it is with no settings file; the learner is the one whose answers are kept,
    // where they are, the user logged in when none is given.
    explicit Form1(RandomSource *random = nullptr, const TeacherSettings &settings = TeacherSettings(),
        const QString &learner = QString(), QWidget *parent = nullptr);
    ~Form1() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private Q_SLOTS:
    void cmdStart_Click();
    void cmdCheck_Click();
    void cmdStop_Click();
    void cmdExit_Click();
    void tmrFinish_Timer();

private:
    // The type of the chosen item of cboProblem; nothing while none is chosen.
    std::optional<ProblemType> chosenProblemType() const;
    void RandomNumber();
    void ShowProblem();
    void chooseTimeLimit();
    void chooseProblemType();
    void beginRun();
    void finishRun();
    // Whether the answer was counted correct.
    std::optional<bool> judgeAnswer();
    void showPercentage();
    QString runLength() const;
    QString finishMessage() const;
    void timeUp();
    void keepFocusInWindow();

    // A caption and the controls it names, the first of them the one it labels.
    struct Caption
    {
        QLabel *label;
        QList<QWidget *> names;
    };
    QList<Caption> captions() const;
    void nameForScreenReaders();

    DrillSpeech *speech = nullptr;
    Practice *m_practice = nullptr;
    QPushButton *cmdStop = nullptr;
    QPushButton *cmdCheck = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdStart = nullptr;
    QLineEdit *txtAnsw = nullptr;
    QTimer *tmrFinish = nullptr;
    QComboBox *cboTimer = nullptr;
    QComboBox *cboProblem = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *lblPercent = nullptr;
    QLabel *Label = nullptr;
    // Two empty images whose enabled state is a flag: imgTest1 "a problem type was chosen", imgtest2
    // "a time limit was chosen". Start sets them; nothing clears them.
    QLabel *imgTest1 = nullptr;
    QLabel *imgtest2 = nullptr;
    QLabel *lblLeft = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *lblWrong = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *lblCorrect = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *lblSecond = nullptr;
    QLabel *lblmin = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *imgDivide = nullptr;
    QLabel *imgMult = nullptr;
    QLabel *imgMinus = nullptr;
    QLabel *imgAdd = nullptr;
    QLabel *lblNum2 = nullptr;
    QLabel *lblNum1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;

    qint16 Num1 = 0;
    qint16 Num2 = 0;

    std::unique_ptr<RandomSource> m_ownRandom;
    RandomSource *m_random = nullptr;
};
