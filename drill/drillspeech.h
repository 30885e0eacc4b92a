// SPDX-FileCopyrightText: 2026 The Vivaruv developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of the drill window: the names of its controls, each new problem with
// the result of the answer before it, the time left at a few moments of a run, and the score when a
// run ends. The drill's handlers tell it what happened; it decides what is heard, and how, once.
#pragma once

#include <optional>
#include <QObject>

class Announcer;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class DrillSpeech : public QObject
{
    Q_OBJECT

public:
    // The controls of the drill window that a screen reader reads or hears about.
    struct Controls
    {
        QLineEdit *answer = nullptr;
        QPushButton *check = nullptr;
        QLabel *first = nullptr, *second = nullptr;
        QLabel *plus = nullptr, *minus = nullptr, *times = nullptr, *dividedBy = nullptr;
        QLabel *minutes = nullptr, *seconds = nullptr;
        QLabel *correct = nullptr, *wrong = nullptr, *left = nullptr, *percent = nullptr;
        QComboBox *problems = nullptr, *timeLimits = nullptr;
        // Captions and the pieces of a reading that are read as part of another control's name.
        QList<std::pair<QLabel *, QWidget *>> captions;
        QList<QWidget *> unread;
        // The problems of a run, and whether a clock counts its time.
        int runLength = 100;
        bool clock = true;
    };

    // How a run ended.
    enum class End { Stopped, Finished, TimeUp };

    DrillSpeech(QWidget *window, const Controls &controls);

    // A problem was put on display: the problem is read whole from the first number's name.
    void problemShown();
    // The clock display changed; a tick says the time left at a few moments of the run.
    void clockShown();
    void clockTicked();
    // A run started: the first problem is heard as the focus comes into the answer box.
    void runStarted();
    // An answer was checked: its result (none for an empty answer), the right answer where the window
    // shows it after a wrong one, and the next problem are heard.
    void answerChecked(std::optional<bool> correct, const QString &rightAnswer = QString());
    // A run ended; what the last answer was judged, if the end came with it, is heard with the score,
    // and the right answer where the window shows it.
    void runEnded(End end, std::optional<bool> lastCorrect = std::nullopt, const QString &rightAnswer = QString());

    // Times and the score in words, as they are spoken: "1 minute 54 seconds".
    static QString timeInWords(int minutes, int seconds);
    QString timeLeft() const;
    QString score() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString problem() const;
    void tellAnswerBox(const QString &news);
    void describeAnswerBox();
    void announceWhenWindowActive(const QString &news);
    void announceWaitingNews();

    QWidget *m_window = nullptr;
    Controls m_controls;
    Announcer *m_announcer = nullptr;
    // Whether the focus came into the answer box since Check was pressed: it then says the news.
    bool m_focusCameIn = false;
    // The problem shown before the one shown now, as it is said: the one last answered.
    QString m_answered;
    // The last news about the run, which the answer box's description begins with.
    QString m_news;
    QString m_waitingNews;
};
